// The valve operation window as a user meets it with a module fresh from the
// factory: the program reads the module at start-up, Commands > Valve
// operation opens the window, and every channel shows the solenoids its
// module drives with their own currents.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "analysis/command_window_frame.h"
#include "analysis/solenoid_drive.h"
#include "app/menus.h"
#include "app/shell.h"
#include "catalogue/state_params.h"
#include "common/window_helpers.h"
#include "resources/command_panels.h"
#include "ui/status_bar.h"
#include "command_fixture.h"
#include "roads/roads_fixture.h"
#include "ui/ui_qt.h"

namespace roads_test {
namespace {

using orva_test::whenOpen;

constexpr int kMenuVentilBetaetigung = 35;  // Commands > Valve operation

int ventilPanel() { return rBefehlsZustand().panel; }
bool ruhig() { return uiPendingUserEvents() == 0; }

// What one column of the window showed.
struct Spalte {
    std::string name;
    std::string seiteA, seiteB;
    bool bSichtbar = false;
    double iminA = 0.0, imaxA = 0.0, iminB = 0.0, imaxB = 0.0;
    int magnetA = -1, magnetB = -1;
};

double gespeichert(int nr, int magnet) {
    double d = 0.0;
    cGetParamValue(nr, magnet, nullptr, nullptr, &d);
    return d;
}

class ValveRoad : public Strassen {
protected:
    orva_test::WindowWatchdog watchdog_;
};

TEST_P(ValveRoad, AFreshModuleShowsEachChannelWithItsOwnSolenoidsAndCurrents) {
    modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    texte();
    // The main window as the program opens it after the read.
    const int haupt = iHauptfensterOeffnen();
    ASSERT_GT(haupt, 0);
    EXPECT_EQ(texte(), "");
    const int kanaele = cGetAnzAktKanaele();
    std::vector<Spalte> spalten;
    whenOpen(ventilPanel, [&](int p) {
        const int spaltenAnzahl = std::min(cGetAnzFreiKanaele() + 1, kBefKanaele);
        for (int c = 0; c < spaltenAnzahl; ++c) {
            const auto& k = rVentilKanaele()[static_cast<std::size_t>(c)];
            if (k.ctrl[VK_TEXT] <= 0 || !uiGetVisible(p, k.ctrl[VK_TEXT])) continue;
            Spalte s;
            uiGetText(p, k.ctrl[VK_TEXT], &s.name);
            s.seiteA = uiGetCaption(p, k.ctrl[VK_STROM1]);
            s.seiteB = uiGetCaption(p, k.ctrl[VK_STROM2]);
            s.bSichtbar = uiGetVisible(p, k.ctrl[VK_STROM2]);
            uiGetDouble(p, k.ctrl[VK_IMIN_1], &s.iminA);
            uiGetDouble(p, k.ctrl[VK_IMAX_1], &s.imaxA);
            uiGetDouble(p, k.ctrl[VK_IMIN_2], &s.iminB);
            uiGetDouble(p, k.ctrl[VK_IMAX_2], &s.imaxB);
            s.magnetA = k.magnetA;
            s.magnetB = k.magnetB;
            spalten.push_back(s);
        }
        uiPostUserEvent(UiEvent{p, P_VENTBET_OK_TASTE, UI_EVENT_COMMIT, 0, 0});
    }, ruhig);
    EXPECT_EQ(uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(kMenuVentilBetaetigung)), UI_OK);
    const int offenGeblieben = ventilPanel();
    vDeleteMenu();
    vDeleteStatuszeilen(haupt);
    uiDiscardPanel(haupt);
    vSetMenuPanel(0);
    ASSERT_EQ(offenGeblieben, 0);
    EXPECT_EQ(texte(), "");

