// The J1939 parameter window against the simulated module in both
// generations: NAME fields within their widths, a field edit sends its dword,
// the Wait_Param state governs OK and the node address.
#include "fieldbus/fieldbus_window_fixture.h"

#include <cstdlib>

#include "catalogue/bus_config.h"
#include "catalogue/selection.h"
#include "comm/bus_parameter_transfers.h"
#include "core/device_state.h"
#include "fieldbus/j1939_window.h"

namespace {

using namespace fieldbus_test;

class J1939Window : public FieldbusWindow {
protected:
    void j1939(int generation) { j1939(standardModul(generation), generation); }
    void j1939(const orva_sim::Profile& modul, int generation) {
        ASSERT_NO_FATAL_FAILURE(busOnline(modul, generation, 'D'));
        cSetJ1939Index(0);
        vSetStatusByte(2, 0, 0);  // Wait_Param
        // A known NAME: Function 0x83 and an identity number.
        cSetParamValue(32002, 0, nullptr, 0, static_cast<double>(0x00830090u));
        cSetParamValue(32003, 0, nullptr, 0, 12345678.0);
        ruhig();
    }
    static int feld(ParamFenster&, int k) { return 3 + k; }
    static void tippeFeld(ParamFenster& f, int k, int wert) {
        const sParArray& d = f.array[static_cast<std::size_t>(feld(f, k))];
        uiSetInt(d.iPanel, d.iCtrl, wert);
        orva_test::press(d.iPanel, d.iCtrl);
    }
    static int gezeigtFeld(ParamFenster& f, int k) {
        const sParArray& d = f.array[static_cast<std::size_t>(feld(f, k))];
        int v = -1;
        uiGetInt(d.iPanel, d.iCtrl, &v);
        return v;
    }
};

TEST_P(J1939Window, FieldsAreKeptWithinTheirWidthsAndAFieldEditSendsItsDword) {
    ASSERT_NO_FATAL_FAILURE(j1939(GetParam()));
    fahre(vInitJ1939Parameter,
          {{[](ParamFenster& f) {
               ASSERT_EQ(f.n, 12);
               EXPECT_EQ(gezeigtFeld(f, 4), 0x83);  // Function
               vMeldungScript({MELDUNG_PRESS_1});    // the range message
               tippeFeld(f, 1, 8);                   // Industry Group 8 -> 7
           }},
           {[](ParamFenster& f) {
               EXPECT_EQ(gezeigtFeld(f, 1), 7);
               vMeldungScript({MELDUNG_PRESS_1});
               tippeFeld(f, 8, 2097152);  // Identity Number -> 2097151
           }},
           {[](ParamFenster& f) {
               EXPECT_EQ(gezeigtFeld(f, 8), 2097151);
               tippeFeld(f, 4, 0x85);  // Function
           }},
           {[](ParamFenster& f) { ok(f); }}});
    std::array<int, kJ1939Felder> felder{};
    std::array<double, 2> dw{speicher(32002, 0), speicher(32003, 0)};
    vChangeJ1939DWord(0, felder.data(), dw.data());
    EXPECT_EQ(felder[1], 7);
    EXPECT_EQ(felder[4], 0x85);
    EXPECT_EQ(felder[8], 2097151);
    EXPECT_EQ(modul(32002, 0), speicher(32002, 0));
    EXPECT_EQ(modul(32003, 0), speicher(32003, 0));
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
}

// The NAME's dwords are whole 32-bit numbers also on a family whose own
// numbers are narrow: a field in the upper half of a dword reaches the module.
TEST_P(J1939Window, TheNameTravelsWithAllItsBitsOnAFamilyOfNarrowNumbers) {
    const int generation = GetParam();
    ASSERT_NO_FATAL_FAILURE(j1939(orva_sim::makeProfile(orva_sim::Family::RLQ, generation, 1), generation));
    fahre(vInitJ1939Parameter, {{[](ParamFenster& f) { tippeFeld(f, 7, 2047); }},     // Manufacturer Code
                                {[](ParamFenster& f) { tippeFeld(f, 8, 1234567); }},  // Identity Number
                                {[](ParamFenster& f) { tippeFeld(f, 4, 0xA5); }},     // Function
                                {[](ParamFenster& f) { ok(f); }}});
    std::array<int, kJ1939Felder> felder{};
    std::array<double, 2> dw{speicher(32002, 0), speicher(32003, 0)};
    vChangeJ1939DWord(0, felder.data(), dw.data());
    ASSERT_EQ(felder[7], 2047);
    ASSERT_EQ(felder[8], 1234567);
    ASSERT_EQ(felder[4], 0xA5);
    EXPECT_EQ(modul(32002, 0), speicher(32002, 0));
    EXPECT_EQ(modul(32003, 0), speicher(32003, 0));
}

TEST_P(J1939Window, OutsideWaitParamOkAndTheNodeAddressAreDimmed) {
    ASSERT_NO_FATAL_FAILURE(j1939(GetParam()));
    auto okGedimmt = [](ParamFenster& f) { return uiGetDimmed(f.panel[0].iPanel, f.panel[0].iOkBtn); };
    // The node address is committed unchanged, so that the window has an event to handle.
    auto anstossen = [](ParamFenster& f) { orva_test::press(f.array[1].iPanel, f.array[1].iCtrl); };
    fahre(vInitJ1939Parameter, {{[&](ParamFenster& f) {
                                    EXPECT_FALSE(okGedimmt(f));
                                    vSetStatusByte(2, 0, 0x0C);  // Operational
                                    anstossen(f);
                                }},
                                {[&](ParamFenster& f) {
                                     EXPECT_TRUE(uiGetDimmed(f.array[1].iPanel, f.array[1].iCtrl));
                                     std::string hinweis;
                                     uiGetText(f.panel[0].iPanel, f.hinweis, &hinweis);
                                     EXPECT_NE(hinweis.find("Wait_Param"), std::string::npos);
                                     vSetStatusByte(2, 0, 0);
                                     anstossen(f);
                                 },
                                 [&](ParamFenster& f) { return okGedimmt(f); }},
                                {[&](ParamFenster& f) {
                                     EXPECT_FALSE(uiGetDimmed(f.array[1].iPanel, f.array[1].iCtrl));
                                     abbrechen(f);
                                 },
                                 [&](ParamFenster& f) { return !okGedimmt(f); }}});
}

TEST_P(J1939Window, AnotherChannelShowsItsOwnAddressAndTakesItsOwnEdit) {
    ASSERT_NO_FATAL_FAILURE(j1939(GetParam()));
    zweiKanaele(cSetJ1939Index, 32005, 30, 41);
    fahre(vInitJ1939Parameter, {{[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 32005), 30);
                                    waehle(f, 32001, 1);
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 32005), 41);
                                    waehle(f, 32005, 42);
                                }},
                                {[&](ParamFenster& f) { ok(f); }}});
    EXPECT_EQ(jeKanal(cSetJ1939Index, 32005), (std::pair{30.0, 42.0}));
}

