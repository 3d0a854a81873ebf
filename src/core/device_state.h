#pragma once
// Module Orvadef: the program's one record of the connected (or imagined) module
// and of its own run. Nothing else touches the fields; every reader and writer
// goes through the accessors below. All of them run on the user-interface thread.
//
// Conventions of the accessors:
// - Flag setters store the value only when it is 0 or 1; any other value leaves
//   the flag as it was (the exceptions are named at the function).
// - Flag getters return the stored byte as a signed int.
// - Per-channel accessors take the byte selector (1 or 2) first and the channel
//   second; a channel outside 0 .. active channels - 1 (and never beyond the
//   eight channels the record holds) or another selector makes a setter do
//   nothing and a getter return 0.
// - Text getters return a pointer to the held text, valid until the next call of
//   the matching setter. Texts longer than their field are cut.
//
// The device tables and derived device queries (families, card types, counts,
// USB ids, number ranges, versions) and the decoders of the configuration string
// are declared here too, so that other subsystems find the device state in one
// place.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/language.h"

// ---------------------------------------------------------------- shared types


// Per channel the module's two status bytes (low and high byte of its 16-bit
// status word) and the two control bytes the program writes.
struct StatusByte {
    unsigned char ucByte1 = 0;
    unsigned char ucByte2 = 0;
    bool operator==(const StatusByte&) const = default;
};
struct ControlByte {
    unsigned char ucByte1 = 0;  // bit 0 remote, bit 1 enable, bit 2 sending a set
    unsigned char ucByte2 = 0;
    bool operator==(const ControlByte&) const = default;
};

// The program error code of batch runs.
enum OrvaError : int {
    ORVA_ERR_NONE = 0,
    ORVA_ERR_USB = 1,
    ORVA_ERR_LESEN = 2,
    ORVA_ERR_SENDEN = 3,
    ORVA_ERR_LADEN = 4,
    ORVA_ERR_SPEICHERN = 5,
    ORVA_ERR_CANOPEN = 6,
};

// Device families and card types.
enum : int {
    DEVICE_ZT4 = 0,
    DEVICE_RLQ = 1,
    DEVICE_HX5 = 2,
    DEVICE_GN6 = 3,
    DEVICE_BZF = 4,
    DEVICE_QRN = 5,
    ANZ_DEVICES = 6,
};
enum : int {
    KARTE_BASIC_VERSTAERKER = 0,
    KARTE_ENH_VERSTAERKER = 1,
    KARTE_BASIC_REGLER = 2,
    KARTE_ENH_REGLER = 3,
};
inline constexpr int MAX_KANAELE = 8;      // channels the per-channel tables hold
inline constexpr int KONFIG_LAENGE = 64;   // characters of the configuration string

// Texts that mean "nothing wanted" for the command-line port and USB device.
inline constexpr const char* NO_DESIRED_USB_DEVICE = "no desired usb device";
inline constexpr const char* NO_DESIRED_RS232_PORT = "no desired RS232 port";

// A changed internal-signal flag rebuilds the main panel. The main window
// registers its rebuild here when it is built (the shell's registrations);
// before that, and in a batch run, there is no panel to rebuild and nothing
// is called.
void vSetMainPanelRebuildHandler(std::function<void()> handler);

// ------------------------------------------------------- identity and protocol
void vSetDevice(int i);  // 0..5 stored and the help files reselected; others ignored
int iGetDevice();
void vSetKartentyp(const char* konfig);  // character 20 minus '0', no range check
int iGetKartentyp();
void vSetFeldbus(const char* konfig);  // character 21
int cGetFeldbus();
void vSetInterface(int v);  // 0 RS-232, 1 USB
int cGetInterface();
void vSetQVLV2Flag(int v);
int cGetQVLV2Flag();
void vSetDefinedQVLFlag(int v);  // initial 1
int cGetDefinedQVLFlag();
void vSetZT4ACTyp(int v);
int cGetZT4ACTyp();
void vSetSonderTyp(int v);  // only 0 does something: clears the byte
int cGetSonderTyp();
void vSetLPHFlag(int v);
int cGetLPHFlag();
void vSetQRNFlag();  // clears the flag
int cGetQRNFlag();   // 0 in every state of the program
// Tests only (the program never calls it): builds the steering controller's
// variant of the windows that depend on the flag above.
void vSetQRNFlagFuerTest(int v);
void vSetQRNAnzRaeder(int v);  // bits 1-2: 3 -> 2, 2 -> 4, 1 -> 6, 0 -> 8 wheels; solenoids := 2
int ucGetQRNAnzRaeder();
void vSetVCC(const char* konfig);  // supply-voltage flags from position 25
int cGetVCC(int n);                // 0: first flag, other: second flag

