// Graphs (with their one draggable cursor), strip charts and canvases.
#include "ui/ui_internal.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

namespace ui_detail {

namespace {

// An x/y graph with one cursor (a crosshair) the user can drag.
class GraphWidget : public QCustomPlot {
public:
    // The cursor lines exist from the start but stay invisible until the cursor is enabled, so
    // placeCursor() can rely on both.
    explicit GraphWidget(QWidget* parent) : QCustomPlot(parent) {
        vline = new QCPItemStraightLine(this);
        hline = new QCPItemStraightLine(this);
        for (auto* l : {vline, hline}) {
            l->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
            l->setVisible(false);
        }
        placeCursor();
    }
    // Graphs from uiGraphPlotXY(), by plot number. The numbers are shared with `formen`, so one
    // number is never in both maps. The plot owns the objects; the maps only point to them.
    std::map<int, QCPGraph*> plots;
    // Ordered lines, single points and ovals with their own attributes.
    struct Form {
        // One of the two pointers is set: lines and single points are curves, ovals are items.
        QCPCurve* kurve = nullptr;
        QCPItemEllipse* oval = nullptr;
        // Kept next to the Qt pen so that formStift() can build the pen anew and
        // uiGraphGetPlotStyle() can return the numbers as they were given.
        int rgb = 0, stil = 0, breite = 1;
    };
    std::map<int, Form> formen;
    // Runs on even after all plots are deleted, so an old number cannot come to mean a new plot. 0
    // is left free for "all" in uiGraphDeletePlot().
    int nextPlot = 1;
    bool angehalten = false;   // refresh suspended
    int hintergrund = 0xFFFFFF;
    void auffrischen() {
        // A queued replot joins others waiting for the same turn of the event loop, so a series of
        // changes costs one drawing.
        if (!angehalten) replot(QCustomPlot::rpQueuedReplot);
    }
    QCPItemStraightLine* vline;
    QCPItemStraightLine* hline;
    bool cursorEnabled = false;
    bool cursorHidden = false;
    bool dragging = false;
    // Cursor place in axis coordinates, not pixels, so it stays with the data when the axis range
    // or the widget size changes.
    double cx = 0.0, cy = 0.0;

