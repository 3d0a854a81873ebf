// Module Orvadef: the global device and program state and the device tables.
#include "core/device_state.h"

#include <atomic>

#include "core/help_files.h"
#include "qvllib/qvllib.h"
#include "ui/ui.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

// Room for paths and port names; a longer text is cut at a character boundary.
constexpr std::size_t PFAD_LAENGE = 4096;
// Byte limit for the port and USB device names; the folder paths use the longer one above.
constexpr std::size_t NAME_LAENGE = 260;

// The device state lives in one value, so that reset, snapshot and comparison are a plain
// assignment or == over all members. A new member joins all three by itself, and its initialiser
// here is what vResetOrvadefState brings back. The rebuild handler, the test switch g_qrnTest and
// the buffer g_defKonfig lie outside it and are neither reset nor restored.
struct OrvadefState {
    // identity and protocol
    int iDevice = 0;
    // Number from the configuration string's digit, 0 to 3 for the known card types. It is stored
    // without a range check, so the table queries go through iKarte.
    int iKartentyp = 0;
    // The raw character of the configuration string, not a 0/1 flag; 0 when the string is too
    // short.
    unsigned char cFeldbus = 0;
    unsigned char cInterface = 0;
    unsigned char cQVLV2 = 0;
    unsigned char cDefinedQVL = 1;
    unsigned char cZT4AC = 0;
    unsigned char cSonderTyp = 0;
    unsigned char cLPH = 0;
    unsigned char cQRN = 0;
    unsigned char ucQRNAnzRaeder = 0;
    // Masked bits rather than flags: the first is 0 or 1, the second 0 or 4.
    unsigned char acVCC[2] = {0, 0};

    // counts
    unsigned char ucAnzahlMagnete = 0;
    // Limits the per-channel access: bChannelOk refuses channels from this number on, so the
    // status and control bytes read as 0 until it is set.
    unsigned char ucAnzAktKanaele = 0;
    signed char cAnzFreiKanaele = 0;
    unsigned char cActiveMagnettreiber = 0;

    // presence tables (copies of configuration characters)
    std::array<unsigned char, 1> acAnaAus{};
    // Like the other presence tables this holds the letters themselves; which of them count as
    // present is decided only when a query passes its letter set to iPresence.
    std::array<unsigned char, 4> acAnaEin{};
    std::array<unsigned char, 12> acDigAus{};
    std::array<unsigned char, 8> acDigEin{};
    // Filled with the same letters as acDigEin; the two differ only in the letter set their
    // queries use.
    std::array<unsigned char, 8> acDigSigEin{};
    std::array<unsigned char, 8> acMagAus{};
    std::array<unsigned char, 2> acSensEin{};

    // capability flags
    unsigned char cNotGeso = 0, cLVDT = 0, cTempSensor = 0, cTempDerating = 0;
    unsigned char cBetriebsStunden = 0, cKlinieKorr = 0, cProfGen = 0, cProfSeqAktiv = 0;
    unsigned char cProfPosMode = 0, cEndReference = 0, cSollwertNeu = 0, cIstwertNeu = 0;
    unsigned char cIstwertEnhAuswahl = 0, cHandbetrieb = 0, cMagEinzelFreigabe = 0;
    unsigned char c43Wege1Mag = 0, cExzentritaet = 0, cDruckGeschw = 0, cPresMonitoring = 0;
    unsigned char cInvDigEin = 0, cIntSig = 0, cExtGeschw = 0, cBeschl = 0, cOpenClose = 0;
    unsigned char cAnaEinFilter = 0, cSpgKabelbruch = 0, cHandBed = 0, cADCSkal = 0;
    unsigned char cEnhMagStromReg = 0, cAnaAusBet = 0, cSignalLimit = 0;
    unsigned char cSignalLimitEnhSigTyp = 0, cStandalone = 0, cQ620 = 0, cHochStrom = 0;
    unsigned char cBipolarStromEing = 0, cStellgroesse2 = 0, cAlleKanaeleFrei = 0;
    unsigned char cAlleReglerFrei = 0, cTeachIn = 0, cBinOperationen = 0, cExtStell = 0;
    unsigned char cQVLv2GrpLesen = 0, cHART7 = 0, cBusStatusError = 0, cLVDTTotband = 0;
    unsigned char cMCInfoNeu = 0, cReglerfunkt = 0, cBusSigAufz = 0, cIstGeschwAnz = 0;
    unsigned char cDataRegNeu = 0, cDeviceError = 0, cGN6HighAufl = 0, cCAN_NMTStartUp = 0;
    unsigned char cOrvaSollwert = 0, cMagnetStromRampeZT4AC = 0, cSigAufz = 0, cSigAufzEnh = 0;
    unsigned char cEnableKLinieTransmit = 0, cEnableParamInkon = 0;

    // run and window flags
    unsigned char cDemo = 0, cKom = 0, cAnalyseDaten = 0, cSpeichern = 0, cDatei = 0, cUngesichert = 0;
    unsigned char cSWAktuell = 0, cParamInkon = 0, cTimer = 1, cParamFenster = 0;
    unsigned char cIndividuelleDaten = 0, cTempMessStatMenu = 0;
    unsigned char cLVDTFreigabe = 0;
    signed char cUpdateCheck = 0;
    unsigned char cUpdateAvailable = 0;

    // transfer-include flags
    unsigned char cEnableTempStatKom = 0, cEnableMotorReglerKom = 0, cEnableLVDTKom = 0;
    unsigned char cEnableSigAufzKom = 0, cEnableProfilKom = 0, cEnableBusParamKom = 0;
    unsigned char cEnableHARTSendKom = 0, cEnableJ1939SendKom = 0;

    // per channel
    std::array<StatusByte, MAX_KANAELE> aStatus{};
    // In the first byte, cGetRemoteFlag reads bit 0 and cGetFreigabeFlag bit 1.
    std::array<ControlByte, MAX_KANAELE> aControl{};

    // texts
    std::string sProgrammPfad;
    std::string sParaPfad;
    std::string sRS232Port;
    // The placeholder text stands for no wish; cGetDesiredRS232PortFlag tells by comparing with
    // it.
    std::string sDesiredRS232Port = NO_DESIRED_RS232_PORT;
    std::string sSessionRS232Port;
    std::string sDesiredUSBDevice = NO_DESIRED_USB_DEVICE;

    int iOrvaError = 0;
    int cBatch = 0;

    // Compares member by member, so StatusByte and ControlByte must be comparable too;
    // OrvadefSicherung::bGleich rests on it.
    bool operator==(const OrvadefState&) const = default;
};

OrvadefState g_state;
// May be empty, so vSetIntSigFlag tests it before the call.
std::function<void()> g_mainPanelRebuild;

// The plain flag rule: only 0 and 1 are stored.
void vSetPlain(unsigned char& flag, int v) {
    // Another value leaves the flag as it was; it does not clear it.
    if (v == 0 || v == 1) flag = static_cast<unsigned char>(v);
}

