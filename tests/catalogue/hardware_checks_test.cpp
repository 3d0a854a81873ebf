/*
 * Tests the checks that compare solenoid current limits and input assignments with the configured
 * hardware and replace what does not fit. The tests write parameters and configuration letters
 * into the global device state, call a check, then compare its return value or findings with the
 * storage, the recorded transfers and the message history. Because that state outlives a test, the
 * fixture prepares it before each one and puts much of it back afterwards. Taking the message
 * history is relied on to empty it, so a count covers only the boxes since the last one.
 */
#include "catalogue/hardware_checks.h"
#include "catalogue/catalogue.h"
#include "catalogue/module_requests.h"
#include "catalogue/limits.h"
#include "device_fixture.h"
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using geraettest::grundzustand;

// Reads index 0, where setzeStroeme writes.
double dWert(int nr)
{
    double d = 0.0;
    cGetParamValue(nr, 0, nullptr, nullptr, &d);
    return d;
}

// Starts from a value no test stores, so a default that is not delivered makes aufDefaults fail
// instead of matching a stored 0.
double dDefault(int nr)
{
    double d = -12345.0;
    cGetParamDefVal(&d, nr, 0);
    return d;
}

int iWert(int nr, int index)
{
    int v = 0;
    cGetParamValue(nr, index, nullptr, &v, nullptr);
    return v;
}

// A configuration string with the given letters for analog inputs (0..3) and
// digital inputs (4..7).
std::string konfigMit(const std::string& analog, const std::string& digital)
{
    // Each replace swaps as many characters as it inserts, so the length stays 64 and the card
    // digit at 20 and the fieldbus letter at 21 keep their places. "UUUU" and "DDFX" give
    // "UUUUDDFX" followed by the rest.
    std::string k = geraettest::konfig(2, 'A');
    k.replace(0, analog.size(), analog);
    k.replace(4, digital.size(), digital);
    return k;
}

// Sets the input letters only; the card type in the device state stays as it was until setzeKarte
// is called.
void setzeEingaenge(const std::string& analog, const std::string& digital)
{
    const std::string k = konfigMit(analog, digital);
    vSetAnaEinAktiv(k.c_str());
    vSetDigEinAktiv(k.c_str());
}

class HardwareChecks : public ::testing::Test {
protected:
    // One entry per transfer: "503[1]" when the hook gets no value pointer, with "=" added when it
    // gets one.
    std::vector<std::string> gesendet;
    int infoVorher = 0;

    void SetUp() override
    {
        grundzustand();
        iSetSprache(0);  // the findings are compared in German
        vSetDevice(DEVICE_ZT4);
        vSetAnzAktKanaele(2);
        vSet43Wege1MagFlag(0);
        // information boxes on (the settings can mute them)
        cGetParamValue(100105, 0, nullptr, &infoVorher, nullptr);
        cSetParamValue(100105, 0, nullptr, 1, 0.0);
        // Drops boxes left by earlier code, so the counts in the test start at zero.
        vTakeMeldungHistory();
        ParKomm k;
        k.sendAutoSingleValue = [this](int nr, int index, const void* wert) {
            gesendet.push_back(std::to_string(nr) + "[" + std::to_string(index) + "]" + (wert ? "=" : ""));
            return 0;
        };
        vSetParKomm(std::move(k));
    }

    void TearDown() override
    {
        cSetParamValue(100105, 0, nullptr, infoVorher, 0.0);
        // The hook holds this fixture's address and must be gone before the object is destroyed.
        vSetParKomm({});
        vSet43Wege1MagFlag(0);
        cSetKanalNr(0);
        grundzustand();
    }

    int meldungen() { return static_cast<int>(vTakeMeldungHistory().size()); }
};

// Side B comes first, so a valid set reads in ascending order, as in 100, 200, 300, 400.
void setzeStroeme(double iminB, double imaxB, double iminA, double imaxA)
{
    cSetParamValue(917, 0, nullptr, 0, iminB);
    cSetParamValue(918, 0, nullptr, 0, imaxB);
    cSetParamValue(906, 0, nullptr, 0, iminA);
    cSetParamValue(907, 0, nullptr, 0, imaxA);
}

bool aufDefaults()
{
    return dWert(906) == dDefault(906) && dWert(907) == dDefault(907) && dWert(917) == dDefault(917) &&
           dWert(918) == dDefault(918);
}

