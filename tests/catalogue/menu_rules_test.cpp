// Dimming of the menu bar items by number.
#include "catalogue/visibility.h"
#include "state_fixture.h"
#include "core/window_registry.h"

#include <functional>
#include <vector>

using namespace zustandtest;

namespace {

// Runs cSelectDimmedMenu on single menu item numbers; 1 means the item is dimmed, 0 that it stays
// usable. A test first brings the device, connection, file, interface and bus into a state through
// their setters, then compares the answer. That state and the list of open panels outlive a test,
// so the panel list is emptied on both sides of it: a window left open would dim items by itself.
class MenuDimming : public Cat3Test {
protected:
    void SetUp() override {
        Cat3Test::SetUp();
        vInitPanelListe();
    }
    void TearDown() override {
        vInitPanelListe();
        Cat3Test::TearDown();
    }
};

TEST_F(MenuDimming, ByNumber) {
    struct Case {
        const char* what;
        std::function<void()> state;
        int item;
        int expected;
    };
    const std::vector<Case> cases = {
        {"new off-line", [] { applyDevice(DEVICE_ZT4, 0); }, 3, 0},
        {"new on-line", [] { applyDevice(DEVICE_ZT4, 0); vSetKomFlag(1); }, 5, 1},
        {"device configurator off-line", [] { applyDevice(DEVICE_ZT4, 0); }, 4, 0},
        {"device configurator on-line", [] { applyDevice(DEVICE_ZT4, 0); vSetKomFlag(1); }, 4, 1},
        {"file info without a file", [] { applyDevice(DEVICE_ZT4, 0); }, 9, 1},
        {"file info from a file", [] { applyDevice(DEVICE_ZT4, 0); vSetDateiFlag(1); }, 9, 0},
        {"card overview over RS-232", [] { applyDevice(DEVICE_ZT4, 0); vSetInterface(0); }, 18, 1},
        {"card overview over USB", [] { applyDevice(DEVICE_ZT4, 0); vSetInterface(1); }, 18, 0},
        {"firmware download on-line", [] { applyDevice(DEVICE_ZT4, 0); vSetKomFlag(1); }, 22, 1},
        {"on-line items off-line", [] { applyDevice(DEVICE_ZT4, 0); }, 30, 1},
        {"on-line items on-line", [] { applyDevice(DEVICE_ZT4, 0); vSetKomFlag(1); }, 30, 0},
        {"manual operation on-line without controller", [] { applyDevice(DEVICE_ZT4, 0); vSetKomFlag(1); }, 38, 1},
        {"manual operation on-line with controller", [] { applyDevice(DEVICE_ZT4, 2); vSetKomFlag(1); }, 38, 0},
        {"fieldbus items without a bus", [] { applyDevice(DEVICE_ZT4, 0); }, 40, 1},
        {"fieldbus items with a bus", [] { applyDevice(DEVICE_ZT4, 0, 'B'); }, 41, 0},
        {"plain item", [] { applyDevice(DEVICE_ZT4, 0); }, 13, 0},
        {"outside 3..69", [] { applyDevice(DEVICE_ZT4, 0); vSetKomFlag(1); }, 70, 0},
    };
    for (const auto& c : cases) {
        // Resets before every row, so that a flag such as vSetKomFlag(1) from the row before does
        // not decide this one. The lambdas stored in the table first run here, not when the table
        // is built.
        reset();
        c.state();
        EXPECT_EQ(cSelectDimmedMenu(c.item), c.expected) << c.what;
    }
}

// An open parameter or analysis window dims the items listed for a busy program.
TEST_F(MenuDimming, BusyProgram) {
    // Controller, connection and file together leave items 9, 30 and 38 usable, so the 1 they give
    // later can come from the open window alone.
    applyDevice(DEVICE_ZT4, 2);
    vSetKomFlag(1);
    vSetDateiFlag(1);
    // Item 3 is dimmed on-line and item 41 without a bus, before any window is open. Both are left
    // out of the next list, where their 1 would say nothing about the window.
    for (int item : {3, 9, 13, 30, 38, 41, 62}) {
        EXPECT_EQ(cSelectDimmedMenu(item), item == 3 ? 1 : item == 41 ? 1 : 0) << item;
    }
    // Stops the test when the panel cannot be entered, as the checks after it would then look at a
    // state without a window.
    ASSERT_GE(iSetOpenPanel(FENSTER_SIGAUFZ), 0);  // an analysis window
    for (int item : {4, 9, 13, 30, 38, 62}) EXPECT_EQ(cSelectDimmedMenu(item), 1) << item;
    EXPECT_EQ(cSelectDimmedMenu(12), 0);  // not among the rules
    iSetClosePanel(FENSTER_SIGAUFZ);
    // Closing the panel must lift the dimming at once; the second kind of window then starts from
    // the same state.
    EXPECT_EQ(cSelectDimmedMenu(13), 0);
    ASSERT_GE(iSetOpenPanel(FENSTER_DIREKT), 0);  // an input window
    EXPECT_EQ(cSelectDimmedMenu(13), 1);
    iSetClosePanel(FENSTER_DIREKT);
    EXPECT_EQ(cSelectDimmedMenu(13), 0);
}

}  // namespace