    void placeCursor() {
        // A straight line item runs endlessly through its two points, so any two different y
        // values at the same x give the full vertical line; the horizontal one works the same way.
        vline->point1->setCoords(cx, 0);
        vline->point2->setCoords(cx, 1);
        hline->point1->setCoords(0, cy);
        hline->point2->setCoords(1, cy);
        vline->setVisible(cursorEnabled && !cursorHidden);
        hline->setVisible(cursorEnabled && !cursorHidden);
    }
};

// Strip chart: a plot of the newest points and a scroll bar to look back.
// The chart's points live in `data`; the graphs are filled from them just
// before a drawing, with at most two points a pixel column, so that points
// appended between two frames cost one drawing however fast they come.
// Fixed ticks on an axis, labelled with what a coordinate stands for (the time
// of a point, the divisions of a value).
class SkalenTicker : public QCPAxisTickerFixed {
public:
    // Factor from axis coordinate to label: with 0.1 per point, the tick at 50 is labelled 5. It
    // changes the text only, not where ticks stand.
    double einheit = 0.0;

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override {
        // Rounded to a millionth of the step, so that 0.30000000000000004 shows as 0.3.
        double t = tick * einheit;
        const double stufe = std::abs(tickStep() * einheit) * 1e-6;
        if (stufe > 0.0) t = std::round(t / stufe) * stufe;
        // A tick that is zero but for rounding, such as -1e-12 at a step of 0.1, has just been
        // rounded to -0.0; this makes it a plain 0 without a sign.
        if (std::abs(t) < stufe) t = 0.0;
        return QCPAxisTickerFixed::getTickLabel(t, locale, formatChar, precision);
    }
};

// The points of one trace from index `von` to `bis` (placed at `base` +
// index) for a plot `spalten` pixel columns wide. With more than two points a
// column, each column keeps its lowest and its highest point: a line through
// them covers the column as a line through every point does, so a spike of a
// single sample stays on the screen. The line takes the end nearer to where
// it comes from first (at the earlier of the two places), so that it crosses
// a busy column once, not twice. The first and the last point are always kept.
void spurPunkte(const std::deque<double>& d, int von, int bis, long long base, int spalten,
                QVector<QCPGraphData>& aus) {
    aus.clear();
    const int n = bis - von;
    // An empty range still leaves `aus` cleared, so the caller empties its graph with it.
    if (n <= 0) return;
    auto punkt = [&](int i) {
        aus.append(QCPGraphData(static_cast<double>(base + i), d[static_cast<std::size_t>(i)]));
    };
    // Thinning pays only above two points a column plus the two ends: with 100 columns, up to 202
    // points are passed on as they are.
    if (spalten < 1 || n <= 2 * spalten + 2) {
        aus.reserve(n);
        for (int i = von; i < bis; ++i) punkt(i);
        return;
    }
    aus.reserve(2 * spalten + 2);
    const int letzter = bis - 1;
    punkt(von);
    int i = von + 1;
    for (int s = 1; s <= spalten && i < letzter; ++s) {
        // End of column s, exclusive. For 1000 points on 100 columns the first covers indexes 1 to
        // 9, the next 10 to 19, and the last stops before 999, which is added on its own. The
        // product is taken in 64 bits because n * s can exceed an int.
        const int ende = std::min(letzter, von + static_cast<int>(static_cast<long long>(n) * s / spalten));
        if (ende <= i) continue;
        auto it = d.begin() + i;
        int lo = i, hi = i;
        double loV = *it, hiV = *it;
        ++it;
        for (int j = i + 1; j < ende; ++j, ++it) {
            const double v = *it;
            if (v < loV) {
                loV = v;
                lo = j;
            }
            if (v > hiV) {
                hiV = v;
                hi = j;
            }
        }
        // Both indexes agree when the column has one point or only equal values, as the strict
        // comparisons then never move them; one point is enough.
        if (lo == hi) {
            punkt(lo);
        } else {
            const double vorher = aus.back().value;
            // Suppose the line comes from 5 and the column has its low 1 at index 40 and its high
            // 6 at index 30. 6 is nearer, so (30, 6) and (40, 1) are written. Coming from 0, it is
            // (30, 1) and (40, 6): the values swap places, but the keys still ascend.
            const bool tiefZuerst = std::abs(vorher - loV) <= std::abs(vorher - hiV);
            const double k1 = static_cast<double>(base + std::min(lo, hi));
            const double k2 = static_cast<double>(base + std::max(lo, hi));
            aus.append(QCPGraphData(k1, tiefZuerst ? loV : hiV));
            aus.append(QCPGraphData(k2, tiefZuerst ? hiV : loV));
        }
        i = ende;
    }
    punkt(letzter);
}

// The pen of a strip chart's trace: one pixel wide whatever the scale.
QPen spurStift(const QColor& farbe) {
    QPen p(farbe, 0);
    p.setCosmetic(true);
    return p;
}

// The plot of a strip chart. Its graphs are filled (`fuellen`) just before
// each drawing while `veraltet` says the picture is behind the chart; a
// picture taken between two frames (a grab, a print) is brought up to date
// first.
class StripPlot : public QCustomPlot {
public:
    explicit StripPlot(QWidget* parent) : QCustomPlot(parent) {
        QObject::connect(this, &QCustomPlot::beforeReplot, this, [this] {
            // A replot without new content, for example from a repaint, keeps the points already
            // in the graphs and skips the filling.
            if (!veraltet || !fuellen) return;
            // Cleared before the filling, so that a mark set while it runs is not lost.
            veraltet = false;
            fuellen();
        });
    }
    std::function<void()> fuellen;
    bool veraltet = true;

protected:
    void paintEvent(QPaintEvent* e) override {
        // This priority draws into the plot's buffers right now and only defers the widget update,
        // so the base class below paints a current picture. A full repaint from inside a paint
        // event would call itself again.
        if (veraltet) replot(QCustomPlot::rpQueuedRefresh);
        QCustomPlot::paintEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        // Set before the base class handles the resize, because that already replots and should
        // pick the points for the new width.
        veraltet = true;  // the points are picked for the width
        QCustomPlot::resizeEvent(e);
    }
};

class StripWidget : public QWidget {
public:
    explicit StripWidget(QWidget* parent) : QWidget(parent) {
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        plot = new StripPlot(this);
        bar = new QScrollBar(Qt::Horizontal, this);
        lay->addWidget(plot);
        lay->addWidget(bar);
        plot->yAxis->setRange(-1, 1);
        // Plain lines: a recording screen is redrawn within a frame (smoothed
        // lines cost about twice as much). Each trace is one polyline drawn in
        // one pass with a hair-line pen; the library's "fast polylines" draw
        // every segment on its own, some thousands of calls a screen.
        plot->setNotAntialiasedElements(QCP::aeAll);
        plot->setPlottingHint(QCP::phFastPolylines, false);
        // Nothing is drawn on the overlay: one picture buffer to clear and
        // lay onto the screen instead of two.
        if (QCPLayer* l = plot->layer("overlay")) l->setMode(QCPLayer::lmLogical);
        plot->fuellen = [this] { fuellen(); };
        cursor = new QCPItemStraightLine(plot);
        cursor->setPen(QPen(Qt::black, 1, Qt::DashLine));
        cursor->setVisible(false);
        frame.setSingleShot(true);
        QObject::connect(&frame, &QTimer::timeout, this, [this] { replotNow(); });
        // Comes last: it ends in redraw(), which needs the plot, the scroll bar and the cursor
        // line to exist.
        setTraces(1);
    }
    // New points are drawn at most once a frame: the newest point is on the
    // screen within a frame, however fast they come. The chart's state (its
    // points, the scroll offset, the axis) follows every point at once.
    static constexpr int kFrameMs = 16;
    void replotForNewPoints() {
        if (frame.isActive()) return;
        // Without an earlier drawing the chart counts as due. If the last one was 5 ms ago, the
        // timer is set to the remaining 11 ms, and further points arriving until then return
        // above.
        const qint64 since = lastReplot.isValid() ? lastReplot.elapsed() : kFrameMs;
        if (since >= kFrameMs) replotNow();
        else frame.start(static_cast<int>(kFrameMs - since));
    }
    void replotNow() {
        // The frame time counts from the request, so points arriving before the queued drawing
        // wait for the next frame.
        lastReplot.start();
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    QTimer frame;
    QElapsedTimer lastReplot;
    StripPlot* plot;
    QScrollBar* bar;
    QCPItemStraightLine* cursor;
    // One queue for each trace, oldest point first. All have the same length, since points are
    // added and dropped for every trace together; count() therefore looks at the first alone.
    std::vector<std::deque<double>> data;
    std::vector<bool> visible;
    int pointsPerScreen = 100;
    int history = 10000;
    bool paused = false;
    long long total = 0;   // points appended since the last clear
    long long base = 0;    // points dropped from the front of the history
    // Absolute indexes are `base` plus the place in the queue: with 500 points dropped, queue
    // index 20 is point 520. They keep naming the same point while older ones fall out. The end is
    // exclusive.
    long long shownFirst = 0, shownEnd = 0;  // the points shown, absolute
    // Place of the cursor line within the window, 0 at its left edge and 1 at its right, so the
    // line stands still on the screen while points move past.
    double cursorFraction = 0.0;
    int xDivisions = 0;    // 0: the plotting library's own ticks
    double xUnit = 0.0;    // time per point of the axis labels; 0: no labels
    int yDivisions = 0;    // 0: the plotting library's own ticks
    double yUnit = 0.0;    // what a value of 1 stands for in the axis labels; 0: no labels
    QVector<QCPGraphData> punkte;  // reused for filling the graphs

    void setTraces(int n) {
        // The graphs are rebuilt together with empty queues, so graph i always belongs to data[i].
        // Points, colours and visibility set earlier are gone afterwards.
        plot->clearGraphs();
        data.assign(static_cast<size_t>(n), {});
        visible.assign(static_cast<size_t>(n), true);
        static const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::darkYellow};
        for (int i = 0; i < n; ++i) {
            QCPGraph* g = plot->addGraph();
            // Six colours in turn: the seventh trace is red again.
            g->setPen(spurStift(colors[i % 6]));
            g->setAdaptiveSampling(false);  // the points come picked per column (spurPunkte)
        }
        total = 0;
        base = 0;
        redraw();
    }
    int count() const { return data.empty() ? 0 : static_cast<int>(data[0].size()); }
    int start() const { return bar->value(); }
    // Distance of the view from the newest points, in points; 0 means the view is at the end.
    int offset() const { return std::max(0, bar->maximum() - bar->value()); }