// On a module with eight channels (an HX5 of card type 1) an entry past the
// fourth is an entry of its own: chosen in the window it shows its own node
// address and takes its own edit, which reaches the module at that entry, and
// the first entry keeps its address.
TEST_P(J1939Window, AnEntryPastTheFourthShowsAndTakesItsOwnAddress) {
    const int generation = GetParam();
    ASSERT_NO_FATAL_FAILURE(j1939(orva_sim::makeProfile(orva_sim::Family::HX5, generation, 1), generation));
    ASSERT_GE(cGetAnzAktKanaele(), 6);
    vSetAnzFreiKanaele(cGetAnzAktKanaele() - 1);  // every channel in use, as a read leaves it
    constexpr int kEintrag = 5;
    cSetJ1939Index(kEintrag);
    cSetParamValue(32005, 0, nullptr, 41, 0.0);
    cSetJ1939Index(0);
    cSetParamValue(32005, 0, nullptr, 30, 0.0);
    fahre(vInitJ1939Parameter, {{[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 32005), 30);
                                    waehle(f, 32001, kEintrag);
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 32005), 41);
                                    waehle(f, 32005, 42);
                                }},
                                {[&](ParamFenster& f) { ok(f); }}});
    cSetJ1939Index(kEintrag);
    EXPECT_EQ(speicher(32005, 0), 42.0);
    EXPECT_EQ(modul(32005, 0), 42.0);
    cSetJ1939Index(0);
    EXPECT_EQ(speicher(32005, 0), 30.0);
}

TEST_P(J1939Window, ScreenshotOfTheJ1939Window) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || GetParam() != 2) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    ASSERT_NO_FATAL_FAILURE(j1939(2));
    ASSERT_EQ(cJ1939ParameterUebertragen(BUS_SET_LESEN), 0);  // what a module from the factory holds
    iSetSprache(1);
    const std::string pfad = std::string(ordner) + "/j1939_parameters.png";
    fahre(vInitJ1939Parameter, {{[&pfad](ParamFenster& f) {
              uiProcessSystemEvents();
              EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel, pfad), UI_OK);
              abbrechen(f);
          }}});
}

INSTANTIATE_TEST_SUITE_P(Generations, J1939Window, testing::Values(1, 2));

}  // namespace
