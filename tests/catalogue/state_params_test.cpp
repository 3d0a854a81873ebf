// The state queries that read the parameter store: language, recording
// channels, signal types, controller mode, solenoid drivers, analog output.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/device_state.h"
#include "catalogue/state_params.h"

namespace {

// Every value a test writes, with what it held before; the fixture puts them
// back so that tests of other suites in this program find the store as it was.
std::vector<std::tuple<int, int, int>> g_written;

// Notes the old value before writing, so TearDown can put it back. It is read without the limit
// check, because a checked read would turn an out-of-range value into 0 and restore the wrong
// number. A failed ASSERT_EQ leaves only this helper; the calling test runs on.
void setInt(int nr, int index, int v) {
    g_written.emplace_back(nr, index, iGetIntParamValue(nr, index, 0));
    ASSERT_EQ(cSetParamValue(nr, index, nullptr, v, 0.0), 0) << nr;
}

// Leaves the shared store as it was found: SetUp notes the current channel and starts in language
// 0, and TearDown undoes what setInt recorded. Values written by other calls are not in that
// record.
class DeviceStateParams : public ::testing::Test {
protected:
    void SetUp() override {
        vResetOrvadefState();
        merkKanal = iGetKanalNr();
        ASSERT_EQ(iSetSprache(0), 0);
    }
    void TearDown() override {
        // Newest first, because a test may write one parameter repeatedly. If 1201 goes from 0 to
        // 1 to 2, the record holds 0 and then 1; undoing backwards ends at 0, forwards it would
        // end at 1.
        for (auto it = g_written.rbegin(); it != g_written.rend(); ++it)
            cSetParamValue(std::get<0>(*it), std::get<1>(*it), nullptr, std::get<2>(*it), 0.0);
        // The list is global, so entries left here would be replayed after the next test.
        g_written.clear();
        iSetSprache(0);
        cSetKanalNr(merkKanal);
        vResetOrvadefState();
    }
    int merkKanal = 0;
};

TEST_F(DeviceStateParams, LanguageIsParameter100003) {
    EXPECT_EQ(iSetSprache(2), 0);
    EXPECT_EQ(iGetSprache(), 2);
    EXPECT_EQ(iGetIntParamValue(100003, 0, 0), 2);
    // Refused languages leave the stored 2 alone.
    EXPECT_EQ(iSetSprache(3), 1);
    EXPECT_EQ(iSetSprache(-1), 1);
    EXPECT_EQ(iGetSprache(), 2);
    // A stored value outside 0..2 never reaches a three-language lookup.
    setInt(100003, 0, 7);
    EXPECT_EQ(iGetSprache(), 0);
}

TEST_F(DeviceStateParams, TextsInTheUsersLanguage) {
    const SprachText t = {{"Ja", "Yes", "Oui"}};
    const char* expect[] = {"Ja", "Yes", "Oui"};
    const char* names[] = {"Enhanced Regler", "Enhanced controller", "Enhanced régulateur"};
    // The stored language picks the entry of the text: 0 German, 1 English, 2 French.
    for (int s = 0; s < 3; ++s) {
        iSetSprache(s);
        EXPECT_STREQ(pcSprachText(t), expect[s]);
        EXPECT_STREQ(pcGetKartentypName(3), names[s]);
    }
    iSetSprache(1);
    EXPECT_STREQ(pcGetKartentypName(0), "Basic amplifier");
    // Card types 4 and -1 have no name of their own and get that of type 0.
    EXPECT_STREQ(pcGetKartentypName(4), "Basic amplifier");
    EXPECT_STREQ(pcGetKartentypName(-1), "Basic amplifier");
    EXPECT_STREQ(pcGetKartentypName(1), "Enhanced Amplifier");
}

TEST_F(DeviceStateParams, RecordingChannelsAreParameter11545) {
    vSetAnzAufzKanaele(4);
    EXPECT_EQ(iGetAnzSigAufzKanaele(), 4);
    EXPECT_EQ(iGetIntParamValue(11545, 0, 0), 4);
}

TEST_F(DeviceStateParams, InputSignalsBySignalType) {
    // The argument of cGetAnzahlEingSignale is a selector, not a channel; the value comes from the
    // current channel, so this must match the index written below.
    ASSERT_EQ(cSetKanalNr(1), 0);
    struct Case { int wert; int signale; };
    // Codes 2 and 4 give eight signals, 5 and 7 give two; the others tried, 0 and negative ones
    // included, give four.
    for (Case c : {Case{1, 4}, Case{2, 8}, Case{4, 8}, Case{5, 2}, Case{7, 2}, Case{8, 4}, Case{-3, 4}, Case{0, 4}}) {
        setInt(1201, 1, c.wert);
        EXPECT_EQ(cGetAnzahlEingSignale(1), c.signale) << c.wert;
    }
    // A selector above 4 reads the command-value signal type 501.
    setInt(501, 1, 5);
    EXPECT_EQ(cGetAnzahlEingSignale(9), 2);
}

TEST_F(DeviceStateParams, InputRangeFollowsTheParameter) {
    const int ch = 2;
    // Five different values, so the result tells which signal type was read.
    setInt(501, ch, 1);
    setInt(1201, ch, 2);
    setInt(10501, ch, 3);
    setInt(101201, ch, 4);
    setInt(111201, ch, 5);
    struct Case { int param; int sel; int bereich; };
    // A known parameter number decides by itself. For 0 and 777 the selector does: 3 reads 101201,
    // 2 reads 10501 and 9 falls to 501.
    const Case cases[] = {
        {506, 4, 1},    {509, 4, 1},    {10006, 4, 1},  {1206, 0, 2},  {10021, 0, 2}, {10034, 0, 3},
        {10505, 0, 3},  {10508, 0, 3},  {10104, 0, 4},  {101205, 0, 4}, {10028, 0, 5}, {111208, 0, 5},
        {0, 3, 4},      {0, 9, 1},      {777, 2, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(iGetEingangsBereich(c.param, c.sel, ch), c.bereich) << c.param;
    // A negative signal type is returned as range 0.
    setInt(111201, ch, -4);
    EXPECT_EQ(iGetEingangsBereich(10028, 0, ch), 0);
}

TEST_F(DeviceStateParams, ClosedLoopControllerModes) {
    ASSERT_EQ(cSetKanalNr(0), 0);
    setInt(201, 0, 7);
    EXPECT_EQ(cGetRegFunktVonRegMode(), 0);  // not a controller card
    vSetReglerfunktFlag(1);
    // The two answers are independent: mode 3 has unit 1 without closed loop, and mode 9 is closed
    // loop with unit 0.
    struct Case { int mode; int regelung; int einheit; };
    const Case cases[] = {
        {-9, 0, 0}, {-8, 1, 0}, {-6, 1, 0}, {-3, 1, 1}, {-2, 0, 0}, {0, 0, 0}, {3, 0, 1},
        {4, 1, 1},  {5, 0, 0},  {7, 1, 2},  {9, 1, 0},  {10, 0, 0}, {17, 0, 0}, {-11, 0, 0},
    };
    for (const Case& c : cases) {
        setInt(201, 0, c.mode);
        EXPECT_EQ(cGetRegFunktVonRegMode(), c.regelung) << c.mode;
        EXPECT_EQ(cGetEinheitVonRegMode(), c.einheit) << c.mode;
    }
}

TEST_F(DeviceStateParams, SolenoidDriversKeepTheCurrentChannel) {
    // Channel 3 is current while the parameters are written for channel 5, so a query that
    // switched channels without switching back would be noticed.
    ASSERT_EQ(cSetKanalNr(3), 0);
    struct Case { int regler; int frei; int mode; int betriebsart; int treiber; };
    const Case cases[] = {
        {0, 0, 4, 0, 1}, {0, 0, 4, 1, 2},   // amplifier: mode of operation decides
        {1, 0, 4, 1, 1}, {1, 0, -6, 1, 1},  // closed loop 4 and -6 drive one solenoid
        {1, 0, 7, 0, 2}, {1, 0, -3, 0, 2},  // other closed-loop modes two
        {1, 0, 2, 0, 1}, {1, 0, 2, 3, 2},   // open loop: mode of operation
        {0, 1, 4, 0, 2},                    // all channels free
    };
    for (const Case& c : cases) {
        vSetReglerfunktFlag(c.regler);
        vSetAlleKanaeleFreiFlag(c.frei);
        setInt(201, 5, c.mode);
        setInt(801, 5, c.betriebsart);
        EXPECT_EQ(cGetAnzMagnetTreiber(5), c.treiber) << c.regler << c.frei << " " << c.mode << " " << c.betriebsart;
        EXPECT_EQ(iGetKanalNr(), 3);
    }
    // The last row left all channels free, which gives 2 for a real channel; the 1 is therefore
    // the answer for an invalid one.
    for (int bad : {-1, 8, 9, 1000}) {
        EXPECT_EQ(cGetAnzMagnetTreiber(bad), 1);
        EXPECT_EQ(iGetKanalNr(), 3);
    }
}

TEST_F(DeviceStateParams, DisplayValuesBeyondTheControllers) {
    // Twenty filler characters put the card digit at position 20 and the fieldbus letter at 21.
    vSetFeldbus("XXXXXXXXXXXXXXXXXXXX2A");
    vSetKartentyp("XXXXXXXXXXXXXXXXXXXX2A");
    const int alle = cGetAnzahlOnLineDaten();
    ASSERT_EQ(cSetKanalNr(1), 0);
    EXPECT_EQ(cGetMaxAnzAnzeigedaten(), alle);
    ASSERT_EQ(cSetKanalNr(2), 0);
    // Channel 2 lies beyond the controllers of card 2 and shows three values fewer, until all
    // controllers are set free.
    EXPECT_EQ(cGetMaxAnzAnzeigedaten(), alle - 3);
    vSetAlleReglerFreiFlag(1);
    EXPECT_EQ(cGetMaxAnzAnzeigedaten(), alle);
    vSetKartentyp("XXXXXXXXXXXXXXXXXXXX0A");
    ASSERT_EQ(cSetKanalNr(6), 0);
    // The total is asked for again, since it was first taken with another card.
    EXPECT_EQ(cGetMaxAnzAnzeigedaten(), cGetAnzahlOnLineDaten());
}

TEST_F(DeviceStateParams, AnalogOutputRange) {
    std::string k(64, 'X');
    k[36] = 'I';
    k[37] = 'B';
    vSetKonfigByte(k);
    vSetAnaAusAktiv(k.c_str());
    EXPECT_EQ(cGetSigBereichVonAusgang(0), 1);
    EXPECT_EQ(cGetSigBereichVonAusgang(1), 2);
    EXPECT_EQ(cGetSigBereichVonAusgang(2), 0);
    EXPECT_EQ(cGetSigBereichVonAusgang(255), 0);
    EXPECT_EQ(cGetSigBereichVonAusgang(-1), 0);

    vSetDevice(DEVICE_ZT4);
    EXPECT_EQ(cGetAnaAusBereich(0), 1);
    k[36] = 'B';
    // Changing k alone has no effect on the device state; the string must be handed over again.
    vSetAnaAusAktiv(k.c_str());
    EXPECT_EQ(cGetAnaAusBereich(0), 0);
    // RLQ reads the output's signal type of the current channel.
    vSetDevice(DEVICE_RLQ);
    // The string still has B at position 36, which gave 0 for the family before, so the 1 expected
    // below comes from 2007.
    ASSERT_EQ(cSetKanalNr(0), 0);
    setInt(2007, 0, 1);
    EXPECT_EQ(cGetAnaAusBereich(0), 1);
    setInt(2007, 0, 0);
    EXPECT_EQ(cGetAnaAusBereich(0), 0);
}

}  // namespace
