// The recording signal catalogue and its factors.
#include "value_fixture.h"
#include "catalogue/recording_signals.h"
#include "catalogue/state_params.h"

using namespace werttest;

namespace {

// A configuration string with digital inputs (positions 4-7, 30-33) and
// outputs (16, 17) present as named.
std::string withIO(const std::string& inputs, const std::string& outputs)
{
    // Starts from the configuration of device 0 and overwrites just the named positions; whatever
    // the arguments leave out keeps its character from there.
    std::string k = konfig(0);
    const int in[8] = {4, 5, 6, 7, 30, 31, 32, 33};
    // "DXD" writes D, X and D to positions 4, 5 and 6. Characters beyond the eighth are ignored,
    // as there are just eight input positions.
    for (std::size_t i = 0; i < inputs.size() && i < 8; ++i)
        k[static_cast<std::size_t>(in[i])] = inputs[i];
    if (!outputs.empty())
        k[16] = outputs[0];
    if (outputs.size() > 1)
        k[17] = outputs[1];
    return k;
}

// Covers the table of 243 recording signals, numbered 0 to 242. iGetAufzsignalEintrag returns
// whether a signal is available on a card type and writes its parameter number; iGetAufzPar
// returns single fields of an entry. Both depend on the device flags, so the tests change a flag
// and ask again.
class RecordingSignals : public CatalogueValues {};

TEST_F(RecordingSignals, RecordsAndBounds)
{
    // Starts at 0 so that the -1 for a signal out of range is seen to be written by the call. 243
    // is the first number behind the table.
    int p = 0;
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 243), 0);
    EXPECT_EQ(p, -1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, -1), 0);
    EXPECT_EQ(p, -1);
    iGetAufzsignalEintrag(&p, 0, 4);
    EXPECT_EQ(p, 10006);
    iGetAufzsignalEintrag(&p, 3, 155);
    // 0 is the entry of a signal without a parameter number, unlike the -1 for a signal that does
    // not exist.
    EXPECT_EQ(p, 0);
    iGetAufzsignalEintrag(&p, 3, 242);
    EXPECT_EQ(p, 10037);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 4, 4), 0);  // no such card type
}

struct AvailCase {
    int signal;
    int card;
    int expected;
};

class Availability : public RecordingSignals, public ::testing::WithParamInterface<AvailCase> {};

TEST_P(Availability, PerCardType)
{
    const AvailCase& c = GetParam();
    // Signal 0 is the temperature and is available only with the sensor present, which its row in
    // the table expects.
    vSetTempSensorFlag(1);
    int p = 0;
    EXPECT_EQ(iGetAufzsignalEintrag(&p, c.card, c.signal), c.expected) << c.signal << " card " << c.card;
}

// The same signal is asked on two card types where the card decides: 7 is missing on card 0 and
// present on card 1, and 101 and 202 need card 3 rather than 2.
INSTANTIATE_TEST_SUITE_P(
    Initial, Availability,
    ::testing::Values(AvailCase{0, 0, 1}, AvailCase{1, 2, 1}, AvailCase{2, 0, 0}, AvailCase{7, 0, 0},
                      AvailCase{7, 1, 1}, AvailCase{6, 0, 1}, AvailCase{99, 1, 0}, AvailCase{99, 2, 1},
                      AvailCase{101, 2, 0}, AvailCase{101, 3, 1}, AvailCase{111, 2, 1},
                      AvailCase{109, 2, 0}, AvailCase{155, 3, 0}, AvailCase{179, 3, 0},
                      AvailCase{196, 2, 1}, AvailCase{202, 2, 0}, AvailCase{202, 3, 1},
                      AvailCase{203, 3, 0}));

