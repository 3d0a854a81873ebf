// Communication > Activate On Line in the program as main starts it: with the
// module's port named on the command line (and listed nowhere) the program
// goes on-line again to that port after going off-line.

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

class OnLineAgain : public ProgrammStart {
protected:
    // Off-line through the menu, the question confirmed.
    void offLine() {
        vMeldungScript({MELDUNG_PRESS_1});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
        ASSERT_TRUE(warteBis([] { return cGetKomFlag() == 0 && iMeldungScriptPending() == 0; }));
        vMeldungScriptClear();
    }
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

    bool gewaehlt = false;
    orva_test::whenOpen(iGetSendOrReadPanel, [&gewaehlt](int p) {
        gewaehlt = true;
        orva_test::press(p, P_ON_OFF_DOWN);
    });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
    // On-line after the read, or the switch gave up.
    ASSERT_TRUE(warteBis([&] {
        return (gewaehlt && cGetKomFlag() == 1 && iGetSendOrReadPanel() <= 0 && !uiTimerCallbacksSuspended()) ||
               gezeigt().find("not possible") != std::string::npos;
    }));
    EXPECT_TRUE(gewaehlt) << gezeigt();
    EXPECT_EQ(cGetKomFlag(), 1) << gezeigt();
    EXPECT_EQ(gezeigt().find("Communication error"), std::string::npos) << gezeigt();
    EXPECT_FALSE(sim_->received().empty()) << "the module was not asked";
}

INSTANTIATE_TEST_SUITE_P(Module, OnLineAgain, testing::Values(Modul{Family::RLQ, 1, 1}, Modul{Family::ZT4, 2, 3}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
