// Default values and the maker's presets.
#include "app/defaults.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "catalogue/bus_config.h"
#include "catalogue/limits.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

constexpr int kParamSoftwareVersion = 10542;
constexpr int kParamFirmwareVersion = 10543;
constexpr int kParamGeraeteName = 10087;

// Columns of the device table's version entries.
constexpr int kVarianteSoftware = 0;
constexpr int kVarianteFirmware = 1;

// Category letters of the parameters that take a default.
constexpr const char* kDefaultKategorien = "pfichkq";
// The letter is also in kDefaultKategorien, so the full walk of vSetDefaultWerte covers the factor
// parameters too.
constexpr char kFaktorKategorie = 'f';

// An input or output left unassigned ("not used").
constexpr int kNichtBelegt = 255;
// One bound serves channels and solenoids alike; slots the storage lacks are dropped in
// vDefaultAn.
constexpr int kKanaeleMax = MAX_KANAELE;

// The value type rows of the default walk.
enum class Zeile { Keine, Text, Status, Ganz, Gleit };

// Maps a catalogue type code to the row that decides how vDefaultsVon walks the parameter.
// Unlisted codes, and the -1 the callers start from, give Keine, so nothing is written.
Zeile zeileVon(int typ) {
    switch (typ) {
    case 0: return Zeile::Text;
    case 1: return Zeile::Status;
    case 2: case 4: case 15: case 16: return Zeile::Ganz;
    case 3: case 5: case 12: case 13: return Zeile::Gleit;
    default: return Zeile::Keine;
    }
}

// Writes the catalogue default of nr at idx where the storage has that slot.
void vDefaultAn(int nr, int idx) {
    int typ = -1;
    // A null pointer means there is no such slot. The walks below rely on this check when they
    // count to a fixed limit.
    if (void* p = pvGetParamInfo(&typ, nr, idx)) cGetParamDefVal(p, nr, idx);
}

// Makes each channel current before writing its slot and leaves the last one current, which is why
// vSetDefaultWerte saves and restores the selection.
void vProKanal(int nr) {
    for (int c = 0; c < kKanaeleMax; ++c) {
        cSetKanalNr(c);
        vDefaultAn(nr, c);
    }
}
// Here the index is the solenoid itself, so the current channel is left alone.
void vProMagnet(int nr) {
    for (int m = 0; m < kKanaeleMax; ++m) vDefaultAn(nr, m);
}
// Walks the elements of a parameter that is not held per channel, with channel 0 current. A count
// of 0 writes nothing but still selects channel 0.
void vProElement(int nr, int anzahl) {
    cSetKanalNr(0);
    for (int i = 0; i < anzahl; ++i) vDefaultAn(nr, i);
}
// Starts at 1 and stops before the maximum: with a maximum of 5, indexes 1 to 4 are written and
// slot 0 is not touched.
void vProPdo(int nr) {
    for (int i = 1; i < iGetMaxAnzPDO(-1); ++i) {
        cSetPdoNr(i);
        vDefaultAn(nr, i);
    }
}
// Telegram and J1939 parameters share this walk but have separate index selections; art decides
// which one moves along with i.
void vProTelegramm(int nr, int art, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        if (art == kArrayTelegram)
            cSetTgIndex(i);
        else
            cSetJ1939Index(i);
        vDefaultAn(nr, i);
    }
}
void vHart(int nr) {
    cSetHARTIndex(0);
    vDefaultAn(nr, 0);
}

