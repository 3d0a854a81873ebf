#pragma once
// The live fields of a panel drawn in one pass.
//
// A panel on-line changes some two dozen lamps and numbers every status
// tick. Repainted as widgets of their own, each of them costs Qt a walk over
// the siblings stacked above it, a region to flush and a painter of its own,
// more than the field's own drawing. A panel's area therefore carries one
// layer above its controls that draws the lamps and numbers nothing else
// covers, masked to exactly their rectangles: the fields that changed in a
// tick are drawn by one painter, in one repaint, and what lies outside them
// is the controls' own.
//
// The layer follows its area: any control added, removed, shown, hidden,
// moved, resized or restacked takes the layer away at once (the fields draw
// themselves again) and chooses its fields anew when the events of the moment
// are done.

#include <QPointer>
#include <QWidget>

#include <vector>

class QPainter;

namespace ui_detail {

class LiveLayer;

// A field whose picture the layer of its area may draw: it draws itself with
// a painter whose origin is its own top left corner.
class LiveFace {
public:
    // Draws `part` of the field (in its own coordinates) at least; what lies
    // outside it may be drawn or not.
    virtual void drawFace(QPainter& p, const QRect& part) = 0;

protected:
    LiveFace() = default;
    ~LiveFace() = default;
    // The field's picture changed: its layer draws it again, or the field
    // itself when no layer draws it.
    void faceChanged(QWidget* self);
    // Called by every field once it is made: gives its area a layer.
    static void joinArea(QWidget* self);

private:
    friend class LiveLayer;
    QPointer<QWidget> layer_;   // the LiveLayer drawing this field, if any
};

class LiveLayer : public QWidget {
public:
    explicit LiveLayer(QWidget* area);
    ~LiveLayer() override;

    // The layer of an area (nullptr: it has none).
    static LiveLayer* of(const QWidget* area);
    // Draws a field of this layer again.
    void redraw(QWidget* field);
    // The fields, or the controls above them, may have changed: the fields
    // draw themselves until the layer has chosen them anew.
    void invalidate();
    // The fields the layer draws now, by their top edge (for tests).
    std::vector<QWidget*> fields() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    struct Field {
        QPointer<QWidget> widget;
        LiveFace* face = nullptr;
        QRect place;    // its geometry when chosen (a move takes the layer away)
        QRect part;     // while painting: the part of it to draw
    };
    void watch(QObject* child);
    void choose();
    void askRepaint();

    QWidget* area_;
    std::vector<Field> fields_;     // by their top edge: fields of a layer never overlap
    int tallest_ = 0;               // the height of its tallest field
    std::vector<QRect> asked_;      // fields to repaint, gathered until the events of the moment are done
    bool stale_ = true;
    bool chooseQueued_ = false;
};

}  // namespace ui_detail