// Copies text into dst, cut to at most max bytes without splitting a UTF-8
// character.
void vCopyBounded(std::string& dst, const char* text, std::size_t max) {
    if (text == nullptr) {
        dst.clear();
        return;
    }
    // Looking one byte past the limit is enough to know that the text is too long, without running
    // through all of it.
    std::size_t n = strnlen(text, max + 1);
    if (n > max) {
        // Steps back while the first byte to be dropped is a UTF-8 continuation byte. With max 260
        // and a two-byte character at 259 and 260, n goes from 260 to 259 and the whole character
        // is left out.
        n = max;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    dst.assign(text, n);
}

// Compares byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which a signed char gives for bytes from 0x80 on.
bool bEqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// MAX_KANAELE protects the two arrays, since the active channel count is stored without comparing
// it with their size. With 2 active channels, 0 and 1 pass and 2 is refused.
bool bChannelOk(int sel, int ch) {
    return (sel == 1 || sel == 2) && ch >= 0 && ch < MAX_KANAELE && ch < g_state.ucAnzAktKanaele;
}

// A family outside the table stands for the current device, so callers can pass -1. The result is
// usable as an index because vSetDevice only stores families in range.
int iFamilyOrCurrent(int family) {
    return (family >= 0 && family < ANZ_DEVICES) ? family : g_state.iDevice;
}

// The character at pos of a configuration string; a zero byte behind the end of
// a shorter string and for a null pointer.
unsigned char ucKonfigAt(const char* konfig, int pos) {
    if (konfig == nullptr || pos < 0 || pos >= KONFIG_LAENGE) return 0;
    // The bounded length search lets a buffer of KONFIG_LAENGE characters without a NUL be passed
    // too.
    std::size_t len = strnlen(konfig, KONFIG_LAENGE);
    if (static_cast<std::size_t>(pos) >= len) return 0;
    return static_cast<unsigned char>(konfig[pos]);
}

bool bIn(unsigned char c, std::string_view letters) {
    // A zero byte marks a position missing from the string and counts as absent.
    return c != 0 && letters.find(static_cast<char>(c)) != std::string_view::npos;
}

// The presence rule of the indexed queries.
template <std::size_t N>
int iPresence(const std::array<unsigned char, N>& table, int n, std::string_view letters) {
    // A negative n counts the entries, otherwise the answer is 1 or 0 for one entry. With M, I, X,
    // X in the table and the letters "BIKMU", -1 gives 2, 1 gives 1, and 2 or 7 give 0.
    if (n < 0) {
        int count = 0;
        for (unsigned char c : table)
            if (bIn(c, letters)) ++count;
        return count;
    }
    if (static_cast<std::size_t>(n) >= N) return 0;
    return bIn(table[static_cast<std::size_t>(n)], letters) ? 1 : 0;
}

// ------------------------------------------------------------- device tables
struct FamilyEntry {
    const char* pcName;
    // Indexed by card type; an empty or blank text stands where no name is listed for that type.
    std::array<const char*, 4> apcKartentyp;
    std::uint16_t usPID;
    const char* pcKonfig;
    const char* pcEDSFile;
    const char* pcEDSPath;
    int iMaxPDO;
};

// Indexed by the DEVICE_ constants through iFamilyOrCurrent, so the rows must keep the constants'
// order. GN6 and BZF share the product ID and the EDS file, so these do not tell the two apart.
constexpr std::array<FamilyEntry, ANZ_DEVICES> FAMILIES = {{
    {"ZT4", {"ZT430", "ZT435", "ZT431", "ZT436"}, 0x81C3, "1211?", "KVRZT4C1.eds",
     "EDS/ZT4_CANopen_eds", 5},
    {"RLQ", {"RLQ30", "", "RLQ31", ""}, 0x833F, "1211?", "KVRRLQC1.eds", "EDS/RLQ_CANopen_eds", 5},
    {"HX5", {"HX530", "HX535", "HX531", "HX536"}, 0x8340, "1811?", "KVRHX5C1.eds",
     "EDS/HX5_CANopen_eds", 9},
    {"GN6", {"GN630", " ", " ", " "}, 0x8680, "1111?", "KVRGN6C1.eds", "EDS/GN6_CANopen_eds", 2},
    {"BZF", {"BZF", " ", " ", " "}, 0x8680, "1111?", "KVRGN6C1.eds", "EDS/GN6_CANopen_eds", 2},
    {"QRN", {"QRN", "QRN", "QRN ", "QRN"}, 0xFFFF, "1811?", "KVRQRNC1.eds", "EDS/QRN_CANopen_eds",
     9},
}};

// Versions per family and card type: variant 0 default software version of an
// off-line set, 1 default firmware version, 2 minimum and 3 maximum supported.
using VersionRow = std::array<std::array<const char*, 4>, 4>;  // [kartentyp][variante]
constexpr std::array<VersionRow, ANZ_DEVICES> VERSIONS = {{
    {{{"1.3.1.5", "1.0", "1.3.0.0", "1.3.9.9"},
      {"1.3.1.5", "1.0", "1.3.0.0", "1.3.9.9"},
      {"1.3.1.5", "1.0", "1.3.0.0", "1.3.9.9"},
      {"1.3.1.8", "1.0", "1.3.0.0", "1.3.9.9"}}},
    {{{"1.0.2.2", "1.0", "1.0.0.0", "1.1.9.9"},
      {"1.0.2.2", "1.0", "1.0.0.0", "1.1.9.9"},
      {"1.0.2.2", "1.0", "1.0.0.0", "1.1.9.9"},
      {"1.0.2.2", "1.0", "1.0.0.0", "1.1.9.9"}}},
    {{{"1.4.0.4", "1.0", "1.2.0.0", "1.4.9.9"},
      {"1.4.0.4", "1.0", "1.2.0.0", "1.4.9.9"},
      {"1.4.0.4", "1.0", "1.2.0.0", "1.4.9.9"},
      {"1.4.0.4", "1.0", "1.2.0.0", "1.4.9.9"}}},
    {{{"1.0.0.8", "1.0", "1.0.0.0", "1.0.9.9"},
      {"1.0.0.8", "1.0", "1.0.0.0", "1.0.9.9"},
      {"1.0.0.8", "1.0", "1.0.0.0", "1.0.9.9"},
      {"1.0.0.8", "1.0", "1.0.0.0", "1.0.9.9"}}},
    {{{"1.0.0.8", "1.0", "1.0.0.0", "1.0.9.9"},
      {"1.0.0.8", "1.0", "1.0", "1.0"},
      {"1.0.0.8", "1.0", "1.0.0.0", "1.0.9.9"},
      {"1.0.0.8", "1.0", "1.0", "1.0"}}},
    {{{"1.0.0.2", "1.0", "1.0.0.0", "1.0.9.9"},
      {"1.0.0.2", "1.0", "1.0.0.0", "1.0.9.9"},
      {"1.0.0.2", "1.0", "1.0.0.0", "1.0.9.9"},
      {"1.0.0.2", "1.0", "1.0.0.0", "1.0.9.9"}}},
}};

constexpr std::array<int, 5> SIGNAL_TYP_PARAM = {501, 1201, 10501, 101201, 111201};

// Keeps table access in range: card types outside 0 to 3 are treated as 0.
int iKarte(int kartentyp) { return (kartentyp >= 0 && kartentyp <= 3) ? kartentyp : 0; }

// Card types 2 and 3 are the controllers, 0 and 1 the amplifiers, as in the names of
// pcGetKartentypName. A value out of range counts as an amplifier here.
bool bReglerKarte() { return g_state.iKartentyp == 2 || g_state.iKartentyp == 3; }

// Default configuration strings, byte for byte. Feature positions 22-27 and
// 38-41 are '0' plus the feature set and so run into bytes 0x80-0xAF.
constexpr std::array<const char*, 15> DEF_KONFIG = {{
    // ZT4, card types 0..3
    "MIXXDDXXUUXXXXXXDDXX0A" "\x33" "\x47" "\x5C" "\x30" "\x93" "\x52"
    "XXXXXXXXXX" "\x95" "\x30" "\x30" "\x37" "0000000000000000000000",
    "MIMIDDDDUUXXXXXXDDXX1A" "\x33" "\x47" "\x5C" "\x30" "\x93" "\x5A"
    "XXUUUDDDMX" "\x95" "\x30" "\x30" "\x37" "0000000000000000000000",
    "MMXXDDXXUUXXXXXXDDXX2A" "\xAB" "\x4F" "\x9C" "\x30" "\x9F" "\x92"
    "XXXXXXXXXX" "\xAD" "\x30" "\x30" "\x37" "0000000000000000000000",
    "MIMIDDDDUUXXXXXXDDSX3A" "\xAB" "\x8F" "\xAC" "\x30" "\x9F" "\xAA"
    "XXUUUDDDMX" "\xAD" "\x30" "\x30" "\x37" "0000000000000000000000",
    // RLQ, card types 0..3 (position 27 is patched by the LVDT flag)
    "MIXXUXXXUUXXXXXXDXXX0A" "\x33" "\x67" "\x54" "\x30" "\x93" "\x50"
    "XXXXXXXXXX" "\x95" "\x30" "\x30" "\x35" "0000000000000000000000",
    "MIXXUXXXUUXXXXXXDXXX1A" "\x33" "\x67" "\x54" "\x30" "\x93" "\x50"
    "XXXXXXXXXX" "\x95" "\x30" "\x30" "\x35" "0000000000000000000000",
    "MIIXUXXXUUXXXXXXDXXX2A" "\xAB" "\x6F" "\x54" "\x30" "\x9F" "\x50"
    "XXXXXXXXXX" "\x9D" "\x30" "\x30" "\x35" "0000000000000000000000",
    "MIIXUXXXUUXXXXXXDXXX3A" "\xAB" "\x6F" "\x54" "\x30" "\x9F" "\x50"
    "XXXXXXXXXX" "\x9D" "\x30" "\x30" "\x35" "0000000000000000000000",
    // HX5, card types 0..3
    "MMXXUUXXUUUUXXXXDDXX0A" "\x33" "\x37" "\x5C" "\x30" "\x93" "\x50"
    "XXXXXXXXXX" "\x90" "\x30" "\x30" "\x35" "0000000000000000000000",
    "MMMMUUUUUUUUUUUUDDXX1A" "\x33" "\x37" "\x5C" "\x30" "\x93" "\x50"
    "XXXXXXXXXX" "\x90" "\x30" "\x30" "\x35" "0000000000000000000000",
    "MMXXUUXXUUUUXXXXDDXX2A" "\xAB" "\x4F" "\x9C" "\x30" "\x3F" "\x50"
    "XXXXXXXXXX" "\xA0" "\x30" "\x30" "\x35" "0000000000000000000000",
    "MMMMUUUUUUUUUUUUDDXX3A" "\xAB" "\x4F" "\xAC" "\x30" "\x9F" "\x50"
    "XXXXXXXXXX" "\xA0" "\x30" "\x30" "\x35" "0000000000000000000000",
    // GN6 and BZF: card types 0 and 1, then 2 and 3 (the card-type digit stays '0')
    "BXXXUXXXUXXXXXXXXXXX0A" "\x33" "\x67" "\x34" "\x30" "\x51" "\x32"
    "XXXXXXXXXX" "\x30" "\x30" "\x30" "\x35" "0000000000000000000000",
    "BXXXUXXXUXXXXXXXXXXX0A" "\x30" "\x30" "\x30" "\x30" "\x30" "\x30"
    "XXXXXXXXXX" "\x30" "\x30" "\x30" "\x35" "0000000000000000000000",
    // QRN, every card type
    "BBBBUUUUUUUUUUUUDDXX3C" "\xAB" "\x4F" "\x90" "\x30" "\x7F" "\x54"
    "XXXXXXXXXX" "\x6C" "\x30" "\x31" "\x35" "0000000000000000000000",
}};
// pucGetDefKonfigByte copies KONFIG_LAENGE bytes from a row whatever its real length, so a shorter
// row would be read past its end. The escapes above are separate literals because a hex escape
// takes in the hex digits that follow it: "\x33" and "0" written together would be one character.
static_assert(std::char_traits<char>::length(DEF_KONFIG[0]) == KONFIG_LAENGE);
static_assert(std::char_traits<char>::length(DEF_KONFIG[3]) == KONFIG_LAENGE);
static_assert(std::char_traits<char>::length(DEF_KONFIG[14]) == KONFIG_LAENGE);

// One shared buffer with room for the NUL. Each call of pucGetDefKonfigByte overwrites it, so a
// caller that needs two default strings has to copy the first.
std::array<char, KONFIG_LAENGE + 1> g_defKonfig{};

// Positions whose letters the presence tables copy.
constexpr std::array<int, 8> DIG_EIN_POS = {4, 5, 6, 7, 30, 31, 32, 33};

}  // namespace

