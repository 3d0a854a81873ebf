// Communication > Activate On Line in the program as main starts it: with the
// module's port named on the command line (and listed nowhere) the program
// goes on-line again to that port after going off-line; while the switch
// looks for a module that does not answer, its progress window is up with
// Cancel and the main window keeps painting, and Cancel leaves the program
// off-line with the set it had.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include "catalogue/state_params.h"
#include "mainwin/main_panel.h"
#include "mainwin/transfer_choice.h"
#include "program_fixture.h"
#include "resources/selection_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

using orva_test::Maler;

class OnLineAgain : public ProgrammStart {
protected:
    // The texts of the boxes shown so far, kept across looks.
    const std::string& gezeigt() {
        texte_ += roads_test::texte();
        return texte_;
    }
    std::string texte_;
};

// `orva <port>`, off-line, on-line again with a read: the program reads the
// module at the port it was given, as at its start.
TEST_P(OnLineAgain, ThePortNamedOnTheCommandLineStaysTheSessionsPort) {
    modul();
    listed_.reset();  // the port is named on the command line alone
    ASSERT_NO_FATAL_FAILURE(starte({sim_->portPath()}));
    ASSERT_EQ(cGetKomFlag(), 1) << roads_test::texte();
    ASSERT_NO_FATAL_FAILURE(offLine());
    gezeigt();
    texte_.clear();
    sim_->clearWireLog();

    // On-line after the read, or the switch gave up.
    ASSERT_NO_FATAL_FAILURE(onLineMitLesen([this] { return gezeigt().find("not possible") != std::string::npos; }));
    EXPECT_EQ(cGetKomFlag(), 1) << gezeigt();
    EXPECT_EQ(gezeigt().find("Communication error"), std::string::npos) << gezeigt();
    EXPECT_FALSE(sim_->received().empty()) << "the module was not asked";
}

// A module that does not answer: the switch shows its search in a progress
// window, the main window paints meanwhile, and Cancel ends the search with
// the program off-line, the set as it was and no question.
TEST_P(OnLineAgain, LookingForTheModuleShowsAProgressWindowWithCancel) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_NO_FATAL_FAILURE(offLine());
    gezeigt();
    texte_.clear();
    const auto satz = roads_test::datensatz();
    const int familie = iGetDevice();
    sim_->dropLink();

    QWidget* haupt = uiPanelWidget(iGetMainPanelHandle());
    ASSERT_NE(haupt, nullptr);
    Maler maler(haupt);
    // Once the search's window is up, the main window is asked to paint; once
    // it painted (the search still running), Cancel.
    int fenster = 0;
    int gemaltVorher = -1;
    bool abgebrochen = false;
    QTimer nutzer;
    QObject::connect(&nutzer, &QTimer::timeout, [&] {
        const int p = iGetTransmitStatusPanel();
        if (p <= 0 || abgebrochen) return;
        if (!fenster) {
            fenster = p;
            gemaltVorher = maler.gemalt;
            haupt->update();
            return;
        }
        if (maler.gemalt > gemaltVorher) {
            abgebrochen = true;
            orva_test::press(p, P_STATUS_ABBR);
        }
    });
    nutzer.start(5);
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
    ASSERT_TRUE(warteBis([&] {
        return (abgebrochen && iGetTransmitStatusPanel() <= 0 && !uiTimerCallbacksSuspended()) ||
               gezeigt().find("not possible") != std::string::npos;
    }));
    nutzer.stop();
    ASSERT_NE(fenster, 0) << "no progress window while looking for the module: " << gezeigt();
    EXPECT_TRUE(abgebrochen) << "the main window did not paint during the search";
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);
    EXPECT_EQ(iGetDevice(), familie);
    EXPECT_EQ(gezeigt(), "") << "Cancel asks nothing and reports nothing";
    EXPECT_EQ(roads_test::unterschiede(satz, roads_test::datensatz()), std::vector<std::string>{});
    EXPECT_EQ(iGetOrvaError(), 0);
    // The module answers again: the next switch finds it.
    sim_->revive();
    orva_test::whenOpen(iGetSendOrReadPanel, [](int p) { orva_test::press(p, P_ON_OFF_DOWN); });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
    ASSERT_TRUE(warteBis([&] {
        return (cGetKomFlag() == 1 && iGetSendOrReadPanel() <= 0 && !uiTimerCallbacksSuspended()) ||
               gezeigt().find("not possible") != std::string::npos;
    }));
    EXPECT_EQ(cGetKomFlag(), 1) << gezeigt();
}

INSTANTIATE_TEST_SUITE_P(Module, OnLineAgain, testing::Values(Modul{Family::RLQ, 1, 1}, Modul{Family::ZT4, 2, 3}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
