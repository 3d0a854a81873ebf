// The Profibus parameter window against the simulated module in both
// generations: the telegram types offered are the port's list without the
// zeros, a change is sent at once (the second generation then has the module
// take it over), another channel shows its own type.
#include "parwin/sigchain_fixture.h"

#include <cstdlib>

#include "catalogue/bus_config.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "core/device_state.h"
#include "fieldbus/profibus_window.h"

namespace {

using namespace sigchain_test;

class ProfibusWindow : public SignalChain, public testing::WithParamInterface<int> {
protected:
    void profibus(int generation) {
        auto p = generation == 1 ? orva_sim::makeProfile(orva_sim::Family::RLQ, 1, 3)
                                 : orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1);
        p.configuration[21] = 'B';
        online(p, generation, 2);
        vSetFeldbus(p.configuration.c_str());
        cSetParamValue(kParSoftwareVersion, 0, p.softwareVersion.c_str(), 0, 0.0);
        ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
        vSetQVLV2Flag(generation == 2 ? 1 : 0);
        xfer_test::setzeStandardFaktoren();
        cTestPar(0, "p", 0, 0);
        vTempStoreAnmelden();
        cSetKanalNr(0);
        // The module's telegram types: 0, 0, 3, 4 (an amplifier's), 0 and 0 not offered.
        using Rows = std::vector<std::vector<std::string>>;
        const Rows rows{{"3"}, {"0", "0"}, {"1", "0"}, {"2", "3"}, {"3", "4"}};
        if (generation == 1) sim_->setBusListV1(148, rows);
        else sim_->setBusListV2(206, rows);
        vSetSpeichernFlag(0);
        vTakeMeldungHistory();
        sim_->clearWireLog();
    }
    static std::vector<int> angeboten(ParamFenster& f) {
        std::vector<int> v;
        const sParArray& d = f.array[1];
        for (int k = 0; k < uiGetItemCount(d.iPanel, d.iCtrl); ++k) {
            int w = 0;
            uiGetItemValue(d.iPanel, d.iCtrl, k, &w);
            v.push_back(w);
        }
        return v;
    }
};

TEST_P(ProfibusWindow, TheTypesOfThePortAreOfferedAndAChangeIsSentAtOnce) {
    const int generation = GetParam();
    ASSERT_NO_FATAL_FAILURE(profibus(generation));
    int gruppe = 0;
    const int pos = iGetParamGruppeMC(&gruppe, 31003);
    if (generation == 2) sim_->setV2(gruppe, pos, 0, orva_sim::WireValue::u16(77));
    int neu = 0;
    fahre(vInitProfiParameter, {{[&](ParamFenster& f) {
                                   ASSERT_EQ(f.n, 2);
                                   EXPECT_EQ(busConfigListen(1).telegramm.eintraege(), (std::vector<std::int32_t>{0, 0, 3, 4}));
                                   const std::vector<int> typen = angeboten(f);
                                   EXPECT_EQ(typen, (std::vector<int>{3, 4}));
                                   ASSERT_GE(typen.size(), 2u);
                                   neu = typen[0] == speicher(31002, 0) ? typen[1] : typen[0];
                                   waehle(f, 31002, neu);
                               }},
                               {[](ParamFenster& f) { ok(f); }}});
    EXPECT_EQ(speicher(31002, 0), neu);
    EXPECT_EQ(modul(31002, 0), neu);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
    if (generation == 2) {
        EXPECT_NE(sim_->v2(gruppe, pos, 0), orva_sim::WireValue::u16(77));
    }
}

TEST_P(ProfibusWindow, AnotherChannelShowsItsOwnTelegramType) {
    ASSERT_NO_FATAL_FAILURE(profibus(GetParam()));
    vSetAnzFreiKanaele(1);  // channels 1 and 2 are offered
    cSetTgIndex(1);
    cSetParamValue(31002, 0, nullptr, 4, 0.0);
    cSetTgIndex(0);
    cSetParamValue(31002, 0, nullptr, 3, 0.0);
    fahre(vInitProfiParameter, {{[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 31002), 3);
                                    waehle(f, 31001, 1);
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 31002), 4);
                                    abbrechen(f);
                                }}});
    cSetTgIndex(1);
    EXPECT_EQ(speicher(31002, 0), 4);
    cSetTgIndex(0);
    EXPECT_EQ(speicher(31002, 0), 3);
}

TEST_P(ProfibusWindow, ScreenshotOfTheProfibusWindow) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || GetParam() != 2) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    ASSERT_NO_FATAL_FAILURE(profibus(2));
    iSetSprache(1);
    const std::string pfad = std::string(ordner) + "/profibus_parameters.png";
    fahre(vInitProfiParameter, {{[&pfad](ParamFenster& f) {
              uiProcessSystemEvents();
              EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel, pfad), UI_OK);
              abbrechen(f);
          }}});
}

INSTANTIATE_TEST_SUITE_P(Generations, ProfibusWindow, testing::Values(1, 2));

}  // namespace
