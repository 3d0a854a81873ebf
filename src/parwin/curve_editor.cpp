/*
 * Edits a nine-point characteristic curve on one shared Editor state, on which the callbacks and
 * accessors work. Typed values go from a field into x or y and the curve is redrawn; a drag goes
 * the other way, from the cursor into x, y and both fields. iCursorEvent takes the drag from idle
 * to pressed, vPlotUpdate picks the point on the first move, and the release returns to idle.
 * vKennlinienSeiteVerbinden has to come first, since it binds the callbacks and sets the panel
 * that iCursorEvent compares.
 */
#include "parwin/curve_editor.h"

#include "core/format.h"
#include "resources/form_pages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRot = 0xFF0000;
constexpr int kGelb = 0xFFFF00;
constexpr int kWeiss = 0xFFFFFF;

struct Editor {
    std::array<double, kKennlinienPunkte> x{};
    std::array<double, kKennlinienPunkte> y{};
    int panel = 0;
    int plot = 0;
    int status = KLK_DRAG_AUS;
    int punkt = 0;
    double min = 0.0;
    double max = 100.0;
    double schrittX = 0.0;
    double schrittY = 0.0;
    int geaendert = 0;
    bool angehalten = false;  // this editor stopped the timer callbacks
};

Editor& ed()
{
    static Editor e;
    return e;
}

// The flag lets repeated calls suspend once only, so one fortsetzen is enough to balance them.
void anhalten()
{
    if (ed().angehalten) return;
    uiSuspendTimerCallbacks();
    ed().angehalten = true;
}

void fortsetzen()
{
    if (!ed().angehalten) return;
    ed().angehalten = false;
    uiResumeTimerCallbacks();
}

// Works on ed().punkt, so the point must be set before its fields are coloured.
void felderFaerben(int farbe)
{
    const auto k = static_cast<std::size_t>(ed().punkt);
    uiSetBackColor(ed().panel, kKlkEingangFelder[k], farbe);
    uiSetBackColor(ed().panel, kKlkAusgangFelder[k], farbe);
}

// State 1: the point under the cursor starts the drag.
bool punktFassen(double cx, double cy)
{
    const int i = iKurvenPunktBeiCursor(cx, cy, ed().x, ed().y);
    if (i < 0) {
        ed().status = KLK_DRAG_AUS;
        return false;
    }
    Editor& e = ed();
    e.punkt = i;
    const auto k = static_cast<std::size_t>(i);
    if (uiGetRange(e.panel, kKlkEingangFelder[k], &e.min, &e.max) != UI_OK) {
        e.min = 0.0;
        e.max = 100.0;
    }
    // Cleared first so that the previous point's steps cannot carry over if a query leaves them
    // unset.
    e.schrittX = 0.0;
    e.schrittY = 0.0;
    uiGetIncrement(e.panel, kKlkEingangFelder[k], &e.schrittX);
    uiGetIncrement(e.panel, kKlkAusgangFelder[k], &e.schrittY);
    felderFaerben(kGelb);
    e.status = KLK_DRAG_PUNKT;
    return true;
}

}  // namespace

std::array<double, kKennlinienPunkte>& adKennlinieX() { return ed().x; }
std::array<double, kKennlinienPunkte>& adKennlinieY() { return ed().y; }
void vSetKennlinienPanel(int panel) { ed().panel = panel; }
int iGetKennlinienPanel() { return ed().panel; }
void vSetKennlinienPlot(int plot) { ed().plot = plot; }
int iGetKennlinienPlot() { return ed().plot; }
int iGetDragStatus() { return ed().status; }
int iGetDragPunkt() { return ed().punkt; }
int iGetKennlinieGeaendert() { return ed().geaendert; }
void vSetKennlinieGeaendert(int v) { ed().geaendert = v; }

int iKennlinienFeld(int control)
{
    for (int k = 0; k < kKennlinienPunkte; ++k) {
        if (kKlkEingangFelder[static_cast<std::size_t>(k)] == control) return k;
        if (kKlkAusgangFelder[static_cast<std::size_t>(k)] == control) return k + kKennlinienPunkte;
    }
    return -1;
}

int iKurvenPunktBeiCursor(double x, double y, std::span<const double> eingang, std::span<const double> ausgang)
{
    // Both sides are rounded before comparing: a cursor at 49.6 becomes 50 and a point at 51.4
    // becomes 51, which still hits although they are 1.8 apart. Where points overlap, the lowest
    // index wins.
    const double rx = std::round(x);
    const double ry = std::round(y);
    const std::size_t n = std::min(eingang.size(), ausgang.size());
    for (std::size_t i = 0; i < n; ++i)
        if (std::fabs(rx - std::round(eingang[i])) <= 1.0 && std::fabs(ry - std::round(ausgang[i])) <= 1.0)
            return static_cast<int>(i);
    return -1;
}

double dDragEingang(double x, double schritt, double min, double max)
{
    const double v = dParamRunden(x, schritt, 0, min, max);
    // The upper bound is raised to min if the limits are reversed, because std::clamp needs low <=
    // high; min 10 and max 5 give 10.
    return std::clamp(v, min, std::max(min, max));
}

double dDragAusgang(double y, double schritt) { return dParamRunden(std::max(y, 0.0), schritt, 0, 0.0, 0.0); }

