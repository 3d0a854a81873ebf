// The version check and the capability flags it derives from the configuration
// string, the family and the module's software version.
#include "app/version_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "catalogue/config_string_check.h"
#include "catalogue/scaling.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "ui/message_box.h"

namespace {

constexpr int kParamSoftwareVersion = 10542;
constexpr int kParamKonfig = 10544;
constexpr int kParamWarnungen = 100106;

// Button set and kinds of the message box.
constexpr int kKnopfOk = 0;
// The two kinds separate a refusal of an unsupported type or card type (warning) from an invalid
// configuration string (error).
constexpr int kArtWarnung = 4;
constexpr int kArtFehler = 5;

// Fields of a version text that the flag thresholds compare ("1.3.0.5"), and
// those of the supported-range test ("1.3").
constexpr int kVersionFelder = 4;
constexpr int kBereichFelder = 2;

// Variants of the device table's version column.
constexpr int kMinimalVersion = 2;
constexpr int kMaximalVersion = 3;

constexpr const char* kNie = "9.9.9.9";
constexpr const char* kImmer = "0.0.0.0";

// Per-family thresholds of the capability flags (ZT4, RLQ, HX5, GN6, BZF, QRN).
struct Schwellen {
    const char* eingeschraenkt;  // restricted firmware: version at most this
    const char* dataRegNeu;
    const char* deviceError;
    const char* highAufl;
    const char* nmt;
    const char* orvaSollwert;
    const char* istwertNeu;
    const char* sollwertNeu;
    const char* handbetrieb;
    const char* deratingRLQ;
    const char* lvdtTotband;
    const char* mcInfoNeu;
    const char* busSigAufz;
    const char* zt4acRampe;
};

constexpr std::array<Schwellen, ANZ_DEVICES> SCHWELLEN = {{
    // ZT4
    {kImmer, "1.3.0.5", "1.3.0.1", kNie, "1.3.0.0", "1.3.0.0", "1.3.0.0", "1.3.0.0", "1.3.0.0", kNie, kNie,
     kImmer, "1.3.0.8", "1.3.1.7"},
    // RLQ
    {kImmer, kImmer, "1.0.2.0", kNie, "1.0.0.5", "1.0.0.5", "1.0.2.0", "1.0.2.0", kNie, "1.0.0.6", "1.0.0.5",
     "1.0.0.4", "1.0.0.7", kNie},
    // HX5
    {"1.2.0.6", kImmer, "1.4.0.0", kNie, "1.2.0.6", "1.3.0.0", "1.4.0.0", "1.3.0.0", "1.3.0.0", kNie, kNie,
     kImmer, "1.4.0.0", kNie},
    // GN6
    {kImmer, kImmer, kNie, "1.0.0.6", kImmer, kImmer, kNie, kNie, kNie, kNie, kNie, kImmer, "1.0.0.0", kNie},
    // BZF
    {kImmer, kImmer, kNie, "1.0.0.6", kImmer, kImmer, kNie, kNie, kNie, kNie, kNie, kImmer, "1.0.0.0", kNie},
    // QRN
    {kImmer, kImmer, kImmer, kImmer, kImmer, kImmer, kImmer, kImmer, kNie, kNie, kImmer, kImmer, kImmer,
     kImmer},
}};

// HX5 firmware that reports fieldbus status errors whatever its string says.
constexpr const char* kHX5BusStatusVon = "1.4.0.4";
constexpr const char* kHX5BusStatusBis = "1.4.1.9";
// The ZT4 variant with an actual-velocity display.
constexpr const char* kZT4AE = "ZT4AE";

// Positions of the configuration string that carry feature bits.
enum : int {
    // Zero-based character positions. Short strings describe the channels at position 28, long
    // ones at position 38; vSetzeKanalFlags chooses between them by the string's length.
    POS_LVDT = 22,
    POS_FUNKTIONEN = 23,
    POS_LAYOUT = 24,
    POS_SPANNUNG = 25,
    POS_SIGNALE = 26,
    POS_BEDIENUNG = 27,
    POS_KANAELE_ALT = 28,
    POS_LPH = 39,
    POS_KANAELE = 38,
    POS_QRN = 40,
    POS_GRUPPEN = 41,
};
// A string at least this long carries the extended positions 38 to 41.
constexpr std::size_t kLangerKonfig = 40;

// Each text holds German, English and French in this order; a new text must keep it.
const SprachText kTypWarnung = {{
    "Der Typ der angeschlossenen Kelvarin-Elektronik wird von\ndieser ORVA Software nicht unterstützt!",
    "The type of the connected Kelvarin-Electronic is not\nsupported by this ORVA Software!",
    "Cette type de la Kelvarin-éléctronique connectée n'est pas\nsupportée par ce logiciel ORVA!",
}};
const SprachText kKonfigFehler = {{
    "Die Hardwarekonfiguration der angeschlossenen Kelvarin-Elektronik ist fehlerhaft.\nEs ist keine "
    "Kommunikation mit der angeschlossenen Kelvarin-Elektronik möglich!",
    "The Hardwareconfiguration of the connected Kelvarin-Electronic is not correct.\nThe communication to the "
    "connected Kelvarin-Electronic is not possible!",
    "La configuration hardware de la Kelvarin-éléctronique connectée n'est pas correcte.\nPas de communication "
    "possible avec la Kelvarin-éléctronique connectée!",
}};
const SprachText kSWZeile1 = {{
    "Softwareversion der angeschlossenen Kelvarin-Elektronik:",
    "Software version of the connected Kelvarin-Electronic:",
    "Version de logiciel de la Kelvarin-éléctronique connectée:",
}};
const SprachText kSWMinimal = {{
    "Von dieser ORVA Software minimal unterstützte Softwareversion:",
    "Minimum supported software version by the loaded ORVA Software:",
    "Minimum pris en charge de la version du logiciel de ce logiciel ORVA:",
}};
const SprachText kSWMinimalHinweis = {{
    "Bitte erkundigen Sie sich nach möglichen Updates für ihre\nangeschlossene Kelvarin-Elektronik",
    "Please check for possible updates for your\nconnected Kelvarin-Electronic",
    "Veuillez s.v.p. vous renseigner d'éventuelles mises à jour de leurs\nKelvarin-électronique connectée",
}};
const SprachText kSWMaximal = {{
    "Von dieser ORVA Software maximal unterstützte Softwareversion:",
    "Maximum supported software version by the loaded ORVA Software:",
    "Maximum pris en charge de la version du logiciel de ce logiciel ORVA:",
}};
const SprachText kSWMaximalHinweis = {{
    "Bitte installieren Sie die neuste ORVA Software",
    "Please install the newest ORVA Software",
    "Veuillez s.v.p. installer le logiciel ORVA le plus nouveau",
}};
constexpr const char* kVertrieb = "sales@kelvarin.example";
constexpr const char* kDownloadSeite = "https://www.kelvarin.example/download";

// The type refusal is shown even while warnings are switched off: it is the
// only word the user gets why the module is not taken.
void vZeigeTypWarnung() {
    // The user's setting is saved before it is overwritten with 1, and written back after the box.
    // Leaving between these calls would leave the warnings switched on for good.
    int warnungen = iGetIntParamValue(kParamWarnungen, 0, 0);
    cSetParamValue(kParamWarnungen, 0, nullptr, 1, 0.0);
    iShowMeldung(kKnopfOk, kArtWarnung, 1, "", pcSprachText(kTypWarnung), -1);
    cSetParamValue(kParamWarnungen, 0, nullptr, warnungen, 0.0);
}

// The getter's result is not looked at: if it leaves the text alone, the caller gets an empty
// string.
std::string sTextWert(int nr) {
    std::string t;
    cGetParamValue(nr, 0, &t, nullptr, nullptr);
    return t;
}

// The current family's name may stand anywhere in the module's text, but upper and lower case must
// match. The pointer must not be null; iCheckVersion replaces a null before it gets here.
bool bFamilieImText(const char* deviceType) {
    return std::strstr(deviceType, pcGetDeviceName(iGetDevice())) != nullptr;
}

// The supported range of the module's software version; false after showing
// the version window.
bool bVersionImBereich(int kartentyp) {
    // The version parameter must already hold the module's value, since nothing is read from the
    // module here.
    const std::string version = sTextWert(kParamSoftwareVersion);
    const char* min = pcGetDefDeviceSWVersion(iGetDevice(), kartentyp, kMinimalVersion);
    const char* max = pcGetDefDeviceSWVersion(iGetDevice(), kartentyp, kMaximalVersion);
    if (iVersionVergleich(version.c_str(), min, kBereichFelder) < 0) {
        vShowSWMeldung(pcSprachText(kSWZeile1), version, pcSprachText(kSWMinimal), min,
                       std::string(pcSprachText(kSWMinimalHinweis)) + " (" + kVertrieb + ")");
        return false;
    }
    if (iVersionVergleich(version.c_str(), max, kBereichFelder) > 0) {
        vShowSWMeldung(pcSprachText(kSWZeile1), version, pcSprachText(kSWMaximal), max,
                       std::string(pcSprachText(kSWMaximalHinweis)) + "\n(" + kDownloadSeite + ")");
        return false;
    }
    return true;
}

// One capability row: the bit of a position, 0 when the position holds 'x'.
struct Konfig {
    // One character more than the longest string, filled with zeros, so that the text is
    // terminated even at full length.
    std::array<char, KONFIG_LAENGE + 1> k{};
    std::size_t n = 0;
    // The position is not checked against the array, so callers may pass only positions up to
    // KONFIG_LAENGE. One behind the string's end reads as zero and does not count as 'x'.
    bool x(int pos) const { return k[static_cast<std::size_t>(pos)] == 'x' || k[static_cast<std::size_t>(pos)] == 'X'; }
    int bit(int pos, int b) const { return cGetKonfigFeatureBit(k.data(), pos, b); }
    const char* c() const { return k.data(); }
};

Konfig kLeseKonfig() {
    Konfig k;
    const std::string s = pucGetKonfigByte();
    // Longer strings are cut to KONFIG_LAENGE; this leaves the last array element zero, which the
    // strlen below relies on.
    const std::size_t n = std::min<std::size_t>(s.size(), KONFIG_LAENGE);
    std::memcpy(k.k.data(), s.data(), n);
    // The string ends at its first zero byte; whatever lies behind it is cleared.
    k.n = std::strlen(k.k.data());
    std::fill(k.k.begin() + static_cast<std::ptrdiff_t>(k.n), k.k.end(), '\0');
    return k;
}

// Bit 2 of position 23 decides both the temperature sensor and the operating hours, bit 5 the
// derating. ZT4 takes only the operating hours from it. In the other families derating needs bit 2
// as well: without it the flag is 0 even when bit 5 is set.
void vSetzeTemperaturFlags(const Konfig& k, const Schwellen& t, const std::string& v) {
    if (k.x(POS_FUNKTIONEN)) {
        vSetTempSensorFlag(0);
        vSetBetriebsStundenFlag(0);
        vSetTempDeratingFlag(0);
        return;
    }
    const int stunden = k.bit(POS_FUNKTIONEN, 2);
    const int derating = k.bit(POS_FUNKTIONEN, 5);
    if (iGetDevice() == DEVICE_ZT4) {
        vSetTempSensorFlag(0);
        vSetBetriebsStundenFlag(stunden);
        vSetTempDeratingFlag(0);
        return;
    }
    vSetTempSensorFlag(stunden);
    vSetBetriebsStundenFlag(stunden);
    if (!stunden) {
        vSetTempDeratingFlag(0);
    } else if (iGetDevice() == DEVICE_RLQ && !bVersionMindestens(v, t.deratingRLQ)) {
        vSetTempDeratingFlag(1);
    } else {
        vSetTempDeratingFlag(derating);
    }
}

// The rows of positions 22 to 27 (functions, layouts, signals, operation).
void vSetzeFunktionsFlags(const Konfig& k, const Schwellen& t, const std::string& v, int geso) {
    // Reads an 'x' as "feature absent", so that the marker character itself is never decoded into
    // bits.
    auto fb = [&](int pos, int b) { return k.x(pos) ? 0 : k.bit(pos, b); };
    // A set geso, the restricted firmware, switches this flag off whatever the string says, and
    // likewise the Klinie, Istwert, Sollwert and Handbetrieb flags below.
    vSetLVDTFlag(!k.x(POS_LVDT) && k.bit(POS_LVDT, 2) && !geso ? 1 : 0);
    vSetProfGenFlag(fb(POS_FUNKTIONEN, 6));
    const char kt = k.k[KONFIG_POS_KARTENTYP];
    vSetEndReferenceFlag((kt == '2' || kt == '3') && fb(POS_FUNKTIONEN, 3) ? 1 : 0);
    vSetzeTemperaturFlags(k, t, v);
    vSetKlinieKorr(fb(POS_FUNKTIONEN, 1) && !geso ? 1 : 0);
    if (k.x(POS_FUNKTIONEN)) {
        vSetSigAufzFlag(0);
        vSetSigAufzEnhFlag(0);
    } else if (k.bit(POS_FUNKTIONEN, 0)) {
        vSetSigAufzFlag(1);
        vSetSigAufzEnhFlag(k.bit(POS_FUNKTIONEN, 4));
    } else {
        vSetSigAufzFlag(0);  // enhanced recording stays as it was
    }
    vSetIstwertNeuFlag(fb(POS_LAYOUT, 6) && bVersionMindestens(v, t.istwertNeu) && !geso ? 1 : 0);
    // Must be set before the two flags that read it back: ExtGeschw further down and ExtStell in
    // vSetzeKanalFlags. Otherwise they would follow the value of the previous check.
    vSetSollwertNeuFlag(fb(POS_LAYOUT, 5) && bVersionMindestens(v, t.sollwertNeu) && !geso ? 1 : 0);
    vSetHandbetriebFlag(fb(POS_LAYOUT, 4) && bVersionMindestens(v, t.handbetrieb) && !geso ? 1 : 0);
    vSetMagEinzelFreigabeFlag(fb(POS_LAYOUT, 3));
    vSet43Wege1MagFlag(fb(POS_LAYOUT, 2));
    // No position feeds these two here; they are cleared so that no value from an earlier check
    // survives.
    vSetExzentritaetFlag(0);
    vSetDruckGeschwFlag(0);
    vSetInvDigEinFlag(fb(POS_SIGNALE, 0));
    vSetIntSigFlag(fb(POS_SIGNALE, 1));
    vSetExtGeschwFlag(fb(POS_SIGNALE, 2) && cGetSollwertNeuFlag() ? 1 : 0);
    vSetBeschlFlag(fb(POS_SIGNALE, 3));
    vSetOpenCloseFlag(fb(POS_SIGNALE, 4));
    vSetAnaEinFilterFlag(fb(POS_SIGNALE, 5));
    vSetSpgKabelbruchFlag(fb(POS_SIGNALE, 6));
    vSetHandBedFlag(fb(POS_BEDIENUNG, 0));
    vSetADCSkalFlag(fb(POS_BEDIENUNG, 1));
    vSetEnhMagStromRegFlag(fb(POS_BEDIENUNG, 2));
    vSetAnaAusBetFlag(fb(POS_BEDIENUNG, 3));
    // Depends on the ProfGen flag set near the top of this function, so the order of the two calls
    // matters.
    vSetProfSeqAktivFlag(fb(POS_BEDIENUNG, 4) && cGetProfGenFlag() ? 1 : 0);
    vSetSignalLimitFlag(fb(POS_BEDIENUNG, 5));
    vSetProfPosModeFlag(fb(POS_BEDIENUNG, 6));
    vSetStandalone(fb(POS_SPANNUNG, 1));
    vSetHochStromFlag(fb(POS_SPANNUNG, 3));
    vSetQ620Flag(fb(POS_SPANNUNG, 4));
}

// The rows of the channel and group positions (28, 38, 40, 41).
void vSetzeKanalFlags(const Konfig& k, const std::string& v) {
    const bool lang = k.n >= kLangerKonfig;
    // The channel bits of a short string, with 'x' read as 0.
    auto alt = [&](int b) { return !k.x(POS_KANAELE_ALT) && k.bit(POS_KANAELE_ALT, b) ? 1 : 0; };
    if (lang) {
        vSetStellgroesse2Flag(k.bit(POS_KANAELE, 0));
        vSetAlleKanaeleFreiFlag(k.bit(POS_KANAELE, 0));
        vSetTeachInFlag(k.bit(POS_KANAELE, 1));
        vSetBinOperationenFlag(k.bit(POS_KANAELE, 2));
        vSetAlleReglerFreiFlag(k.bit(POS_KANAELE, 3));
        vSetIstwertEnhAuswahlFlag(k.bit(POS_KANAELE, 4));
        vSetSignalLimitEnhSigTypFlag(k.bit(POS_KANAELE, 5));
    } else {
        // A short string has no bit of its own for free channels, so any of bits 2, 3 and 4 opens
        // them. Example: with only bit 2 set, the Stellgroesse2, AlleKanaeleFrei and
        // BinOperationen flags become 1, while AlleReglerFrei stays 0.
        const int frei = alt(2) || alt(3) || alt(4) ? 1 : 0;
        vSetStellgroesse2Flag(frei);
        vSetAlleKanaeleFreiFlag(frei);
        vSetTeachInFlag(alt(1));
        vSetBinOperationenFlag(alt(2));
        vSetAlleReglerFreiFlag(alt(3));
        // Short strings cannot express these two, so they are cleared rather than kept from an
        // earlier module.
        vSetIstwertEnhAuswahlFlag(0);
        vSetSignalLimitEnhSigTypFlag(0);
    }
    // Reads the SollwertNeu flag, so vSetzeFunktionsFlags has to run before this function.
    vSetExtStellFlag(k.bit(POS_KANAELE, 6) && cGetSollwertNeuFlag() ? 1 : 0);
    vSetQRNFlag();
    if (lang && iGetDevice() == DEVICE_QRN && k.bit(POS_QRN, 0))
        vSetQRNAnzRaeder(iGetKonfigFeatures(k.c(), POS_QRN));
    vSetQVLv2GrpLesenFlag(lang && k.bit(POS_GRUPPEN, 0) ? 1 : 0);
    vSetHART7Flag(lang && k.bit(POS_GRUPPEN, 1) ? 1 : 0);
    // In this version range the flag is forced on; for other versions and families bit 2 of
    // position 41 decides, and a short string gives 0.
    if (iGetDevice() == DEVICE_HX5 && bVersionMindestens(v, kHX5BusStatusVon) &&
        !bVersionMindestens(v, kHX5BusStatusBis))
        vSetBusStatusErrorFlag(1);
    else
        vSetBusStatusErrorFlag(lang && k.bit(POS_GRUPPEN, 2) ? 1 : 0);
}

// Compares exactly two characters, the length of both marker texts. Whatever follows them is
// ignored; a shorter text does not match.
bool bBeginntMit(const char* text, const char* prefix) { return std::strncmp(text, prefix, 2) == 0; }

}  // namespace

