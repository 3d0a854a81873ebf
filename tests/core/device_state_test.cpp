// The global device and program state: acceptance rules of the setters, the
// fixed getters, per-channel guards, texts and the device tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/device_state.h"
#include "ui/help.h"

namespace {

class DeviceState : public ::testing::Test {
protected:
    void SetUp() override { vResetOrvadefState(); }
    void TearDown() override {
        // A test may have installed a handler that refers to its own local variables. Those are
        // gone by now, so the handler is removed before the state is touched again.
        vSetMainPanelRebuildHandler(nullptr);
        vResetOrvadefState();
    }
};

// A setter and getter with the simplest contract: 0 and 1 are stored, anything else is ignored.
// Flags that depend on others or take more values have tests of their own.
struct PlainFlag {
    const char* name;
    void (*set)(int);
    int (*get)();
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A further flag with the plain contract needs just one more row.
const std::vector<PlainFlag>& plainFlags() {
    static const std::vector<PlainFlag> flags = {
        {"Interface", vSetInterface, cGetInterface},
        {"QVLV2", vSetQVLV2Flag, cGetQVLV2Flag},
        {"DefinedQVL", vSetDefinedQVLFlag, cGetDefinedQVLFlag},
        {"ZT4AC", vSetZT4ACTyp, cGetZT4ACTyp},
        {"LPH", vSetLPHFlag, cGetLPHFlag},
        {"ActiveMagnettreiber", vSetActiveMagnettreiber, cGetActiveMagnettreiber},
        {"NotGeso", vSetNotGesoFlag, cGetNotGesoFlag},
        {"LVDT", vSetLVDTFlag, cGetLVDTFlag},
        {"TempSensor", vSetTempSensorFlag, cGetTempSensorFlag},
        {"BetriebsStunden", vSetBetriebsStundenFlag, cGetBetriebsStundenFlag},
        {"KlinieKorr", vSetKlinieKorr, cGetKlinieKorr},
        {"ProfGen", vSetProfGenFlag, cGetProfGenFlag},
        {"ProfSeqAktiv", vSetProfSeqAktivFlag, cGetProfSeqAktivFlag},
        {"ProfPosMode", vSetProfPosModeFlag, cGetProfPosModeFlag},
        {"EndReference", vSetEndReferenceFlag, cGetEndReferenceFlag},
        {"SollwertNeu", vSetSollwertNeuFlag, cGetSollwertNeuFlag},
        {"IstwertNeu", vSetIstwertNeuFlag, cGetIstwertNeuFlag},
        {"Handbetrieb", vSetHandbetriebFlag, cGetHandbetriebFlag},
        {"43Wege1Mag", vSet43Wege1MagFlag, cGet43Wege1MagFlag},
        {"InvDigEin", vSetInvDigEinFlag, cGetInvDigEinFlag},
        {"IntSig", vSetIntSigFlag, cGetIntSigFlag},
        {"ExtGeschw", vSetExtGeschwFlag, cGetExtGeschwFlag},
        {"Beschl", vSetBeschlFlag, cGetBeschlFlag},
        {"OpenClose", vSetOpenCloseFlag, cGetOpenCloseFlag},
        {"AnaEinFilter", vSetAnaEinFilterFlag, cGetAnaEinFilterFlag},
        {"SpgKabelbruch", vSetSpgKabelbruchFlag, cGetSpgKabelbruchFlag},
        {"HandBed", vSetHandBedFlag, cGetHandBedFlag},
        {"ADCSkal", vSetADCSkalFlag, cGetADCSkalFlag},
        {"EnhMagStromReg", vSetEnhMagStromRegFlag, cGetEnhMagStromRegFlag},
        {"AnaAusBet", vSetAnaAusBetFlag, cGetAnaAusBetFlag},
        {"SignalLimit", vSetSignalLimitFlag, cGetSignalLimitFlag},
        {"Standalone", vSetStandalone, cGetStandalone},
        {"Q620", vSetQ620Flag, cGetQ620Flag},
        {"HochStrom", vSetHochStromFlag, cGetHochStromFlag},
        {"BipolarStromEing", vSetBipolarStromEingFlag, cGetBipolarStromEingFlag},
        {"Stellgroesse2", vSetStellgroesse2Flag, cGetStellgroesse2Flag},
        {"AlleKanaeleFrei", vSetAlleKanaeleFreiFlag, cGetAlleKanaeleFreiFlag},
        {"AlleReglerFrei", vSetAlleReglerFreiFlag, cGetAlleReglerFreiFlag},
        {"TeachIn", vSetTeachInFlag, cGetTeachInFlag},
        {"BinOperationen", vSetBinOperationenFlag, cGetBinOperationenFlag},
        {"ExtStell", vSetExtStellFlag, cGetExtStellFlag},
        {"QVLv2GrpLesen", vSetQVLv2GrpLesenFlag, cGetQVLv2GrpLesenFlag},
        {"HART7", vSetHART7Flag, cGetHART7Flag},
        {"BusStatusError", vSetBusStatusErrorFlag, cGetBusStatusErrorFlag},
        {"LVDTTotband", vSetLVDTTotbandFlag, cGetLVDTTotbandFlag},
        {"MCInfoNeu", vSetMCInfoNeuFlag, cGetMCInfoNeuFlag},
        {"BusSigAufz", vSetBusSigAufzFlag, cGetBusSigAufzFlag},
        {"IstGeschwAnz", vSetIstGeschwAnzFlag, cGetIstGeschwAnzFlag},
        {"DataRegNeu", vSetDataRegNeuFlag, cGetDataRegNeuFlag},
        {"DeviceError", vSetDeviceErrorFlag, cGetDeviceErrorFlag},
        {"GN6HighAufl", vSetGN6HighAuflFlag, cGetGN6HighAuflFlag},
        {"CAN_NMTStartUp", vSetCAN_NMTStartUpFlag, cGetCAN_NMTStartUpFlag},
        {"OrvaSollwert", vSetOrvaSollwertFlag, cGetOrvaSollwertFlag},
        {"MagnetStromRampeZT4AC", vSetMagnetStromRampeZT4ACFlag, cGetMagnetStromRampeZT4ACFlag},
        {"SigAufz", vSetSigAufzFlag, cGetSigAufzFlag},
        {"SigAufzEnh", vSetSigAufzEnhFlag, cGetSigAufzEnhFlag},
        {"EnableKLinieTransmit", vSetEnableKLinieTransmit, cGetEnableKLinieTransmit},
        {"EnableParamInkon", vSetEnableParamInkon, cGetEnableParamInkon},
        {"Demo", vSetDemoFlag, cGetDemoFlag},
        {"Kom", vSetKomFlag, cGetKomFlag},
        {"Speichern", vSetSpeichernFlag, cGetSpeichernFlag},
        {"Datei", vSetDateiFlag, cGetDateiFlag},
        {"SWAktuell", vSetSWAktuellFlag, cGetSWAktuellFlag},
        {"ParamInkon", vSetParamInkonFlag, cGetParamInkonFlag},
        {"Timer", vSetTimerFlag, cGetTimerFlag},
        {"ParamFenster", vSetParamFensterFlag, cGetParamFensterFlag},
        {"GeneralClose", vSetGeneralCloseFlag, cGetGeneralCloseFlag},
        {"IndividuelleDaten", vSetIndividuelleDatenFlag, cGetIndividuelleDatenFlag},
        {"TempMessStatMenu", vSetTempMessStatMenuFlag, cGetTempMessStatMenuFlag},
        {"LVDTFreigabe", vSetLVDTFreigabe, cGetLVDTFreigabe},
        {"EnableTempStatKom", vSetEnableTempStatKom, cGetEnableTempStatKom},
        {"EnableMotorReglerKom", vSetEnableMotorReglerKom, cGetEnableMotorReglerKom},
        {"EnableLVDTKom", vSetEnableLVDTKom, cGetEnableLVDTKom},
        {"EnableSigAufzKom", vSetEnableSigAufzKom, cGetEnableSigAufzKom},
        {"EnableProfilKom", vSetEnableProfilKom, cGetEnableProfilKom},
        {"EnableBusParamKom", vSetEnableBusParamKom, cGetEnableBusParamKom},
        {"EnableHARTSendKom", vSetEnableHARTSendKom, cGetEnableHARTSendKom},
        {"EnableJ1939SendKom", vSetEnableJ1939SendKom, cGetEnableJ1939SendKom},
    };
    return flags;
}

TEST_F(DeviceState, PlainFlagsStoreOnlyZeroAndOne) {
    for (const auto& f : plainFlags()) {
        SCOPED_TRACE(f.name);
        f.set(1);
        EXPECT_EQ(f.get(), 1);
        // 256 and 0x101 have the low bytes 0 and 1. A setter that cut its argument to a byte
        // before the check would take 256 for 0 and clear the flag.
        for (int bad : {2, -1, 255, 256, 0x101}) {
            f.set(bad);
            EXPECT_EQ(f.get(), 1) << "value " << bad;
        }
        f.set(0);
        EXPECT_EQ(f.get(), 0);
        // The same refusal from the other side: a bad value must not set a flag that is clear, as
        // a test for "not zero" would do.
        f.set(2);
        EXPECT_EQ(f.get(), 0);
    }
}

// Reads the state just as SetUp left it, so nothing may be set before these checks. Two flags
// start at 1, and the wanted connections start with placeholder texts that count as no wish.
TEST_F(DeviceState, StartValues) {
    EXPECT_EQ(cGetDefinedQVLFlag(), 1);
    EXPECT_EQ(cGetTimerFlag(), 1);
    EXPECT_EQ(cGetDemoFlag(), 0);
    EXPECT_EQ(iGetDevice(), 0);
    EXPECT_EQ(cGetFeldbus(), 0);
    EXPECT_EQ(iGetOrvaError(), 0);
    EXPECT_STREQ(pcGetDesiredUSBDevice(), "no desired usb device");
    EXPECT_STREQ(pcGetDesiredRS232Port(), "no desired RS232 port");
    EXPECT_EQ(cGetDesiredUSBDeviceFlag(), 0);
    EXPECT_EQ(cGetDesiredRS232PortFlag(), 0);
}

TEST_F(DeviceState, FlagsWithTheirOwnRules) {
    // Controller-function flag takes 0 to 2; 1 and 2 store 1.
    vSetReglerfunktFlag(2);
    EXPECT_EQ(cGetReglerfunktFlag(), 1);
    vSetReglerfunktFlag(0);
    // The flag is 0 at this point, so a 3 that was taken for "set" would show up as 1.
    vSetReglerfunktFlag(3);
    EXPECT_EQ(cGetReglerfunktFlag(), 0);
    // A second setter under a similar name. It has to map 2 to 1 just like the first.
    SetReglerfunktFlag(2);
    EXPECT_EQ(cGetReglerfunktFlag(), 1);

    // Update check: -1, 0, 1.
    vSetUpdateCheckFlag(-1);
    // -1 is a state of its own that is stored and read back with its sign; it is not a refused
    // value here.
    EXPECT_EQ(cGetUpdateCheckFlag(), -1);
    vSetUpdateCheckFlag(2);
    EXPECT_EQ(cGetUpdateCheckFlag(), -1);
    vSetUpdateCheckFlag(1);
    EXPECT_EQ(cGetUpdateCheckFlag(), 1);

    // Update available: 0 to 2.
    vSetUpdateAvailableFlag(2);
    EXPECT_EQ(cGetUpdateAvailableFlag(), 2);
    // Both neighbours of the allowed range are tried, and the 2 from before must survive them.
    vSetUpdateAvailableFlag(3);
    vSetUpdateAvailableFlag(-1);
    EXPECT_EQ(cGetUpdateAvailableFlag(), 2);
}

TEST_F(DeviceState, DependentFlags) {
    // Derating only with a temperature sensor; out-of-rule values keep the old one.
    vSetTempDeratingFlag(1);
    // Without the sensor flag the request is dropped and not remembered. It has to be made again
    // once the sensor is known, so the sensor flag comes first.
    EXPECT_EQ(cGetTempDeratingFlag(), 0);
    vSetTempSensorFlag(1);
    vSetTempDeratingFlag(1);
    EXPECT_EQ(cGetTempDeratingFlag(), 1);
    // Here a bad value leaves the 1 in place, in contrast to the two flags below, which fall back
    // to 0.
    vSetTempDeratingFlag(5);
    EXPECT_EQ(cGetTempDeratingFlag(), 1);

    // Enhanced actual-value selection always stores, 0 for a bad value.
    vSetIstwertNeuFlag(1);
    vSetIstwertEnhAuswahlFlag(1);
    EXPECT_EQ(cGetIstwertEnhAuswahlFlag(), 1);
    // This setter writes every time. A 3 therefore clears the 1 stored before it, where a plain
    // flag would have kept it.
    vSetIstwertEnhAuswahlFlag(3);
    EXPECT_EQ(cGetIstwertEnhAuswahlFlag(), 0);
    vSetIstwertNeuFlag(0);
    vSetIstwertEnhAuswahlFlag(1);
    EXPECT_EQ(cGetIstwertEnhAuswahlFlag(), 0);

    // The same pattern with another condition: the signal-limit flag must be set first, and a bad
    // value clears what was stored.
    vSetSignalLimitEnhSigTypFlag(1);
    EXPECT_EQ(cGetSignalLimitEnhSigTypFlag(), 0);
    vSetSignalLimitFlag(1);
    vSetSignalLimitEnhSigTypFlag(1);
    EXPECT_EQ(cGetSignalLimitEnhSigTypFlag(), 1);
    vSetSignalLimitEnhSigTypFlag(7);
    EXPECT_EQ(cGetSignalLimitEnhSigTypFlag(), 0);
}

TEST_F(DeviceState, IndividualSolenoidEnable) {
    vSetMagEinzelFreigabeFlag(1);
    EXPECT_EQ(cGetMagEinzelFreigabeFlag(), 1);
    vSetMagEinzelFreigabeFlag(0);
    EXPECT_EQ(cGetMagEinzelFreigabeFlag(), 0);
    vSetDevice(DEVICE_GN6);
    // For GN6 the request to clear ends in 1: this family does not give up the individual enable.
    // After the change to RLQ the same call gives 0 again.
    vSetMagEinzelFreigabeFlag(0);
    EXPECT_EQ(cGetMagEinzelFreigabeFlag(), 1);
    vSetDevice(DEVICE_RLQ);
    vSetMagEinzelFreigabeFlag(0);
    EXPECT_EQ(cGetMagEinzelFreigabeFlag(), 0);
    // Controller plus stand-alone reads 1 whatever is stored.
    vSetReglerfunktFlag(1);
    vSetStandalone(1);
    // The stored value is still 0 from the call above. The getter puts the combination of both
    // flags over it, so the value read need not be the value set.
    EXPECT_EQ(cGetMagEinzelFreigabeFlag(), 1);
}

// The setters are called with 1 first, so the zeros cannot be mere start values. Code that reads
// these getters gets 0 whatever was requested before.
TEST_F(DeviceState, GettersFixedAtZero) {
    vSetExzentritaetFlag(1);
    vSetDruckGeschwFlag(1);
    vSetPresMonitoringFlag(1);
    vSetQRNFlag();
    EXPECT_EQ(cGetExzentritaetFlag(), 0);
    EXPECT_EQ(cGetDruckGeschwFlag(), 0);
    EXPECT_EQ(cGetPresMonitoringFlag(), 0);
    EXPECT_EQ(cGetDruckGeschwControl(), 0);
    EXPECT_EQ(cGetQRNFlag(), 0);
    EXPECT_EQ(cGetExzentritaetControl(), 0);
    vSetSonderTyp(1);
    EXPECT_EQ(cGetSonderTyp(), 0);
}

TEST_F(DeviceState, AnalyseDatenFollowsOnLine) {
    // The setter takes no argument; the value comes from the on-line flag, which is still 0.
    vSetAnalyseDatenFlag();
    EXPECT_EQ(cGetAnalyseDatenFlag(), 0);
    vSetKomFlag(1);
    // No call to the setter lies between this and the change to on-line, so setting the
    // communication flag is enough to raise the value.
    EXPECT_EQ(cGetAnalyseDatenFlag(), 1);
    vSetKomFlag(0);
    vSetAnalyseDatenFlag();
    EXPECT_EQ(cGetAnalyseDatenFlag(), 0);
}

// Setting a family also selects its help files, in the language that is current at that moment.
// The test uses this to see whether a refused call did any work.
TEST_F(DeviceState, DeviceFamilyGuardAndHelpFileReload) {
    iSetSprache(0);
    vSetDevice(DEVICE_HX5);
    EXPECT_EQ(iGetDevice(), DEVICE_HX5);
    // Kept as a copy to compare with after the refused calls.
    const std::string hx5 = sGetHelpFile(0);
    EXPECT_NE(hx5.find("HX5"), std::string::npos) << hx5;
    // A refused family neither changes the state nor reselects the help files,
    // which would now follow the new language.
    iSetSprache(1);
    // The families run from 0 to 5, so 6 is the first number behind them.
    for (int bad : {6, -1, 100}) {
        vSetDevice(bad);
        EXPECT_EQ(iGetDevice(), DEVICE_HX5);
        EXPECT_EQ(sGetHelpFile(0), hx5);
    }
    vSetDevice(DEVICE_ZT4);
    EXPECT_NE(sGetHelpFile(0).find("ZT4"), std::string::npos);
    // Puts back the language the test began with, so that later tests do not inherit the other
    // one.
    iSetSprache(0);
}

TEST_F(DeviceState, IntSigRebuildsMainPanelOnlyOnChange) {
    int rebuilds = 0;
    // The handler counts through a reference to a local variable, so it must not be called after
    // the test body ends; TearDown takes it out.
    vSetMainPanelRebuildHandler([&] { ++rebuilds; });
    // The flag is 0 already, so storing 0 again is no change and must not rebuild anything.
    vSetIntSigFlag(0);
    EXPECT_EQ(rebuilds, 0);
    vSetIntSigFlag(1);
    vSetIntSigFlag(1);
    // Three calls and one rebuild: the first 1 is a change, the second 1 is not, and 4 is refused.
    vSetIntSigFlag(4);
    EXPECT_EQ(rebuilds, 1);
    vSetIntSigFlag(0);
    EXPECT_EQ(rebuilds, 2);
}

// The arguments are selector, channel and value. Selectors 1 and 2 are separate tables, as the two
// values on channel 1 show, and a channel is accepted only below the number of active ones.
TEST_F(DeviceState, PerChannelBytesGuardChannelAndSelector) {
    vSetAnzAktKanaele(2);
    vSetStatusByte(1, 1, 39);
    vSetStatusByte(2, 1, 0x80);
    EXPECT_EQ(cGetStatusByte(1, 1), 39);
    // 0x80 must come back as 128. A signed byte would make it -128.
    EXPECT_EQ(cGetStatusByte(2, 1), 0x80);
    vSetStatusByte(1, 2, 5);  // not below the active channels
    EXPECT_EQ(cGetStatusByte(1, 2), 0);
    EXPECT_EQ(cGetStatusByte(3, 0), 0);
    // Selector 3 does not exist. The reads below make sure that the 7 did not land in one of the
    // two real tables instead.
    vSetStatusByte(3, 0, 7);
    EXPECT_EQ(cGetStatusByte(1, 0), 0);
    EXPECT_EQ(cGetStatusByte(2, 0), 0);
    vSetStatusByte(1, -1, 7);
    EXPECT_EQ(cGetStatusByte(1, -1), 0);

    // An active-channel count beyond the table never opens it past eight.
    vSetAnzAktKanaele(200);
    // There are eight places, channels 0 to 7. The count of 200 alone would let channel 8 through,
    // so the size of the table has to be checked as well.
    vSetControlByte(1, 8, 3);
    EXPECT_EQ(cGetControlByte(1, 8), 0);
    vSetControlByte(1, 7, 3);
    EXPECT_EQ(cGetControlByte(1, 7), 3);
    // Both flags are cut out of the control byte 3: bit 0 gives 1, and bit 1 is left in its place
    // and gives 2. Compare the second with zero, not with 1.
    EXPECT_EQ(cGetRemoteFlag(7), 1);
    EXPECT_EQ(cGetFreigabeFlag(7), 2);
    EXPECT_EQ(cGetRemoteFlag(8), 0);
    EXPECT_EQ(cGetFreigabeFlag(-3), 0);
}

// The setters take the number as it is, even -1. Whoever uses a count as a loop bound or an index
// has to check the range there. The number of parameter channels follows the active ones.
TEST_F(DeviceState, CountsStoredWithoutCheck) {
    vSetAnzAktKanaele(4);
    EXPECT_EQ(cGetAnzAktKanaele(), 4);
    EXPECT_EQ(cGetAnzParamKanaele(), 4);
    vSetAnzFreiKanaele(7);
    EXPECT_EQ(cGetAnzFreiKanaele(), 7);
    vSetAnzFreiKanaele(-1);
    EXPECT_EQ(cGetAnzFreiKanaele(), -1);
}

// The wheels are 8 less the value, and an odd value counts like the even one below it: 6 and 7
// both give 2, 0 and 1 both give 8. The number of solenoids stays at 2 throughout.
TEST_F(DeviceState, QRNWheelCount) {
    struct Case { int v; int raeder; };
    for (Case c : {Case{6, 2}, Case{4, 4}, Case{2, 6}, Case{0, 8}, Case{7, 2}, Case{1, 8}}) {
        vSetQRNAnzRaeder(c.v);
        EXPECT_EQ(ucGetQRNAnzRaeder(), c.raeder) << c.v;
        EXPECT_EQ(cGetAnzahlMagnete(), 2);
    }
}

TEST_F(DeviceState, TextsAndWantedConnection) {
    // The placeholder is recognised in any mix of upper and lower case, so this text means that no
    // device is wanted. Any other name sets the flag, as the next call shows.
    vSetDesiredUSBDevice("NO DESIRED USB DEVICE");
    EXPECT_EQ(cGetDesiredUSBDeviceFlag(), 0);
    vSetDesiredUSBDevice("KVR123");
    EXPECT_EQ(cGetDesiredUSBDeviceFlag(), 1);
    EXPECT_STREQ(pcGetDesiredUSBDevice(), "KVR123");
    vSetDesiredRS232Port("/dev/ttyUSB0");
    EXPECT_EQ(cGetDesiredRS232PortFlag(), 1);
    vSetDesiredRS232Port("No Desired Rs232 Port");
    EXPECT_EQ(cGetDesiredRS232PortFlag(), 0);

    vSetProgrammPfad("/opt/orva");
    // A null pointer leaves the path as it was and does not empty it.
    vSetProgrammPfad(nullptr);
    EXPECT_STREQ(pcGetProgrammPfad(), "/opt/orva");

    // A text longer than its field is cut, never split inside a character.
    std::string lang(300, 'a');
    // The two bytes form one UTF-8 character at 259 and 260. The stored text ends at 259 bytes,
    // just before it, so neither half is kept.
    lang[259] = '\xC3';
    lang[260] = '\xA4';
    vSetRS232Port(lang.c_str());
    EXPECT_EQ(std::strlen(pcGetRS232Port()), 259u);
    std::string pfad(5000, 'p');
    vSetParaPfad(pfad.c_str());
    // The exact size of the path field is left open here. The text must have been cut, yet at
    // least 260 bytes have to fit.
    EXPECT_LT(std::strlen(pcGetParaPfad()), pfad.size());
    EXPECT_GE(std::strlen(pcGetParaPfad()), 260u);
}

TEST_F(DeviceState, ErrorCodeTexts) {
    // Stored without a check against the table: 42 has no text of its own and still reads back.
    vSetOrvaError(42);
    EXPECT_EQ(iGetOrvaError(), 42);
    EXPECT_STREQ(pucGetOrvaErrorString(0), " 0:  Kein Fehler vorhanden");
    EXPECT_STREQ(pucGetOrvaErrorString(2), " 2:  Fehler beim Lesen voGerät");
    EXPECT_STREQ(pucGetOrvaErrorString(6), " 6:  Fehler bei der CANopen Konfiguration");
    // The table ends at 6. Numbers on either side of it give the general text and never a null
    // pointer.
    EXPECT_STREQ(pucGetOrvaErrorString(7), "Unbekannter Fehler");
    EXPECT_STREQ(pucGetOrvaErrorString(-1), "Unbekannter Fehler");
}

TEST_F(DeviceState, TransformHelpers) {
    // Each number holds two fields of 16 bits, the high one first. 65539 is 1 * 65536 + 3 and
    // gives "1.3"; 2 has an empty high half and gives "0.2".
    EXPECT_EQ(vTransformVersionToString(65539, 2), "1.3.0.2");
    EXPECT_EQ(vTransformVersionToString((2 << 16) | 9, (1 << 16) | 7), "2.9.1.7");
    EXPECT_EQ(vTransformIntToString(255), "ff");
    EXPECT_EQ(vTransformIntToString(0), "0");
    // The number is shown as unsigned 32-bit hexadecimal in small letters, without prefix or
    // leading zeros, so -1 fills all eight digits.
    EXPECT_EQ(vTransformIntToString(-1), "ffffffff");
    EXPECT_EQ(vTransformStringToString("abc"), "abc");
    vSetKartentyp("MIXXDDXXUUXXXXXXDDXX3A");
    // The digit comes from the card type decoded in the line before, position 20 of the string.
    EXPECT_EQ(vGetOKByte(), "3");
}

// ------------------------------------------------------------ device tables

TEST_F(DeviceState, FamilyTable) {
    // One row for each family, read with all variant flags clear, since the EDS names change with
    // those flags. The last member lists the type names by card number.
    struct Row {
        int family;
        const char* name;
        std::uint16_t pid;
        const char* konfig;
        const char* eds;
        const char* path;
        int pdo;
        std::array<const char*, 4> typen;
    };
    // Blanks count: the missing cards of RLQ have an empty name, those of GN6 and BZF a single
    // blank, and one QRN name ends in a blank. BZF shares product id and EDS files with GN6, so
    // the id alone does not tell the two apart.
    const Row rows[] = {
        {0, "ZT4", 0x81C3, "1211?", "KVRZT4C1.eds", "EDS/ZT4_CANopen_eds", 5, {"ZT430", "ZT435", "ZT431", "ZT436"}},
        {1, "RLQ", 0x833F, "1211?", "KVRRLQC1.eds", "EDS/RLQ_CANopen_eds", 5, {"RLQ30", "", "RLQ31", ""}},
        {2, "HX5", 0x8340, "1811?", "KVRHX5C1.eds", "EDS/HX5_CANopen_eds", 9, {"HX530", "HX535", "HX531", "HX536"}},
        {3, "GN6", 0x8680, "1111?", "KVRGN6C1.eds", "EDS/GN6_CANopen_eds", 2, {"GN630", " ", " ", " "}},
        {4, "BZF", 0x8680, "1111?", "KVRGN6C1.eds", "EDS/GN6_CANopen_eds", 2, {"BZF", " ", " ", " "}},
        {5, "QRN", 0xFFFF, "1811?", "KVRQRNC1.eds", "EDS/QRN_CANopen_eds", 9, {"QRN", "QRN", "QRN ", "QRN"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(pcGetDeviceName(r.family), r.name);
        EXPECT_EQ(usGetPID(r.family), r.pid);
        EXPECT_STREQ(pcGetORVAKonfig(r.family), r.konfig);
        EXPECT_STREQ(pcGetEDSFile(r.family), r.eds);
        EXPECT_STREQ(pcGetEDSPath(r.family), r.path);
        EXPECT_EQ(iGetMaxAnzPDO(r.family), r.pdo);
        for (int k = 0; k < 4; ++k) EXPECT_STREQ(pcGetDefKartentyp(r.family, k), r.typen[k]);
        // An unknown card number gives the name of card 0.
        EXPECT_STREQ(pcGetDefKartentyp(r.family, 7), r.typen[0]);
    }
    EXPECT_EQ(usGetVID(), 4292);
    EXPECT_STREQ(pcGetFunktionsMatrix(), "1111");
}

TEST_F(DeviceState, FamilyIndexOutsideTableMeansCurrentFamily) {
    vSetDevice(DEVICE_HX5);
    // The name lookup is the exception: 6 gives a text of its own, while -1 means the current
    // family as in the other getters.
    EXPECT_STREQ(pcGetDeviceName(6), "No Device");
    EXPECT_STREQ(pcGetDeviceName(-1), "HX5");
    // Family 9 is replaced by the current HX5, but the card number 2 still applies, hence "HX531".
    EXPECT_STREQ(pcGetDefKartentyp(9, 2), "HX531");
    EXPECT_EQ(usGetPID(-1), 0x8340);
    EXPECT_EQ(usGetPID(1000), 0x8340);
    EXPECT_EQ(iGetMaxAnzPDO(-5), 9);
    EXPECT_STREQ(pcGetORVAKonfig(6), "1811?");
    EXPECT_STREQ(pcGetDefDeviceSWVersion(6, 0, 2), "1.2.0.0");
    // An unknown variant falls back to variant 0, whose version for HX5 is 1.4.0.4.
    EXPECT_STREQ(pcGetDefDeviceSWVersion(2, 0, 9), "1.4.0.4");
}

TEST_F(DeviceState, EDSVariantsFollowStateFlags) {
    vSetZT4ACTyp(1);
    EXPECT_STREQ(pcGetEDSFile(DEVICE_ZT4), "KVRZT4AC.eds");
    EXPECT_STREQ(pcGetEDSPath(DEVICE_ZT4), "EDS/ZT4AC_CANopen_eds");
    // The AC flag belongs to ZT4 alone, so the HX5 file must stay the same while it is set.
    EXPECT_STREQ(pcGetEDSFile(DEVICE_HX5), "KVRHX5C1.eds");
    vSetLPHFlag(1);
    EXPECT_STREQ(pcGetEDSFile(DEVICE_RLQ), "KVRRLQNORELPH2.eds");
    // The LPH variant lies directly in the EDS directory, not in one for its family. File and path
    // have to be taken from the same state, or they do not fit together.
    EXPECT_STREQ(pcGetEDSPath(DEVICE_RLQ), "EDS");
}

TEST_F(DeviceState, NumberRanges) {
    // The bits are counted without the sign: 12 bits give -4096 to 4095, and 24 bits give
    // -16777216 to 16777215.
    struct Case { int family; int highRes; int mn, mx, bits; };
    const Case cases[] = {
        {0, 0, -16777216, 16777215, 24}, {5, 0, -16777216, 16777215, 24},
        {1, 0, -32768, 32767, 15},       {2, 0, -65536, 65535, 16},
        {3, 1, -32768, 32767, 15},       {4, 1, -32768, 32767, 15},
        {3, 0, -4096, 4095, 12},         {4, 0, -4096, 4095, 12},
    };
    for (const Case& c : cases) {
        vSetDevice(c.family);
        // Set in each round, to 0 as well, so that no row inherits it from the one before. It
        // matters for the families 3 and 4, which go from 12 to 15 bits with it.
        vSetGN6HighAuflFlag(c.highRes);
        EXPECT_EQ(iGetZahlenLimiten(0), c.mn) << c.family;
        EXPECT_EQ(iGetZahlenLimiten(1), c.mx) << c.family;
        EXPECT_EQ(iGetZahlenLimiten(2), c.bits) << c.family;
        // Only the selectors 0, 1 and 2 have a meaning. The 0 for others looks like a number, so a
        // wrong selector is not reported.
        EXPECT_EQ(iGetZahlenLimiten(3), 0);
        EXPECT_EQ(iGetZahlenLimiten(-1), 0);
    }
}

TEST_F(DeviceState, SoftwareVersions) {
    // The three indices are family, card and variant. Variants 2 and 3 serve as the lower and the
    // upper end of the supported range in the test below.
    struct Case { int family, karte, variante; const char* text; };
    // Some entries have two fields and others four, so they must be compared by iVersionVergleich
    // and not as text. The last row shows that card 9 is answered like card 0.
    const Case cases[] = {
        {0, 0, 0, "1.3.1.5"}, {0, 3, 0, "1.3.1.8"}, {0, 2, 1, "1.0"},  {0, 1, 2, "1.3.0.0"},
        {0, 0, 3, "1.3.9.9"}, {1, 0, 0, "1.0.2.2"}, {1, 3, 3, "1.1.9.9"}, {2, 0, 0, "1.4.0.4"},
        {2, 2, 2, "1.2.0.0"}, {3, 0, 0, "1.0.0.8"}, {3, 1, 3, "1.0.9.9"}, {4, 0, 2, "1.0.0.0"},
        {4, 1, 2, "1.0"},     {4, 3, 3, "1.0"},     {4, 2, 3, "1.0.9.9"}, {5, 0, 0, "1.0.0.2"},
        {5, 1, 3, "1.0.9.9"}, {0, 9, 0, "1.3.1.5"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(pcGetDefDeviceSWVersion(c.family, c.karte, c.variante), c.text)
            << c.family << "/" << c.karte << "/" << c.variante;
}

TEST_F(DeviceState, VersionComparisonByNumericFields) {
    struct Case { const char* a; const char* b; int felder; int sign; };
    const Case cases[] = {
        {"1.10.0.0", "1.3.9.9", 0, 1},  {"1.3.9.9", "1.10.0.0", 0, -1}, {"1.3.0.5", "1.3.0.5", 0, 0},
        {"1.0", "1.0.0.0", 0, 0},       {"1.0.0.1", "1.0", 0, 1},       {"2.0.0.0", "1.9.9.9", 0, 1},
        {"1.3.1.5", "1.3.9.9", 2, 0},   {"1.4.0.0", "1.3.9.9", 2, 1},   {"1.2.9.9", "1.3.0.0", 2, -1},
        {"1.10", "1.9", 2, 1},          {"", "0.0.0.0", 0, 0},          {nullptr, "0", 0, 0},
        {"1.3.0.10", "1.3.0.9", 0, 1},  {"99999999999999999999.1", "1", 0, 1}, {"1.3a.2", "1.3.1", 0, 1},
    };
    for (const Case& c : cases) {
        int r = iVersionVergleich(c.a, c.b, c.felder);
        // Reduces the result to -1, 0 or 1, because only its sign is promised and not its size.
        int sign = (r > 0) - (r < 0);
        EXPECT_EQ(sign, c.sign) << (c.a ? c.a : "null") << " vs " << c.b << " fields " << c.felder;
    }
    // The supported ranges of the device table read correctly against newer firmware.
    EXPECT_GT(iVersionVergleich("1.10.0.0", pcGetDefDeviceSWVersion(0, 0, 3), 0), 0);
    EXPECT_LE(iVersionVergleich(pcGetDefDeviceSWVersion(2, 0, 2), "1.4.0.4", 0), 0);
}

TEST_F(DeviceState, ControllerCounts) {
    // The columns are card, release flag for all controllers, active channels, then the three
    // expected counts.
    struct Case { int karte; int frei; int aktiv; int regler; int aktRegler; int fenster; };
    // Cards 0 and 1 have no controllers and no windows. Card 2 has 2 controllers and card 3 has 4,
    // and the release flag doubles both. The active controllers do not depend on the card: half
    // the active channels without the flag, all of them with it, and never below 1, so 1 and 0
    // channels both give 1.
    const Case cases[] = {
        {0, 0, 4, 0, 2, 0}, {1, 1, 4, 0, 4, 0}, {2, 0, 4, 2, 2, 3}, {2, 1, 4, 4, 4, 3},
        {3, 0, 8, 4, 4, 3}, {3, 1, 8, 8, 8, 3}, {2, 0, 1, 2, 1, 3}, {0, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // Twenty fillers put the card digit at position 20, where the decoder looks for it.
        std::string k = "XXXXXXXXXXXXXXXXXXXX" + std::to_string(c.karte) + "A";
        vSetKartentyp(k.c_str());
        vSetAlleReglerFreiFlag(c.frei);
        vSetAnzAktKanaele(c.aktiv);
        EXPECT_EQ(cGetAnzahlRegler(), c.regler);
        EXPECT_EQ(cGetAnzAktRegler(), c.aktRegler);
        EXPECT_EQ(cGetAnzahlOnLineFenster(), c.fenster);
    }
}

// The checks build on one another: the error count is read first for RLQ, then with card 2, then
// with the LPH flag, which replaces the 7 by 12. Changing their order changes the expected
// numbers.
TEST_F(DeviceState, FixedCounts) {
    EXPECT_EQ(cGetAnzahlOnLineDigEin(), 22);
    EXPECT_EQ(cGetAnzahlOnLineSchwelle(), 2);
    EXPECT_EQ(cGetParaGrpAnz(), 10);
    EXPECT_EQ(cGetAnzBereiche(), 8);
    EXPECT_EQ(cGetAnzahlOnLineDigAus(), 5);
    vSetDevice(DEVICE_RLQ);
    EXPECT_EQ(cGetAnzahlOnLineDigAus(), 2);
    EXPECT_EQ(cGetAnzahlOnLineFehler(), 9);
    vSetKartentyp("XXXXXXXXXXXXXXXXXXXX2A");
    EXPECT_EQ(cGetAnzahlOnLineFehler(), 7);
    vSetLPHFlag(1);
    EXPECT_EQ(cGetAnzahlOnLineFehler(), 12);
}

TEST_F(DeviceState, FunctionCount) {
    EXPECT_EQ(cGetAnzahlFunktion(), 10);
    vSetSignalLimitFlag(1);
    EXPECT_EQ(cGetAnzahlFunktion(), 12);
    vSetStellgroesse2Flag(1);
    // This flag has to come before the next one, which is stored as 0 without it. The count would
    // then stay below 14.
    vSetIstwertNeuFlag(1);
    vSetIstwertEnhAuswahlFlag(1);
    EXPECT_EQ(cGetAnzahlFunktion(), 14);
}

// The state grows step by step and each count rests on the calls before it, so a step cannot be
// moved or left out without working out the numbers behind it again.
TEST_F(DeviceState, OnLineValueCount) {
    // Amplifier, fieldbus 'A', every flag clear, no analog output.
    vSetFeldbus("XXXXXXXXXXXXXXXXXXXX0A");
    // Card type and fieldbus come from the same string, positions 20 and 21, but each has its own
    // decoder and both must be called.
    vSetKartentyp("XXXXXXXXXXXXXXXXXXXX0A");
    EXPECT_EQ(cGetAnzahlOnLineDaten(), 15);
    // With a fieldbus 2 more, with an analog output 2 more.
    vSetFeldbus("XXXXXXXXXXXXXXXXXXXX0C");
    std::string k(64, 'X');
    k[36] = 'U';
    vSetAnaAusAktiv(k.c_str());
    // 15 for the bare amplifier, 2 for the fieldbus 'C' and 2 for the voltage output at position
    // 36.
    EXPECT_EQ(cGetAnzahlOnLineDaten(), 19);
    // First-generation RLQ two fewer.
    vSetDevice(DEVICE_RLQ);
    EXPECT_EQ(cGetAnzahlOnLineDaten(), 17);
    // The flag marks the newer RLQ, which gets back the two values taken off in the check before:
    // 17 becomes 19.
    vSetQVLV2Flag(1);
    EXPECT_EQ(cGetAnzahlOnLineDaten(), 19);

    // Controller card with LPH and every flag set: 40 + 1 - 1.
    vSetDevice(DEVICE_ZT4);
    vSetKartentyp("XXXXXXXXXXXXXXXXXXXX3C");
    for (auto set : {vSetLPHFlag, vSetIstwertNeuFlag, vSetLVDTFlag, vSetSollwertNeuFlag,
                     vSetIntSigFlag, vSetSignalLimitFlag, vSetStellgroesse2Flag})
        set(1);
    // Kept out of the loop because it depends on the flag for the new actual value, which must be
    // set by then.
    vSetIstwertEnhAuswahlFlag(1);
    EXPECT_EQ(cGetAnzahlOnLineDaten(), 40);
    vSetFeldbus("XXXXXXXXXXXXXXXXXXXX3A");
    // Going back to fieldbus 'A' takes off the same 2 that a bus added above, also on a controller
    // card.
    EXPECT_EQ(cGetAnzahlOnLineDaten(), 38);
}

}  // namespace
