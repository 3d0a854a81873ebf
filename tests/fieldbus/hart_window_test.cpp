// The HART parameter window against the simulated module in both
// generations: an edit is sent at once (the second generation then has the
// module take over its HART settings), an out-of-range entry costs one OK
// press, Cancel puts the values back and makes the module reload its set.
#include "fieldbus/fieldbus_window_fixture.h"

#include <cstdlib>

#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "comm/bus_parameter_transfers.h"
#include "core/device_state.h"
#include "fieldbus/hart_window.h"

namespace {

using namespace fieldbus_test;

constexpr int kBefehlSpeichern = 164;
constexpr int kBefehlVerwerfen = 165;
constexpr int kUebernehmen = 33010;

class HartWindow : public FieldbusWindow {
protected:
    void hart(int generation) {
        ASSERT_NO_FATAL_FAILURE(busOnline(orva_sim::makeProfile(orva_sim::Family::ZT4, generation, 1), generation, 'E'));
        cSetHARTIndex(0);
        ruhig();
    }
    // The first integer parameter of the window other than the index.
    static int zahlParameter(ParamFenster& f) {
        for (int i = 1; i < f.n; ++i) {
            const sParArray& d = f.array[static_cast<std::size_t>(i)];
            if ((d.iParamTyp == 2 || d.iParamTyp == 15) && d.dMaxVal > d.dMinVal + 1 && !d.iDimmed && d.iVisible && d.iAnzAuswahl < 0 && d.iCtrl)
                return d.iParamNr;
        }
        return 0;
    }
    // The take-over value the module holds (second generation).
    std::optional<orva_sim::WireValue> uebernahme() {
        int gruppe = 0;
        const int pos = iGetParamGruppeMC(&gruppe, kUebernehmen);
        return sim_->v2(gruppe, pos, 0);
    }
};

TEST_P(HartWindow, AnEditIsSentAtOnceAndOkStoresTheSet) {
    const int generation = GetParam();
    ASSERT_NO_FATAL_FAILURE(hart(generation));
    int nr = 0;
    double neu = 0;
    int gruppe = 0;
    const int pos = iGetParamGruppeMC(&gruppe, kUebernehmen);
    if (generation == 2) {
        cSetParamValue(kUebernehmen, 0, nullptr, 1, 0.0);
        sim_->setV2(gruppe, pos, 0, orva_sim::WireValue::u16(0));
    }
    fahre(vInitHARTParameter, {{[&](ParamFenster& f) {
                                   nr = zahlParameter(f);
                                   ASSERT_NE(nr, 0);
                                   const sParArray& d = f.array[static_cast<std::size_t>(f.iDeskriptor(nr))];
                                   neu = d.dMinVal + 1;
                                   if (neu == speicher(nr, 0)) neu = d.dMinVal;
                                   tippe(f, nr, neu);
                               }},
                               {[](ParamFenster& f) { ok(f); }}});
    EXPECT_EQ(speicher(nr, 0), neu);
    EXPECT_EQ(modul(nr, 0), neu);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
    if (generation == 2) {
        // The module was told to take over its HART settings.
        const auto v = sim_->v2(gruppe, pos, 0);
        ASSERT_TRUE(v.has_value());
        EXPECT_NE(*v, orva_sim::WireValue::u16(0));
    }
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

TEST_P(HartWindow, AnOutOfRangeEntryIsCorrectedCostsOneOkAndCancelReloads) {
    ASSERT_NO_FATAL_FAILURE(hart(GetParam()));
    int nr = 0;
    double vorher = 0, max = 0;
    fahre(vInitHARTParameter, {{[&](ParamFenster& f) {
                                   nr = zahlParameter(f);
                                   ASSERT_NE(nr, 0);
                                   vorher = speicher(nr, 0);
                                   max = f.array[static_cast<std::size_t>(f.iDeskriptor(nr))].dMaxVal;
                                   vMeldungScript({MELDUNG_PRESS_1});  // the range message
                                   tippe(f, nr, max + 1000);
                               }},
                               {[&](ParamFenster& f) {
                                   EXPECT_EQ(speicher(nr, 0), max);
                                   EXPECT_EQ(modul(nr, 0), max);
                                   ok(f);  // ignored once after the out-of-range entry
                               }},
                               {[](ParamFenster& f) { abbrechen(f); }}});
    EXPECT_EQ(speicher(nr, 0), vorher);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
}

TEST_P(HartWindow, ScreenshotOfTheHartWindow) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || GetParam() != 2) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    ASSERT_NO_FATAL_FAILURE(hart(2));
    ASSERT_EQ(cHARTParameterUebertragen(BUS_SET_LESEN), 0);  // what a module from the factory holds
    iSetSprache(1);
    const std::string pfad = std::string(ordner) + "/hart_parameters.png";
    fahre(vInitHARTParameter, {{[&pfad](ParamFenster& f) {
              uiProcessSystemEvents();
              EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel, pfad), UI_OK);
              abbrechen(f);
          }}});
}

INSTANTIATE_TEST_SUITE_P(Generations, HartWindow, testing::Values(1, 2));

}  // namespace
