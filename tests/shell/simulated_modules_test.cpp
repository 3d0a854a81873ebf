// The simulated modules as a new user meets them, through the program as main
// starts it: a module shows one picture of its outputs whichever read brought
// its set; manual operation says why a controller's column cannot move; a
// GN6 and a BZF have the channels their configuration string names, in the
// program and in the simulated module alike; the ports line the simulated
// steering controller gives reaches it.
#include <QAbstractButton>
#include <QTest>

#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/command_window_frame.h"
#include "analysis/manual_drive.h"
#include "mainwin/allocation_list.h"
#include "mainwin/main_panel.h"
#include "mainwin/transfer_choice.h"
#include "program_fixture.h"
#include "resources/allocation_panels.h"
#include "resources/command_panels.h"
#include "resources/main_panels.h"
#include "resources/selection_panels.h"
#include "window_texts.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

constexpr int kPunktHandbetrieb = 38;     // Commands > Manual operation
constexpr int kTabDigitaleAusgaenge = 1;

// What the program shows of a module's digital outputs: per output on the
// first channel's page its error and function lamps, and the allocation
// list's functions with the output each uses.
struct AusgangsBild {
    std::string lampen;
    std::multimap<std::string, std::string> belegung;  // output -> function
    bool operator==(const AusgangsBild&) const = default;
};

std::string text(const AusgangsBild& b) {
    std::string t = "lamps:" + b.lampen + "; allocation:";
    for (const auto& [ausgang, funktion] : b.belegung) t += " " + funktion + " on " + ausgang + ",";
    return t;
}
void PrintTo(const AusgangsBild& b, std::ostream* os) { *os << text(b); }

std::string ohneRand(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

class SimulatedModules : public ProgrammStart {
protected:
    static AusgangsBild ausgangsBild();
};

AusgangsBild SimulatedModules::ausgangsBild() {
    AusgangsBild b;
    const int page = iGetKanalPage(0);
    for (int n = 0; n < 4; ++n) {
        if (uiGetVisible(page, kp::ANZ_AUS1_FE + n)) b.lampen += " error on output " + std::to_string(n + 1);
        if (uiGetVisible(page, kp::ANZ_AUS1_FU + n)) b.lampen += " function on output " + std::to_string(n + 1);
    }
    bool gesehen = false;
    vSetBelegungOpenHook([&](int panel) {
        gesehen = true;
        const int seite = uiTabGetPage(panel, BELEGUNG_TAB, kTabDigitaleAusgaenge);
        int tabelle = 0;
        for (int c = 1; c < 10 && !tabelle; ++c)
            if (uiGetControlKind(seite, c) == UI_TABLE) tabelle = c;
        for (int r = 1; r <= uiTableRowCount(seite, tabelle); ++r) {
            std::string funktion, ausgang;
            uiTableGetCellText(seite, tabelle, r, 3, &funktion);
            uiTableGetCellText(seite, tabelle, r, 4, &ausgang);
            if (ohneRand(ausgang) != "not used") b.belegung.emplace(ohneRand(ausgang), ohneRand(funktion));
        }
        auto* ok = qobject_cast<QAbstractButton*>(uiControlWidget(panel, BELEGUNG_TASTE_OK));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    });
    vAssignmentDialogSetUnscriptedWait(true);
    waehle(kMenuAnalyse, kPunktBelegungsliste);
    EXPECT_TRUE(warteBis([&] { return gesehen && iGetBelegungsPanel() == 0; })) << "the allocation list did not open";
    vAssignmentDialogSetUnscriptedWait(false);
    vSetBelegungOpenHook(nullptr);
    return b;
}

// An enhanced ZT4 controller as it goes into service: its error on the first
// digital output, its ready signal on the second, no other function on an
// output. The picture after the start-up read is the one after reading the
// module again (off-line, then on-line with a read).
TEST_P(SimulatedModules, TheOutputsShowOnePictureWhicheverReadBroughtTheSet) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const AusgangsBild nachStart = ausgangsBild();
    const AusgangsBild soll{" error on output 1 function on output 2",
                            {{"DigOut1", "Error (Error evaluation)"}, {"DigOut2", "Ready signal (Function)"}}};
    EXPECT_EQ(nachStart, soll);

    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(onLineMitLesen());
    const AusgangsBild nachLesen = ausgangsBild();
    EXPECT_EQ(nachLesen, nachStart) << "after reading again, against after the start-up read";
}