int iKurveZeichnen(int panel, int graph)
{
    if (ed().plot > 0) uiGraphDeletePlot(panel, graph, ed().plot);
    // Value initialisation leaves element 0 at (0, 0), the start of the curve; the inner points go
    // to 1 .. 9 and the end point to 10.
    std::array<double, kKennlinienPunkte + 2> px{}, py{};
    px.back() = 100.0;
    py.back() = 100.0;
    for (std::size_t k = 0; k < kKennlinienPunkte; ++k) {
        px[k + 1] = ed().x[k];
        py[k + 1] = ed().y[k];
    }
    const int plot = uiGraphPlotXY(panel, graph, px, py, kRot);
    if (plot > 0) uiGraphSetPlotMarkers(panel, graph, plot, true);
    // A failed plot is stored as 0, so the next call has no handle to delete.
    ed().plot = std::max(plot, 0);
    return ed().plot;
}

int iGraphUpdate(const UiEvent& ev)
{
    if (ev.kind != UI_EVENT_COMMIT && ev.kind != UI_EVENT_VALUE_CHANGED && ev.kind != UI_EVENT_LEFT_CLICK) return 0;
    const int feld = iKennlinienFeld(ev.control);
    // The end fields give -1 and store nothing; they only cause the redraw below.
    if (feld >= 0) {
        double v = 0.0;
        if (uiGetDouble(ev.panel, ev.control, &v) == UI_OK) {
            if (feld < kKennlinienPunkte) ed().x[static_cast<std::size_t>(feld)] = v;
            else ed().y[static_cast<std::size_t>(feld - kKennlinienPunkte)] = v;
        }
    }
    iKurveZeichnen(ev.panel, KLK_MAGA_GRAPH);
    return 0;
}

void vPlotUpdate()
{
    Editor& e = ed();
    double cx = 0.0, cy = 0.0;
    if (uiGraphGetCursor(e.panel, KLK_MAGA_GRAPH, &cx, &cy) != UI_OK) return;
    // A press that hits no point falls back to idle here, but the timers stay stopped until the
    // release.
    if (e.status == KLK_DRAG_GEDRUECKT && !punktFassen(cx, cy)) return;
    if (e.status != KLK_DRAG_PUNKT) return;
    const auto k = static_cast<std::size_t>(e.punkt);
    if (cx == e.x[k] && cy == e.y[k]) return;
    e.x[k] = dDragEingang(cx, e.schrittX, e.min, e.max);
    uiSetDouble(e.panel, kKlkEingangFelder[k], e.x[k]);
    e.y[k] = dDragAusgang(cy, e.schrittY);
    uiSetDouble(e.panel, kKlkAusgangFelder[k], e.y[k]);
    iKurveZeichnen(e.panel, KLK_MAGA_GRAPH);
}

int iCursorEvent(const UiEvent& ev)
{
    Editor& e = ed();
    if (ev.panel != e.panel) return 0;
    switch (ev.kind) {
    case UI_EVENT_LEFT_CLICK:
        // Only an idle editor accepts a press, so a further click cannot restart a running drag.
        if (e.status == KLK_DRAG_AUS) {
            anhalten();
            e.status = KLK_DRAG_GEDRUECKT;
        }
        break;
    case UI_EVENT_VALUE_CHANGED:
        if (e.status != KLK_DRAG_AUS) vPlotUpdate();
        break;
    case UI_EVENT_COMMIT:
        // Only a point that was dragged is changed; a press that hit none (or
        // was released before any move) just lets the timers run again.
        if (e.status == KLK_DRAG_PUNKT) {
            felderFaerben(kWeiss);
            e.geaendert = 1;
        }
        e.status = KLK_DRAG_AUS;
        // Runs for every release, even when the state is already idle, because a missed press has
        // also stopped the timers.
        fortsetzen();
        break;
    default:
        break;
    }
    return 0;
}

void vKennlinienSeiteVerbinden(int panel)
{
    // Must precede the new panel assignment, since ending a drag recolours fields on the panel
    // still stored.
    vKurveDragBeenden();
    ed().panel = panel;
    // The old handle belongs to the previous graph and must not be deleted on this one.
    ed().plot = 0;
    for (int k = 0; k < kKennlinienPunkte; ++k) {
        for (int feld : {kKlkEingangFelder[static_cast<std::size_t>(k)], kKlkAusgangFelder[static_cast<std::size_t>(k)]}) {
            uiSetNumericDouble(panel, feld, true);
            uiSetCallback(panel, feld, iGraphUpdate);
        }
    }
    for (int feld : {KLK_MAGA_IN_ANFANG, KLK_MAGA_OUT_ANFANG, KLK_MAGA_IN_ENDE, KLK_MAGA_OUT_ENDE})
        uiSetCallback(panel, feld, iGraphUpdate);
    uiSetCallback(panel, KLK_MAGA_GRAPH, iCursorEvent);
    uiGraphSetAxisRange(panel, KLK_MAGA_GRAPH, -5.0, 105.0, -5.0, 105.0);
    uiGraphSetCursorEnabled(panel, KLK_MAGA_GRAPH, true);
}

void vKurveDragBeenden()
{
    Editor& e = ed();
    // The panel may already be gone when the window closes. The dragged values stay in x and y,
    // but geaendert is not set.
    if (e.status == KLK_DRAG_PUNKT && uiPanelExists(e.panel)) felderFaerben(kWeiss);
    e.status = KLK_DRAG_AUS;
    fortsetzen();
}