// The first argument allows the box, the second is the mode: 0 tests, 1 tests and resets, 2 resets
// without testing. Results are 0 for nothing to do, 1 for a mode 2 reset, 2 for wrong but kept, 3
// for wrong and reset. Valid limits rise strictly: Imin B < Imax B < Imin A < Imax A.
TEST_F(HardwareChecks, SolenoidCurrentLimitsOfAOneSolenoidFourThreeWayValve)
{
    // not such a valve: nothing to check whatever the values
    setzeStroeme(400, 300, 200, 100);
    EXPECT_EQ(cTextMagStrom43Wege1mag(0, 0), 0);
    EXPECT_EQ(cTextMagStrom43Wege1mag(1, 1), 0);
    EXPECT_EQ(dWert(917), 400);
    EXPECT_EQ(meldungen(), 0);
    // mode 2 resets also then
    EXPECT_EQ(cTextMagStrom43Wege1mag(1, 2), 1);
    EXPECT_TRUE(aufDefaults());
    EXPECT_EQ(meldungen(), 1);

    vSet43Wege1MagFlag(1);
    setzeStroeme(100, 200, 300, 400);
    EXPECT_EQ(cTextMagStrom43Wege1mag(1, 0), 0);
    EXPECT_EQ(meldungen(), 0);

    struct Fall {
        double werte[4];
    };
    // Each row breaks exactly one of the three neighbouring comparisons, by equality in the first
    // three and by a falling pair in the last two.
    const Fall falsch[] = {
        {{100, 300, 300, 400}}, // Imax B equal to Imin A
        {{200, 200, 300, 400}},
        {{100, 200, 400, 400}},
        {{100, 200, 300, 250}},
        {{500, 200, 300, 400}},
    };
    for (const auto& f : falsch) {
        setzeStroeme(f.werte[0], f.werte[1], f.werte[2], f.werte[3]);
        EXPECT_EQ(cTextMagStrom43Wege1mag(0, 0), 2);
        EXPECT_EQ(dWert(917), f.werte[0]) << "kept";
        EXPECT_EQ(dWert(907), f.werte[3]) << "kept";
        EXPECT_EQ(meldungen(), 0) << "no box without show";
        // Comes after the mode 0 call because it overwrites all four limits, also those that were
        // in order.
        EXPECT_EQ(cTextMagStrom43Wege1mag(1, 1), 3);
        EXPECT_TRUE(aufDefaults());
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].kind, 3);
        EXPECT_NE(boxen[0].text.find("'Imin A'"), std::string::npos);
    }
}

// The first argument selects the parameter: 0 is 503, 1 is 10503, 2 is 1203. The letters F and P
// count as capable here, D and X do not, so "DDFX" yields input 2 and "XPXX" input 1.
TEST_F(HardwareChecks, UsedDigitalInputMustCarryASignal)
{
    cSetKanalNr(1);
    setzeEingaenge("UUUU", "DDFX");
    // 255 (not used) never fits
    cSetParamValue(503, 1, nullptr, 255, 0.0);
    EXPECT_EQ(cTestDigSigEingang(0, 0, 0), 2);
    EXPECT_EQ(iWert(503, 1), 255);
    EXPECT_TRUE(gesendet.empty());
    // mode 1 stores and sends the first capable input for the current channel
    EXPECT_EQ(cTestDigSigEingang(0, 1, 1), 3);
    EXPECT_EQ(iWert(503, 1), 2);
    EXPECT_EQ(gesendet, (std::vector<std::string>{"503[1]"}));
    EXPECT_EQ(meldungen(), 1);
    // now it fits
    EXPECT_EQ(cTestDigSigEingang(0, 1, 1), 0);
    EXPECT_EQ(meldungen(), 0);

    // Inputs need not be contiguous: the search walks every position.
    gesendet.clear();
    setzeEingaenge("UUUU", "DXFX");
    cSetParamValue(10503, 1, nullptr, 0, 0.0);
    EXPECT_EQ(cTestDigSigEingang(1, 0, 1), 3);
    EXPECT_EQ(iWert(10503, 1), 2);
    EXPECT_EQ(gesendet, (std::vector<std::string>{"10503[1]"}));

    // no capable input: nothing changes, nothing is sent
    gesendet.clear();
    setzeEingaenge("UUUU", "DDDX");
    cSetParamValue(1203, 1, nullptr, 1, 0.0);
    // Mode 1 returns 2 rather than 3 when it finds no replacement, so 3 means that a new value was
    // stored.
    EXPECT_EQ(cTestDigSigEingang(2, 0, 1), 2);
    EXPECT_EQ(iWert(1203, 1), 1);
    EXPECT_TRUE(gesendet.empty());

    // mode 2 replaces without testing
    const int kanal0 = iWert(503, 0);
    setzeEingaenge("UUUU", "XPXX");
    cSetParamValue(503, 1, nullptr, 0, 0.0);
    EXPECT_EQ(cTestDigSigEingang(0, 1, 2), 1);
    EXPECT_EQ(iWert(503, 1), 1);
    EXPECT_EQ(meldungen(), 1);
    EXPECT_EQ(iWert(503, 0), kanal0) << "channel 0 untouched";
}

