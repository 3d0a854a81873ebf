#pragma once
// Drives a window of the analysis floor step by step: each step runs once the
// window is open, on top, and every event posted before has been taken.
#include <QObject>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/window_helpers.h"
#include "ui/ui.h"

namespace ana_test {

inline void schritte(std::function<int()> panel, std::vector<std::function<void(int)>> s) {
    if (s.empty()) return;
    auto rest = std::make_shared<std::vector<std::function<void(int)>>>(s.begin() + 1, s.end());
    auto erster = s.front();
    orva_test::whenOpen(
        panel,
        [panel, rest, erster](int p) {
            erster(p);
            schritte(panel, *rest);
        },
        [] { return uiPendingUserEvents() == 0; });
}

// Screenshot target folder, or "" when pictures are not asked for.
inline std::string bildOrdner() {
    const char* d = std::getenv("ORVA_SCREENSHOT_DIR");
    return d && *d ? d : "";
}

}  // namespace ana_test