// ======================================================================= hooks
void vSetMainPanelRebuildHandler(std::function<void()> handler) {
    // Replaces the earlier handler; an empty one switches the rebuild off.
    g_mainPanelRebuild = std::move(handler);
}

void vResetOrvadefState() {
    g_state = OrvadefState{};
    // These two flags live in the user-interface layer, so assigning a fresh state does not reach
    // them.
    uiSetCloseFlag(false);
    uiSetUnattended(false);
}

// Holds the snapshot here so that users of the class need not know OrvadefState.
struct OrvadefSicherung::Daten {
    OrvadefState state;
};
// Copies the complete state at construction; later changes to g_state do not touch the copy.
OrvadefSicherung::OrvadefSicherung() : d_(std::make_unique<Daten>(Daten{g_state})) {}
// Has to be defined where Daten is complete, since std::unique_ptr deletes it here.
OrvadefSicherung::~OrvadefSicherung() = default;
// Puts back g_state alone; the close and unattended flags of the user-interface layer are not part
// of the snapshot.
void OrvadefSicherung::vZurueck() const { g_state = d_->state; }
bool OrvadefSicherung::bGleich() const { return d_->state == g_state; }

// ===================================================== identity and protocol
void vSetDevice(int i) {
    // An unknown family is ignored, which keeps iDevice a valid index for FAMILIES and VERSIONS.
    // Several setters decide by family, among them vSetVCC and vSetDigAusAktiv, so the device has
    // to be set before them.
    if (i < 0 || i >= ANZ_DEVICES) return;
    g_state.iDevice = i;
    vInitHelpFile();
}
int iGetDevice() { return g_state.iDevice; }

void vSetKartentyp(const char* konfig) {
    if (konfig == nullptr) return;
    // The digit character becomes its number, '2' gives 2. A string that ends before this position
    // gives 0 - 48 = -48, which iKarte and bReglerKarte treat like card type 0.
    g_state.iKartentyp = static_cast<int>(ucKonfigAt(konfig, KONFIG_POS_KARTENTYP)) - '0';
}
int iGetKartentyp() { return g_state.iKartentyp; }

void vSetFeldbus(const char* konfig) {
    if (konfig == nullptr) return;
    g_state.cFeldbus = ucKonfigAt(konfig, KONFIG_POS_FELDBUS);
}
// Goes through signed char, so characters from 0x80 on come out negative; plain letters are
// unchanged.
int cGetFeldbus() { return static_cast<signed char>(g_state.cFeldbus); }

void vSetInterface(int v) { vSetPlain(g_state.cInterface, v); }
int cGetInterface() { return g_state.cInterface; }
void vSetQVLV2Flag(int v) { vSetPlain(g_state.cQVLV2, v); }
int cGetQVLV2Flag() { return g_state.cQVLV2; }
void vSetDefinedQVLFlag(int v) { vSetPlain(g_state.cDefinedQVL, v); }
int cGetDefinedQVLFlag() { return g_state.cDefinedQVL; }
void vSetZT4ACTyp(int v) { vSetPlain(g_state.cZT4AC, v); }
int cGetZT4ACTyp() { return g_state.cZT4AC; }
void vSetSonderTyp(int v) {
    if (v == 0) g_state.cSonderTyp = 0;
}
int cGetSonderTyp() { return g_state.cSonderTyp; }
void vSetLPHFlag(int v) { vSetPlain(g_state.cLPH, v); }
int cGetLPHFlag() { return g_state.cLPH; }
void vSetQRNFlag() { g_state.cQRN = 0; }
namespace {
// Kept apart from g_state, so a reset or a restored snapshot does not change it. cGetQRNFlag
// answers from this switch alone.
std::atomic<int> g_qrnTest{0};
}
int cGetQRNFlag() { return g_qrnTest.load(); }
void vSetQRNFlagFuerTest(int v) { g_qrnTest = v ? 1 : 0; }

void vSetQRNAnzRaeder(int v) {
    static constexpr std::array<unsigned char, 4> RAEDER = {8, 6, 4, 2};
    // Bits 1 and 2 of v select the entry and bit 0 is ignored: 0 and 1 give 8, 2 gives 6, 5 gives
    // 4, 6 gives 2. The mask keeps the index inside the four entries whatever v holds.
    g_state.ucQRNAnzRaeder = RAEDER[static_cast<std::size_t>((v >> 1) & 3)];
    g_state.ucAnzahlMagnete = 2;
}
int ucGetQRNAnzRaeder() { return g_state.ucQRNAnzRaeder; }

void vSetVCC(const char* konfig) {
    // Cleared first, so a null string or a family without variants leaves both at 0 and not at the
    // values of the device before.
    g_state.acVCC[0] = 0;
    g_state.acVCC[1] = 0;
    if (konfig == nullptr) return;
    // Only the ZT4 and RLQ families carry supply-voltage variants.
    if (g_state.iDevice == DEVICE_ZT4 || g_state.iDevice == DEVICE_RLQ ||
        (g_state.iDevice >= DEVICE_GN6 && g_state.cSonderTyp == 1)) {
        unsigned char c = ucKonfigAt(konfig, KONFIG_POS_VCC);
        // Takes bits of the character code: '5' (0x35) gives 1 and 4, '1' (0x31) gives 1 and 0,
        // and 'X' (0x58) gives 0 and 0.
        g_state.acVCC[0] = c & 1;
        g_state.acVCC[1] = c & 4;
    }
}
int cGetVCC(int n) { return n == 0 ? g_state.acVCC[0] : g_state.acVCC[1]; }

