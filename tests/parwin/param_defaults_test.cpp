// Defaults and consistency checks without windows, against the simulated
// module: which values a scaling set resets, what is sent, thresholds at and
// past their limits, and which bit a lamp shows.
#include "parwin/sigchain_fixture.h"

#include "parwin/param_defaults.h"
#include "parwin/state_lamps.h"

#include <set>

namespace {

using namespace sigchain_test;

constexpr double kGenau = 1e-4;

// Works with two copies of each parameter: the program's storage and the simulated module.
// cSetParamValue changes the storage alone, setze changes both, and comparing speicher() with
// modul() afterwards shows what was really sent.
class ParamDefaults : public SignalChain {
protected:
    void SetUp() override { verbinden(kZT4Regler); }

    // A value inside the limits that is not the default.
    double anders(int nr, int index)
    {
        double lo = 0.0, hi = 0.0;
        cGetParamMinVal(&lo, nr, index);
        cGetParamMaxVal(&hi, nr, index);
        const double def = standard(nr, index);
        // Takes the lower limit unless that is the default itself, then the upper one. This gives
        // a different value only where the two limits differ.
        return def != lo ? lo : hi;
    }
};

TEST_F(ParamDefaults, EachScalingSetResetsItsGroupsOnly)
{
    struct Fall {
        int set;
        std::vector<int> erwartet;
    };
    const std::vector<int> soll{506, 507, 508, 509, 514, 515};
    const std::vector<int> ist{1206, 1207, 1208, 1209, 1210, 1211};
    const std::vector<int> ist2{101205, 101206, 101207, 101208, 101209, 101210};
    const std::vector<int> ist3{111205, 111206, 111207, 111208, 111209, 111210};
    const std::vector<int> soll2{10505, 10506, 10507, 10508, 10511, 10512};
    std::vector<int> alle = soll;
    for (const auto* g : {&ist, &ist2, &ist3, &soll2}) alle.insert(alle.end(), g->begin(), g->end());
    // Set 0 covers all five groups of six, 30 parameters, in the order of this list and not of the
    // set numbers: the group of set 3 comes last. An unknown set such as 6 is empty and resets
    // nothing.
    const Fall faelle[] = {{1, soll}, {2, ist}, {3, soll2}, {4, ist2}, {5, ist3}, {0, alle}, {6, {}}};
    EXPECT_EQ(alle.size(), 30u);
    const auto modulVorher = xfer_test::modulSpeicher(*sim_);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE("set " + std::to_string(fall.set));
        EXPECT_EQ(viSkalDefParameter(fall.set), fall.erwartet);
        // All 30 are moved off their defaults again before each set, in the storage only. A set
        // that also resets a foreign group is noticed, and the module must stay as it was.
        for (int nr : alle) cSetParamValue(nr, 0, nullptr, 0, anders(nr, 0));
        EXPECT_EQ(iSetSkalDefVal(0, fall.set, 0), 0);
        const std::set<int> gesetzt(fall.erwartet.begin(), fall.erwartet.end());
        for (int nr : alle) {
            if (gesetzt.count(nr)) {
                EXPECT_NEAR(speicher(nr, 0), standard(nr, 0), kGenau) << nr;
            } else {
                EXPECT_NEAR(speicher(nr, 0), anders(nr, 0), kGenau) << nr;
            }
        }
    }
    // Without the send flag nothing reaches the module and nothing is shown.
    EXPECT_TRUE(xfer_test::unterschiede(modulVorher, xfer_test::modulSpeicher(*sim_)).empty());
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

TEST_F(ParamDefaults, SendingASetPutsTheDefaultsOnTheModuleAfterOneNotice)
{
    // Here the module gets the other values too, otherwise it could already hold the defaults and
    // the check would prove nothing.
    for (int nr : viSkalDefParameter(1)) setze(nr, 0, anders(nr, 0));
    vTakeMeldungHistory();
    EXPECT_EQ(iSetSkalDefVal(1, 1, 1), 0);
    for (int nr : viSkalDefParameter(1)) EXPECT_NEAR(modul(nr, 0), standard(nr, 0), kGenau) << nr;
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "Die Parameter der Skalierung werden angepasst!");
    EXPECT_EQ(boxen[0].kind, 3);
}