    void updateBar(bool follow) {
        // Read before the range changes, as the new maximum would falsify it. With a maximum of
        // 900 and the bar at 850 it is 50; after one more point the bar goes to 851 of 901 and is
        // still 50 from the end.
        const int keep = offset();
        const int max = std::max(0, count() - pointsPerScreen);
        // Otherwise setValue() would emit valueChanged, and the chart would redraw and report a
        // scroll event nobody caused by scrolling.
        QSignalBlocker b(bar);
        bar->setRange(0, max);
        bar->setPageStep(pointsPerScreen);
        bar->setValue(follow ? max : std::max(0, max - keep));
    }
    double left() const { return static_cast<double>(base + start()); }
    // 100 points have 99 gaps between them, so the axis ends exactly on the last point. At least
    // 1, because an axis cannot have an empty range.
    double span() const { return std::max(1, pointsPerScreen - 1); }
    void placeTicker() {
        if (xDivisions <= 0) return;
        auto ticker = QSharedPointer<SkalenTicker>::create();
        // The divisions share out the window: 99 wide with 10 divisions gives a step of 9.9.
        // ssNone makes the ticker keep this step instead of choosing its own.
        ticker->setTickStep(span() / xDivisions);
        ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
        ticker->einheit = xUnit;
        plot->xAxis->setTicker(ticker);
        // A unit of 0 leaves the ticks but no text, as a label could not say anything about the
        // value.
        plot->xAxis->setTickLabels(xUnit > 0.0);
    }
    void placeYTicker() {
        if (yDivisions <= 0) return;
        auto ticker = QSharedPointer<SkalenTicker>::create();
        // Computed from the range at this moment, for example 0.5 for -1 to 1 with four divisions.
        // After a change of the range or the divisions this has to be called again; redraw()
        // renews only the x ticker.
        ticker->setTickStep(plot->yAxis->range().size() / yDivisions);
        ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
        ticker->einheit = yUnit;
        plot->yAxis->setTicker(ticker);
        plot->yAxis->setTickLabels(yUnit > 0.0);
    }
    void placeAxis() {
        const double l = left();
        plot->xAxis->setRange(l, l + span());
        // At fraction 0.5, with the window starting at 200 and 99 wide, the line stands at 249.5.
        // It has to be set again with each move of the axis to keep its place on the screen.
        cursor->point1->setCoords(l + cursorFraction * span(), 0);
        cursor->point2->setCoords(l + cursorFraction * span(), 1);
    }
    // The window the scroll bar stands at becomes the one shown.
    void zeigen() {
        const int s = start();
        shownFirst = base + s;
        // With 500 points dropped, the bar at 900 and 100 points a screen, points 1400 to 1499 are
        // shown. A chart not yet full ends at its last point.
        shownEnd = base + std::min(count(), s + pointsPerScreen);
        plot->veraltet = true;
    }
    // Fills the graphs with the points shown (called just before a drawing).
    void fuellen() {
        // append() switches the painting of the bar off while points come in; it returns here,
        // together with the picture that matches it.
        bar->setUpdatesEnabled(true);
        // A window that stands still can lose points from the history in the meantime. Shown from
        // 500 with `base` at 530, the drawing begins at queue index 0 and the lost part stays
        // blank.
        const int von = static_cast<int>(std::max<long long>(0, shownFirst - base));
        const int bis = static_cast<int>(std::min<long long>(count(), shownEnd - base));
        for (size_t t = 0; t < data.size(); ++t) {
            spurPunkte(data[t], von, bis, base, plot->width(), punkte);
            QCPGraph* g = plot->graph(static_cast<int>(t));
            // `true` states that the points are sorted by key, which spares a sort; spurPunkte()
            // delivers them in ascending order.
            g->data()->set(punkte, true);
            g->setVisible(visible[t]);
        }
    }
    // Something but the points changed: drawn with the next turn of the loop.
    void auffrischen() {
        plot->veraltet = true;
        // Unlike redraw(), this leaves the window of points where it is.
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    void redraw() {
        // Takes over the window from the scroll bar, so the bar must have its new range and value
        // before; callers run updateBar() first where these change.
        zeigen();
        placeTicker();
        placeAxis();
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    // Appends one point per trace; with the view at the newest point the view
    // moves on with it.
    void append(std::span<const double> values, bool follow) {
        bool dropped = false;
        for (size_t t = 0; t < data.size(); ++t) {
            // `values` must hold one value for each trace; uiStripPlot() cuts its input to that
            // size.
            data[t].push_back(values[t]);
            if (static_cast<int>(data[t].size()) > history) {
                data[t].pop_front();
                dropped = true;
            }
        }
        // One step for all traces together: since their lengths are equal, they drop a point in
        // the same call. With a history of 10000, the 10001st point makes `base` 1 and count()
        // stays at 10000.
        if (dropped) ++base;
        ++total;
        // The scroll bar takes every point at once and is painted with the
        // plot, not once a point.
        bar->setUpdatesEnabled(false);
        updateBar(follow);
        if (!follow) {
            // No drawing follows when the view stands still, so the bar has to be released here to
            // show its new range.
            bar->setUpdatesEnabled(true);
            return;
        }
        zeigen();
        // The replot is left to the caller, so that a block of many points is drawn once.
        placeAxis();
    }
};

// A drawing surface that keeps what was drawn.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget* parent) : QWidget(parent) {}
    QImage image;
    QPen pen{Qt::black};
    QBrush brush{Qt::NoBrush};

    // Opens a painter on the stored image with the current pen and fill. Each begin() needs its
    // end(), which closes the painter and asks for a repaint. The pointer belongs to the canvas
    // and is dead after end().
    QPainter* begin() {
        if (image.size() != size()) {
            // The new image takes over the old picture at the top left: growing adds white,
            // shrinking cuts off. At least one pixel each way, because a painter cannot work on an
            // empty image.
            QImage fresh(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
            fresh.fill(Qt::white);
            if (!image.isNull()) {
                QPainter p(&fresh);
                p.drawImage(0, 0, image);
            }
            image = fresh;
        }
        painter = std::make_unique<QPainter>(&image);
        painter->setPen(pen);
        painter->setBrush(brush);
        return painter.get();
    }
    void end() {
        painter.reset();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Before the first drawing there is no image yet, and the canvas shows plain white.
        if (image.isNull()) p.fillRect(rect(), Qt::white);
        else p.drawImage(0, 0, image);
    }

private:
    std::unique_ptr<QPainter> painter;
};

// Finds a control and returns its widget as W, or null with the reason in *err. The cast itself is
// unchecked, so `kind` has to be the one that belongs to W; the comparison below keeps other
// controls out.
template <class W>
W* widgetOf(int panel, int ctl, UiKind kind, int* err) {
    ControlRec* c = nullptr;
    *err = lookup(panel, ctl, nullptr, &c);
    if (*err) return nullptr;
    if (c->kind != kind) {
        *err = UI_ERR_KIND;
        return nullptr;
    }
    return static_cast<W*>(c->w.data());
}

}  // namespace

// The widget classes are local to this file, so others get them as QWidget. wireGraph(),
// wireStripChart() and widgetOf() cast back to just these types.
QWidget* newGraph(QWidget* parent) { return new GraphWidget(parent); }
QWidget* newStripChart(QWidget* parent) { return new StripWidget(parent); }
QWidget* newCanvas(QWidget* parent) { return new CanvasWidget(parent); }

void wireGraph(int panel, ControlRec& c) {
    auto* g = static_cast<GraphWidget*>(c.w.data());
    // The handlers keep the id by value, as the record behind `c` need not stay at its address as
    // long as the widget lives.
    const int id = c.id;
    // A left press anywhere on the plot puts the cursor there and reports it;
    // the moves until the release drag it.
    QObject::connect(g, &QCustomPlot::mousePress, g, [g, panel, id](QMouseEvent* e) {
        // With the cursor disabled or another button nothing begins: `dragging` stays false and
        // the move and release handlers do nothing either.
        if (!g->cursorEnabled || e->button() != Qt::LeftButton) return;
        g->dragging = true;
        g->cx = g->xAxis->pixelToCoord(e->position().x());
        g->cy = g->yAxis->pixelToCoord(e->position().y());
        g->placeCursor();
        g->replot(QCustomPlot::rpQueuedReplot);
        // Sent after the cursor has been moved, so a callback asking uiGraphGetCursor() gets the
        // new place. The event carries the pixel position, y before x.
        dispatch(UiEvent{panel, id, UI_EVENT_LEFT_CLICK, static_cast<int>(e->position().y()),
                         static_cast<int>(e->position().x())});
    });
    QObject::connect(g, &QCustomPlot::mouseMove, g, [g, panel, id](QMouseEvent* e) {
        if (!g->dragging) return;
        g->cx = g->xAxis->pixelToCoord(e->position().x());
        g->cy = g->yAxis->pixelToCoord(e->position().y());
        g->placeCursor();
        g->replot(QCustomPlot::rpQueuedReplot);
        dispatch(UiEvent{panel, id, UI_EVENT_VALUE_CHANGED, 0, 0});
    });
    QObject::connect(g, &QCustomPlot::mouseRelease, g, [g, panel, id](QMouseEvent*) {
        // Only the end of a drag is reported. The cursor keeps the place of the last press or
        // move.
        if (!g->dragging) return;
        g->dragging = false;
        dispatch(UiEvent{panel, id, UI_EVENT_COMMIT, 0, 0});
    });
}

void wireStripChart(int panel, ControlRec& c) {
    auto* s = static_cast<StripWidget*>(c.w.data());
    const int id = c.id;
    QObject::connect(s->bar, &QScrollBar::valueChanged, s, [s, panel, id](int) {
        // Drawn first, so the window is already the new one when the callback asks for the visible
        // points. updateBar() blocks this signal, so new points alone do not come here.
        s->redraw();
        dispatch(UiEvent{panel, id, UI_EVENT_SCROLL, s->offset(), 0});
    });
}

}  // namespace ui_detail

using namespace ui_detail;

// ------------------------------------------------------------------- graph

int uiGraphPlotXY(int panel, int ctl, std::span<const double> x, std::span<const double> y, int rgb) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // Two empty spans are accepted and give a plot without points.
    if (x.size() != y.size()) return UI_ERR_ARG;
    QCPGraph* gr = g->addGraph();
    gr->setPen(QPen(rgbColor(rgb)));
    QVector<double> xs(x.begin(), x.end()), ys(y.begin(), y.end());
    // A QCPGraph sorts its points by x and joins them in that order. For a line that turns back,
    // uiGraphPlotLine() keeps the order given.
    gr->setData(xs, ys);
    int id = g->nextPlot++;
    g->plots[id] = gr;
    g->replot(QCustomPlot::rpQueuedReplot);
    return id;
}

int uiGraphSetPlotMarkers(int panel, int ctl, int plot, bool markers) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // Only plots made by uiGraphPlotXY() or uiGraphPlotY() are looked for; the number of a line,
    // point or oval gives UI_ERR_ARG.
    auto it = g->plots.find(plot);
    if (it == g->plots.end()) return UI_ERR_ARG;
    it->second->setScatterStyle(markers ? QCPScatterStyle(QCPScatterStyle::ssCircle, 7)
                                        : QCPScatterStyle(QCPScatterStyle::ssNone));
    g->replot(QCustomPlot::rpQueuedReplot);
    return UI_OK;
}