// ====================================================================== counts
void vSetAnzahlMagnete(const char* konfig) {
    if (konfig == nullptr) {
        g_state.ucAnzahlMagnete = 2;
        return;
    }
    // Counts the solenoid letters at positions 8 to 15, the same range vSetMagAusAktiv copies. The
    // ZT4 default string for card type 0 has UU there and gives 2, the HX5 one for type 1 gives 8.
    // None found still gives 1, so loops over the solenoids run at least once.
    int count = 0;
    for (int pos = 8; pos <= 15; ++pos)
        if (bIn(ucKonfigAt(konfig, pos), "PSU")) ++count;
    g_state.ucAnzahlMagnete = static_cast<unsigned char>(count == 0 ? 1 : count);
}
int cGetAnzahlMagnete() { return g_state.ucAnzahlMagnete; }
// Stored as one byte without a check, so n has to be 0 to 255; bChannelOk and the channel loops of
// the transfers depend on it.
void vSetAnzAktKanaele(int n) { g_state.ucAnzAktKanaele = static_cast<unsigned char>(n); }
int cGetAnzAktKanaele() { return g_state.ucAnzAktKanaele; }
int cGetAnzParamKanaele() { return g_state.ucAnzAktKanaele; }
void vSetAnzFreiKanaele(int n) { g_state.cAnzFreiKanaele = static_cast<signed char>(n); }
int cGetAnzFreiKanaele() { return g_state.cAnzFreiKanaele; }
void vSetActiveMagnettreiber(int v) { vSetPlain(g_state.cActiveMagnettreiber, v); }
int cGetActiveMagnettreiber() { return g_state.cActiveMagnettreiber; }

// ============================================================ capability flags
#define ORVA_PLAIN_FLAG(setter, getter, field)          \
    void setter(int v) { vSetPlain(g_state.field, v); } \
    int getter() { return g_state.field; }

// Each of these lines defines a setter and its getter, so a search for either name ends here. The
// setter follows vSetPlain. Flags that depend on another flag, on the device or on the user
// interface are written out as functions instead.
ORVA_PLAIN_FLAG(vSetNotGesoFlag, cGetNotGesoFlag, cNotGeso)
ORVA_PLAIN_FLAG(vSetLVDTFlag, cGetLVDTFlag, cLVDT)
ORVA_PLAIN_FLAG(vSetTempSensorFlag, cGetTempSensorFlag, cTempSensor)
ORVA_PLAIN_FLAG(vSetBetriebsStundenFlag, cGetBetriebsStundenFlag, cBetriebsStunden)
ORVA_PLAIN_FLAG(vSetKlinieKorr, cGetKlinieKorr, cKlinieKorr)
ORVA_PLAIN_FLAG(vSetProfGenFlag, cGetProfGenFlag, cProfGen)
ORVA_PLAIN_FLAG(vSetProfSeqAktivFlag, cGetProfSeqAktivFlag, cProfSeqAktiv)
ORVA_PLAIN_FLAG(vSetProfPosModeFlag, cGetProfPosModeFlag, cProfPosMode)
ORVA_PLAIN_FLAG(vSetEndReferenceFlag, cGetEndReferenceFlag, cEndReference)
ORVA_PLAIN_FLAG(vSetSollwertNeuFlag, cGetSollwertNeuFlag, cSollwertNeu)
ORVA_PLAIN_FLAG(vSetIstwertNeuFlag, cGetIstwertNeuFlag, cIstwertNeu)
ORVA_PLAIN_FLAG(vSetHandbetriebFlag, cGetHandbetriebFlag, cHandbetrieb)
ORVA_PLAIN_FLAG(vSet43Wege1MagFlag, cGet43Wege1MagFlag, c43Wege1Mag)
ORVA_PLAIN_FLAG(vSetInvDigEinFlag, cGetInvDigEinFlag, cInvDigEin)
ORVA_PLAIN_FLAG(vSetExtGeschwFlag, cGetExtGeschwFlag, cExtGeschw)
ORVA_PLAIN_FLAG(vSetBeschlFlag, cGetBeschlFlag, cBeschl)
ORVA_PLAIN_FLAG(vSetOpenCloseFlag, cGetOpenCloseFlag, cOpenClose)
ORVA_PLAIN_FLAG(vSetAnaEinFilterFlag, cGetAnaEinFilterFlag, cAnaEinFilter)
ORVA_PLAIN_FLAG(vSetSpgKabelbruchFlag, cGetSpgKabelbruchFlag, cSpgKabelbruch)
ORVA_PLAIN_FLAG(vSetHandBedFlag, cGetHandBedFlag, cHandBed)
ORVA_PLAIN_FLAG(vSetADCSkalFlag, cGetADCSkalFlag, cADCSkal)
ORVA_PLAIN_FLAG(vSetEnhMagStromRegFlag, cGetEnhMagStromRegFlag, cEnhMagStromReg)
ORVA_PLAIN_FLAG(vSetAnaAusBetFlag, cGetAnaAusBetFlag, cAnaAusBet)
ORVA_PLAIN_FLAG(vSetSignalLimitFlag, cGetSignalLimitFlag, cSignalLimit)
ORVA_PLAIN_FLAG(vSetStandalone, cGetStandalone, cStandalone)
ORVA_PLAIN_FLAG(vSetQ620Flag, cGetQ620Flag, cQ620)
ORVA_PLAIN_FLAG(vSetHochStromFlag, cGetHochStromFlag, cHochStrom)
ORVA_PLAIN_FLAG(vSetBipolarStromEingFlag, cGetBipolarStromEingFlag, cBipolarStromEing)
ORVA_PLAIN_FLAG(vSetStellgroesse2Flag, cGetStellgroesse2Flag, cStellgroesse2)
ORVA_PLAIN_FLAG(vSetAlleKanaeleFreiFlag, cGetAlleKanaeleFreiFlag, cAlleKanaeleFrei)
ORVA_PLAIN_FLAG(vSetAlleReglerFreiFlag, cGetAlleReglerFreiFlag, cAlleReglerFrei)
ORVA_PLAIN_FLAG(vSetTeachInFlag, cGetTeachInFlag, cTeachIn)
ORVA_PLAIN_FLAG(vSetBinOperationenFlag, cGetBinOperationenFlag, cBinOperationen)
ORVA_PLAIN_FLAG(vSetExtStellFlag, cGetExtStellFlag, cExtStell)
ORVA_PLAIN_FLAG(vSetQVLv2GrpLesenFlag, cGetQVLv2GrpLesenFlag, cQVLv2GrpLesen)
ORVA_PLAIN_FLAG(vSetHART7Flag, cGetHART7Flag, cHART7)
ORVA_PLAIN_FLAG(vSetBusStatusErrorFlag, cGetBusStatusErrorFlag, cBusStatusError)
ORVA_PLAIN_FLAG(vSetLVDTTotbandFlag, cGetLVDTTotbandFlag, cLVDTTotband)
ORVA_PLAIN_FLAG(vSetMCInfoNeuFlag, cGetMCInfoNeuFlag, cMCInfoNeu)
ORVA_PLAIN_FLAG(vSetBusSigAufzFlag, cGetBusSigAufzFlag, cBusSigAufz)
ORVA_PLAIN_FLAG(vSetIstGeschwAnzFlag, cGetIstGeschwAnzFlag, cIstGeschwAnz)
ORVA_PLAIN_FLAG(vSetDataRegNeuFlag, cGetDataRegNeuFlag, cDataRegNeu)
ORVA_PLAIN_FLAG(vSetDeviceErrorFlag, cGetDeviceErrorFlag, cDeviceError)
ORVA_PLAIN_FLAG(vSetGN6HighAuflFlag, cGetGN6HighAuflFlag, cGN6HighAufl)
ORVA_PLAIN_FLAG(vSetCAN_NMTStartUpFlag, cGetCAN_NMTStartUpFlag, cCAN_NMTStartUp)
ORVA_PLAIN_FLAG(vSetOrvaSollwertFlag, cGetOrvaSollwertFlag, cOrvaSollwert)
ORVA_PLAIN_FLAG(vSetMagnetStromRampeZT4ACFlag, cGetMagnetStromRampeZT4ACFlag, cMagnetStromRampeZT4AC)
ORVA_PLAIN_FLAG(vSetSigAufzFlag, cGetSigAufzFlag, cSigAufz)
ORVA_PLAIN_FLAG(vSetSigAufzEnhFlag, cGetSigAufzEnhFlag, cSigAufzEnh)
ORVA_PLAIN_FLAG(vSetEnableKLinieTransmit, cGetEnableKLinieTransmit, cEnableKLinieTransmit)
ORVA_PLAIN_FLAG(vSetEnableParamInkon, cGetEnableParamInkon, cEnableParamInkon)