// Commands > Manual operation on the controller as it comes (no controller
// mode with a closed loop chosen yet on either channel, though the main panel
// shows each channel's controller): each column is dimmed and says the true
// reason, whole, in every language.
TEST_P(SimulatedModules, ManualOperationSaysWhyAColumnCannotMove) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const char* const warum[] = {"Reglermodus ohne Regelkreis:\nhier ist nichts von Hand zu bewegen.",
                                 "Controller mode without closed loop:\nthere is nothing to move by hand.",
                                 "Mode de régulateur sans boucle fermée :\nrien à déplacer à la main."};
    for (const int sprache : {1, 0, 2}) {
        SCOPED_TRACE("language " + std::to_string(sprache));
        if (iGetSprache() != sprache) {
            ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(sprache));
        }
        std::vector<std::string> hinweise, abgeschnitten;
        bool hell = false;
        orva_test::whenOpen([] { return rBefehlsZustand().panel; }, [&](int p) {
            for (int c = 0; c < cGetAnzAktRegler(); ++c) {
                std::string t;
                uiGetText(p, iGetHandHinweis(c), &t);
                hinweise.push_back(t);
                hell = hell || !uiGetDimmed(p, rHandKanaele()[static_cast<std::size_t>(c)].ctrl[HK_TASTE1_1]);
            }
            // The notes' texts shown whole (the window's buttons are another matter).
            for (const std::string& f : window_texts::abgeschnitteneTexte(uiPanelWidget(p)))
                for (const std::string& h : hinweise)
                    if (!h.empty() && f.rfind("\"" + h + "\"", 0) == 0) abgeschnitten.push_back(f);
            auto* abbrechen = qobject_cast<QAbstractButton*>(uiControlWidget(p, P_HANDBETR_ABBR_TASTE));
            ASSERT_NE(abbrechen, nullptr);
            QTest::mouseClick(abbrechen, Qt::LeftButton, Qt::NoModifier, abbrechen->rect().center());
        });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuBefehle, kPunktHandbetrieb));
        ASSERT_TRUE(warteBis([&] { return !hinweise.empty() && rBefehlsZustand().panel <= 0; }));
        EXPECT_FALSE(hell) << "a column can be moved";
        EXPECT_EQ(hinweise, std::vector<std::string>(hinweise.size(), warum[sprache]));
        for (const std::string& f : abgeschnitten) ADD_FAILURE() << "cut: " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(EnhancedController, SimulatedModules, testing::Values(Modul{Family::ZT4, 2, 3}),
                         roads_test::modulName);

using OneChannelFamilies = SimulatedModules;

// A GN6 and a BZF have one solenoid output, and a channel per solenoid
// output: one channel page in the program, one channel in the module.
TEST_P(OneChannelFamilies, TheChannelsAreTheOnesTheConfigurationNames) {
    orva_sim::SimModule& sim = modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    int ausgaenge = 0;
    for (std::size_t i = 8; i <= 15; ++i)
        if (std::string("PSU").find(sim.profile().configuration[i]) != std::string::npos) ++ausgaenge;
    EXPECT_EQ(ausgaenge, 1);
    int seiten = 0;
    for (int i = 0; i < MAX_KANAELE; ++i)
        if (uiTabGetPageVisible(iGetMainPanelHandle(), MAIN_TAB_KANAL, i)) ++seiten;
    EXPECT_EQ(seiten, ausgaenge) << "channel pages";
    EXPECT_EQ(cGetAnzAktKanaele(), ausgaenge);
    EXPECT_EQ(sim.profile().channels, ausgaenge) << "channels of the simulated module";
}

INSTANTIATE_TEST_SUITE_P(SecondGeneration, OneChannelFamilies,
                         testing::Values(Modul{Family::GN6, 2, 1}, Modul{Family::BZF, 2, 1}), roads_test::modulName);

using SteeringController = SimulatedModules;

// The steering controller has no USB link. With the line its simulated
// module gives in the ports setting, the program reaches it at the start and
// names it as the module this release does not take, instead of finding none.
TEST_P(SteeringController, ThePortsLineItGivesReachesIt) {
    auto sim = std::make_unique<orva_sim::SimModule>(orva_sim::makeProfile(Family::QRN, 2, 3));
    ASSERT_TRUE(sim->start());
    const orva_sim::ListedPort gelistet(*sim, true);
    ASSERT_NO_FATAL_FAILURE(starte({}, std::vector<int>(4, MELDUNG_PRESS_1)));
    const std::string gezeigt = roads_test::texte();
    EXPECT_NE(gezeigt.find("The connected QRN-Electronic (steering controller) is not supported"), std::string::npos)
        << "ports line \"" << gelistet.line() << "\"; shown:\n" << gezeigt;
    EXPECT_EQ(gezeigt.find("No suitable Kelvarin device"), std::string::npos) << gezeigt;
    EXPECT_EQ(cGetKomFlag(), 0);
    sim->stop();
}

INSTANTIATE_TEST_SUITE_P(Module, SteeringController, testing::Values(Modul{Family::QRN, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