int uiGraphPlotY(int panel, int ctl, std::span<const double> y, int rgb) {
    std::vector<double> x(y.size());
    // The index serves as x, so three values are placed at 0, 1 and 2.
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i);
    return uiGraphPlotXY(panel, ctl, x, y, rgb);
}

int uiGraphDeletePlot(int panel, int ctl, int plot) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // Removing a plot from the widget also deletes it, so its map entry has to go in the same
    // step. Which map is searched first does not matter, as the numbers are shared without
    // overlap.
    if (plot == 0) {
        for (auto& [id, gr] : g->plots) g->removeGraph(gr);
        g->plots.clear();
        for (auto& [id, f] : g->formen) {
            if (f.kurve) g->removePlottable(f.kurve);
            if (f.oval) g->removeItem(f.oval);
        }
        g->formen.clear();
    } else if (auto f = g->formen.find(plot); f != g->formen.end()) {
        if (f->second.kurve) g->removePlottable(f->second.kurve);
        if (f->second.oval) g->removeItem(f->second.oval);
        g->formen.erase(f);
    } else {
        auto it = g->plots.find(plot);
        if (it == g->plots.end()) return UI_ERR_ARG;
        g->removeGraph(it->second);
        g->plots.erase(it);
    }
    g->replot(QCustomPlot::rpQueuedReplot);
    return UI_OK;
}

