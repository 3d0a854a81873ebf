// The block windows of the signal chain against the simulated module: what
// each edit sends and sets off, OK and Cancel, and the pictures.
#include "parwin/sigchain_fixture.h"

#include "parwin/param_defaults.h"
#include "parwin/signal_chain_windows.h"
#include "parwin/state_lamps.h"
#include "parwin/tab_pages.h"

#include <cstdlib>

namespace {

using namespace sigchain_test;

struct FensterFall {
    const char* name;
    void (*zeigen)();
    const Geraet* geraet;
    int kanal;
};

class SignalChainWindows : public SignalChain {};

TEST_F(SignalChainWindows, EveryWindowOpensOnItsModulesAndCancelEndsIt)
{
    const FensterFall faelle[] = {
        {"command-value scaling", vShowSignalSkalierungSoll, &kZT4Regler, 0},
        {"command-value scaling RLQ", vShowSignalSkalierungSoll, &kRLQ1, 0},
        {"fixed set-points", vShowFestSollwerte, &kZT4Regler, 0},
        {"feedback scaling", vShowSignalSkalierungIst, &kZT4Regler, 0},
        {"feedback scaling RLQ", vShowSignalSkalierungIst, &kRLQ1, 0},
        {"hold", vShowHoldSollwert, &kQRN, 0},
        {"ramp", vShowRampenFunktion, &kZT4Regler, 0},
        {"manual", vShowHandbetriebEinstellung, &kZT4Regler, 0},
        {"control value", vShowStellgroessenFunktion, &kZT4Regler, 0},
        {"monitoring", vShowFensterFunktion, &kZT4Regler, 0},
        {"error general", vShowFehlerFunktion, &kZT4Regler, 0},
        {"error GN6", vShowFehlerFunktion, &kGN6, 0},
        {"function new", vShowNeuFunktionFunktion, &kZT4Regler, 0},
        {"function old", vShowFunktionFunktion, &kRLQ1, 0},
        {"motor", vShowMotorRegler, &kLPH, 0},
        {"feedback scaling LPH", vShowSignalSkalierungMotorRegler, &kLPH, 0},
        {"analog output", vShowAnaAusFunktion, &kZT4Regler, 0},
        {"channel name", vShowKanalNamenEingabe, &kZT4Regler, 0},
    };
    for (const FensterFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        verbinden(*fall.geraet);
        int n = 0;
        fahre(fall.zeigen, {{[&n](ParamFenster& f) {
                  n = f.n;
                  abbrechen(f);
              }}});
        EXPECT_GT(n, 0);
        for (const auto& box : vTakeMeldungHistory()) ADD_FAILURE() << box.title << ": " << box.text;
        EXPECT_EQ(cGetParamFensterFlag(), 0);
        TearDown();
    }
}

}  // namespace

namespace {

struct BildFall {
    const char* datei;
    void (*zeigen)();
    const Geraet* geraet;
    int seite;  // tab page to show (0 the first)
};

TEST_F(SignalChainWindows, ScreenshotsOfTheSignalChainWindows)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    const BildFall faelle[] = {
        {"command_value_scaling_two_command_values", vShowSignalSkalierungSoll, &kZT4Regler, 0},
        {"feedback_scaling_tabs", vShowSignalSkalierungIst, &kZT4Regler, 0},
        {"feedback_scaling_lph", vShowSignalSkalierungMotorRegler, &kLPH, 0},
        {"fixed_set_points", vShowFestSollwerte, &kZT4Regler, 0},
        {"hold_set_point", vShowHoldSollwert, &kQRN, 0},
        {"ramp_generator", vShowRampenFunktion, &kZT4Regler, 0},
        {"manual_operation", vShowHandbetriebEinstellung, &kZT4Regler, 0},
        {"control_value", vShowStellgroessenFunktion, &kZT4Regler, 0},
        {"monitoring_compact", vShowFensterFunktion, &kZT4Regler, 0},
        {"error_evaluation_lamps", vShowFehlerFunktionAllg, &kZT4Regler, 0},
        {"error_evaluation_gn6", vShowFehlerFunktionGN6, &kGN6, 0},
        {"functions_new", vShowNeuFunktionFunktion, &kZT4Regler, 0},
        {"functions_old", vShowFunktionFunktion, &kRLQ1, 0},
        {"motor", vShowMotorRegler, &kLPH, 0},
        {"analog_output", vShowAnaAusFunktion, &kZT4Regler, 0},
        {"channel_name", vShowKanalNamenEingabe, &kZT4Regler, 0},
    };
    for (const BildFall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        verbinden(*fall.geraet);
        iSetSprache(1);
        // Live states for the lamps: errors on bits 0 and 2, output 0 and internal signal 2 on.
        cSetParamValue(10018, 0, nullptr, 0x5, 0.0);
        cSetParamValue(10017, 0, nullptr, 0x1, 0.0);
        cSetParamValue(10107, 0, nullptr, 0x4, 0.0);
        const std::string pfad = std::string(ordner) + "/" + fall.datei + ".png";
        fahre(fall.zeigen, {{[&pfad, &fall](ParamFenster& f) {
                  const sPnlArray& p = f.panel[0];
                  if (p.iTabCtrl && fall.seite) uiTabSetActivePage(p.iPanel, p.iTabCtrl, fall.seite);
                  uiProcessSystemEvents();
                  EXPECT_EQ(uiSavePanelPicture(p.iPanel, pfad), UI_OK);
                  abbrechen(f);
              }}});
        TearDown();
    }
}

}  // namespace