// The defaults of one master-list parameter at every index its kind has.
void vDefaultsVon(int nr, Zeile zeile) {
    int typ = -1;
    pvGetParamInfo(&typ, nr, 0);
    const int art = iGetParamArray(nr);
    // The size is divided by the element width below, 4 for status and whole numbers and 8 for
    // floating point: a size of 32 gives 8 whole numbers or 4 floating-point values.
    const int groesse = iGetParamSize(typ, nr);
    // Controller parameters are walked like channel parameters in the text, whole-number and
    // floating-point rows; the status row tests for the channel kind alone.
    const bool kanal = art == kArrayChannel || art == kArrayController;
    switch (zeile) {
    case Zeile::Text:
        if (kanal) vProKanal(nr);
        else if (art == kArrayHart) vHart(nr);
        else vProElement(nr, 1);
        break;
    case Zeile::Status:
        if (art == kArrayChannel) vProKanal(nr);
        else if (art == kArraySolenoid) vProMagnet(nr);
        else vProElement(nr, groesse / 4);
        break;
    // Whole-number telegram parameters are walked up to the current channel count, whereas the
    // floating-point row goes up to kKanaeleMax.
    case Zeile::Ganz:
        if (kanal) vProKanal(nr);
        else if (art == kArraySolenoid) vProMagnet(nr);
        else if (art == kArrayPdo) vProPdo(nr);
        else if (art == kArrayTelegram || art == kArrayJ1939) vProTelegramm(nr, art, cGetAnzAktKanaele());
        else if (art == kArrayHart) vHart(nr);
        else vProElement(nr, groesse / 4);
        break;
    case Zeile::Gleit:
        if (kanal) vProKanal(nr);
        else if (art == kArraySolenoid) vProMagnet(nr);
        else if (art == kArrayPdo) vProPdo(nr);
        else if (art == kArrayTelegram || art == kArrayJ1939) vProTelegramm(nr, art, kKanaeleMax);
        else vProElement(nr, groesse / 8);
        break;
    case Zeile::Keine:
        break;
    }
}

Zeile zeileVonParam(int nr) {
    int typ = -1;
    pvGetParamInfo(&typ, nr, 0);
    return zeileVon(typ);
}

// One matching letter is enough; a parameter with no tags never matches and so keeps its value.
bool bHatKategorie(const std::string& tags, const char* letters) {
    return tags.find_first_of(letters) != std::string::npos;
}

// ------------------------------------------------------------------ presets

void vSetze(int nr, int idx, int wert) {
    int typ = -1;
    // A preset never writes past a value's storage.
    if (pvGetParamInfo(&typ, nr, idx)) cSetParamValue(nr, idx, nullptr, wert, 0.0);
}

// One preset assignment: {502, 1, 1} writes 1 to parameter 502 at index 1. Values are whole
// numbers only, as vSetze passes no text and 0.0.
struct Vorgabe {
    int nr;
    int idx;
    int wert;
};
// Applies the entries in order. An entry without a storage slot is skipped by itself, and the rest
// still take effect.
void vSetze(std::initializer_list<Vorgabe> liste) {
    for (const auto& v : liste) vSetze(v.nr, v.idx, v.wert);
}

// Gives the solenoid's own index when it is active, otherwise 255: M(1) is 1 or 255. A preset thus
// never assigns an inactive solenoid through it.
int M(int k) { return cGetMagAusAktiv(k) ? k : kNichtBelegt; }
// Reduces the input's signal range to a switch: 0 stays 0, any other range becomes 1.
int S(int k) { return cGetSigBereichVonEingang(k) != 0 ? 1 : 0; }

// Presets that follow the module's active solenoids and signal ranges through M and S.
// zweiterKanal matters only for the basic amplifier: without it solenoids 0 and 1 both go to
// channel 0 (901 and 902), with it each channel gets one through 901.
void vZT4Normal(int kt, int zweiterKanal) {
    switch (kt) {
    case KARTE_BASIC_VERSTAERKER:
        if (!zweiterKanal)
            vSetze({{402, 0, 0}, {502, 0, 0}, {802, 0, 1}, {1001, 0, 0}, {1104, 0, 1}, {901, 0, M(0)}, {902, 0, M(1)}});
        else
            vSetze({{514, 1, 0}, {402, 0, 0}, {402, 1, 0}, {502, 0, 0}, {502, 1, 1}, {801, 0, 0}, {1001, 0, 0},
                    {1001, 1, 0}, {1104, 0, 1}, {1104, 1, 1}, {901, 0, M(0)}, {901, 1, M(1)}});
        break;
    case KARTE_ENH_VERSTAERKER:
        vSetze({{402, 0, 0}, {502, 0, 0}, {601, 0, 1}, {602, 0, 5}, {603, 0, 6}, {604, 0, 7}, {802, 0, 1},
                {903, 0, 2}, {904, 0, 2}, {903, 1, 2}, {904, 1, 3}, {1001, 0, 0}, {1104, 0, 1}, {1103, 0, 2},
                {2005, 0, 0}, {2006, 0, 0}, {901, 0, M(0)}, {902, 0, M(1)}});
        break;
    case KARTE_BASIC_REGLER:
        vSetze({{402, 0, 0}, {802, 0, 1}, {502, 0, 0}, {501, 0, S(0)}, {1202, 0, 1}, {1201, 0, S(1)}, {1001, 0, 0},
                {1105, 0, 1}, {901, 0, M(0)}, {902, 0, M(1)}});
        break;
    default:
        vSetze({{402, 0, 0},  {802, 0, 1},  {502, 0, 0},  {501, 0, S(0)}, {1202, 0, 1}, {1201, 0, S(1)},
                {601, 0, 2},  {602, 0, 5},  {603, 0, 6},  {604, 0, 7},    {621, 0, 0},  {622, 0, 1},
                {623, 0, 2},  {624, 0, 3},  {625, 0, 4},  {626, 0, 5},    {627, 0, 6},  {628, 0, 2},
                {630, 0, 3},  {629, 0, 4},  {1701, 0, 2}, {1702, 0, 1},   {1703, 0, 2}, {1704, 0, 3},
                {1705, 0, 4}, {1001, 0, 0}, {1105, 0, 1}, {1111, 0, 2},   {1112, 0, 3}, {2005, 0, 0},
                {2006, 0, 0}, {901, 0, M(0)}, {902, 0, M(1)}});
        break;
    }
}