    // Every channel the module has is there, the second one too.
    ASSERT_GE(kanaele, 2);
    EXPECT_EQ(static_cast<int>(spalten.size()), kanaele);
    ASSERT_FALSE(spalten.empty());
    EXPECT_EQ(cGetAnzFreiKanaele(), kanaele - 1);
    // The first channel drives the module's first two outputs, A and B.
    const Spalte& erste = spalten.front();
    EXPECT_EQ(erste.magnetA, 0);
    EXPECT_EQ(erste.magnetB, 1);
    EXPECT_EQ(erste.seiteA, "Solenoid A");
    EXPECT_EQ(erste.seiteB, "Solenoid B");
    for (std::size_t c = 0; c < spalten.size(); ++c) {
        const Spalte& s = spalten[c];
        SCOPED_TRACE("channel " + std::to_string(c + 1) + " " + s.name);
        // Each side names its own solenoid (or none), never the other side's.
        if (s.magnetA != 255 || s.magnetB != 255) {
            EXPECT_NE(s.magnetA, s.magnetB);
        }
        if (s.magnetA != 255) {
            EXPECT_EQ(s.seiteA, std::string("Solenoid ") + static_cast<char>('A' + s.magnetA));
            EXPECT_LT(s.iminA, s.imaxA);
            EXPECT_DOUBLE_EQ(s.iminA, gespeichert(906, s.magnetA));
            EXPECT_DOUBLE_EQ(s.imaxA, gespeichert(907, s.magnetA));
        } else {
            EXPECT_EQ(s.seiteA, "No solenoid");
        }
        if (s.bSichtbar && s.magnetB != 255) {
            EXPECT_EQ(s.seiteB, std::string("Solenoid ") + static_cast<char>('A' + s.magnetB));
            EXPECT_LT(s.iminB, s.imaxB);
            EXPECT_DOUBLE_EQ(s.iminB, gespeichert(906, s.magnetB));
            EXPECT_DOUBLE_EQ(s.imaxB, gespeichert(907, s.magnetB));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Module, ValveRoad,
                         testing::Values(Modul{Family::ZT4, 2, 3}, Modul{Family::HX5, 1, 1}), modulName);

// The window refreshes the main window's live values after each status poll,
// group by group. A key let go while one of those groups is read stops the
// valve at once: its zero is the next request the module gets, not one after
// the refresh's other groups.
using ValveRoadLiveValues = Strassen;

TEST_P(ValveRoadLiveValues, AKeyLetGoWhileTheLiveValuesAreReadStopsTheValveWithTheNextRequest) {
    constexpr int kDirektGruppe = 5, kDirektPosition = 200;   // the solenoids' currents
    constexpr int kLiveWertePosition = 200, kGruppeLesen = 0x90;
    SimModule& sim = modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const int haupt = iHauptfensterOeffnen();
    ASSERT_GT(haupt, 0);
    ASSERT_EQ(cGetAnalyseDatenFlag(), 1) << "the main window shows live values";
    sim.setStatusFollowsControl(true);
    uiScriptPointer(true, 5, 5, true);   // the pointer stays on the pressed key

    // Written on the module's thread.
    std::atomic<bool> stromGenommen{false}, losgelassen{false};
    std::atomic<long long> beimLesen{-1}, vorNull{-1};
    std::atomic<int> gruppenNachher{0};
    sim.setV2WriteHook([&](int group, int pnu, int instance, const orva_sim::WireValue& v) {
        if (group != kDirektGruppe || pnu != kDirektPosition || instance != 0) return;
        if (v.number != 0) stromGenommen = true;
        else if (losgelassen && vorNull < 0) vorNull = static_cast<long long>(sim.answersGiven());
    });
    sim.setV2RequestHook([&](int, int pnu, int kind, int) {
        if (kind != kGruppeLesen || pnu != kLiveWertePosition) return;
        if (losgelassen) {
            ++gruppenNachher;
            return;
        }
        if (!stromGenommen) return;
        // The key goes up while the module answers this group.
        losgelassen = true;
        beimLesen = static_cast<long long>(sim.answersGiven());
        QMetaObject::invokeMethod(
            qApp, [] { cmd_test::tasteHoch(rVentilKanaele()[0].ctrl[VK_TASTE1]); }, Qt::QueuedConnection);
    });
    auto taste = [] { return rVentilKanaele()[0].ctrl[VK_TASTE1]; };
    cmd_test::Ablauf ablauf(
        cmd_test::uebernehmen(0) +
        std::vector<cmd_test::Schritt>{
            {[taste] { return !uiGetDimmed(cmd_test::panel(), taste()); },
             [taste] {
                 uiSetInt(cmd_test::panel(), rVentilKanaele()[0].ctrl[VK_STROM1], 40);
                 cmd_test::tasteRunter(taste());
             }},
            // The refresh goes on after the zero: the poll and its groups follow.
            {[&] { return vorNull >= 0 && gruppenNachher > 0; }, [] { cmd_test::druecke(P_VENTBET_OK_TASTE); }},
        });
    EXPECT_EQ(uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(kMenuVentilBetaetigung)), UI_OK);
    sim.setV2WriteHook(nullptr);
    sim.setV2RequestHook(nullptr);
    uiScriptPointer(false, 0, 0, false);
    const int offenGeblieben = ventilPanel();
    vDeleteMenu();
    vDeleteStatuszeilen(haupt);
    uiDiscardPanel(haupt);
    vSetMenuPanel(0);
    ASSERT_EQ(offenGeblieben, 0);
    ASSERT_TRUE(ablauf.fertig()) << "steps done: " << ablauf.erledigt();
    // Between the key going up and the zero the module answered the group
    // on the line alone.
    EXPECT_EQ(vorNull - beimLesen, 1);
}

INSTANTIATE_TEST_SUITE_P(Module, ValveRoadLiveValues, testing::Values(Modul{Family::ZT4, 2, 3}), modulName);

}  // namespace
}  // namespace roads_test