TEST_F(RecordingSignals, EnablingFollowsTheConnectedDevice)
{
    int p = 0;
    vSetDevice(2);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 2), 1);  // HX5: power-part supply
    vSetDevice(0);
    // Availability has to follow the present device; an entry once enabled for device 2 must not
    // stay enabled after the change.
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 2), 0);  // not kept for the next device
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 0), 0);  // no temperature sensor
    vSetTempSensorFlag(1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 0), 1);
    // From here on the flags are added and not taken back, so each check holds with all the flags
    // set before it.
    vSetLPHFlag(1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 2, 157), 1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 3, 157), 0);
    vSetLVDTFlag(1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 161), 1);
    vSetIstwertNeuFlag(1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 2, 174), 1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 2, 175), 0);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 1, 171), 0);
    vSetAlleReglerFreiFlag(1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 3, 178), 1);
    vSetStellgroesse2Flag(1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 235), 1);
    vSetIntSigFlag(1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 1, 206), 1);
    // Control and status words need a fieldbus as well as the flag.
    vSetBusSigAufzFlag(1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 211), 0);
    // The flag alone gave 0 above; with the bus set as well, the same query gives 1.
    setBus('C');
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 211), 1);
    // The analog output's command value never becomes available.
    for (int card = 0; card < 4; ++card)
        EXPECT_EQ(iGetAufzsignalEintrag(&p, card, 180), 0);
}

TEST_F(RecordingSignals, DigitalInputsAndOutputs)
{
    // Inputs 1 and 3 and output 1 are present, input 2 is not. Input signals start at 83 and
    // output signals at 91, so 84 is the missing input.
    const std::string k = withIO("DXD", "D");
    vSetDigEinAktiv(k.c_str());
    vSetDigAusAktiv(k.c_str());
    int p = 0;
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 83), 1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 84), 0);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 85), 1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 91), 1);
    EXPECT_EQ(iGetAufzsignalEintrag(&p, 0, 92), 0);
    // Field 0 is the type: 21 for an input, 22 for an output and 0 while the signal is not
    // available. Field 2 is the input's number counted from 1, so signal 85 gives 3.
    EXPECT_EQ(iGetAufzPar(85, 0), 21);
    EXPECT_EQ(iGetAufzPar(84, 0), 0);
    EXPECT_EQ(iGetAufzPar(91, 0), 22);
    EXPECT_EQ(iGetAufzPar(85, 1), 1002);
    EXPECT_EQ(iGetAufzPar(85, 2), 3);
}

// The inputs, outputs and internal signals have no catalogue name: the
// signals' own names stand in, in each language.
TEST_F(RecordingSignals, SelectionTexts)
{
    const std::string k = withIO("DD", "DD");
    vSetDigEinAktiv(k.c_str());
    vSetDigAusAktiv(k.c_str());
    struct Fall {
        int sprache;
        const char* eingang2;
        const char* ausgang2;
        const char* intern;
    };
    const Fall faelle[] = {
        {0, "Digitaleingang Nr.2", "Digitalausgang", "Internes Signal"},
        {1, "Digital input Nr.2", "Digital output", "Internal signal"},
        {2, "Entrée digitale No.2", "Sortie digitale", "Signal interne"},
    };
    // The calls below are given no length, so the buffer must have room for the longest text.
    char text[100];
    // The language is global and is put back after the loop. EXPECT does not leave the function on
    // a failure, so the restoring line is reached even then.
    const int vorher = iGetSprache();
    for (const Fall& f : faelle) {
        iSetSprache(f.sprache);
        vGetAufzAuswahlText(text, 84);
        EXPECT_STREQ(text, f.eingang2);
        vGetAufzAuswahlText(text, 92);
        EXPECT_STREQ(text, f.ausgang2);
        EXPECT_EQ(sGetAufzSignalName(10107), f.intern);
    }
    iSetSprache(vorher);
    std::string name;
    // Takes the expected text from the catalogue in the restored language, so the check does not
    // depend on the wording.
    cGetParamName(name, 10006, 0, 0);
    EXPECT_EQ(sGetAufzSignalName(10006), name) << "a named value keeps its catalogue name";
    // A signal that is not available and a number outside the table both give a single blank, not
    // an empty string.
    vGetAufzAuswahlText(text, 0);  // no temperature sensor
    EXPECT_STREQ(text, " ");
    vGetAufzAuswahlText(text, 300);
    EXPECT_STREQ(text, " ");
}