// ------------------------------------------------------------------- counts
void vSetAnzahlMagnete(const char* konfig);  // 'P','S','U' among 8..15, at least 1; null: 2
int cGetAnzahlMagnete();
void vSetAnzAktKanaele(int n);  // stored as a byte without check
int cGetAnzAktKanaele();
int cGetAnzParamKanaele();
void vSetAnzFreiKanaele(int n);  // highest free channel index, signed byte
int cGetAnzFreiKanaele();
void vSetActiveMagnettreiber(int v);
int cGetActiveMagnettreiber();

// --------------------------------------------------------- capability flags
void vSetNotGesoFlag(int v);
int cGetNotGesoFlag();
void vSetLVDTFlag(int v);
int cGetLVDTFlag();
void vSetTempSensorFlag(int v);
int cGetTempSensorFlag();
void vSetTempDeratingFlag(int v);  // stores v only while the sensor flag is set, else 0
int cGetTempDeratingFlag();
void vSetBetriebsStundenFlag(int v);
int cGetBetriebsStundenFlag();
void vSetKlinieKorr(int v);
int cGetKlinieKorr();
void vSetProfGenFlag(int v);
int cGetProfGenFlag();
void vSetProfSeqAktivFlag(int v);
int cGetProfSeqAktivFlag();
void vSetProfPosModeFlag(int v);
int cGetProfPosModeFlag();
void vSetEndReferenceFlag(int v);
int cGetEndReferenceFlag();
void vSetSollwertNeuFlag(int v);
int cGetSollwertNeuFlag();
void vSetIstwertNeuFlag(int v);
int cGetIstwertNeuFlag();
void vSetIstwertEnhAuswahlFlag(int v);  // always stores: v (0/1) while IstwertNeu, else 0
int cGetIstwertEnhAuswahlFlag();
void vSetHandbetriebFlag(int v);
int cGetHandbetriebFlag();
void vSetMagEinzelFreigabeFlag(int v);  // family 2 and up: always 1
int cGetMagEinzelFreigabeFlag();        // 1 with controller and stand-alone flags set
void vSet43Wege1MagFlag(int v);
int cGet43Wege1MagFlag();
void vSetExzentritaetFlag(int v);  // always stores 0
int cGetExzentritaetFlag();        // 0
void vSetDruckGeschwFlag(int v);   // always stores 0
int cGetDruckGeschwFlag();         // 0
int cGetDruckGeschwControl();      // 0
void vSetPresMonitoringFlag(int v);
int cGetPresMonitoringFlag();  // 0
void vSetInvDigEinFlag(int v);
int cGetInvDigEinFlag();
void vSetIntSigFlag(int v);  // rebuilds the main panel when the stored value changes
int cGetIntSigFlag();
void vSetExtGeschwFlag(int v);
int cGetExtGeschwFlag();
void vSetBeschlFlag(int v);
int cGetBeschlFlag();
void vSetOpenCloseFlag(int v);
int cGetOpenCloseFlag();
void vSetAnaEinFilterFlag(int v);
int cGetAnaEinFilterFlag();
void vSetSpgKabelbruchFlag(int v);
int cGetSpgKabelbruchFlag();
void vSetHandBedFlag(int v);
int cGetHandBedFlag();
void vSetADCSkalFlag(int v);
int cGetADCSkalFlag();
void vSetEnhMagStromRegFlag(int v);
int cGetEnhMagStromRegFlag();
void vSetAnaAusBetFlag(int v);
int cGetAnaAusBetFlag();
void vSetSignalLimitFlag(int v);
int cGetSignalLimitFlag();
void vSetSignalLimitEnhSigTypFlag(int v);  // always stores: v (0/1) while SignalLimit, else 0
int cGetSignalLimitEnhSigTypFlag();
void vSetStandalone(int v);
int cGetStandalone();
void vSetQ620Flag(int v);
int cGetQ620Flag();
void vSetHochStromFlag(int v);
int cGetHochStromFlag();
void vSetBipolarStromEingFlag(int v);
int cGetBipolarStromEingFlag();
void vSetStellgroesse2Flag(int v);
int cGetStellgroesse2Flag();
void vSetAlleKanaeleFreiFlag(int v);
int cGetAlleKanaeleFreiFlag();
void vSetAlleReglerFreiFlag(int v);
int cGetAlleReglerFreiFlag();
void vSetTeachInFlag(int v);
int cGetTeachInFlag();
void vSetBinOperationenFlag(int v);
int cGetBinOperationenFlag();
void vSetExtStellFlag(int v);
int cGetExtStellFlag();
void vSetQVLv2GrpLesenFlag(int v);
int cGetQVLv2GrpLesenFlag();
void vSetHART7Flag(int v);
int cGetHART7Flag();
void vSetBusStatusErrorFlag(int v);
int cGetBusStatusErrorFlag();
void vSetLVDTTotbandFlag(int v);
int cGetLVDTTotbandFlag();
void vSetMCInfoNeuFlag(int v);
int cGetMCInfoNeuFlag();
void vSetReglerfunktFlag(int v);  // 0 stores 0, 1 and 2 store 1, others ignored
void SetReglerfunktFlag(int v);   // same rule
int cGetReglerfunktFlag();
void vSetBusSigAufzFlag(int v);
int cGetBusSigAufzFlag();
void vSetIstGeschwAnzFlag(int v);
int cGetIstGeschwAnzFlag();
void vSetDataRegNeuFlag(int v);
int cGetDataRegNeuFlag();
void vSetDeviceErrorFlag(int v);
int cGetDeviceErrorFlag();
void vSetGN6HighAuflFlag(int v);
int cGetGN6HighAuflFlag();
void vSetCAN_NMTStartUpFlag(int v);
int cGetCAN_NMTStartUpFlag();
void vSetOrvaSollwertFlag(int v);
int cGetOrvaSollwertFlag();
void vSetMagnetStromRampeZT4ACFlag(int v);
int cGetMagnetStromRampeZT4ACFlag();
void vSetSigAufzFlag(int v);
int cGetSigAufzFlag();
void vSetSigAufzEnhFlag(int v);
int cGetSigAufzEnhFlag();
void vSetEnableKLinieTransmit(int v);
int cGetEnableKLinieTransmit();
void vSetEnableParamInkon(int v);  // inconsistency monitoring enable (version check)
int cGetEnableParamInkon();