int uiGraphSetAxisRange(int panel, int ctl, double xmin, double xmax, double ymin, double ymax) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // Empty and reversed ranges are refused before either axis is changed.
    if (xmax <= xmin || ymax <= ymin) return UI_ERR_ARG;
    g->xAxis->setRange(xmin, xmax);
    g->yAxis->setRange(ymin, ymax);
    g->replot(QCustomPlot::rpQueuedReplot);
    return UI_OK;
}

int uiGraphSetAutoScale(int panel, int ctl, bool x, bool y) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // Fits the axes once to the present data; it is not a mode that later points would follow.
    // Passing false leaves that axis as it is.
    for (auto& [id, gr] : g->plots) {
        if (x) gr->keyAxis()->rescale();
        if (y) gr->valueAxis()->rescale();
    }
    g->replot(QCustomPlot::rpQueuedReplot);
    return UI_OK;
}

int uiGraphSetAxisLabels(int panel, int ctl, const std::string& x, const std::string& y) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    g->xAxis->setLabel(qs(x));
    g->yAxis->setLabel(qs(y));
    g->replot(QCustomPlot::rpQueuedReplot);
    return UI_OK;
}

int uiGraphGetAxisLabels(int panel, int ctl, std::string* x, std::string* y) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    if (x) *x = g->xAxis->label().toStdString();
    if (y) *y = g->yAxis->label().toStdString();
    return UI_OK;
}

int uiGraphSetCursorEnabled(int panel, int ctl, bool enabled) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // Decides both whether the lines show and whether a press moves them. The position survives
    // switching off and on again.
    g->cursorEnabled = enabled;
    g->placeCursor();
    g->replot(QCustomPlot::rpQueuedReplot);
    return UI_OK;
}

int uiGraphSetCursor(int panel, int ctl, double x, double y) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // In axis coordinates. The cursor moves without an event; only the mouse causes those.
    g->cx = x;
    g->cy = y;
    g->placeCursor();
    g->replot(QCustomPlot::rpQueuedReplot);
    return UI_OK;
}

int uiGraphGetCursor(int panel, int ctl, double* x, double* y) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    if (x) *x = g->cx;
    if (y) *y = g->cy;
    return UI_OK;
}

namespace {

Qt::PenStyle linienStil(int stil) {
    switch (stil) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    // 0 and all unknown numbers give a solid line.
    default: return Qt::SolidLine;
    }
}

void formStift(GraphWidget::Form& f) {
    const QPen pen(rgbColor(f.rgb), std::max(1, f.breite), linienStil(f.stil));
    if (f.kurve) {
        // A single point has no line to draw, so style and width do not apply and it gets only the
        // colour.
        f.kurve->setPen(f.kurve->lineStyle() == QCPCurve::lsNone ? QPen(rgbColor(f.rgb)) : pen);
        // scatterStyle() returns a copy, which has to be set back after colouring. Shape and size
        // stay as they were at creation.
        QCPScatterStyle st = f.kurve->scatterStyle();
        if (st.shape() != QCPScatterStyle::ssNone) {
            st.setPen(QPen(rgbColor(f.rgb)));
            st.setBrush(rgbColor(f.rgb));
            f.kurve->setScatterStyle(st);
        }
    }
    if (f.oval) {
        f.oval->setPen(pen);
        f.oval->setBrush(QBrush(rgbColor(f.rgb)));
    }
}