ORVA_PLAIN_FLAG(vSetDemoFlag, cGetDemoFlag, cDemo)
ORVA_PLAIN_FLAG(vSetKomFlag, cGetKomFlag, cKom)
void vSetSpeichernFlag(int v) {
    // Clearing this flag leaves cUngesichert set; that one goes back to 0 only through
    // vSetUngesichertFlag, a reset or a restored snapshot.
    vSetPlain(g_state.cSpeichern, v);
    // An edit is in no file either, whatever the module later stores.
    if (v == 1) g_state.cUngesichert = 1;
}
int cGetSpeichernFlag() { return g_state.cSpeichern; }
ORVA_PLAIN_FLAG(vSetUngesichertFlag, cGetUngesichertFlag, cUngesichert)
ORVA_PLAIN_FLAG(vSetDateiFlag, cGetDateiFlag, cDatei)
ORVA_PLAIN_FLAG(vSetSWAktuellFlag, cGetSWAktuellFlag, cSWAktuell)
ORVA_PLAIN_FLAG(vSetParamInkonFlag, cGetParamInkonFlag, cParamInkon)
ORVA_PLAIN_FLAG(vSetTimerFlag, cGetTimerFlag, cTimer)
ORVA_PLAIN_FLAG(vSetParamFensterFlag, cGetParamFensterFlag, cParamFenster)
ORVA_PLAIN_FLAG(vSetIndividuelleDatenFlag, cGetIndividuelleDatenFlag, cIndividuelleDaten)
ORVA_PLAIN_FLAG(vSetTempMessStatMenuFlag, cGetTempMessStatMenuFlag, cTempMessStatMenu)
ORVA_PLAIN_FLAG(vSetLVDTFreigabe, cGetLVDTFreigabe, cLVDTFreigabe)

ORVA_PLAIN_FLAG(vSetEnableTempStatKom, cGetEnableTempStatKom, cEnableTempStatKom)
ORVA_PLAIN_FLAG(vSetEnableMotorReglerKom, cGetEnableMotorReglerKom, cEnableMotorReglerKom)
ORVA_PLAIN_FLAG(vSetEnableLVDTKom, cGetEnableLVDTKom, cEnableLVDTKom)
ORVA_PLAIN_FLAG(vSetEnableSigAufzKom, cGetEnableSigAufzKom, cEnableSigAufzKom)
ORVA_PLAIN_FLAG(vSetEnableProfilKom, cGetEnableProfilKom, cEnableProfilKom)
ORVA_PLAIN_FLAG(vSetEnableBusParamKom, cGetEnableBusParamKom, cEnableBusParamKom)
ORVA_PLAIN_FLAG(vSetEnableHARTSendKom, cGetEnableHARTSendKom, cEnableHARTSendKom)
ORVA_PLAIN_FLAG(vSetEnableJ1939SendKom, cGetEnableJ1939SendKom, cEnableJ1939SendKom)

#undef ORVA_PLAIN_FLAG

// The program-wide close flag is held by the user-interface layer, whose
// waiting loops it ends; these are the device state's names for it.
void vSetGeneralCloseFlag(int v) {
    // Checked first because the comparison below would turn a value such as 2 into a cleared flag.
    if (v != 0 && v != 1) return;
    uiSetCloseFlag(v == 1);
}
int cGetGeneralCloseFlag() { return uiGetCloseFlag() ? 1 : 0; }

void vSetTempDeratingFlag(int v) {
    if (v != 0 && v != 1) return;
    // Derating needs the temperature sensor: without it 1 is stored as 0. vSetTempSensorFlag
    // therefore has to be called first, and the value is not worked out again when the sensor flag
    // changes later.
    g_state.cTempDerating = g_state.cTempSensor ? static_cast<unsigned char>(v) : 0;
}
int cGetTempDeratingFlag() { return g_state.cTempDerating; }

void vSetIstwertEnhAuswahlFlag(int v) {
    // Differs from the plain rule: an invalid value clears the flag and does not keep the old one.
    // 1 is only stored while cIstwertNeu is set, so that flag has to be set before.
    g_state.cIstwertEnhAuswahl =
        ((v == 0 || v == 1) && g_state.cIstwertNeu) ? static_cast<unsigned char>(v) : 0;
}
int cGetIstwertEnhAuswahlFlag() { return g_state.cIstwertEnhAuswahl; }

void vSetSignalLimitEnhSigTypFlag(int v) {
    // Works like vSetIstwertEnhAuswahlFlag, with cSignalLimit as the condition.
    g_state.cSignalLimitEnhSigTyp =
        ((v == 0 || v == 1) && g_state.cSignalLimit) ? static_cast<unsigned char>(v) : 0;
}
int cGetSignalLimitEnhSigTypFlag() { return g_state.cSignalLimitEnhSigTyp; }

void vSetMagEinzelFreigabeFlag(int v) {
    // For HX5 and the families numbered after it the flag becomes 1 whatever v says; only the
    // others follow the plain rule. The family is looked up at this call, so a later vSetDevice
    // does not adjust it.
    if (g_state.iDevice >= DEVICE_HX5)
        g_state.cMagEinzelFreigabe = 1;
    else
        vSetPlain(g_state.cMagEinzelFreigabe, v);
}
int cGetMagEinzelFreigabeFlag() {
    // With both flags set the answer is 1 without changing the stored value, which shows again as
    // soon as one of the two is cleared.
    if (g_state.cReglerfunkt && g_state.cStandalone) return 1;
    return g_state.cMagEinzelFreigabe;
}

void vSetExzentritaetFlag(int) { g_state.cExzentritaet = 0; }
int cGetExzentritaetFlag() { return 0; }
void vSetDruckGeschwFlag(int) { g_state.cDruckGeschw = 0; }
int cGetDruckGeschwFlag() { return 0; }
int cGetDruckGeschwControl() { return 0; }
void vSetPresMonitoringFlag(int v) { vSetPlain(g_state.cPresMonitoring, v); }
int cGetPresMonitoringFlag() { return 0; }

void vSetIntSigFlag(int v) {
    if (v != 0 && v != 1) return;
    // Compared before the new value is stored. The rebuild handler runs only on a real change and
    // after the store, so it sees the new flag through cGetIntSigFlag.
    bool changed = g_state.cIntSig != v;
    g_state.cIntSig = static_cast<unsigned char>(v);
    if (changed && g_mainPanelRebuild) g_mainPanelRebuild();
}
int cGetIntSigFlag() { return g_state.cIntSig; }

void vSetReglerfunktFlag(int v) {
    // Both 1 and 2 are stored as 1; a value other than 0, 1 and 2 changes nothing.
    if (v == 0)
        g_state.cReglerfunkt = 0;
    else if (v == 1 || v == 2)
        g_state.cReglerfunkt = 1;
}
void SetReglerfunktFlag(int v) { vSetReglerfunktFlag(v); }
int cGetReglerfunktFlag() { return g_state.cReglerfunkt; }

// ====================================================== run and window flags
void vSetAnalyseDatenFlag() { g_state.cAnalyseDaten = g_state.cKom; }
int cGetAnalyseDatenFlag() { return g_state.cKom ? 1 : 0; }

void vSetUpdateCheckFlag(int v) {
    // -1, 0 and 1 are stored, which is why the field is signed; others leave it as it is.
    if (v >= -1 && v <= 1) g_state.cUpdateCheck = static_cast<signed char>(v);
}
int cGetUpdateCheckFlag() { return g_state.cUpdateCheck; }
void vSetUpdateAvailableFlag(int v) {
    if (v >= 0 && v <= 2) g_state.cUpdateAvailable = static_cast<unsigned char>(v);
}
int cGetUpdateAvailableFlag() { return g_state.cUpdateAvailable; }