// --------------------------------------------------------- run and window flags
void vSetDemoFlag(int v);
int cGetDemoFlag();
void vSetKomFlag(int v);
int cGetKomFlag();
void vSetAnalyseDatenFlag();   // no effect on the getter
int cGetAnalyseDatenFlag();    // 1 exactly while on-line
// The module holds changes it has not stored (the windows send the store
// command on OK while it is set). Setting it also marks the set unsaved.
void vSetSpeichernFlag(int v);
int cGetSpeichernFlag();
// The set holds what no file holds: edits since it was loaded, saved or read
// from the module, or a set the user made (File > New, the device
// configurator). Leaving the program, a new set, a file loaded over it and a
// read over it ask to save it first. Only a save, a load, a read and a new set
// that replaces it clear it; the module storing its set does not.
void vSetUngesichertFlag(int v);
int cGetUngesichertFlag();
void vSetDateiFlag(int v);
int cGetDateiFlag();
void vSetSWAktuellFlag(int v);
int cGetSWAktuellFlag();
void vSetParamInkonFlag(int v);
int cGetParamInkonFlag();
void vSetTimerFlag(int v);  // initial 1
int cGetTimerFlag();
void vSetParamFensterFlag(int v);
int cGetParamFensterFlag();
void vSetGeneralCloseFlag(int v);
int cGetGeneralCloseFlag();
void vSetIndividuelleDatenFlag(int v);
int cGetIndividuelleDatenFlag();
void vSetTempMessStatMenuFlag(int v);
int cGetTempMessStatMenuFlag();
void vSetLVDTFreigabe(int v);
int cGetLVDTFreigabe();
void vSetUpdateCheckFlag(int v);  // -1 failed, 0 done, 1 pending
int cGetUpdateCheckFlag();
void vSetUpdateAvailableFlag(int v);  // 0, 1 or 2
int cGetUpdateAvailableFlag();