TEST_F(ParamDefaults, AFailedSendStopsSendingButTheStorageIsResetWhole)
{
    for (int nr : viSkalDefParameter(1)) cSetParamValue(nr, 0, nullptr, 0, anders(nr, 0));
    sim_->dropLink();
    vSetFehlerHandling(0);
    // Answers are laid ready for the error boxes that the broken connection may open, so that none
    // of them waits for a user.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    // The failure is reported by a result above 0, but the loop over the storage still runs to its
    // end.
    EXPECT_GT(iSetSkalDefVal(1, 1, 0), 0);
    for (int nr : viSkalDefParameter(1)) EXPECT_NEAR(speicher(nr, 0), standard(nr, 0), kGenau) << nr;
}

TEST_F(ParamDefaults, AnalogOutputSetsResetReferenceAndInterfaceRanges)
{
    const int alle[] = {2001, 2002, 2003, 2004};
    struct Fall {
        int set;
        std::set<int> erwartet;
    };
    // Set 1 resets 2003 and 2004, set 2 resets 2001 and 2002, and set 0 all four. The others must
    // keep their value in the storage and in the module.
    const Fall faelle[] = {{1, {2003, 2004}}, {2, {2001, 2002}}, {0, {2001, 2002, 2003, 2004}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.set);
        for (int nr : alle) setze(nr, 0, anders(nr, 0));
        EXPECT_EQ(iSetAnaAusDefVal(1, fall.set, 0), 0);
        for (int nr : alle) {
            const double erwartet = fall.erwartet.count(nr) ? standard(nr, 0) : anders(nr, 0);
            EXPECT_NEAR(speicher(nr, 0), erwartet, kGenau) << nr;
            EXPECT_NEAR(modul(nr, 0), erwartet, kGenau) << nr;
        }
    }
}

TEST_F(ParamDefaults, ThresholdsAtTheirLimitsStayAndPastThemAreAdapted)
{
    double lo = 0.0, hi = 0.0;
    ASSERT_TRUE(cGetParamMinVal(&lo, 1413, 0));
    ASSERT_TRUE(cGetParamMaxVal(&hi, 1413, 0));
    struct Fall {
        const char* name;
        int typ1, typ2;
        double wert1, wert2;
        bool angepasst1, angepasst2;
    };
    // A tenth of the range, but at least 1, so that a value moved by it is clearly past the limit
    // even when the range is small. Values exactly on a limit still count as inside.
    const double d = std::max(1.0, (hi - lo) / 10.0);
    const Fall faelle[] = {
        {"both inside", 1, 1, lo, hi, false, false},
        {"1 below", 1, 1, lo - d, hi, true, false},
        {"2 above", 1, 1, lo, hi + d, false, true},
        {"both past", 1, 1, hi + d, lo - d, true, true},
        {"past but switched off", 0, 0, hi + d, lo - d, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        setze(1410, 0, f.typ1);
        setze(1415, 0, f.typ2);
        // The test values go into the storage only, the way they would stand there after the
        // limits have changed. The module learns of them only if the check corrects them.
        cSetParamValue(1413, 0, nullptr, 0, f.wert1);
        cSetParamValue(1418, 0, nullptr, 0, f.wert2);
        vTakeMeldungHistory();
        EXPECT_EQ(cCheckUeberwachungSetting(), 0);
        EXPECT_NEAR(speicher(1413, 0), f.angepasst1 ? standard(1413, 0) : f.wert1, kGenau);
        EXPECT_NEAR(speicher(1418, 0), f.angepasst2 ? standard(1418, 0) : f.wert2, kGenau);
        // The module is compared only where a threshold was adapted. In the other cases the test
        // value was never sent, so the two copies may differ.
        if (f.angepasst1) { EXPECT_NEAR(modul(1413, 0), standard(1413, 0), kGenau); }
        if (f.angepasst2) { EXPECT_NEAR(modul(1418, 0), standard(1418, 0), kGenau); }
        // Both thresholds past their limits still give one notice, not two.
        EXPECT_EQ(vTakeMeldungHistory().size(), f.angepasst1 || f.angepasst2 ? 1u : 0u);
    }
}

TEST_F(ParamDefaults, SolenoidDefaultsOfOneDriverAfterOneNotice)
{
    const int magnet = iGetMagnetNr(0);
    // 255 means that no driver is assigned, and then there would be no set of solenoid parameters
    // to reset.
    ASSERT_NE(magnet, 255);
    setze(906, magnet, anders(906, magnet));
    vTakeMeldungHistory();
    EXPECT_EQ(cSetStromParamDefault(1, 1, 0), 0);
    EXPECT_NEAR(speicher(906, magnet), standard(906, magnet), kGenau);
    EXPECT_NEAR(modul(906, magnet), standard(906, magnet), kGenau);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "Die Parameter vom gewählten Magnet werden auf Defaultwerte gesetzt!");
    // Mode 0 reads the module's values back into the storage.
    cSetParamValue(906, magnet, nullptr, 0, anders(906, magnet));
    EXPECT_EQ(cSetStromParamDefault(0, 0, 0), 0);
    EXPECT_NEAR(speicher(906, magnet), standard(906, magnet), kGenau);
}