// Gives a new line, point or oval its pen, a plot number and a place on the graph.
int formAufnehmen(GraphWidget* g, GraphWidget::Form& f) {
    formStift(f);
    const int id = g->nextPlot++;
    // The map keeps a copy of the record, so later changes have to be made to the entry there, as
    // uiGraphSetPlotStyle() does.
    g->formen[id] = f;
    g->auffrischen();
    return id;
}

}  // namespace

int uiGraphPlotLine(int panel, int ctl, std::span<const double> x, std::span<const double> y, int rgb,
                    int style, int width) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // Unlike uiGraphPlotXY(), a line without points is refused.
    if (x.size() != y.size() || x.empty()) return UI_ERR_ARG;
    GraphWidget::Form f;
    // A curve registers with the plot of its axes, which owns and deletes it from then on; it
    // joins the points in the order given, even if x runs backwards.
    f.kurve = new QCPCurve(g->xAxis, g->yAxis);
    f.kurve->setData(QVector<double>(x.begin(), x.end()), QVector<double>(y.begin(), y.end()));
    f.rgb = rgb;
    f.stil = style;
    f.breite = width;
    return formAufnehmen(g, f);
}

int uiGraphPlotPoint(int panel, int ctl, double x, double y, int rgb, int size) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    GraphWidget::Form f;
    f.kurve = new QCPCurve(g->xAxis, g->yAxis);
    f.kurve->setData(QVector<double>{x}, QVector<double>{y});
    // A point is a curve of one value without a line, shown only by its disc, which is at least 2
    // pixels in size.
    f.kurve->setLineStyle(QCPCurve::lsNone);
    f.kurve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, std::max(2, size)));
    f.rgb = rgb;
    return formAufnehmen(g, f);
}

int uiGraphPlotOval(int panel, int ctl, double left, double top, double right, double bottom, int rgb) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    GraphWidget::Form f;
    f.oval = new QCPItemEllipse(g);
    // The corners are axis coordinates, so the oval is stretched and moved along with the axes.
    f.oval->topLeft->setCoords(left, top);
    f.oval->bottomRight->setCoords(right, bottom);
    f.rgb = rgb;
    return formAufnehmen(g, f);
}

int uiGraphSetPlotStyle(int panel, int ctl, int plot, int rgb, int style, int width) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    auto it = g->formen.find(plot);
    // Only lines, points and ovals have these attributes; a plot from uiGraphPlotXY() gives
    // UI_ERR_ARG.
    if (it == g->formen.end()) return UI_ERR_ARG;
    it->second.rgb = rgb;
    it->second.stil = style;
    it->second.breite = width;
    formStift(it->second);
    g->auffrischen();
    return UI_OK;
}

int uiGraphGetPlotStyle(int panel, int ctl, int plot, int* rgb, int* style, int* width) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    auto it = g->formen.find(plot);
    if (it == g->formen.end()) return UI_ERR_ARG;
    if (rgb) *rgb = it->second.rgb;
    if (style) *style = it->second.stil;
    if (width) *width = it->second.breite;
    return UI_OK;
}

int uiGraphGetPlotPoints(int panel, int ctl, int plot, std::vector<double>* x, std::vector<double>* y) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    auto it = g->formen.find(plot);
    if (it == g->formen.end()) return UI_ERR_ARG;
    // Cleared only after all checks, so a failed call leaves the caller's vectors alone. Either
    // pointer may be null.
    if (x) x->clear();
    if (y) y->clear();
    if (it->second.kurve) {
        for (auto d = it->second.kurve->data()->constBegin(); d != it->second.kurve->data()->constEnd(); ++d) {
            if (x) x->push_back(d->key);
            if (y) y->push_back(d->value);
        }
    } else if (it->second.oval) {
        const QPointF a = it->second.oval->topLeft->coords(), b = it->second.oval->bottomRight->coords();
        // An oval has no points of its own; its top left and bottom right corners come back as
        // two.
        if (x) *x = {a.x(), b.x()};
        if (y) *y = {a.y(), b.y()};
    }
    return UI_OK;
}

int uiGraphBringToFront(int panel, int ctl, int plot) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    auto it = g->formen.find(plot);
    if (it == g->formen.end()) return UI_ERR_ARG;
    // Leaving the layer and joining it again puts the plot on top of it.
    QCPLayerable* l = it->second.kurve ? static_cast<QCPLayerable*>(it->second.kurve)
                                       : static_cast<QCPLayerable*>(it->second.oval);
    QCPLayer* eigene = l->layer();
    l->setLayer(g->layer("background"));
    l->setLayer(eigene);
    g->auffrischen();
    return UI_OK;
}

int uiGraphSetBackground(int panel, int ctl, int rgb) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    g->hintergrund = rgb;
    // Colours the area inside the axes only; the margin with the labels keeps its colour. The
    // number is stored because uiGraphGetBackground() returns it.
    g->axisRect()->setBackground(QBrush(rgbColor(rgb)));
    g->auffrischen();
    return UI_OK;
}

int uiGraphGetBackground(int panel, int ctl) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    return g->hintergrund;
}

int uiGraphSuspendRefresh(int panel, int ctl, bool suspend) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    g->angehalten = suspend;
    // One drawing on release brings in everything that auffrischen() held back.
    if (!suspend) g->replot(QCustomPlot::rpQueuedReplot);
    return UI_OK;
}

int uiGraphSetCursorHidden(int panel, int ctl, bool hidden) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    // Hiding affects only the lines: an enabled cursor still follows the mouse and reports its
    // events.
    g->cursorHidden = hidden;
    g->placeCursor();
    g->auffrischen();
    return UI_OK;
}