// ============================================================ per-channel bytes
void vSetStatusByte(int sel, int ch, int v) {
    // A wrong selector or an inactive channel is ignored without a message. From v only the low 8
    // bits are kept.
    if (!bChannelOk(sel, ch)) return;
    auto& s = g_state.aStatus[static_cast<std::size_t>(ch)];
    (sel == 1 ? s.ucByte1 : s.ucByte2) = static_cast<unsigned char>(v);
}
int cGetStatusByte(int sel, int ch) {
    // 0 is also the answer for an inactive channel, so it cannot be told from a byte that is
    // really 0.
    if (!bChannelOk(sel, ch)) return 0;
    const auto& s = g_state.aStatus[static_cast<std::size_t>(ch)];
    return sel == 1 ? s.ucByte1 : s.ucByte2;
}
void vSetControlByte(int sel, int ch, int v) {
    if (!bChannelOk(sel, ch)) return;
    auto& c = g_state.aControl[static_cast<std::size_t>(ch)];
    (sel == 1 ? c.ucByte1 : c.ucByte2) = static_cast<unsigned char>(v);
}
int cGetControlByte(int sel, int ch) {
    if (!bChannelOk(sel, ch)) return 0;
    const auto& c = g_state.aControl[static_cast<std::size_t>(ch)];
    return sel == 1 ? c.ucByte1 : c.ucByte2;
}
// The masked bit itself is returned: with a first control byte of 3 this gives 1 and
// cGetFreigabeFlag gives 2. Callers have to test the latter for nonzero, not for 1.
int cGetRemoteFlag(int ch) { return cGetControlByte(1, ch) & 1; }
int cGetFreigabeFlag(int ch) { return cGetControlByte(1, ch) & 2; }

// ======================================================================= texts
void vSetProgrammPfad(const char* path) {
    // Null keeps the old path here, while the other text setters empty their text on null.
    if (path != nullptr) vCopyBounded(g_state.sProgrammPfad, path, PFAD_LAENGE);
}
// Points into the stored text, so it is good only until the path is set again or the state is
// reset or restored. The same holds for the getters of the other path, the ports and the USB
// device.
const char* pcGetProgrammPfad() { return g_state.sProgrammPfad.c_str(); }
void vSetParaPfad(const char* path) { vCopyBounded(g_state.sParaPfad, path, PFAD_LAENGE); }
const char* pcGetParaPfad() { return g_state.sParaPfad.c_str(); }
void vSetRS232Port(const char* name) { vCopyBounded(g_state.sRS232Port, name, NAME_LAENGE); }
const char* pcGetRS232Port() { return g_state.sRS232Port.c_str(); }
void vSetDesiredRS232Port(const char* name) {
    vCopyBounded(g_state.sDesiredRS232Port, name, NAME_LAENGE);
}
const char* pcGetDesiredRS232Port() { return g_state.sDesiredRS232Port.c_str(); }
void vSetSessionRS232Port(const char* name) { vCopyBounded(g_state.sSessionRS232Port, name, NAME_LAENGE); }
const char* pcGetSessionRS232Port() { return g_state.sSessionRS232Port.c_str(); }
int cGetDesiredRS232PortFlag() {
    // Letter case is ignored, so the placeholder written in another case still means that no port
    // is wanted.
    return bEqualNoCase(g_state.sDesiredRS232Port, NO_DESIRED_RS232_PORT) ? 0 : 1;
}
void vSetDesiredUSBDevice(const char* name) {
    vCopyBounded(g_state.sDesiredUSBDevice, name, NAME_LAENGE);
}
const char* pcGetDesiredUSBDevice() { return g_state.sDesiredUSBDevice.c_str(); }
int cGetDesiredUSBDeviceFlag() {
    return bEqualNoCase(g_state.sDesiredUSBDevice, NO_DESIRED_USB_DEVICE) ? 0 : 1;
}

// ============================================================ program error
void vSetOrvaError(int code) { g_state.iOrvaError = code; }
int iGetOrvaError() { return g_state.iOrvaError; }
void vSetBatchFlag(int v) {
    // Unlike the plain flags, each nonzero value counts as 1.
    g_state.cBatch = v != 0 ? 1 : 0;
    // Nobody answers the windows of a batch run.
    uiSetUnattended(g_state.cBatch != 0);
}
int cGetBatchFlag() { return g_state.cBatch; }
const char* pucGetOrvaErrorString(int code) {
    static constexpr std::array<const char*, 7> TEXTE = {
        " 0:  Kein Fehler vorhanden",
        " 1:  Kein oder falsches USB-Gerät angeschlossen",
        " 2:  Fehler beim Lesen voGerät",
        " 3:  Fehler beim Senden zum Gerät",
        " 4:  Fehler beim Laden der Datei",
        " 5:  Fehler beim Speichern in die Datei",
        " 6:  Fehler bei der CANopen Konfiguration",
    };
    // The error code is the index, so the order of the texts is the order of the codes. The check
    // covers negative codes and those from 7 on.
    if (code < 0 || code >= static_cast<int>(TEXTE.size())) return "Unbekannter Fehler";
    return TEXTE[static_cast<std::size_t>(code)];
}

// ================================================== language and device texts
int iGetSprache() { return uiGetLanguage(); }

const char* pcGetKartentypName(int kartentyp) {
    // The card types' own names, not the function selection's captions
    // (which write "Basic Amplifier", "Régulateur Basic"): the title names
    // the card in the user's language with these.
    static constexpr std::array<SprachText, 4> NAMEN = {{
        {{"Basic Verstärker", "Basic amplifier", "Basic amplificateur"}},
        {{"Enhanced Verstärker", "Enhanced Amplifier", "Enhanced Amplificateur"}},
        {{"Basic Regler", "Basic controller", "Basic régulateur"}},
        {{"Enhanced Regler", "Enhanced controller", "Enhanced régulateur"}},
    }};
    // A card type outside 0 to 3 gets the name of type 0, in step with iKarte.
    std::size_t k = (kartentyp >= 0 && kartentyp <= 3) ? static_cast<std::size_t>(kartentyp) : 0;
    return pcSprachText(NAMEN[k]);
}

// ============================================================ small helpers
void vGetUSBDLLVersion(std::string& text) {
    std::uint32_t a = 0, b = 0;
    // After a nonzero result a and b are not used; the fixed text takes the place of a version.
    if (qvl_SiUsbGetLibVersion(a, b) != 0) {
        text = "No DLL available";
        return;
    }
    text = vTransformVersionToString(static_cast<int>(a), static_cast<int>(b));
}

std::string vTransformVersionToString(int hi, int lo) {
    auto part = [](unsigned v) { return static_cast<char>(static_cast<unsigned char>(v + '0')); };
    // Unsigned, so that shifting a number with the top bit set brings in zeros.
    unsigned uhi = static_cast<unsigned>(hi);
    unsigned ulo = static_cast<unsigned>(lo);
    std::string s;
    s += part(uhi >> 16);
    s += '.';
    s += part(uhi & 0xFF);
    s += '.';
    s += part(ulo >> 16);
    s += '.';
    s += part(ulo & 0xFF);
    return s;
}

std::string vTransformStringToString(const char* text) { return text ? std::string(text) : std::string(); }

// Writes the number in lower-case hexadecimal, not decimal, without prefix or leading zeros: 255
// becomes "ff". Negative numbers show their unsigned bit pattern.
std::string vTransformIntToString(int n) {
    static constexpr char HEX[] = "0123456789abcdef";
    unsigned u = static_cast<unsigned>(n);
    std::string s;
    // The test stands at the end so that 0 still yields one digit.
    do {
        s.insert(s.begin(), HEX[u & 0xF]);
        u >>= 4;
    } while (u != 0);
    return s;
}

// The card type as decimal text, 2 gives "2". The transfers hand it to bParamAufKarte to pick the
// parameters of the connected card.
std::string vGetOKByte() { return std::to_string(g_state.iKartentyp); }

