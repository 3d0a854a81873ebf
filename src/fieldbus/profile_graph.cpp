/*
 * Draws the computed profile and keeps a plot handle for what it draws, so that a moved highlight
 * replaces only the plots whose look changes. iGraphProfil is the entry: it computes, converts
 * speeds to times for the stroke-time view, and hands over to PLOT_PROFIL, which sets axes and
 * scaling before PLOT_SEQUENZ draws lines and stop crosses. hervorhebenDurchgang compares the
 * current sequence and its chain with those of the last pass. Clicks are resolved with the same
 * points and scaling, so they fit only after a full drawing.
 */
#include "fieldbus/profile_graph.h"

#include "catalogue/selection.h"
#include "core/format.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>

namespace {

// Line widths in pixels by the drawing width 0 (thin), 1 (chain), 2 (current).
int pixel(int breite) { return breite >= 2 ? 3 : breite == 1 ? 2 : 1; }

// In the stroke-time view r.V holds times, so iProfilRechnenST must have run before these fields
// are used for drawing.
const double* xFeld(const ProfilGrafik& g) { return g.ansicht ? g.r.V.data() : g.r.X.data(); }
const double* yFeld(const ProfilGrafik& g) { return g.ansicht ? g.r.X.data() : g.r.V.data(); }

// The last index is 4n + 1, so 9 gives 10 / 4 = 2 travels, and a lone start position with index 1
// gives 0.
int anzGezeichnet(const ProfilGrafik& g) { return (g.r.punkte + 1) / 4; }

int ketteVon(const ProfilGrafik& g, int seq)
{
    return seq >= 0 && seq <= anzGezeichnet(g) ? g.r.kette[seq] : -1;
}

void loesche(const ProfilGrafik& g, int& h)
{
    // A handle of 0 means nothing is drawn. PLOT_SEQUENZ passes 0 deliberately when it discards
    // all plots, so it must not get through here.
    if (h) uiGraphDeletePlot(g.panel, g.graph, h);
    h = 0;
}

double xRange(const ProfilGrafik& g) { return g.bereich[1] - g.bereich[0]; }
double yRange(const ProfilGrafik& g) { return g.bereich[3] - g.bereich[2]; }

} // namespace

void vProfilAchse(double min, double max, double* unten, double* oben)
{
    const double m = 0.1 * (max - min);
    double p = 0.0;
    dMSDigit(m, &p);
    double lo = 0.0, hi = 0.0;
    // Equal extremes give no margin and thus no grid step; the fallback of 0.1 prevents a division
    // by zero. With 0 to 500 and p = 10 the limits -50 and 550 are rounded outwards to -60 and
    // 560.
    if (p != 0.0) {
        lo = min - m;
        hi = max + m;
    } else {
        lo = min - 0.1;
        hi = max + 0.1;
        p = 0.1;
    }
    *unten = std::round((lo - p / 2) / p) * p;
    *oben = std::round((hi + p / 2) / p) * p;
}

int PLOT_STOP_ZEICHEN(ProfilGrafik& g, double x, double y, int farbe, int breite, std::array<int, 2>& h)
{
    // The factor height / width makes the cross equally wide and high in pixels: on 800 by 400,
    // 0.02 * 0.5 * 800 = 8 and 0.02 * 400 = 8.
    const double u = 0.02 * xRange(g) * g.skal[4];
    const double w = 0.02 * yRange(g);
    const double ax[2] = {x + u, x - u}, ay[2] = {y + w, y - w};
    const double bx[2] = {x + u, x - u}, by[2] = {y - w, y + w};
    h[0] = uiGraphPlotLine(g.panel, g.graph, ax, ay, farbe, 0, breite);
    h[1] = uiGraphPlotLine(g.panel, g.graph, bx, by, farbe, 0, breite);
    return 0;
}