TEST_F(ParamDefaults, OpenLoopResetsWhatWatchesTheControllerOnlyWhenTheModeHasNone)
{
    struct Fall {
        int reglerModus;
        bool zurueck;
    };
    // Mode 4 has a controller and leaves everything as set. Mode 0 has none, so the monitoring and
    // the analog output that refer to it go back to their defaults.
    for (const Fall fall : {Fall{4, false}, Fall{0, true}}) {
        SCOPED_TRACE(fall.reglerModus);
        setze(201, 0, fall.reglerModus);
        setze(1411, 0, 1);
        setze(1413, 0, anders(1413, 0));
        setze(1416, 0, 0);
        setze(2005, 0, 2);
        setze(2003, 0, anders(2003, 0));
        ASSERT_GT(cGetAnaAusAktiv(-1), 0);
        EXPECT_EQ(cCheckOpenLoopSetting(), 0);
        for (int nr : {1411, 1413, 2005, 2003}) {
            const double vorher = nr == 1411 ? 1 : nr == 2005 ? 2 : anders(nr, 0);
            EXPECT_NEAR(modul(nr, 0), fall.zurueck ? standard(nr, 0) : vorher, kGenau) << nr;
        }
        // The second monitoring channel was set to 0 and has to stay there in both modes.
        EXPECT_EQ(modul(1416, 0), 0);
    }
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

TEST(StateLamps, OutputNumbersAndErrorRowsPickTheirBits)
{
    struct Fall {
        int ausgang, wort, bit;
    };
    // Outputs 0 to 31 give their own number as bit of word 10017, and 128 to 159 give the number
    // minus 128 as bit of word 10107, so 130 is bit 2. Other numbers give -1, yet the word is
    // still filled in.
    const Fall faelle[] = {{0, 10017, 0},   {5, 10017, 5},    {31, 10017, 31}, {32, 10017, -1},
                           {128, 10107, 0}, {130, 10107, 2},  {159, 10107, 31}, {160, 10107, -1},
                           {255, 10107, -1}, {-3, 10017, -1}};
    for (const Fall& f : faelle) {
        int wort = 0;
        EXPECT_EQ(iAusgangLampenBit(f.ausgang, &wort), f.bit) << f.ausgang;
        EXPECT_EQ(wort, f.wort) << f.ausgang;
    }
    EXPECT_EQ(uiFehlerLampenMaske(0), 0x0001u);
    // Rows 2 and 3 are exchanged: row 2 shows bit 3 and row 3 shows bit 2. A row outside the table
    // gives an empty mask, so no lamp lights for it.
    EXPECT_EQ(uiFehlerLampenMaske(2), 0x0008u);
    EXPECT_EQ(uiFehlerLampenMaske(3), 0x0004u);  // the fourth lamp shows bit 2
    EXPECT_EQ(uiFehlerLampenMaske(15), 0x8000u);
    EXPECT_EQ(uiFehlerLampenMaske(16), 0u);
    EXPECT_EQ(uiFehlerLampenMaske(-1), 0u);
}

}  // namespace