TEST_F(HardwareChecks, AnalogInputsAgainstSignalTypes)
{
    setzeEingaenge("MBIU", "DDDD");
    vSetAnzFreiKanaele(1);
    cSetKanalNr(1);
    // The free-channel setting of 1 is the highest index, so channels 0 and 1 are both looked at.
    // Marking their inputs unused leaves only the values set below to be judged.
    for (int ch = 0; ch < 2; ++ch) {
        cSetParamValue(501, ch, nullptr, 0, 0.0);
        cSetParamValue(502, ch, nullptr, 255, 0.0);
    }
    // current signal on an input that carries only voltage
    cSetParamValue(501, 0, nullptr, 1, 0.0);
    cSetParamValue(502, 0, nullptr, 0, 0.0);
    // voltage on the combined input: fits
    cSetParamValue(501, 1, nullptr, 0, 0.0);
    cSetParamValue(502, 1, nullptr, 1, 0.0);

    const auto befunde = psPruefeAnaEinSigTyp();
    ASSERT_EQ(befunde.size(), 1u);
    // The text counts channels from 1, so index 0 appears as Kanal1.
    EXPECT_EQ(befunde[0].name, "Sollwert (Kanal1)");
    EXPECT_EQ(befunde[0].signalTyp, "Strom");
    EXPECT_EQ(befunde[0].neuWert, "nicht benutzt");
    EXPECT_FALSE(befunde[0].eingang.empty());
    EXPECT_EQ(iWert(502, 0), 255);
    EXPECT_EQ(iWert(502, 1), 1);
    EXPECT_EQ(iGetKanalNr(), 1) << "the current channel comes back";
    EXPECT_TRUE(gesendet.empty()) << "storage only";

    // signal types that are not analog, or an unused input, are not checked
    cSetParamValue(501, 0, nullptr, 3, 0.0);
    // The check before has set this input to 255, so it must be assigned again or the case would
    // pass merely as unused.
    cSetParamValue(502, 0, nullptr, 0, 0.0);
    EXPECT_TRUE(psPruefeAnaEinSigTyp().empty());
    cSetParamValue(501, 0, nullptr, 1, 0.0);
    cSetParamValue(502, 0, nullptr, 255, 0.0);
    EXPECT_TRUE(psPruefeAnaEinSigTyp().empty());
    // a voltage signal on a current-only input
    cSetParamValue(501, 0, nullptr, 0, 0.0);
    cSetParamValue(502, 0, nullptr, 2, 0.0);
    EXPECT_EQ(psPruefeAnaEinSigTyp().size(), 1u);
}

TEST_F(HardwareChecks, FeedbackChecksOnlyOnClosedLoopControllerChannels)
{
    setzeEingaenge("MMMM", "DDDD");
    geraettest::setzeKarte(2);
    vSetReglerfunktFlag(1);
    vSetAnzAktKanaele(4);
    vSetAnzFreiKanaele(3);
    // Two controllers for four channels is what the expected single finding rests on, so the test
    // stops here if the card setup gives another number.
    ASSERT_EQ(cGetAnzAktRegler(), 2);
    for (int ch = 0; ch < 4; ++ch) {
        cSetParamValue(501, ch, nullptr, 0, 0.0);
        cSetParamValue(502, ch, nullptr, 255, 0.0);
        cSetParamValue(1201, ch, nullptr, 1, 0.0); // current on voltage-only inputs
        cSetParamValue(1202, ch, nullptr, 0, 0.0);
        cSetParamValue(201, ch, nullptr, ch == 1 ? 0 : 4, 0.0); // 4 closed loop, 0 open
    }
    const auto befunde = psPruefeAnaEinSigTyp();
    ASSERT_EQ(befunde.size(), 1u) << "channel 0 only: 1 is open loop, 2 and 3 have no controller";
    EXPECT_EQ(befunde[0].name, "Istwert (Kanal1)");
    EXPECT_EQ(iWert(1202, 0), 255);
    // Channel 2 has the same mismatch as channel 0 but no controller, so its input must stay
    // assigned.
    EXPECT_EQ(iWert(1202, 2), 0);
}

} // namespace