int PLOT_SEQ_0(ProfilGrafik& g, double x, double y, int breite, int farbe)
{
    if (breite == -1) {
        for (int& h : g.start) loesche(g, h);
        return 0;
    }
    const double u = 0.02 * xRange(g) * g.skal[4];
    const double w = 0.02 * yRange(g);
    g.start[0] = uiGraphPlotOval(g.panel, g.graph, x - u, y + w, x + u, y - w,
                                 breite < -1 || breite > 2 ? 0x000000 : farbe);
    struct Linie { double x1, y1, x2, y2; };
    // End points in units of u and w. 0.71 in both directions lies on the rim of the oval; from
    // there two barbs and a shaft run outwards, followed by a level tail.
    const Linie linien[8] = {
        {0.71, -0.71, 1.4, -2.2}, {0.71, -0.71, 2.2, -1.4}, {0.71, -0.71, 3, -3}, {3, -3, 5.8, -3},
        {-0.71, 0.71, -1.4, 2.2}, {-0.71, 0.71, -2.2, 1.4}, {-0.71, 0.71, -3, 3}, {-3, 3, -5.8, 3},
    };
    for (int i = 0; i < 8; ++i) {
        // The stroke-time view mirrors the first arrow, so both lie to the left of the start, on
        // the side away from growing time.
        const double s = g.ansicht && i < 4 ? -1.0 : 1.0;
        const double lx[2] = {x + s * linien[i].x1 * u, x + s * linien[i].x2 * u};
        const double ly[2] = {y + linien[i].y1 * w, y + linien[i].y2 * w};
        const bool schwanz = i == 3 || i == 7;
        const int stil = schwanz && breite != 2 ? 2 : 0;
        g.start[i + 1] = uiGraphPlotLine(g.panel, g.graph, lx, ly, farbe, stil, breite == 2 ? 2 : 1);
    }
    return 0;
}

int PLOT_SEQUENZ(ProfilGrafik& g, int seq, int aktion)
{
    const int n = anzGezeichnet(g);
    // 0 is the start position, 1 to n are travels and n + 1 is the end point.
    if (seq < 0 || seq > n + 1) return 0;
    const double* x = xFeld(g);
    const double* y = yFeld(g);
    switch (aktion) {
    case -1:
        uiGraphDeletePlot(g.panel, g.graph, 0);
        g.start = {};
        for (auto& h : g.seq) h = {};
        for (auto& h : g.stop) h = {};
        return 0;
    case 0:
    case 1: {
        if (aktion == 0) {
            loesche(g, g.seq[seq][0]);
            loesche(g, g.seq[seq][1]);
            if (seq == 0) PLOT_SEQ_0(g, 0, 0, -1, 0);
        }
        const int aktuell = iGetSequenzNr();
        const int hervor = g.ansicht ? kFarbeHervorWZ : kFarbeHervorGW;
        int farbe = kFarbeNormal, breite = 0;
        if (seq == aktuell) {
            farbe = hervor;
            // The end point has chain -1. Without the range checks it would match a current number
            // that has no chain either.
            breite = 2;
        } else if (aktuell <= n && ketteVon(g, aktuell) >= 0 && ketteVon(g, seq) == ketteVon(g, aktuell)) {
            farbe = hervor;
            breite = 1;
        }
        if (seq == 0) {
            PLOT_SEQ_0(g, x[0], y[0], breite, farbe);
            if (g.ansicht && g.r.stop[0] != 0.0) {
                const double sx[2] = {x[0], x[1]}, sy[2] = {y[0], y[1]};
                g.seq[0][1] = uiGraphPlotLine(g.panel, g.graph, sx, sy, farbe, 0, pixel(breite));
            }
        } else if (seq == n + 1) {
            g.seq[seq][0] = uiGraphPlotPoint(g.panel, g.graph, x[g.r.punkte], y[g.r.punkte], farbe,
                                             breite == 2 ? 9 : 5);
        } else {
            const int p = 4 * seq - 3;
            g.seq[seq][0] = uiGraphPlotLine(g.panel, g.graph, std::span(x + p, 4), std::span(y + p, 4), farbe, 0,
                                            pixel(breite));
            // A stop takes time but no stroke, so only this view has a visible segment between
            // arrival and the next start.
            if (g.ansicht && g.r.stop[seq] != 0.0) {
                const double sx[2] = {x[4 * seq], x[4 * seq + 1]}, sy[2] = {y[4 * seq], y[4 * seq + 1]};
                g.seq[seq][1] = uiGraphPlotLine(g.panel, g.graph, sx, sy, farbe, 0, pixel(breite));
            }
        }
        return 0;
    }
    case 2:
        loesche(g, g.stop[seq][0]);
        loesche(g, g.stop[seq][1]);
        [[fallthrough]];
    case 3: {
        if (seq > n || g.r.stop[seq] == 0.0) return 0;
        const int p = seq == 0 ? 0 : 4 * seq;
        double sx = x[p], sy = y[p];
        // The cross sits in the middle of the waiting time, or in the speed view slightly above or
        // below the point, by the sign of the stop.
        if (g.ansicht) {
            sx = (x[p] + x[p + 1]) / 2;
        } else {
            sy += (g.r.stop[seq] > 0 ? 0.01 : -0.01) * yRange(g);
        }
        return PLOT_STOP_ZEICHEN(g, sx, sy, kFarbeStop, 2, g.stop[seq]);
    }
    case 4:
        for (int h : g.stop[seq])
            if (h) uiGraphBringToFront(g.panel, g.graph, h);
        return 0;
    default: return 0;
    }
}

