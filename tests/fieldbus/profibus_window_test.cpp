// The Profibus parameter window against the simulated module in both
// generations: the telegram types offered are the port's list without the
// zeros, a change is sent at once (the second generation then has the module
// take it over), another channel shows its own type.
#include "fieldbus/fieldbus_window_fixture.h"

#include <cstdlib>

#include "catalogue/bus_config.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "core/device_state.h"
#include "fieldbus/profibus_window.h"

namespace {

using namespace fieldbus_test;

class ProfibusWindow : public FieldbusWindow {
protected:
    void profibus(int generation) {
        ASSERT_NO_FATAL_FAILURE(busOnline(standardModul(generation), generation, 'B'));
        // The module's telegram types: 0, 0, 3, 4 (an amplifier's), 0 and 0 not offered.
        using Rows = std::vector<std::vector<std::string>>;
        const Rows rows{{"3"}, {"0", "0"}, {"1", "0"}, {"2", "3"}, {"3", "4"}};
        if (generation == 1) sim_->setBusListV1(148, rows);
        else sim_->setBusListV2(206, rows);
        ruhig();
    }
    static std::vector<int> angeboten(ParamFenster& f) { return ringWerte(f.array[1]); }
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
    zweiKanaele(cSetTgIndex, 31002, 3, 4);
    fahre(vInitProfiParameter, {{[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 31002), 3);
                                    waehle(f, 31001, 1);
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 31002), 4);
                                    abbrechen(f);
                                }}});
    EXPECT_EQ(jeKanal(cSetTgIndex, 31002), (std::pair{3.0, 4.0}));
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

// Another channel in the channel ring shows that channel's telegram type; a
// change then goes to that channel alone.
TEST_P(ProfibusWindow, AnotherChannelShowsItsOwnTypeAndAChangeGoesToItAlone) {
    const int generation = GetParam();
    ASSERT_NO_FATAL_FAILURE(profibus(generation));
    using Rows = std::vector<std::vector<std::string>>;
    const Rows rows{{"3"}, {"0", "0"}, {"1", "3"}, {"2", "4"}, {"3", "5"}};
    if (generation == 1) sim_->setBusListV1(148, rows);
    else sim_->setBusListV2(206, rows);
    for (int kanal : {0, 1}) {
        cSetTgIndex(kanal);
        cSetParamValue(31002, 0, nullptr, 3 + kanal, 0.0);
        cSetParamValue(31001, 0, nullptr, kanal, 0.0);
        ASSERT_EQ(cSendAutoSingleValue(31001, -1, nullptr), 0);
        ASSERT_EQ(cSendAutoSingleValue(31002, -1, nullptr), 0);
    }
    cSetTgIndex(0);
    cSetParamValue(31001, 0, nullptr, 0, 0.0);
    vSetProfibusNeuLesen(1);  // the window reads the module's new list
    vSetAnzFreiKanaele(1);    // as the start-up read leaves a module of two channels
    sim_->clearWireLog();
    fahre(vInitProfiParameter, {{[&](ParamFenster& f) {
                                    ASSERT_EQ(f.n, 2);
                                    EXPECT_EQ(angeboten(f), (std::vector<int>{3, 4, 5}));
                                    EXPECT_EQ(gezeigt(f, 31002), 3);
                                    waehle(f, 31001, 1);
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 31002), 4);
                                    waehle(f, 31002, 5);
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 31002), 5);
                                    waehle(f, 31001, 0);
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 31002), 3);
                                    ok(f);
                                }}});
    // Channel 1 took the new type, channel 0 kept its own, in the program
    // and in the module.
    for (int kanal : {0, 1}) {
        SCOPED_TRACE(kanal);
        cSetTgIndex(kanal);
        EXPECT_EQ(speicher(31002, 0), kanal == 0 ? 3 : 5);
        cSetParamValue(31001, 0, nullptr, kanal, 0.0);
        ASSERT_EQ(cSendAutoSingleValue(31001, -1, nullptr), 0);
        EXPECT_EQ(modul(31002, 0), kanal == 0 ? 3 : 5);
    }
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
}

// Cancel after a change on another channel puts back the types of both.
TEST_P(ProfibusWindow, CancelAfterAnotherChannelPutsBothTypesBack) {
    ASSERT_NO_FATAL_FAILURE(profibus(GetParam()));
    vSetAnzFreiKanaele(1);
    for (int kanal : {0, 1}) {
        cSetTgIndex(kanal);
        cSetParamValue(31002, 0, nullptr, 3 + kanal, 0.0);
    }
    cSetTgIndex(0);
    fahre(vInitProfiParameter, {{[&](ParamFenster& f) { waehle(f, 31001, 1); }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 31002), 4);
                                    waehle(f, 31002, 3);
                                }},
                                {[](ParamFenster& f) { abbrechen(f); }}});
    for (int kanal : {0, 1}) {
        cSetTgIndex(kanal);
        EXPECT_EQ(speicher(31002, 0), 3 + kanal) << kanal;
    }
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165});
}

// The channel ring names each channel by its name, or "Channel" when it has
// none, with the channel's number and a comma.
TEST_P(ProfibusWindow, AChannelWithoutANameIsListedAsChannel) {
    ASSERT_NO_FATAL_FAILURE(profibus(GetParam()));
    vSetAnzFreiKanaele(1);
    iSetSprache(1);
    cSetParamValue(301, 0, "Hub\xe9", 0, 0.0);  // Windows-1252 bytes
    cSetParamValue(301, 1, "", 0, 0.0);
    fahre(vInitProfiParameter, {{[](ParamFenster& f) {
              const sParArray& d = f.array[0];
              ASSERT_EQ(d.iParamNr, 31001);
              ASSERT_EQ(uiGetItemCount(d.iPanel, d.iCtrl), cGetAnzFreiKanaele() + 1);
              std::vector<std::string> namen;
              for (int k = 0; k < 2; ++k) {
                  std::string t;
                  uiGetItemLabel(d.iPanel, d.iCtrl, k, &t);
                  namen.push_back(t);
              }
              EXPECT_EQ(namen, (std::vector<std::string>{"Hub\u00e9 1,", "Channel 2,"}));
              abbrechen(f);
          }}});
    EXPECT_TRUE(sim_->commandsDone().empty());
}

// In demo mode no module answers: the window keeps the lists it has and
// reports nothing.
TEST_P(ProfibusWindow, InDemoModeTheListsAreNotRead) {
    ASSERT_NO_FATAL_FAILURE(profibus(GetParam()));
    SetDefaultBusConfigValues();
    vSetProfibusNeuLesen(1);
    vSetBusConfigNeuLesen(1);
    vSetDemoFlag(1);
    // The defaults of the card type: 1 to 4 for a controller, 3 and 4 else.
    const std::vector<int> standard = GetParam() == 1 ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{3, 4};
    fahre(vInitProfiParameter, {{[&standard](ParamFenster& f) {
              EXPECT_EQ(angeboten(f), standard);
              abbrechen(f);
          }}});
    vSetDemoFlag(0);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    EXPECT_EQ(cGetProfibusNeuLesen(), 1);
}

INSTANTIATE_TEST_SUITE_P(Generations, ProfibusWindow, testing::Values(1, 2));

}  // namespace