// Family, configuration string and software version must be in the device state before the call,
// and the family number must lie inside the threshold table because it is used as an index. The
// order of the steps counts: several setters below rely on flags set above them.
void vSetzeFlags(const char* deviceType, bool realerTyp) {
    const std::string v = sTextWert(kParamSoftwareVersion);
    const Konfig k = kLeseKonfig();
    const Schwellen& t = SCHWELLEN[static_cast<std::size_t>(iGetDevice())];

    const int geso = bVersionHoechstens(v, t.eingeschraenkt) ? 1 : 0;
    vSetNotGesoFlag(geso);
    // Position 39 exists only from 40 characters on; the length test gives 0 for shorter strings.
    vSetLPHFlag(k.n >= kLangerKonfig && k.bit(POS_LPH, 0) ? 1 : 0);
    vSetKartentyp(k.c());
    vSetFeldbus(k.c());
    vSetVCC(k.c());
    vSetSensEinAktiv(k.c());
    vSetMagAusAktiv(k.c());
    vSetDigAusAktiv(k.c());
    vSetDigEinAktiv(k.c());
    vSetAnaEinAktiv(k.c());
    vSetAnaAusAktiv(k.c());
    const int fam = iGetDevice();
    // RLQ and HX5 take the generation from cGetDefinedQVLFlag, the other families are set to the
    // second one. iCheckVersion reads this flag after the call to decide whether the lists are
    // rebuilt.
    if (fam == DEVICE_RLQ || fam == DEVICE_HX5)
        vSetQVLV2Flag(cGetDefinedQVLFlag());
    else
        vSetQVLV2Flag(1);
    vSetAnzahlMagnete(k.c());

    vSetDataRegNeuFlag(bVersionMindestens(v, t.dataRegNeu));
    vSetDeviceErrorFlag(bVersionMindestens(v, t.deviceError));
    vSetGN6HighAuflFlag(bVersionMindestens(v, t.highAufl));
    // The bus kind comes from vSetFeldbus above. Any kind other than 'C' gives 0, however new the
    // firmware is.
    vSetCAN_NMTStartUpFlag(cGetFeldbus() == 'C' && bVersionMindestens(v, t.nmt) ? 1 : 0);
    vSetOrvaSollwertFlag(bVersionMindestens(v, t.orvaSollwert));
    // These two stay in this order: the channel flags read a flag that the function flags set.
    vSetzeFunktionsFlags(k, t, v, geso);
    vSetzeKanalFlags(k, v);
    vSetLVDTTotbandFlag(bVersionMindestens(v, t.lvdtTotband));
    vSetMCInfoNeuFlag(bVersionMindestens(v, t.mcInfoNeu));
    const char kt = k.k[KONFIG_POS_KARTENTYP];
    vSetReglerfunktFlag(kt == '2' || kt == '3' ? 1 : 0);
    vSetBusSigAufzFlag(bVersionMindestens(v, t.busSigAufz));
    // Only a module's own type text can show this variant; with "-1" or "-2" the flag is cleared.
    // The default J1939 name word in bus_config.cpp takes its function number from it.
    vSetIstGeschwAnzFlag(realerTyp && fam == DEVICE_ZT4 && std::strstr(deviceType, kZT4AE) ? 1 : 0);
    vSetEnableParamInkon(cGetFeldbus() == 'B' || cGetFeldbus() == 'C' ? 1 : 0);

    // Comes after the magnet count and the channel flags it is derived from. The QRN wheel count
    // goes first; free channels give at least two, so one magnet yields 2 and three yield 3;
    // otherwise the magnet count stands.
    if (cGetQRNFlag())
        vSetAnzAktKanaele(ucGetQRNAnzRaeder());
    else if (cGetAlleKanaeleFreiFlag())
        vSetAnzAktKanaele(std::max(2, cGetAnzahlMagnete()));
    else
        vSetAnzAktKanaele(cGetAnzahlMagnete());
    // For other types the flag is not touched here.
    if (cGetZT4ACTyp()) vSetMagnetStromRampeZT4ACFlag(bVersionMindestens(v, t.zt4acRampe));
}