int uiGraphPlotArea(int panel, int ctl, int* width, int* height) {
    int err = 0;
    auto* g = widgetOf<GraphWidget>(panel, ctl, UI_GRAPH, &err);
    if (!g) return err;
    const QRect r = g->axisRect()->rect();
    // Before the first layout the axis rectangle can be empty. Then the size is estimated from the
    // widget: 300 by 200 gives 240 by 150, and never less than 1.
    if (width) *width = r.width() > 0 ? r.width() : std::max(1, g->width() - 60);
    if (height) *height = r.height() > 0 ? r.height() : std::max(1, g->height() - 50);
    return UI_OK;
}

// ------------------------------------------------------------------- strip chart

int uiStripSetTraceCount(int panel, int ctl, int traces) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (traces < 1 || traces > 16) return UI_ERR_ARG;
    if (traces == static_cast<int>(s->data.size())) return UI_OK;  // the points stay
    // Another count starts the chart afresh, with empty traces in the default colours.
    s->setTraces(traces);
    s->updateBar(true);
    return UI_OK;
}

int uiStripPlot(int panel, int ctl, std::span<const double> values) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    const size_t n = s->data.size();
    // Values come interleaved, one for each trace in turn: six values on three traces are two
    // points. An incomplete last point refuses the whole call before anything is stored. n is at
    // least 1, as a chart is never given fewer traces.
    if (values.size() % n != 0) return UI_ERR_ARG;
    // Decided once for the whole block. While paused or scrolled back, points are still stored,
    // but the window stays and nothing is drawn.
    const bool follow = !s->paused && s->offset() == 0;
    for (size_t i = 0; i + n <= values.size(); i += n) s->append(values.subspan(i, n), follow);
    if (follow) s->replotForNewPoints();
    return UI_OK;
}

int uiStripGetVisible(int panel, int ctl, int trace, std::vector<double>* values) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (trace < 0 || trace >= static_cast<int>(s->data.size()) || !values) return UI_ERR_ARG;
    values->clear();
    const auto& d = s->data[static_cast<size_t>(trace)];
    // The window is cut to the points still held: shown 1400 to 1500 with `base` at 1420 gives 80
    // values. The points may be newer than the last drawing, as the window moves on at once.
    const long long von = std::max(s->shownFirst, s->base);
    const long long bis = std::min(s->shownEnd, s->base + s->count());
    for (long long i = von; i < bis; ++i) values->push_back(d[static_cast<size_t>(i - s->base)]);
    return UI_OK;
}

int uiStripSetCursor(int panel, int ctl, bool visible, double fraction) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    // Values outside are moved to the nearer edge of the window instead of being refused.
    s->cursorFraction = std::clamp(fraction, 0.0, 1.0);
    s->cursor->setVisible(visible);
    s->placeAxis();
    s->auffrischen();
    return UI_OK;
}

int uiStripSetDivisions(int panel, int ctl, int xDivisions, int yDivisions) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (xDivisions < 1 || yDivisions < 1) return UI_ERR_ARG;
    s->xDivisions = xDivisions;
    s->yDivisions = yDivisions;
    // redraw() sees to the x ticker only, so the y ticker is renewed here.
    s->placeYTicker();
    s->redraw();
    return UI_OK;
}

int uiStripClear(int panel, int ctl) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    for (auto& d : s->data) d.clear();
    s->total = 0;
    // Coordinates start at 0 again. Traces, colours, units and the axis range are kept.
    s->base = 0;
    s->updateBar(true);
    s->redraw();
    return UI_OK;
}

int uiStripSetTraceVisible(int panel, int ctl, int trace, bool visible) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (trace < 0 || trace >= static_cast<int>(s->data.size())) return UI_ERR_ARG;
    // Only noted here; fuellen() passes it to the graph before the next drawing. A hidden trace
    // goes on collecting points.
    s->visible[static_cast<size_t>(trace)] = visible;
    s->redraw();
    return UI_OK;
}

int uiStripSetTraceColor(int panel, int ctl, int trace, int rgb) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (trace < 0 || trace >= static_cast<int>(s->data.size())) return UI_ERR_ARG;
    // The colour lives in the graph alone and is lost when uiStripSetTraceCount() rebuilds the
    // graphs.
    s->plot->graph(trace)->setPen(spurStift(rgbColor(rgb)));
    s->redraw();
    return UI_OK;
}

int uiStripSetYRange(int panel, int ctl, double min, double max) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (max <= min) return UI_ERR_ARG;
    s->plot->yAxis->setRange(min, max);
    // After the range, since the tick step is the new range divided by the divisions.
    s->placeYTicker();
    s->redraw();
    return UI_OK;
}

int uiStripSetYUnit(int panel, int ctl, double unitPerValue) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    // Written as a negation so that NaN, which fails every comparison, is refused too. 0 is
    // allowed and switches the labels off.
    if (!(unitPerValue >= 0.0) || !std::isfinite(unitPerValue)) return UI_ERR_ARG;
    s->yUnit = unitPerValue;
    // Takes effect only once divisions are set; until then the unit is just stored for the later
    // ticker.
    s->placeYTicker();
    s->auffrischen();
    return UI_OK;
}

int uiStripSetXUnit(int panel, int ctl, double unitPerPoint) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (!(unitPerPoint >= 0.0) || !std::isfinite(unitPerPoint)) return UI_ERR_ARG;
    s->xUnit = unitPerPoint;
    // As for y, without divisions the library's own ticks stay and the unit waits in the chart.
    s->placeTicker();
    s->placeAxis();
    s->auffrischen();
    return UI_OK;
}