// Unlike vZT4Normal this asks nothing of the module: the values are fixed, without M or S.
// Parameters not listed for a card type, such as 901 on the enhanced amplifier, keep what they
// held.
void vZT4Import(int kt, int zweiterKanal) {
    switch (kt) {
    case KARTE_BASIC_VERSTAERKER:
        if (!zweiterKanal)
            vSetze({{514, 0, 0}, {402, 0, 0}, {502, 0, 0}, {802, 0, 3}, {1001, 0, 0}, {1104, 0, 1}});
        else
            vSetze({{514, 0, 0}, {514, 1, 0}, {402, 0, 0}, {402, 1, 0}, {502, 0, 0}, {502, 1, 1}, {801, 0, 0},
                    {902, 0, kNichtBelegt}, {901, 1, 1}, {902, 1, kNichtBelegt}, {1001, 0, 0}, {1001, 1, 0},
                    {1104, 0, 1}, {1104, 1, 1}});
        break;
    case KARTE_ENH_VERSTAERKER:
        vSetze({{514, 0, 0}, {402, 0, 2}, {502, 0, 0}, {601, 0, 1}, {602, 0, 5}, {603, 0, 6}, {604, 0, 7},
                {701, 0, 3}, {702, 0, 4}, {802, 0, 3}, {903, 0, 2}, {904, 0, 0}, {903, 1, 2}, {904, 1, 1},
                {1001, 0, 0}, {1104, 0, 1}});
        break;
    case KARTE_BASIC_REGLER:
        vSetze({{514, 0, 0}, {402, 0, 0}, {502, 0, 0}, {1202, 0, 1}, {1001, 0, 0}, {1105, 0, 1}});
        break;
    default:
        vSetze({{514, 0, 0},  {402, 0, 0},  {502, 0, 0},  {1202, 0, 1}, {601, 0, 2},  {602, 0, 5},
                {603, 0, 6},  {604, 0, 7},  {621, 0, 0},  {622, 0, 1},  {623, 0, 2},  {624, 0, 3},
                {625, 0, 4},  {626, 0, 5},  {627, 0, 6},  {631, 0, 3},  {628, 0, 2},  {630, 0, 3},
                {632, 0, 3},  {629, 0, 4},  {1701, 0, 3}, {1702, 0, 1}, {1703, 0, 2}, {1704, 0, 3},
                {1705, 0, 4}, {1001, 0, 0}, {1105, 0, 1}, {1107, 0, 2}, {1112, 0, 3}, {2006, 0, 0}});
        break;
    }
}

