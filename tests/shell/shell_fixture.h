#pragma once
// A main window with the shell (menu bar, toolbar, program status line) for
// the tests of this folder.
#include <gtest/gtest.h>

#include "app/menus.h"
#include "app/shell.h"
#include "app/toolbar.h"
#include "catalogue/state_fixture.h"
#include "core/device_state.h"
#include "ui/status_bar.h"
#include "ui/ui.h"

namespace shell_test {

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        iSetSprache(1);
        vSetKomFlag(0);
        vSetDemoFlag(0);
        vSetQVLV2Flag(1);
        vSetInterface(1);
        vSetDateiFlag(1);
        zustandtest::applyDevice(DEVICE_ZT4, KARTE_ENH_VERSTAERKER, 'A', {}, 2);
        panel_ = uiNewPanel(0, "ORVA", -1, -1, 700, 1425);
        ASSERT_GT(panel_, 0);
        vInitMainWindowShell(panel_);
    }
    void TearDown() override {
        vDeleteMenu();
        vDeleteStatuszeilen(panel_);
        uiDiscardPanel(panel_);
        vSetMenuPanel(0);
        vSetKomFlag(0);
        iSetSprache(0);
        uiSetCloseFlag(false);
    }
    int panel_ = 0;
};

}  // namespace shell_test