namespace {

void hervorhebenDurchgang(ProfilGrafik& g, int modus)
{
    const int n = anzGezeichnet(g);
    const int aktuell = iGetSequenzNr();
    const int kAkt = ketteVon(g, aktuell);
    for (int k = 1; k <= n; ++k) {
        if (k == aktuell) continue;
        const int kk = g.r.kette[k];
        // Redraws the former current sequence, the chain that loses the highlight and the one that
        // gains it. Moving from 1 to 2 within one chain redraws 1 here, and 2 follows below.
        if (k == g.hlSeq || (kk == g.hlKette && kk != kAkt) || (kk == kAkt && g.hlKette != kAkt))
            PLOT_SEQUENZ(g, k, 0);
    }
    if (modus != 0 && aktuell >= 1 && aktuell <= n) PLOT_SEQUENZ(g, aktuell, 0);
    // The start symbol can stay if neither the old nor the new current sequence is the start. A
    // full drawing always needs it here, because PLOT_PROFIL itself begins with sequence 1.
    const bool nullBleibt = aktuell > 0 && g.hlSeq > 0 && kAkt != 0 && g.hlKette != 0;
    if (modus == 0 || !nullBleibt) PLOT_SEQUENZ(g, 0, 0);
    // Freshly drawn lines would otherwise cover the stop crosses.
    for (int k = 0; k <= n; ++k) PLOT_SEQUENZ(g, k, 4);
    if (aktuell == n + 1 || g.hlSeq == n + 1) PLOT_SEQUENZ(g, n + 1, 0);
    // Stored last, since the comparisons above still need the previous state.
    g.hlSeq = aktuell;
    g.hlKette = kAkt;
}

} // namespace

int PLOT_PROFIL(ProfilGrafik& g, int modus)
{
    if (modus == -1) {
        PLOT_SEQUENZ(g, 0, -1);
        g.hlSeq = g.hlKette = -1;
        return 0;
    }
    if (modus == 1) {
        if (g.r.leer) return 0;
        hervorhebenDurchgang(g, 1);
        return 0;
    }
    if (modus != 0) return 0;
    int breite = 1, hoehe = 1;
    uiGraphPlotArea(g.panel, g.graph, &breite, &hoehe);
    const double* x = xFeld(g);
    const double* y = yFeld(g);
    const int np = g.r.punkte + 1;
    const auto [xmin, xmax] = std::minmax_element(x, x + np);
    const auto [ymin, ymax] = std::minmax_element(y, y + np);
    vProfilAchse(*xmin, *xmax, &g.bereich[0], &g.bereich[1]);
    vProfilAchse(*ymin, *ymax, &g.bereich[2], &g.bereich[3]);
    PLOT_SEQUENZ(g, 0, -1);
    uiGraphSetAxisRange(g.panel, g.graph, g.bereich[0], g.bereich[1], g.bereich[2], g.bereich[3]);
    // The scaling must be ready before anything is drawn: crosses and start symbol take their
    // proportions from it. vProfilAchse never returns an empty range, so the divisions hold.
    g.skal[0] = breite / xRange(g);
    g.skal[1] = hoehe / yRange(g);
    g.skal[2] = xRange(g);
    g.skal[3] = yRange(g);
    g.skal[4] = static_cast<double>(hoehe) / breite;
    uiGraphSuspendRefresh(g.panel, g.graph, true);
    const int n = anzGezeichnet(g);
    for (int k = 1; k <= n; ++k) PLOT_SEQUENZ(g, k, 1);
    for (int k = 0; k <= n; ++k) PLOT_SEQUENZ(g, k, 2);
    g.hlSeq = iGetSequenzNr();
    g.hlKette = ketteVon(g, g.hlSeq);
    hervorhebenDurchgang(g, 0);
    uiGraphSuspendRefresh(g.panel, g.graph, false);
    return 0;
}