// HX5: the card type gives the channels (4, 8, 2, 4) and whether the
// controller rule (feedback input beside each command input) applies.
void vHX5(int kt) {
    // Indexed directly by the card type, so the caller must have checked its range first.
    static constexpr int kKanaele[] = {4, 8, 2, 4};
    const int n = kKanaele[kt];
    const bool regler = kt >= KARTE_BASIC_REGLER;
    const int dig = cGetDigEinAktiv(-1);
    const int ana = cGetAnaEinAktiv(-1);
    for (int c = 0; c < n; ++c) {
        cSetKanalNr(c);
        vSetze(401, c, 2);
        // With 3 digital inputs, channels 0 to 2 take inputs 0 to 2 and later channels get 255.
        vSetze(402, c, c < dig ? c : kNichtBelegt);
        if (!regler) {
            vSetze(502, c, c < ana ? c : kNichtBelegt);
        } else {
            // Controllers use inputs in pairs: with 6 analogue inputs, channels 0, 1 and 2 take
            // 0/1, 2/3 and 4/5, and channel 3 gets 255 for both.
            const bool frei = 2 * c < ana;
            vSetze(502, c, frei ? 2 * c : kNichtBelegt);
            vSetze(1202, c, frei ? 2 * c + 1 : kNichtBelegt);
        }
        // 903 holds one enable per solenoid of the module's storage; channels
        // whose solenoids lie beyond it keep their default.
        vSetze(903, 2 * c, 1);
        vSetze(903, 2 * c + 1, 1);
        vSetze(1001, c, 0);
        // Each channel owns two neighbouring solenoids: channel 1 takes 2 and 3, each replaced by
        // 255 when inactive.
        vSetze(901, c, M(2 * c));
        vSetze(902, c, M(2 * c + 1));
    }
}

}  // namespace

void vSetDefaultWerte(int alles) {
    // The walks below move the current channel, so the caller's selection is kept here and put
    // back at the end.
    const int kanal = iGetKanalNr();
    for (int nr : MasterParamList()) {
        std::string tags;
        vGetParamVersion(tags, nr);
        if (!bHatKategorie(tags, kDefaultKategorien)) continue;
        vDefaultsVon(nr, zeileVonParam(nr));
    }
    // Zero is the wider reset. vSetKVRVorgabeParam passes 1 and so keeps the identity texts.
    if (alles == 0) {
        const int kt = iGetKartentyp();
        cSetParamValue(kParamSoftwareVersion, 0, pcGetDefDeviceSWVersion(-1, kt, kVarianteSoftware), 0, 0.0);
        cSetParamValue(kParamFirmwareVersion, 0, pcGetDefDeviceSWVersion(-1, kt, kVarianteFirmware), 0, 0.0);
        vDefaultAn(kParamGeraeteName, 0);
    }
    // Comes after the walk, so that the catalogue defaults cannot overwrite the bus configuration.
    // vProPdo can leave a higher PDO selected; for bus 'C' the selection returns to 1.
    if (cGetFeldbus() != 'A') {
        SetDefaultBusConfigValues();
        if (cGetFeldbus() == 'C') cSetPdoNr(1);
    }
    cSetKanalNr(kanal);
}

// Takes only numeric factors; a text or status parameter tagged 'f' is passed over here, though
// vSetDefaultWerte resets it.
void vSetDefaultFaktoren() {
    for (int nr : MasterParamList()) {
        std::string tags;
        vGetParamVersion(tags, nr);
        if (tags.find(kFaktorKategorie) == std::string::npos) continue;
        const Zeile z = zeileVonParam(nr);
        if (z == Zeile::Ganz || z == Zeile::Gleit) vDefaultsVon(nr, z);
    }
}

void vSetKVRVorgabeParam(unsigned char ersteDefaults, int kartentyp, int zweiterKanal, int importModus) {
    const int kanal = iGetKanalNr();
    const int fam = iGetDevice();
    if (fam == DEVICE_ZT4) {
        // An unknown card type falls back to the basic amplifier on ZT4; on HX5 it gets no preset
        // at all.
        if (kartentyp < KARTE_BASIC_VERSTAERKER || kartentyp > KARTE_ENH_REGLER) kartentyp = KARTE_BASIC_VERSTAERKER;
    } else {
        zweiterKanal = 0;
        importModus = 0;
    }
    // The defaults must come before the presets, or they would overwrite the assignments made
    // below.
    if (ersteDefaults) vSetDefaultWerte(1);
    if (fam == DEVICE_ZT4) {
        if (importModus)
            vZT4Import(kartentyp, zweiterKanal);
        else
            vZT4Normal(kartentyp, zweiterKanal);
    } else if (fam == DEVICE_HX5 && kartentyp >= KARTE_BASIC_VERSTAERKER && kartentyp <= KARTE_ENH_REGLER) {
        vHX5(kartentyp);
    }
    // vHX5 selects each channel in turn, so the caller's channel is restored here.
    cSetKanalNr(kanal);
}