TEST_F(RecordingSignals, Fields)
{
    EXPECT_EQ(iGetAufzPar(5, 5), 2);
    EXPECT_EQ(iGetAufzPar(14, 5), 0);
    // -1 means that there is no value for this signal or field, while 0, as for signal 14, is a
    // value of its own.
    EXPECT_EQ(iGetAufzPar(40, 5), -1);
    EXPECT_EQ(iGetAufzPar(0, 3), -1);
    EXPECT_EQ(iGetAufzPar(0, 6), -1);
    EXPECT_EQ(iGetAufzPar(243, 1), -1);
    EXPECT_EQ(iGetAufzPar(0, 1), -1);
    EXPECT_EQ(iGetAufzPar(160, 1), 0);
    EXPECT_EQ(iGetAufzPar(210, 1), 3007);
    EXPECT_EQ(iGetAufzPar(98, 1), 2007);
    EXPECT_EQ(iGetAufzPar(12, 4), 1);
    EXPECT_EQ(iGetAufzPar(159, 4), 4);
    EXPECT_EQ(iGetAufzPar(109, 4), 2);
    // The flag moves signal 109 from 2 to 1 in field 4, while 111 keeps its 2.
    vSetLPHFlag(1);
    EXPECT_EQ(iGetAufzPar(109, 4), 1);
    EXPECT_EQ(iGetAufzPar(116, 4), 1);
    EXPECT_EQ(iGetAufzPar(111, 4), 2);
}

TEST_F(RecordingSignals, TypesFilledForChannelsAndControllers)
{
    EXPECT_EQ(iGetAufzPar(4, 0), 0);
    // One free channel gives signal 4 its type 3; signal 5 still has type 0.
    vSetAnzFreiKanaele(1);
    EXPECT_EQ(iGetAufzPar(4, 0), 3);
    EXPECT_EQ(iGetAufzPar(5, 0), 0);
    // Without the controller flag the ramp output shows the control value.
    noController();
    EXPECT_EQ(iGetAufzPar(27, 0), 14);
    EXPECT_EQ(iGetAufzPar(28, 0), 14);
    // Set after noController, this flag alone takes signal 28 from type 14 to 10.
    vSetReglerfunktFlag(1);
    EXPECT_EQ(iGetAufzPar(28, 0), 10);
}

TEST_F(RecordingSignals, TypeTexts)
{
    EXPECT_STREQ(pcGetSigAuswahlText(14), "Ausg Regler");
    vSetStellgroesse2Flag(1);
    EXPECT_STREQ(pcGetSigAuswahlText(14), "Ausg Stell ");
    // Cleared again before the controller is taken away, so the next text shows the effect of the
    // missing controller alone.
    vSetStellgroesse2Flag(0);
    noController();
    EXPECT_STREQ(pcGetSigAuswahlText(14), "Ausg RempGen");
    EXPECT_STREQ(pcGetSigAuswahlText(12), "Ausg RempGen");
    // The texts follow the language parameter 100003: French here, English from the next change
    // on.
    setInt(100003, 2);
    EXPECT_STREQ(pcGetSigAuswahlText(12), "Sort GénRmp");
    vSetLPHFlag(1);
    setInt(100003, 1);
    EXPECT_STREQ(pcGetSigAuswahlText(7), "Inp Entocder");
    EXPECT_STREQ(pcGetSigAuswahlText(6), "Inp LVDT 1");
    EXPECT_STREQ(pcGetSigAuswahlText(39), "Statusword");
    // 39 is the last type with a text. Numbers beyond it and negative ones give an empty string
    // and not null, so the result can be compared directly.
    EXPECT_STREQ(pcGetSigAuswahlText(40), "");
    EXPECT_STREQ(pcGetSigAuswahlText(-1), "");
}