int iGraphProfil(ProfilGrafik& g, int ansicht, int aktion)
{
    if (ansicht == 1) return 1;
    const int ziel = ansicht == kAnsichtWegZeit ? 1 : 0;
    const auto hintergrund = [&](bool leer) {
        return ziel ? (leer ? kHintergrundWZLeer : kHintergrundWZ) : (leer ? kHintergrundGWLeer : kHintergrundGW);
    };
    switch (aktion) {
    case -1:
        g.ansicht = ziel;
        uiGraphSetBackground(g.panel, g.graph, hintergrund(iAnzSequenzen(iGetProfilNr(), 1) == 0));
        PLOT_PROFIL(g, -1);
        g.r = ProfilRechnung{};
        return 0;
    case 0: {
        ProfilRechnung neu;
        ++g.rechnungen;
        // Computed into a local copy, so a profile with too many travels leaves the drawn one and
        // its view intact.
        if (iProfilRechnen(iGetProfilNr(), neu) != 0) return -1;
        g.ansicht = ziel;
        g.r = neu;
        if (g.r.leer) {
            uiGraphSetBackground(g.panel, g.graph, hintergrund(true));
            PLOT_PROFIL(g, -1);
            if (g.nachHervorheben) g.nachHervorheben();
            return 0;
        }
        // Has to come before drawing, and g.ansicht must match, because the view decides whether
        // r.V is read as speed or time.
        if (ziel) iProfilRechnenST(g.r.V.data(), g.r.X.data(), g.r.tSeq.data(), g.r.stop.data(), g.r.acc.data(),
                                   g.r.dec.data(), g.r.punkte);
        uiGraphSetBackground(g.panel, g.graph, hintergrund(false));
        PLOT_PROFIL(g, 0);
        if (g.nachHervorheben) g.nachHervorheben();
        return 0;
    }
    case 1:
        PLOT_PROFIL(g, 1);
        if (g.nachHervorheben) g.nachHervorheben();
        return 0;
    default: return 0;
    }
}

int iClickSequenzBei(const ProfilGrafik& g, double cx, double cy)
{
    if (g.r.leer) return -1;
    const double* x = xFeld(g);
    const double* y = yFeld(g);
    const double d0 = Q_DISTANZ_XY(x[0], y[0], cx, cy, g.skal);
    int best = -1;
    double bestD = 0.0;
    for (int i = 0; i < g.r.punkte; ++i) {
        const double xs[2] = {x[i], x[i + 1]}, ys[2] = {y[i], y[i + 1]};
        const double d = xs[0] == xs[1] && ys[0] == ys[1] ? Q_DISTANZ_XY(x[i], y[i], cx, cy, g.skal)
                                                          : Q_DISTANZ_GERADE(xs, ys, cx, cy, g.skal, 1);
        // The strict comparison lets the earlier segment win a tie, for instance at a point shared
        // by two travels.
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    // Numbers count from 1, the start position being 1. It is chosen when no segment comes closer
    // than the start point; otherwise segments 1 to 3 give 2, and 5 to 7 give 3.
    if (best <= 0 && !(bestD < d0)) return 1;
    return best / 4 + 2;
}

int iClickSequenz(const ProfilGrafik& g)
{
    double cx = 0.0, cy = 0.0;
    uiGraphGetCursor(g.panel, g.graph, &cx, &cy);
    return iClickSequenzBei(g, cx, cy);
}
