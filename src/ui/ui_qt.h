#pragma once
// The Qt widgets behind panels and controls, for window code that needs one
// directly and for window tests that drive them with Qt Test. Logic modules
// never include this.

#include "ui/live_layer.h"

#include <QGlyphRun>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace ui_detail {
class Zeichensatz;
}

class QFontMetrics;
class QStyleOptionSpinBox;

// A number that is only shown, as the live values of the main panel: looks
// like a read-only number field without arrows but paints its own text, and
// is repainted alone (see live_layer.h) and only when that text changes.
// Controls of the numeric kind that a panel definition makes indicators are
// built so.
class UiNumberView : public QWidget, public ui_detail::LiveFace {
    Q_OBJECT
public:
    explicit UiNumberView(QWidget* parent);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // A number shown as `text`: the field remembers it, so the same number
    // with the same decimals needs no new text (zeigt).
    void setNumber(const QString& text, double value, int decimals);
    bool zeigt(double value, int decimals) const;
    void setAlignment(Qt::Alignment a);
    QSize sizeHint() const override;
    // Where the text goes, in the field's own coordinates.
    QRect textRect() const;
    void drawFace(QPainter& p, const QRect& part) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void options(QStyleOptionSpinBox& opt) const;
    void zeichenSetzen();
    struct Gezeigt {
        double wert;
        int stellen;
    };
    QString text_;
    std::optional<Gezeigt> gezeigt_;  // the number text_ shows, when it shows one
    std::shared_ptr<ui_detail::Zeichensatz> zeichensatz_;  // its font's glyphs, shared with other fields
    QGlyphRun zeichen_;               // text_'s glyphs in place (empty: drawn as text)
    bool textBereit_ = false;         // zeichen_ and textWidth_ are text_'s
    int textWidth_ = 0;               // of text_, in pixels
    QRect tinte_;                     // the pixels zeichen_ touches, from its origin
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QPixmap flaeche_;      // the field without its text
    QRect feld_;           // where the text goes
    int grundlinie_ = 0;   // the text's baseline
};

// The window of a panel (nullptr for an unknown panel).
QWidget* uiPanelWidget(int panel);
// The area of a panel that carries its controls.
QWidget* uiPanelContentWidget(int panel);
// The widget of a control (nullptr for an unknown one and for timers).
QWidget* uiControlWidget(int panel, int control);