// ====================================================== device tables, queries
const char* pcGetDeviceName(int family) {
    // Numbers above the last family get their own text here, and only negative ones mean the
    // current device. The other queries of FAMILIES use the current device for both.
    if (family > 5) return "No Device";
    return FAMILIES[static_cast<std::size_t>(iFamilyOrCurrent(family))].pcName;
}
const char* pcGetDefKartentyp(int family, int kartentyp) {
    return FAMILIES[static_cast<std::size_t>(iFamilyOrCurrent(family))]
        .apcKartentyp[static_cast<std::size_t>(iKarte(kartentyp))];
}
std::uint16_t usGetPID(int family) {
    return FAMILIES[static_cast<std::size_t>(iFamilyOrCurrent(family))].usPID;
}
std::uint16_t usGetVID() { return 4292; }
const char* pcGetORVAKonfig(int family) {
    return FAMILIES[static_cast<std::size_t>(iFamilyOrCurrent(family))].pcKonfig;
}
const char* pcGetEDSFile(int family) {
    int f = iFamilyOrCurrent(family);
    // The variants are told by the state flags, whatever family is asked.
    if (f == DEVICE_ZT4 && g_state.cZT4AC) return "KVRZT4AC.eds";
    if (f == DEVICE_RLQ && g_state.cLPH) return "KVRRLQNORELPH2.eds";
    return FAMILIES[static_cast<std::size_t>(f)].pcEDSFile;
}
const char* pcGetEDSPath(int family) {
    int f = iFamilyOrCurrent(family);
    // The conditions match those in pcGetEDSFile and have to stay so, as file and folder belong
    // together.
    if (f == DEVICE_ZT4 && g_state.cZT4AC) return "EDS/ZT4AC_CANopen_eds";
    if (f == DEVICE_RLQ && g_state.cLPH) return "EDS";
    return FAMILIES[static_cast<std::size_t>(f)].pcEDSPath;
}
int iGetMaxAnzPDO(int family) { return FAMILIES[static_cast<std::size_t>(iFamilyOrCurrent(family))].iMaxPDO; }

// The limits follow from the bit count: 12 bits give -2^12 = -4096 to 2^12 - 1 = 4095. sel picks
// the minimum (0), the maximum (1) or the bit count (2); other values give 0.
int iGetZahlenLimiten(int sel) {
    int mn = 0, mx = 0, bits = 0;
    switch (g_state.iDevice) {
    case DEVICE_ZT4:
    case DEVICE_QRN: mn = -16777216; mx = 16777215; bits = 24; break;
    case DEVICE_RLQ: mn = -32768; mx = 32767; bits = 15; break;
    case DEVICE_HX5: mn = -65536; mx = 65535; bits = 16; break;
    // GN6 and BZF come here; only for them does cGN6HighAufl widen the range from 12 to 15 bits.
    default:
        if (g_state.cGN6HighAufl) {
            mn = -32768; mx = 32767; bits = 15;
        } else {
            mn = -4096; mx = 4095; bits = 12;
        }
        break;
    }
    switch (sel) {
    case 0: return mn;
    case 1: return mx;
    case 2: return bits;
    default: return 0;
    }
}

const char* pcGetDefDeviceSWVersion(int family, int kartentyp, int variante) {
    // An unknown variant counts as 0, the default software version.
    int v = (variante >= 0 && variante <= 3) ? variante : 0;
    return VERSIONS[static_cast<std::size_t>(iFamilyOrCurrent(family))]
                   [static_cast<std::size_t>(iKarte(kartentyp))][static_cast<std::size_t>(v)];
}

const char* pcGetFunktionsMatrix() { return "1111"; }