TEST_F(RecordingSignals, SignalCodes)
{
    // With 1 as second argument a signal number becomes a code, with 0 the code becomes a signal
    // again. A number outside the table gives -2.
    EXPECT_EQ(iTransformAufzTyp(243, 1), -2);
    EXPECT_EQ(iTransformAufzTyp(11, 1), 4);
    // The code is the type plus 256 times the channel: signal 12 is type 4 on channel 1, so 260,
    // and signal 242 is type 39 on channel 7, so 1831.
    EXPECT_EQ(iTransformAufzTyp(12, 1), 4 + 256);
    EXPECT_EQ(iTransformAufzTyp(242, 1), 39 + 256 * 7);
    EXPECT_EQ(iTransformAufzTyp(161, 1), 28);
    EXPECT_EQ(iTransformAufzTyp(4 + 256, 0), 12);
    EXPECT_EQ(iTransformAufzTyp(99999, 0), 0);
    // Going there and back must return every signal, which also shows that no two signals share a
    // code in this state.
    for (int s = 0; s < 243; ++s)
        EXPECT_EQ(iTransformAufzTyp(iTransformAufzTyp(s, 1), 0), s);
    vSetStellgroesse2Flag(1);
    noController();
    // The flags change the type inside the code: signal 29 is now type 18 on channel 2, so 530.
    EXPECT_EQ(iTransformAufzTyp(29, 1), 18 + 256 * 2);
}

TEST_F(RecordingSignals, ResolutionAndOffsetOfTheLvdtSignals)
{
    // 200103 holds the signal chosen for a recording channel, with the channel as index. Signal
    // 161 has the factors 1.0, the ordinary signal 3 has 0.01 and 0.1.
    setInt(200103, 161, 0);
    EXPECT_EQ(dGetFaktTransAufl(0), 1.0);
    EXPECT_EQ(dGetFaktTransOffset(0), 1.0);
    setInt(200103, 3, 0);
    EXPECT_EQ(dGetFaktTransAufl(0), 0.01);
    EXPECT_EQ(dGetFaktTransOffset(0), 0.1);
    EXPECT_EQ(dGetFaktTransAufl(6), 0.01);
    setInt(200103, 162, 4);
    // 0 as first argument sets the active channel, 1 reads it. Asked for channel -1, the factor is
    // that of the active channel: signal 162 on channel 4 gives 1.0, where channel 0 with signal 3
    // would give 0.01.
    iActiveSigAufzKanalNr(0, 4);
    EXPECT_EQ(iActiveSigAufzKanalNr(1, 0), 4);
    EXPECT_EQ(dGetFaktTransAufl(-1), 1.0);
    // The active channel outlives the test, so it goes back to 0.
    iActiveSigAufzKanalNr(0, 0);
}

TEST_F(RecordingSignals, ScaleFactorsOfTheRecordingChannels)
{
    // Without the sensor, signal 0 would not be available, and the factor 0.25 expected for it
    // below belongs to an available signal.
    vSetTempSensorFlag(1);
    setDbl(11532, 0.25);
    setDbl(11531, 0.5, 0);
    // Neither 0.02 nor 0.03 turns up in a result below: recording channel 1 must answer with its
    // variable factor 0.125 instead.
    setDbl(11528, 0.02, 0);
    setDbl(11528, 0.03, 1);
    const int channels[6] = {0, 1, 0, 0, 0, 0};
    setInt(200103, 0, 0);    // temperature: own factor
    setInt(200103, 12, 1);   // scaled command value of channel 1: variable factor
    setInt(200103, 7, 2);    // command input of channel 4: not on card 0
    setInt(200103, 35, 3);   // solenoid driver input of channel 0: own factor
    vSetSigAufzVariableFakt(1, 0, 0.125);
    EXPECT_EQ(dGetAufzSkalFaktor(0, 1, channels), 1.0);
    EXPECT_EQ(dGetAufzSkalFaktor(0, 0, channels), 0.25);
    EXPECT_EQ(dGetAufzSkalFaktor(1, 0, channels), 0.125);
    // A signal that card 0 does not have falls back to the neutral factor 1.0.
    EXPECT_EQ(dGetAufzSkalFaktor(2, 0, channels), 1.0);
    EXPECT_EQ(dGetAufzSkalFaktor(3, 0, channels), 0.5);
    // There is no recording channel 7, and the result is 0.0. The variable factor of an unknown
    // channel is 1.0 instead.
    EXPECT_EQ(dGetAufzSkalFaktor(7, 0, channels), 0.0);
    EXPECT_EQ(dGetSigAufzVariableFakt(9, 0), 1.0);
    // The variable factors are kept outside the catalogue parameters, so this one is set back to
    // neutral by hand.
    vSetSigAufzVariableFakt(1, 0, 1.0);
}

}  // namespace
