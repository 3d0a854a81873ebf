// The live fields of a panel drawn in one pass: see live_layer.h.
#include "ui/live_layer.h"

#include <QChildEvent>
#include <QEvent>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <map>

namespace ui_detail {

namespace {

std::map<const QWidget*, LiveLayer*>& layers() {
    static std::map<const QWidget*, LiveLayer*> m;
    return m;
}

// Events after which the layer's fields or the controls above them may lie
// elsewhere or have come or gone.
bool changesPlaces(QEvent::Type t) {
    switch (t) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        return true;
    default:
        return false;
    }
}

}  // namespace

void LiveFace::faceChanged(QWidget* self) {
    if (auto* l = static_cast<LiveLayer*>(layer_.data())) l->redraw(self);
    else self->update();
}

void LiveFace::joinArea(QWidget* self) {
    QWidget* area = self->parentWidget();
    if (!area) return;
    LiveLayer* l = LiveLayer::of(area);
    if (!l) l = new LiveLayer(area);
    l->invalidate();
}

LiveLayer::LiveLayer(QWidget* area) : QWidget(area), area_(area) {
    // Mouse and keys go to the controls below; the layer paints every pixel
    // of its mask itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
    layers()[area] = this;
    area->installEventFilter(this);
    for (QObject* c : area->children()) watch(c);
}

LiveLayer::~LiveLayer() {
    for (Field& f : fields_) {
        if (f.widget) f.face->layer_ = nullptr;
    }
    auto& m = layers();
    auto it = m.find(area_);
    if (it != m.end() && it->second == this) m.erase(it);
}

LiveLayer* LiveLayer::of(const QWidget* area) {
    auto& m = layers();
    auto it = m.find(area);
    return it == m.end() ? nullptr : it->second;
}

void LiveLayer::redraw(QWidget* field) {
    if (stale_) {
        field->update();
        return;
    }
    // The fields asked for in one pass go to the window as one region: the
    // window's own bookkeeping would add each to its region one by one.
    if (asked_.empty()) QMetaObject::invokeMethod(this, [this] { askRepaint(); }, Qt::QueuedConnection);
    asked_.push_back(field->geometry());
}

void LiveLayer::askRepaint() {
    if (asked_.empty()) return;
    // Top to bottom, left to right: a region takes a rectangle below its
    // last one, or beside it in the same row, without merging all it has.
    std::sort(asked_.begin(), asked_.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QRegion region;
    for (const QRect& r : asked_) region += r;
    asked_.clear();
    if (!stale_) update(region);
}

std::vector<QWidget*> LiveLayer::fields() const {
    std::vector<QWidget*> v;
    for (const Field& f : fields_) {
        if (f.widget) v.push_back(f.widget.data());
    }
    return v;
}

void LiveLayer::watch(QObject* child) {
    if (child != this && child->isWidgetType()) child->installEventFilter(this);
}

bool LiveLayer::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (o == area_) {
        if (t == QEvent::ChildAdded) {
            watch(static_cast<QChildEvent*>(e)->child());
        } else if (t == QEvent::ChildRemoved) {
            QObject* c = static_cast<QChildEvent*>(e)->child();
            if (c != this && c->isWidgetType()) invalidate();
        } else if (t == QEvent::Resize && !stale_) {
            setGeometry(area_->rect());
        }
        return false;
    }
    if (!changesPlaces(t) || !o->isWidgetType() || o == this) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->parentWidget() != area_) return false;
    if (dynamic_cast<LiveFace*>(w)) {
        // One of the fields: it may join the layer or leave it.
        invalidate();
    } else if (!stale_ && mask().intersects(w->geometry())) {
        // Another control now lies over a field the layer draws.
        invalidate();
    }
    return false;
}

void LiveLayer::invalidate() {
    if (!stale_) {
        stale_ = true;
        for (Field& f : fields_) {
            if (f.widget) f.face->layer_ = nullptr;
        }
        fields_.clear();
        // The fields draw themselves until the layer has chosen them again.
        hide();
        clearMask();
    }
    if (chooseQueued_) return;
    chooseQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { choose(); }, Qt::QueuedConnection);
}

void LiveLayer::choose() {
    chooseQueued_ = false;
    if (!stale_) return;
    // The controls as they are stacked, bottom first.
    std::vector<QWidget*> stapel;
    for (QObject* c : area_->children()) {
        if (c == this || !c->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(c);
        if (w->isHidden() || w->isWindow() || w->geometry().isEmpty()) continue;
        stapel.push_back(w);
    }
    // A field joins when no control stacked above it covers any of it.
    QRegion maske;
    for (size_t i = 0; i < stapel.size(); ++i) {
        auto* face = dynamic_cast<LiveFace*>(stapel[i]);
        if (!face) continue;
        const QRect g = stapel[i]->geometry();
        bool frei = true;
        for (size_t j = i + 1; frei && j < stapel.size(); ++j) frei = !stapel[j]->geometry().intersects(g);
        if (!frei) continue;
        fields_.push_back({stapel[i], face, g, QRect()});
        maske += g;
    }
    if (fields_.empty()) return;   // stays stale and hidden until a field comes
    std::sort(fields_.begin(), fields_.end(),
              [](const Field& a, const Field& b) { return a.place.top() < b.place.top(); });
    tallest_ = 0;
    for (const Field& f : fields_) tallest_ = std::max(tallest_, f.place.height());
    stale_ = false;
    for (Field& f : fields_) f.face->layer_ = this;
    setGeometry(area_->rect());
    setMask(maske);
    raise();
    show();
}

void LiveLayer::paintEvent(QPaintEvent* e) {
    // Where the repaint meets each field: the fields lie sorted by their top
    // edge, so each rectangle of the repaint looks at the fields beside it.
    std::vector<std::size_t> getroffen;
    for (const QRect& r : e->region()) {
        auto it = std::lower_bound(fields_.begin(), fields_.end(), r.top() - tallest_ + 1,
                                   [](const Field& f, int y) { return f.place.top() < y; });
        for (; it != fields_.end() && it->place.top() <= r.bottom(); ++it) {
            if (!it->place.intersects(r)) continue;
            if (it->part.isEmpty()) getroffen.push_back(static_cast<std::size_t>(it - fields_.begin()));
            it->part |= r & it->place;
        }
    }
    QPainter p(this);
    for (std::size_t i : getroffen) {
        Field& f = fields_[i];
        const QRect teil = f.part.translated(-f.place.topLeft());
        f.part = QRect();
        if (!f.widget) continue;
        p.translate(f.place.topLeft());
        // Clipped to the field's own part, the drawing is a plain copy of
        // rectangles, as a field drawn alone.
        p.setClipRect(teil);
        f.face->drawFace(p, teil);
        p.resetTransform();
        p.setClipping(false);
    }
}

}  // namespace ui_detail
