// The communication menu's data-set information: read fresh from the module,
// then shown in its window.
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "common/window_helpers.h"
#include "mainwin/device_info_windows.h"
#include "shell/shell_fixture.h"
#include "transfers/transfer_fixture.h"
#include "ui/ui_qt.h"

namespace {

class CommunicationMenu : public shell_test::ShellFixture {
protected:
    void TearDown() override {
        qvlClose();
        vSetKomFlag(0);
        if (sim_) sim_->stop();
        shell_test::ShellFixture::TearDown();
    }
    std::unique_ptr<orva_sim::SimModule> sim_;
};

TEST_F(CommunicationMenu, DataSetInformationIsReadFromTheModuleAndShown) {
    orva_test::WindowWatchdog watchdog;
    sim_ = std::make_unique<orva_sim::SimModule>(orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1));
    ASSERT_TRUE(sim_->start());
    ASSERT_NO_FATAL_FAILURE(xfer_test::verbinde(*sim_, 2, 2));
    sim_->setV2(51, 8, 0, orva_sim::WireValue::txt("Presse3"));
    sim_->setV2(51, 9, 0, orva_sim::WireValue::txt("15122026"));
    sim_->setV2(51, 10, 0, orva_sim::WireValue::txt("013005"));
    std::vector<std::string> texte;
    orva_test::whenOpen(iGetMCInfoPanel, [&](int p) {
        for (QLineEdit* e : uiPanelContentWidget(p)->findChildren<QLineEdit*>()) texte.push_back(e->text().toStdString());
        uiPostUserEvent(UiEvent{p, 0, UI_EVENT_CLOSE, 0, 0});
    });
    vRunMenuBefehl(19);
    for (const char* t : {"Presse3.par", "15.12.2026", "01:30:05"})
        EXPECT_NE(std::find(texte.begin(), texte.end(), t), texte.end()) << t;
    EXPECT_EQ(cGetKomFlag(), 1);
}

// Off-line nothing can be read: the command returns without a window (one
// would wait for the user until the watchdog ended it).
TEST_F(CommunicationMenu, DataSetInformationOffLineShowsNoWindow) {
    orva_test::WindowWatchdog watchdog;
    vRunMenuBefehl(19);
    EXPECT_EQ(iGetMCInfoPanel(), 0);
    EXPECT_FALSE(uiGetCloseFlag()) << "no window waited for the watchdog";
}

}  // namespace