// Transfer-include flags, read by the catalogue's group filter.
void vSetEnableTempStatKom(int v);
int cGetEnableTempStatKom();
void vSetEnableMotorReglerKom(int v);
int cGetEnableMotorReglerKom();
void vSetEnableLVDTKom(int v);
int cGetEnableLVDTKom();
void vSetEnableSigAufzKom(int v);
int cGetEnableSigAufzKom();
void vSetEnableProfilKom(int v);
int cGetEnableProfilKom();
void vSetEnableBusParamKom(int v);
int cGetEnableBusParamKom();
void vSetEnableHARTSendKom(int v);
int cGetEnableHARTSendKom();
void vSetEnableJ1939SendKom(int v);
int cGetEnableJ1939SendKom();

// ------------------------------------------------------------ per-channel bytes
void vSetStatusByte(int sel, int ch, int v);
int cGetStatusByte(int sel, int ch);  // 0..255
void vSetControlByte(int sel, int ch, int v);
int cGetControlByte(int sel, int ch);  // 0..255
int cGetRemoteFlag(int ch);    // bit 0 of control byte 1
int cGetFreigabeFlag(int ch);  // control byte 1 masked with 2

// ------------------------------------------------------------------- texts
void vSetProgrammPfad(const char* path);  // null ignored
const char* pcGetProgrammPfad();
void vSetParaPfad(const char* path);
const char* pcGetParaPfad();
void vSetRS232Port(const char* name);
const char* pcGetRS232Port();
void vSetDesiredRS232Port(const char* name);
const char* pcGetDesiredRS232Port();
int cGetDesiredRS232PortFlag();  // 1 when it differs from NO_DESIRED_RS232_PORT (any case)
// The port the user named on the command line: the port of the whole session,
// wanted again by every later connection (empty: none named).
void vSetSessionRS232Port(const char* name);
const char* pcGetSessionRS232Port();
void vSetDesiredUSBDevice(const char* name);
const char* pcGetDesiredUSBDevice();
int cGetDesiredUSBDeviceFlag();  // 1 when it differs from NO_DESIRED_USB_DEVICE (any case)

// ------------------------------------------------------- program error code
void vSetOrvaError(int code);
int iGetOrvaError();
const char* pucGetOrvaErrorString(int code);
// The batch flag of the command line ("noshow"): set for the whole of a batch
// run, in which nobody is there to answer a window that waits for OK.
void vSetBatchFlag(int v);
int cGetBatchFlag();

// The user's language index, always 0..2 (the value of parameter 100003; it is
// set through iSetSprache of catalogue/state_params.h).
int iGetSprache();

// -------------------------------------------------------------- small helpers
// "a.b.c.d" from the upper halves and low bytes of hi and lo, each plus '0'.
std::string vTransformVersionToString(int hi, int lo);
// The communication library's version as text ("No DLL available" when unknown).
void vGetUSBDLLVersion(std::string& text);
std::string vTransformStringToString(const char* text);
std::string vTransformIntToString(int n);  // hexadecimal digits
std::string vGetOKByte();                  // the card type as decimal text

