// The valve operation window as a user meets it with a module fresh from the
// factory: the program reads the module at start-up, Commands > Valve
// operation opens the window, and every channel shows the solenoids its
// module drives with their own currents.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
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

}  // namespace
}  // namespace roads_test