namespace {
// The labels an axis of a strip chart shows now, none without tick labels.
int achsenBeschriftung(int panel, int ctl, bool y, std::vector<std::string>* labels) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (!labels) return UI_ERR_ARG;
    labels->clear();
    QCPAxis* a = y ? s->plot->yAxis : s->plot->xAxis;
    // Hidden labels are a valid state: the list is empty and the call succeeds.
    if (!a->tickLabels()) return UI_OK;
    QVector<double> ticks;
    QVector<QString> texte;
    // Asks the axis's own ticker for the current range, so the texts follow the axis even before
    // it has been drawn. The tick positions are computed along with them but not used.
    a->ticker()->generate(a->range(), a->parentPlot()->locale(), a->numberFormat().at(0), a->numberPrecision(), ticks,
                          nullptr, &texte);
    for (const auto& t : texte) labels->push_back(t.toStdString());
    return UI_OK;
}
}  // namespace

int uiStripGetXLabels(int panel, int ctl, std::vector<std::string>* labels) {
    return achsenBeschriftung(panel, ctl, false, labels);
}
int uiStripGetYLabels(int panel, int ctl, std::vector<std::string>* labels) {
    return achsenBeschriftung(panel, ctl, true, labels);
}

int uiStripSetPointsPerScreen(int panel, int ctl, int points) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    // Two points are the least that give the window a width.
    if (points < 2) return UI_ERR_ARG;
    s->pointsPerScreen = points;
    // The view goes to the newest points, even if it was scrolled back before.
    s->updateBar(true);
    s->redraw();
    return UI_OK;
}

int uiStripSetHistory(int panel, int ctl, int points) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    if (points < 1) return UI_ERR_ARG;
    s->history = points;
    // Trimmed right away, because append() drops only one point for each one added and would never
    // shrink a longer queue. From 1000 points to 400, `base` rises by 600, so the remaining points
    // keep their coordinates.
    while (s->count() > points) {
        for (auto& d : s->data) d.pop_front();
        ++s->base;
    }
    s->updateBar(true);
    s->redraw();
    return UI_OK;
}

int uiStripSetPaused(int panel, int ctl, bool paused) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    if (!s) return err;
    s->paused = paused;
    // Resuming jumps to the newest points, including those collected during the pause. Pausing
    // changes nothing on the screen.
    if (!paused) {
        s->updateBar(true);
        s->redraw();
    }
    return UI_OK;
}

int uiStripGetScrollOffset(int panel, int ctl) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    // In points: 0 at the newest end, otherwise how far the user has scrolled back.
    return s ? s->offset() : err;
}

int uiStripPointCount(int panel, int ctl) {
    int err = 0;
    auto* s = widgetOf<StripWidget>(panel, ctl, UI_STRIP_CHART, &err);
    return s ? s->count() : err;
}

// ------------------------------------------------------------------- canvas

int uiCanvasClear(int panel, int ctl) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    // Brings the image to the widget's present size first, so that the fill covers all of it. Pen
    // and fill settings are not touched.
    c->begin();
    c->image.fill(Qt::white);
    c->end();
    return UI_OK;
}

int uiCanvasSetPen(int panel, int ctl, int rgb, int width) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    // Takes effect with the next drawing call, where begin() hands it to the painter; what is
    // already drawn stays.
    c->pen = QPen(rgbColor(rgb), std::max(1, width));
    return UI_OK;
}

int uiCanvasSetFill(int panel, int ctl, int rgb) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    // A negative colour means no fill, so rectangles, ovals and polygons are drawn as outlines
    // only.
    c->brush = rgb < 0 ? QBrush(Qt::NoBrush) : QBrush(rgbColor(rgb));
    return UI_OK;
}

int uiCanvasDrawLine(int panel, int ctl, int y1, int x1, int y2, int x2) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    // The parameters come with y first, while Qt takes x first, hence the changed order.
    c->begin()->drawLine(x1, y1, x2, y2);
    c->end();
    return UI_OK;
}

int uiCanvasDrawRect(int panel, int ctl, int top, int left, int height, int width) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    // The outline comes on top of the given size: with a pen of width 1 it covers width + 1 by
    // height + 1 pixels.
    c->begin()->drawRect(left, top, width, height);
    c->end();
    return UI_OK;
}

int uiCanvasDrawOval(int panel, int ctl, int top, int left, int height, int width) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    c->begin()->drawEllipse(left, top, width, height);
    c->end();
    return UI_OK;
}

int uiCanvasDrawText(int panel, int ctl, const std::string& text, int top, int left) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    QPainter* p = c->begin();
    p->setFont(c->font());
    // Qt places text by its baseline. Adding the ascent makes `top` the upper edge: at top 10 with
    // an ascent of 12 the baseline is at 22. The font has to be set before, as the metrics depend
    // on it.
    p->drawText(QPoint(left, top + p->fontMetrics().ascent()), qs(text));
    c->end();
    return UI_OK;
}

int uiCanvasDrawPolygon(int panel, int ctl, std::span<const std::pair<int, int>> points) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    if (points.size() < 2) return UI_ERR_ARG;
    QPolygon poly;
    // Here a pair is x before y, other than in the drawing calls with separate numbers.
    // drawPolygon() joins the last point to the first by itself.
    for (const auto& [x, y] : points) poly << QPoint(x, y);
    c->begin()->drawPolygon(poly);
    c->end();
    return UI_OK;
}

int uiCanvasDrawPicture(int panel, int ctl, const std::string& path, int top, int left, int height,
                        int width) {
    int err = 0;
    auto* c = widgetOf<CanvasWidget>(panel, ctl, UI_CANVAS, &err);
    if (!c) return err;
    QImage img;
    // Loaded before begin(), so an unreadable file leaves the canvas as it was.
    if (!img.load(qs(path))) return UI_ERR_FILE;
    QPainter* p = c->begin();
    // Scaled only if both sizes are positive, without regard to the picture's proportions;
    // otherwise it is drawn in its own size.
    if (height > 0 && width > 0) p->drawImage(QRect(left, top, width, height), img);
    else p->drawImage(left, top, img);
    c->end();
    return UI_OK;
}
