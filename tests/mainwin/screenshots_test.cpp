// Pictures of the three layouts on-line with live values from the simulated
// module, written when ORVA_SCREENSHOT_DIR names a folder
// (scripts/screenshots_main_panel.sh).
#include <cstdlib>
#include <filesystem>

#include "panel_fixture.h"

namespace panel_test {
namespace {

class Screenshots : public PanelTest {};

TEST_F(Screenshots, ThreeLayouts) {
    const char* dir = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "ORVA_SCREENSHOT_DIR not set";
    struct Bild {
        Geraet g;
        const char* name;
    };
    const Bild bilder[] = {{{DEVICE_ZT4, 1}, "main_panel_amplifier.png"},
                           {{DEVICE_ZT4, 3}, "main_panel_controller.png"},
                           {{DEVICE_ZT4, 3}, "main_panel_lph.png"}};
    for (const Bild& b : bilder) {
        const int p = baue(b.g);
        // The offscreen screen is small: show the whole panel.
        uiSetPanelScrollBars(p, 0);
        uiSetPanelGeometry(p, -1, -1, kMainPanelHeight, kMainPanelWidth);
        uiSavePanelPicture(p, (std::filesystem::path(dir) / b.name).string());
    }
}

}  // namespace
}  // namespace panel_test