int iVersionVergleich(const char* a, const char* b, int felder) {
    std::string_view va = a ? a : "0";
    std::string_view vb = b ? b : "0";
    // One field: its leading digits as a number (held below a bound, so a long
    // run of digits cannot overflow); anything up to the next '.' is skipped.
    auto naechstes = [](std::string_view& v) {
        long long n = 0;
        std::size_t i = 0;
        // Digits beyond the bound are still stepped over, so the search for the '.' starts behind
        // them, and n stays below 10^10. For "12a.4" the field is 12 and the rest is "4".
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
            if (n < 1000000000LL) n = n * 10 + (v[i] - '0');
            ++i;
        }
        std::size_t punkt = v.find('.', i);
        v = punkt == std::string_view::npos ? std::string_view() : v.substr(punkt + 1);
        return n;
    };
    for (int feld = 0; felder <= 0 || feld < felder; ++feld) {
        // With felder at 0 or less this is the only way out of the loop for equal versions.
        if (va.empty() && vb.empty()) break;
        long long x = naechstes(va);
        long long y = naechstes(vb);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int cGetAnzahlRegler() {
    switch (g_state.iKartentyp) {
    // cAlleReglerFrei doubles the number of controllers; amplifier cards have none.
    case 2: return g_state.cAlleReglerFrei ? 4 : 2;
    case 3: return g_state.cAlleReglerFrei ? 8 : 4;
    default: return 0;
    }
}

int cGetAnzAktRegler() {
    int n = g_state.ucAnzAktKanaele;
    // Without cAlleReglerFrei the number is half the active channels, rounded down: 5 gives 2. 1
    // gives 0, which the last line raises to 1.
    if (!g_state.cAlleReglerFrei) n /= 2;
    return n < 1 ? 1 : n;
}

// Starts from the full number of on-line values for the card kind and takes off those whose
// feature is absent. An amplifier card with no flags set, no analogue output and a fieldbus letter
// other than 'A' goes 34, 33, 27, 25, 24, 22, 21, 20, 17; as an RLQ without the QVLV2 flag it ends
// at 15.
int cGetAnzahlOnLineDaten() {
    const auto& s = g_state;
    // IN and IE enter the sums as numbers, so they have to be exactly 0 or 1, as their setters
    // ensure.
    const int IN = s.cIstwertNeu, IE = s.cIstwertEnhAuswahl, LV = s.cLVDT, SN = s.cSollwertNeu;
    const int AO = cGetAnaAusAktiv(0) ? 1 : 0, IS = s.cIntSig, SL = s.cSignalLimit, S2 = s.cStellgroesse2;
    int n;
    if (!bReglerKarte()) {
        n = 34 + IN;
        n -= 1 - IE;
        n -= (s.cFeldbus != 'A') ? 6 : 8;
        if (!LV) n -= 2;
        if (!SN) n -= 1;
        if (!AO) n -= 2;
        if (!IS) n -= 1;
        if (!SL) n -= 1;
        if (!S2) n -= 3;
    } else {
        n = (s.cLPH ? 40 : 34) + IN;
        // The bus letter 'A' costs two values here as well; on the amplifier side that is the step
        // from 6 to 8.
        if (s.cFeldbus == 'A') n -= 2;
        if (!LV) n -= 2;
        if (!SN) n -= 1;
        if (!AO) n -= 2;
        if (!IS) n -= 1;
        if (!SL) n -= 1;
        if (!S2) n -= 6;
        if (!IE) n -= 1;
        n -= 1;
    }
    // Applies to both card kinds, so it stands after the branches.
    if (s.iDevice == DEVICE_RLQ && !s.cQVLV2) n -= 2;
    return n;
}

int cGetAnzahlOnLineDigEin() { return 22; }
int cGetAnzahlOnLineFenster() { return bReglerKarte() ? 3 : 0; }
int cGetAnzahlOnLineSchwelle() { return 2; }
int cGetAnzahlOnLineDigAus() { return g_state.iDevice == DEVICE_ZT4 ? 5 : 2; }
int cGetAnzahlOnLineFehler() {
    if (!bReglerKarte()) return 9;
    return g_state.cLPH ? 12 : 7;
}
int cGetAnzahlFunktion() {
    // The result lies between 10 and 14: 14 with all three features, 12 - 1 - 1 = 10 with none.
    int n = g_state.cSignalLimit ? 14 : 12;
    if (!g_state.cStellgroesse2) --n;
    if (!g_state.cIstwertEnhAuswahl) --n;
    return n;
}
int cGetParaGrpAnz() { return 10; }
int cGetAnzBereiche() { return 8; }

int iGetSignalTypParam(int sel) {
    // A selector out of range gives the first entry, 501.
    return SIGNAL_TYP_PARAM[static_cast<std::size_t>((sel >= 0 && sel <= 4) ? sel : 0)];
}

int cGetExzentritaetControl() { return 0; }

// ================================================ configuration string decoders
void vSetSensEinAktiv(const char* konfig) {
    // This and the decoders below copy letters from fixed positions without judging them. A null
    // or short string gives zero bytes, which count as absent just like the 'X' filled in first,
    // so nothing of the device before stays.
    g_state.acSensEin.fill('X');
    for (int i = 0; i < 2; ++i) g_state.acSensEin[static_cast<std::size_t>(i)] = ucKonfigAt(konfig, 18 + i);
}

void vSetMagAusAktiv(const char* konfig) {
    g_state.acMagAus.fill('X');
    for (int i = 0; i < 8; ++i) g_state.acMagAus[static_cast<std::size_t>(i)] = ucKonfigAt(konfig, 8 + i);
}

void vSetDigAusAktiv(const char* konfig) {
    auto& t = g_state.acDigAus;
    t.fill('X');
    // The layout depends on the family, so vSetDevice must come first. The RLQ fills three
    // entries; the rest of the table stays 'X'.
    if (g_state.iDevice == DEVICE_RLQ) {
        // The first two solenoid positions double as digital outputs 2 and 3.
        t[0] = ucKonfigAt(konfig, 16);
        t[1] = ucKonfigAt(konfig, 8);
        t[2] = ucKonfigAt(konfig, 9);
        return;
    }
    t[0] = ucKonfigAt(konfig, 16);
    t[1] = ucKonfigAt(konfig, 17);
    t[2] = ucKonfigAt(konfig, 34);
    t[3] = ucKonfigAt(konfig, 35);
    // For the QRN, entries 4 to 11 stay 'X', so its solenoid positions are not counted as digital
    // outputs.
    if (g_state.iDevice == DEVICE_QRN) return;
    // A solenoid position is a digital output only with the letter 'D', the one letter
    // ucGetDigAusAktiv accepts; a 'U' there counts in cGetMagAusAktiv and not as an output here.
    for (int i = 0; i < 8; ++i) t[static_cast<std::size_t>(4 + i)] = ucKonfigAt(konfig, 8 + i);
}

void vSetDigEinAktiv(const char* konfig) {
    g_state.acDigEin.fill('X');
    g_state.acDigSigEin.fill('X');
    // Positions 4 to 7 and 30 to 33 follow one another as inputs 0 to 7. The ZT4 default for card
    // type 1 has DDDD and UUUD there: cGetDigEinAktiv(-1) gives 8 and cGetDigSigEinAktiv(-1) gives
    // 3.
    for (std::size_t i = 0; i < DIG_EIN_POS.size(); ++i) {
        unsigned char c = ucKonfigAt(konfig, DIG_EIN_POS[i]);
        g_state.acDigEin[i] = c;
        g_state.acDigSigEin[i] = c;
    }
}

void vSetAnaEinAktiv(const char* konfig) {
    g_state.acAnaEin.fill('X');
    bool bipolar = false;
    for (int i = 0; i < 4; ++i) {
        unsigned char c = ucKonfigAt(konfig, i);
        g_state.acAnaEin[static_cast<std::size_t>(i)] = c;
        // One 'K' among the four inputs is enough. The flag is written on each call, which
        // replaces a value given through vSetBipolarStromEingFlag.
        if (c == 'K') bipolar = true;
    }
    g_state.cBipolarStromEing = bipolar ? 1 : 0;
}

void vSetAnaAusAktiv(const char* konfig) {
    g_state.acAnaAus.fill('X');
    g_state.acAnaAus[0] = ucKonfigAt(konfig, KONFIG_POS_ANAAUS);
}

// ======================================================= presence queries
int cGetAnaEinAktiv(int n) { return iPresence(g_state.acAnaEin, n, "BIKMU"); }
int cGetAnaEinUAktiv(int n) { return iPresence(g_state.acAnaEin, n, "BMU"); }
int cGetAnaEinIAktiv(int n) { return iPresence(g_state.acAnaEin, n, "BIK"); }
int cGetAnaAusAktiv(int n) { return iPresence(g_state.acAnaAus, n, "BIMU"); }
int cGetAnaAusUAktiv(int n) { return iPresence(g_state.acAnaAus, n, "BMU"); }
int cGetAnaAusIAktiv(int n) { return iPresence(g_state.acAnaAus, n, "BI"); }
int cGetDigEinAktiv(int n) { return iPresence(g_state.acDigEin, n, "DFPU"); }
// Leaves out 'D', which counts in cGetDigEinAktiv but not here.
int cGetDigSigEinAktiv(int n) { return iPresence(g_state.acDigSigEin, n, "FPU"); }
int ucGetDigAusAktiv(int n) { return iPresence(g_state.acDigAus, n, "D"); }
int cGetMagAusAktiv(int n) {
    // The QRN does not use the letter table: the count comes from vSetQRNAnzRaeder, and each index
    // from 0 on is reported as present.
    if (g_state.iDevice == DEVICE_QRN) return n < 0 ? g_state.ucQRNAnzRaeder : 1;
    return iPresence(g_state.acMagAus, n, "PSU");
}
int cGetSensEinAktiv(int n) { return iPresence(g_state.acSensEin, n, "STU"); }
// 'U' counts here and in cGetStartStopEinAktiv, while 'S' counts only here and 'T' only there.
int cGetSSIEinAktiv(int n) { return iPresence(g_state.acSensEin, n, "SU"); }
int cGetStartStopEinAktiv(int n) { return iPresence(g_state.acSensEin, n, "TU"); }

int cGetSSIFlag() { return cGetSSIEinAktiv(-1) > 0 ? 1 : 0; }
int cGetStartStopFlag() { return cGetStartStopEinAktiv(-1) > 0 ? 1 : 0; }

// sel 1 counts the digital outputs, any other value the inputs.
int ucGetAnzDigEinAus(int sel) { return sel == 1 ? ucGetDigAusAktiv(-1) : cGetDigEinAktiv(-1); }

int cGetSigBereichVonEingang(int n) {
    if (n < 0 || n >= static_cast<int>(g_state.acAnaEin.size())) return 0;
    unsigned char c = g_state.acAnaEin[static_cast<std::size_t>(n)];
    // 'K' and 'I' give 1, 'B' gives 2. 0 covers the letters 'M' and 'U', absent inputs and an
    // index out of range alike.
    if (c == 'K' || c == 'I') return 1;
    if (c == 'B') return 2;
    return 0;
}

int cGetAnaAusSigTypAktiv() {
    return (g_state.iDevice == DEVICE_RLQ && g_state.acAnaAus[0] == 'B') ? 1 : 0;
}

const char* pucGetDefKonfigByte(int family, int kartentyp) {
    std::size_t row = 0;
    // ZT4, RLQ and HX5 have four rows each, GN6 and BZF share two, and the QRN has one: RLQ with
    // card type 2 gives row 4 + 2 = 6. Unlike the queries of FAMILIES, an unknown family gives row
    // 0 and not the current device.
    int k = iKarte(kartentyp);
    switch (family) {
    case DEVICE_ZT4: row = static_cast<std::size_t>(k); break;
    case DEVICE_RLQ: row = 4 + static_cast<std::size_t>(k); break;
    case DEVICE_HX5: row = 8 + static_cast<std::size_t>(k); break;
    case DEVICE_GN6:
    case DEVICE_BZF: row = (k >= 2) ? 13 : 12; break;
    case DEVICE_QRN: row = 14; break;
    default: row = 0; break;
    }
    std::memcpy(g_defKonfig.data(), DEF_KONFIG[row], KONFIG_LAENGE);
    g_defKonfig[KONFIG_LAENGE] = '\0';
    // The LVDT flag is read at this moment, so it must be set before. 36 and 32 differ in bit 2
    // alone, which cGetKonfigFeatureBit then reports at position 27: 'T' (84) minus '0' (48) is
    // 36.
    if (family == DEVICE_RLQ) g_defKonfig[27] = static_cast<char>('0' + (g_state.cLVDT ? 36 : 32));
    return g_defKonfig.data();
}

int iGetKonfigFeatures(const char* konfig, int pos) {
    unsigned char c = ucKonfigAt(konfig, pos);
    // Has to be tested first: 'X' is 88, and 88 - 48 = 40 would look like a set with bits 3 and 5.
    if (c == 'x' || c == 'X') return 0;
    // Undoes the '0'-plus-set coding of the default strings: 0x93 is 147, minus 48 is 99, so bits
    // 0, 1, 5 and 6 are set. The mask leaves seven bits.
    return static_cast<unsigned char>(c - '0') & 0x7F;
}

int cGetKonfigFeatureBit(const char* konfig, int pos, int bit) {
    // Matches the seven bits kept by iGetKonfigFeatures; another bit number gives 0, which also
    // avoids an invalid shift.
    if (bit < 0 || bit > 6) return 0;
    return (iGetKonfigFeatures(konfig, pos) >> bit) & 1;
}