bool bVersionMindestens(const std::string& version, const char* schwelle) {
    return iVersionVergleich(version.c_str(), schwelle, kVersionFelder) >= 0;
}
bool bVersionHoechstens(const std::string& version, const char* schwelle) {
    return iVersionVergleich(version.c_str(), schwelle, kVersionFelder) <= 0;
}

// Works for any family number, not just the current device; one outside the table counts as not
// restricted.
bool bEingeschraenkteFirmware(int device, const std::string& version) {
    if (device < 0 || device >= ANZ_DEVICES) return false;
    return bVersionHoechstens(version, SCHWELLEN[static_cast<std::size_t>(device)].eingeschraenkt);
}

// Runs from type to configuration string to version to card type, and sets the flags only when all
// of them pass. A refusal returns early with the old flags still in place, though the
// configuration string may already be replaced by then.
int iCheckVersion(const char* deviceType, int mode) {
    // A null text counts as "-1": no type or version test, but the card type is still tested.
    if (!deviceType) deviceType = kVersionCheckOhneTyp;
    const bool ohneTyp = bBeginntMit(deviceType, kVersionCheckOhneTyp);
    const bool ohneTypTest = bBeginntMit(deviceType, kVersionCheckOhneTypTest);
    const bool realerTyp = !ohneTyp && !ohneTypTest;

    int kartentyp = iGetKartentyp();
    if (realerTyp) {
        // Comes before anything is stored, so a module of another family leaves the configuration
        // string as it was.
        if (!bFamilieImText(deviceType)) {
            vZeigeTypWarnung();
            return VERSION_ABGELEHNT;
        }
        vSetSonderTyp(0);
        // A card type outside the known range is taken as the basic amplifier, so that the default
        // string and version limits are looked up with a valid type.
        if (kartentyp < KARTE_BASIC_VERSTAERKER || kartentyp > KARTE_ENH_REGLER) kartentyp = KARTE_BASIC_VERSTAERKER;
    }

    // VERSION_MODE_GESPEICHERT matches neither branch and so keeps the stored string.
    if (mode == VERSION_MODE_DEFAULT) {
        vSetKonfigByte(pucGetDefKonfigByte(iGetDevice(), kartentyp));
    } else if (mode == VERSION_MODE_MODUL) {
        // The default goes in before the read, so it is what remains stored when the read fails.
        // With a card type outside the range, possible only without a type text, nothing is read
        // and the default itself is tested.
        vSetKonfigByte(pucGetDefKonfigByte(iGetDevice(), kartentyp));
        // A string the module did not give is no string to decode: the
        // default in its place would pass for the module's.
        if (kartentyp >= KARTE_BASIC_VERSTAERKER && kartentyp <= KARTE_ENH_REGLER &&
            cReadAutoSingleValue(kParamKonfig, 0, nullptr) != 0)
            return VERSION_LESEFEHLER;
        // Tested on a copy because the test may shorten it; the result then has to be written
        // back.
        std::string k = pucGetKonfigByte();
        const int test = cTestHardwareKonfigByte(k);
        vSetKonfigByte(k);  // a 39-character string stays cut to 38
        // An invalid string is replaced before the message appears, so the state holds the
        // family's default when the caller gets the error.
        if (test != 0) {
            vSetKonfigByte(pucGetDefKonfigByte(iGetDevice(), kartentyp));
            iShowMeldung(kKnopfOk, kArtFehler, 1, "", pcSprachText(kKonfigFehler), -1);
            return VERSION_KONFIG_FEHLER;
        }
    }

    if (realerTyp) {
        if (cGetKomFlag()) {
            if (!bVersionImBereich(kartentyp)) return VERSION_ABGELEHNT;
        } else {
            // Without communication there is no version to test. The minimum supported one is
            // stored instead, and vSetzeFlags then compares its thresholds with that.
            cSetParamValue(kParamSoftwareVersion, 0,
                           pcGetDefDeviceSWVersion(iGetDevice(), kartentyp, kMinimalVersion), 0, 0.0);
        }
    }

    // Without a type text the card type is fetched again, after the string may have been replaced;
    // with one, the value limited above stays in use.
    if (ohneTyp) kartentyp = iGetKartentyp();
    if (!ohneTypTest) {
        // The supported-function string has one character per card type.
        const char* matrix = pcGetFunktionsMatrix();
        // The bounds are tested first so that the index never leaves the string: with "1101", card
        // type 2 is refused for its '0' and card type 4 for lying behind the end.
        const bool imBereich = kartentyp >= 0 && static_cast<std::size_t>(kartentyp) < std::strlen(matrix);
        if (!imBereich || matrix[kartentyp] != '1') {
            vZeigeTypWarnung();
            return VERSION_ABGELEHNT;
        }
    }

    vSetzeFlags(deviceType, realerTyp);

    // Has to follow vSetzeFlags, which sets this flag. First-generation modules keep their lists
    // untouched.
    if (cGetQVLV2Flag()) {
        const std::string ok = vGetOKByte();
        vInitFaktStruct(ok.c_str());
        vInitGruppen(ok);
        vInitAnalyseDatenStruct(ok.c_str());
    }
    return VERSION_OK;
}