// ================================================ device tables and queries
// A family outside 0..5 means the current family unless noted; a card type
// outside 0..3 means 0.
const char* pcGetDeviceName(int family);  // above 5: "No Device"
const char* pcGetDefKartentyp(int family, int kartentyp);
std::uint16_t usGetPID(int family);
std::uint16_t usGetVID();
const char* pcGetORVAKonfig(int family);
const char* pcGetEDSFile(int family);
const char* pcGetEDSPath(int family);  // folder below the program folder
int iGetMaxAnzPDO(int family);
int iGetZahlenLimiten(int sel);  // 0 minimum, 1 maximum, 2 bits; others 0
const char* pcGetDefDeviceSWVersion(int family, int kartentyp, int variante);
const char* pcGetKartentypName(int kartentyp);  // in the user's language
// Compares two version texts ("1.3.0.5") field by field as numbers, so that
// "1.10.0.0" is newer than "1.3.9.9"; a missing field counts as 0. felder > 0
// compares only that many leading fields. Result < 0, 0 or > 0 as a is older
// than, equal to or newer than b. A null text reads as "0".
int iVersionVergleich(const char* a, const char* b, int felder);
const char* pcGetFunktionsMatrix();

int cGetAnzahlRegler();
int cGetAnzAktRegler();
int cGetAnzahlOnLineDaten();
int cGetAnzahlOnLineDigEin();
int cGetAnzahlOnLineFenster();
int cGetAnzahlOnLineSchwelle();
int cGetAnzahlOnLineDigAus();
int cGetAnzahlOnLineFehler();
int cGetAnzahlFunktion();
int cGetParaGrpAnz();
int cGetAnzBereiche();
int cGetExzentritaetControl();

// The signal-type parameters 501, 1201, 10501, 101201, 111201 (index 0..4).
int iGetSignalTypParam(int sel);

// ======================================== configuration string (KonfigByte)
// Positions of the configuration string.
enum : int {
    KONFIG_POS_KARTENTYP = 20,
    KONFIG_POS_FELDBUS = 21,
    KONFIG_POS_VCC = 25,
    KONFIG_POS_ANAAUS = 36,
};

// Decoders: copy the presence letters of a configuration string into the state.
// A string shorter than 64 characters reads as zero bytes behind its end.
void vSetSensEinAktiv(const char* konfig);
void vSetMagAusAktiv(const char* konfig);
void vSetDigAusAktiv(const char* konfig);
void vSetDigEinAktiv(const char* konfig);
void vSetAnaEinAktiv(const char* konfig);
void vSetAnaAusAktiv(const char* konfig);

// Presence queries. An index below 0 gives the number present, an index inside
// the table 1 or 0, an index past the table 0.
int cGetAnaEinAktiv(int n);
int cGetAnaEinUAktiv(int n);
int cGetAnaEinIAktiv(int n);
int cGetAnaAusAktiv(int n);
int cGetAnaAusUAktiv(int n);
int cGetAnaAusIAktiv(int n);
int cGetDigEinAktiv(int n);
int cGetDigSigEinAktiv(int n);
int ucGetDigAusAktiv(int n);
int cGetMagAusAktiv(int n);
int cGetSensEinAktiv(int n);
int cGetSSIEinAktiv(int n);
int cGetStartStopEinAktiv(int n);

int cGetSSIFlag();
int cGetStartStopFlag();
int ucGetAnzDigEinAus(int sel);  // 1: digital outputs, other: digital inputs
int cGetSigBereichVonEingang(int n);
int cGetAnaAusSigTypAktiv();

// The default string of a family and card type (64 bytes and a closing zero) in
// a buffer that the next call overwrites.
const char* pucGetDefKonfigByte(int family, int kartentyp);

// The 7-bit feature set of the character at pos: bit b is bit b of (c - '0')
// modulo 256; 'x' and 'X' carry no information and give the empty set. Bytes
// behind the end of a shorter string read as zero.
int iGetKonfigFeatures(const char* konfig, int pos);
// One bit of that set (0 or 1); a bit outside 0..6 gives 0.
int cGetKonfigFeatureBit(const char* konfig, int pos, int bit);

// A copy of the whole record, taken when constructed, to put the state back
// after an operation that must leave no trace when it fails or is refused.
class OrvadefSicherung {
public:
    OrvadefSicherung();
    ~OrvadefSicherung();
    OrvadefSicherung(const OrvadefSicherung&) = delete;
    OrvadefSicherung& operator=(const OrvadefSicherung&) = delete;
    void vZurueck() const;
    // True when every field of the state equals the copy.
    bool bGleich() const;

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// Test support: every field back to its start value (never called by the program).
void vResetOrvadefState();
