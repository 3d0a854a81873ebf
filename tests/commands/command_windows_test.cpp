// Analog output operation against the simulated module, and the pictures of
// the command windows.
#include <QDir>

#include "analysis/analog_output_drive.h"
#include "analysis/manual_drive.h"
#include "analysis/setpoint_drive.h"
#include "analysis/solenoid_drive.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/visibility.h"
#include "command_fixture.h"
#include "core/device_state.h"
#include "resources/command_panels.h"
#include "ui/message_box.h"
#include "ui/ui_screen.h"

using namespace cmd_test;
using orva_sim::Family;

namespace {

bool letzter(const std::vector<long long>& v, long long x) { return !v.empty() && v.back() == x; }

constexpr int kKonfigBedienung = 27;   // operating features of the configuration string
constexpr int kAnaAusBetBit = 0x08;    // direct analog-output operation
constexpr int kMenuAnaAusBet = 36;     // Commands > direct analog-output operation
constexpr int kImaxAnaAus = 2002;
constexpr int kReglerModus = 201;
constexpr int kReglerModusMitRegelung = 4;   // a controller function

// An RLQ with a voltage output and its direct operation.
orva_sim::Profile rlqMitAnalogausgang(int generation) {
    auto p = orva_sim::makeProfile(Family::RLQ, generation);
    p.configuration[KONFIG_POS_ANAAUS] = 'U';
    p.configuration[kKonfigBedienung] = static_cast<char>('0' + kAnaAusBetBit);
    return p;
}

class AnalogOutputWindow : public Modul {};

TEST_P(AnalogOutputWindow, FullSlideOnRlqSendsTheNumericMaximumImaxReachesTheModuleAndOkZeroesIt) {
    verbinden(rlqMitAnalogausgang(GetParam()), 2);
    ASSERT_EQ(cSelectVisibleMenu(kMenuAnaAusBet), 1);
    for (int c = 0; c < 2; ++c) cSetParamValue(2006, c, nullptr, c, 0.0);
    vMeldungScript({MELDUNG_PRESS_1});  // Yes to "will be applied"
    auto ctrl = [](int i) { return rAnaAusKanaele()[0].ctrl[static_cast<std::size_t>(i)]; };
    double imaxNeu = 0.0;
    Ablauf a(uebernehmen(0) + std::vector<Schritt>{
                                  {[&] { return !uiGetDimmed(panel(), ctrl(AK_TASTE1)); },
                                   [&] {
                                       uiSetInt(panel(), ctrl(AK_STROM1), 100);
                                       tasteRunter(ctrl(AK_TASTE1));
                                   }},
                                  {[&] { return letzter(direkt(kDirektAnaAusCode, 0), 32767); },
                                   [&] { tasteHoch(ctrl(AK_TASTE1)); }},
                                  {[&] { return letzter(direkt(kDirektAnaAusCode, 0), 0); },
                                   [&] { waehle(ctrl(AK_START1), 1); }},
                                  {[&] { return letzter(direkt(kDirektAnaAusCode, 0), 32767); },
                                   [&] {
                                       // Half way between Imin and the top of Imax's range.
                                       const auto* f = pBefehlsFenster();
                                       double imin = 0.0, hoch = 0.0;
                                       uiGetDouble(panel(), ctrl(AK_IMIN_1), &imin);
                                       for (int i = 0; i < f->parAnzahl; ++i)
                                           if (f->par[static_cast<std::size_t>(i)].iCtrl == ctrl(AK_IMAX_1))
                                               hoch = f->par[static_cast<std::size_t>(i)].dMaxVal;
                                       imaxNeu = (imin + hoch) / 2;
                                       uiSetDouble(panel(), ctrl(AK_IMAX_1), imaxNeu);
                                       druecke(ctrl(AK_IMAX_1));
                                   }},
                                  {[&] { return !werte(kImaxAnaAus).empty(); }, [] { druecke(P_ANAUSBET_OK_TASTE); }},
                              });
    vInitAnaAusDirekt();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    EXPECT_TRUE(letzter(direkt(kDirektAnaAusCode, 0), 0));
    EXPECT_NE(modulStatus(0) & 0x06, 0x06);
    EXPECT_EQ(iMeldungScriptPending(), 0) << "the changed set was confirmed";
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
    EXPECT_TRUE(vTakeMeldungHistory().size() == 1) << "only the question, no range or min/max box";
    double imax = 0.0;
    cGetParamValue(kImaxAnaAus, 0, nullptr, nullptr, &imax);
    EXPECT_NEAR(imax, imaxNeu, 0.5);
}

// The first generation has no direct analog-output value on the wire, and its
// modules report only the first 30 characters of their configuration string:
// the analog output, and with it the menu item, appear in the second only.
class AnalogOutputMenu : public Modul {};

TEST_P(AnalogOutputMenu, ShownOnlyWhereTheModuleReportsItsOutput) {
    verbinden(rlqMitAnalogausgang(GetParam()), 2);
    EXPECT_EQ(cGetAnaAusBetFlag(), 1);
    EXPECT_EQ(cGetAnaAusAktiv(-1) != 0, gen_ == 2);
    EXPECT_EQ(cSelectVisibleMenu(kMenuAnaAusBet), gen_ == 2 ? 1 : 0);
    int gruppe = 0;
    EXPECT_EQ(iGetParamGruppeMC(&gruppe, kDirektAnaAusCode) >= 0, gen_ == 2);
}

const auto kName = [](const auto& i) { return "Gen" + std::to_string(i.param); };
INSTANTIATE_TEST_SUITE_P(Generations, AnalogOutputWindow, testing::Values(2), kName);
INSTANTIATE_TEST_SUITE_P(Generations, AnalogOutputMenu, testing::Values(1, 2), kName);

// Pictures of the windows on a 1024x768 screen, when ORVA_SCREENSHOT_DIR
// names a folder (scripts/screenshots.sh): both channels in "Remote ORVA" and
// "Active"; and manual operation as it opens, its second channel without a
// controller function, each column saying why it is dimmed.
class CommandScreenshots : public Modul {};

TEST_P(CommandScreenshots, ScreenshotsOfTheCommandWindows) {
    const char* dir = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "ORVA_SCREENSHOT_DIR not set";
    struct Bild {
        void (*fenster)();
        int ok;
        const char* name;
        int karte;
        bool uebernommen;
    };
    for (const Bild& b : {Bild{vInitVentilDirekt, P_VENTBET_OK_TASTE, "valve_operation.png", 1, true},
                          Bild{vInitORVASollwert, P_ORVASOLL_OK_TASTE, "setpoint_simulation.png", 3, true},
                          Bild{vInitHandbetriebSteuerung, P_HANDBETR_OK_TASTE, "manual_drive.png", 3, true},
                          Bild{vInitHandbetriebSteuerung, P_HANDBETR_OK_TASTE, "manual_drive_dimmed.png", 3, false}}) {
        TearDown();
        verbinden(Family::ZT4, 2, b.karte);
        uiSetScreenSizeOverride(768, 1024);
        vSetAlleReglerFreiFlag(1);
        iSetSprache(1);
        for (int c = 0; c < 2; ++c) {
            cSetParamValue(kReglerModus, c, nullptr, b.uebernommen || c == 0 ? kReglerModusMitRegelung : 0, 0.0);
            cSetParamValue(901, c, nullptr, 2 * c, 0.0);
            cSetParamValue(902, c, nullptr, 2 * c + 1, 0.0);
        }
        const std::string pfad = std::string(dir) + "/" + b.name;
        const int ok = b.ok;
        std::vector<Schritt> schritte;
        if (b.uebernommen) schritte = uebernehmen(0) + uebernehmen(1);
        schritte.push_back({[] { return offen(); }, [pfad, ok] {
                                uiProcessSystemEvents();
                                uiSavePanelPicture(panel(), pfad);
                                druecke(ok);
                            }});
        Ablauf a(schritte);
        b.fenster();
        ASSERT_TRUE(a.fertig()) << b.name;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(pfad)));
    }
}

INSTANTIATE_TEST_SUITE_P(Generations, CommandScreenshots, testing::Values(2), kName);

}  // namespace
