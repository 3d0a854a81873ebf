#include "ui/window_fit.h"
#include "ui/ui_screen.h"

#include <algorithm>

#include "ui/ui.h"

namespace {

// Stage 1 for one dimension: scale when it is larger than the screen.
// zDim and zOther collect the factors each dimension was scaled by.
bool skaliere(int screen, int* dim, int* other, int minPercent, bool keepAspect, double* zDim, double* zOther) {
    if (*dim <= screen) return false;
    const double q = std::max(static_cast<double>(minPercent), 90.0 * screen / *dim);
    *dim = static_cast<int>(*dim * q / 100.0);
    *zDim *= q / 100.0;
    if (keepAspect) {
        *other = static_cast<int>(*other * q / 100.0);
        *zOther *= q / 100.0;
    }
    return true;
}

}  // namespace

FensterMass tBerechneFensterGroesse(int H, int W, int h, int w, int minPercent, bool keepAspect) {
    FensterMass m;
    // The dimension that limits goes first.
    const bool hoeheZuerst = static_cast<double>(h) / w > static_cast<double>(H) / W;
    double zh = 1.0, zw = 1.0;
    if (hoeheZuerst) {
        m.scaled |= skaliere(H, &h, &w, minPercent, keepAspect, &zh, &zw);
        m.scaled |= skaliere(W, &w, &h, minPercent, keepAspect, &zw, &zh);
    } else {
        m.scaled |= skaliere(W, &w, &h, minPercent, keepAspect, &zw, &zh);
        m.scaled |= skaliere(H, &h, &w, minPercent, keepAspect, &zh, &zw);
    }
    // The contents keep their shape: they scale by the smaller factor.
    m.zoom = std::min(zh, zw);
    const int h1 = h, w1 = w;
    if (h > 0.95 * H) {
        const double f = 0.9 * H / h;
        h = static_cast<int>(h * f);
        if (keepAspect) w = static_cast<int>(w * f);
    }
    if (w > 0.98 * W) {
        const double f = 0.95 * W / w;
        w = static_cast<int>(w * f);
        if (keepAspect) h = static_cast<int>(h * f);
    }
    m.vScroll = h < h1;
    m.hScroll = w < w1;
    m.height = h;
    m.width = w;
    return m;
}

int iFensterGroesse(int panel, int minPercent, int height, int width, int keepAspect) {
    int H = 0, W = 0;
    if (uiGetScreenSize(&H, &W) != UI_OK || H <= 0 || W <= 0) return -1;
    int t = 0, l = 0, h = 0, w = 0;
    if (uiGetPanelGeometry(panel, &t, &l, &h, &w) != UI_OK) return -1;
    if (height != -1) h = height;
    if (width != -1) w = width;
    if (h <= 0 || w <= 0) return -1;
    const FensterMass m = tBerechneFensterGroesse(H, W, h, w, minPercent, keepAspect != 0);
    // The sizes are the window's on the screen; the panel's own pixels are
    // smaller by the contents' zoom.
    uiSetPanelZoom(panel, m.zoom);
    uiSetPanelGeometry(panel, -1, -1, static_cast<int>(m.height / m.zoom), static_cast<int>(m.width / m.zoom));
    uiSetPanelScrollBars(panel, (m.hScroll ? 1 : 0) | (m.vScroll ? 2 : 0));
    uiCentrePanel(panel);
    return 0;
}
