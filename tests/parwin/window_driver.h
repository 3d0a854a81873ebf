#pragma once
// Drives the next parameter window that opens as a user would: once it is open
// and its first pass has written its values, `bearbeiten` acts in it (may be
// empty); once `bereit` holds, `vorDemKnopf` runs (may be empty) and OK or
// Cancel is pressed. The caller opens the window (and keeps a watchdog).
#include <functional>

#include "common/window_helpers.h"
#include "parwin/parameter_window.h"

namespace orva_test {

inline void vParamFensterBedienen(std::function<void(ParamFenster&)> bearbeiten, std::function<bool()> bereit,
                                  std::function<void()> vorDemKnopf, bool ok) {
    vSetParamFensterOffenHook([=](ParamFenster& f) {
        const int p = f.panel[0].iPanel;
        const int knopf = ok ? f.panel[0].iOkBtn : f.panel[0].iAbbrechenBtn;
        whenOpen([p] { return p; }, [=, &f](int) {
            if (bearbeiten) bearbeiten(f);
            whenOpen(
                [p] { return p; },
                [=](int pnl) {
                    if (vorDemKnopf) vorDemKnopf();
                    press(pnl, knopf);
                },
                bereit);
        });
    });
}

}  // namespace orva_test
