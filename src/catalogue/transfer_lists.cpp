/*
 * Builds two filtered extracts of the master parameter list and forms the request byte for a
 * single parameter. Each init function runs baueListe with its own filter and fills a module-wide
 * vector that its count, delete and access functions share, so the vector is empty until that init
 * has run. ucGetPKEWert takes the stored type from the value store, lets schreibAnfrage turn it
 * into a request kind and length for writing, and adds the element index. The access strings stand
 * apart from this and come from fixed number ranges and the fieldbus.
 */
#include "catalogue/transfer_lists.h"

#include "catalogue/transfer_groups.h"
#include "catalogue/catalogue.h"
#include "core/device_state.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

// The psGet functions hand out references to these vectors, so a new init or a delete changes what
// an earlier caller sees and invalidates its iterators.
std::vector<DatenEintrag> g_analyseDaten;
std::vector<DatenEintrag> g_qrnMainDaten;

// Case counts here: the tag "v" and the window key "V" are different marks.
bool enthaelt(const std::string& s, const char* teil) { return s.find(teil) != std::string::npos; }

// Tag string (card types and categories) and window-key string of a parameter.
std::string tagString(int nr)
{
    std::string s;
    vGetParamVersion(s, nr);
    return s;
}

std::string keyString(int nr)
{
    std::string s;
    vGetParamPanel(s, nr);
    return s;
}

// Walks the master list and keeps every parameter that passes `passt` and has a
// place in the current group map.
template <typename Passt>
void baueListe(std::vector<DatenEintrag>& liste, bool mitTyp, Passt passt)
{
    liste.clear();
    const auto nummern = MasterParamList();
    const auto typen = MasterParamTypes();
    // typen runs parallel to nummern by position, not by parameter number. Its codes come from
    // vFillMasterParamTypes, which has to run before a list with types is built.
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const int nr = nummern[i];
        if (!passt(nr))
            continue;
        int gruppe = 0;
        const int pos = iGetParamGruppeMC(&gruppe, nr);
        // iGetParamGruppeMC reports a number without a place as group 0 and position -1, so it is
        // the position that drops it.
        if (gruppe < 0 || pos < 0)
            continue;
        liste.push_back({nr, mitTyp ? typen[i] : 0, gruppe, pos});
    }
}

struct Bereich {
    int von;
    int bis;
};

// Both ends belong to a range, so {1218, 1218} stands for one number.
bool in(std::initializer_list<Bereich> bereiche, int nr)
{
    return std::any_of(bereiche.begin(), bereiche.end(),
                       [nr](const Bereich& b) { return nr >= b.von && nr <= b.bis; });
}

// Length with which a text parameter is written; 0 for texts the module takes
// as a one-byte request.
int textLaenge(int nr)
{
    switch (nr) {
    case 10083: case 10084: return 5;
    case 302: case 10543: return 6;
    case 100001: return 7;
    case 10563: case 10642: case 33005: return 9;
    case 301: case 10542: case 10545: return 10;
    case 10562: case 10641: return 11;
    case 10548: return 14;
    case 10546: return 16;
    case 33006: return 17;
    case 10085: case 10086: return 25;
    case 10561: return 28;
    case 10541: case 10644: return 30;
    case 10645: case 10646: case 10647: case 10648: return 31;
    case 33013: return 33;
    case 10547: return 40;
    case 20587: case 20589: case 20591: case 20594: case 20596: return 50;
    case 10081: return 64;
    case 10544: return 65;
    case 20592: case 100103: return 100;
    case 10082: case 10087: case 10643: return 256;
    default: return 0;
    }
}

// ucGetPKEWert puts these kinds into the high nibble, so a kind has to fit in 0 to 15.
constexpr int kLesen = 0x1;
constexpr int kSchreib2 = 0x2;
constexpr int kSchreib4 = 0x3;
constexpr int kSchreibText = 0x5;
constexpr int kSchreib1 = 0xA;

struct Anfrage {
    int art = 0;
    int laenge = 0;
};

// Any count other than 1 or 2 becomes a four-byte request.
Anfrage nachBytes(int bytes)
{
    switch (bytes) {
    case 1: return {kSchreib1, 1};
    case 2: return {kSchreib2, 2};
    default: return {kSchreib4, 4};
    }
}

// Request kind and length by the value type (every number without a rule of its own).
bool nachTyp(int nr, int typ, int breite, Anfrage& a)
{
    switch (typ) {
    case 0: {
        const int n = textLaenge(nr);
        // Parameter 302 has length 6 and becomes kind 0x5 with length 6; a text that textLaenge
        // does not list becomes kind 0xA with length 0.
        a = {n < 2 ? kSchreib1 : kSchreibText, n};
        return true;
    }
    case 1: case 2: case 4: case 8: case 15: case 16:
        a = nachBytes(1);
        return true;
    case 3: case 5: case 12: case 13:
        // Floating-point values travel in four bytes when the tag string holds "f" or the number
        // width exceeds 15, otherwise in two.
        a = nachBytes((enthaelt(tagString(nr), "f") || breite > 15) ? 4 : 2);
        return true;
    case 9:
        a = nachBytes(2);
        return true;
    case 10:
        a = nachBytes(4);
        return true;
    default:
        // A type code without a case here makes the whole write request fail in ucGetPKEWert.
        return false;
    }
}

// Tries the rules by number first and falls back to nachTyp. The first match returns, so a new
// range has no effect behind one that already covers it. typ comes in as the stored type and is
// changed only for the two number blocks sent as type 14.
bool schreibAnfrage(int nr, int& typ, Anfrage& a)
{
    const int breite = iGetZahlenLimiten(2);
    if (nr >= 1103 && nr <= 1116) {
        a = {kSchreibText, cGetAnzahlFunktion()};
        typ = 14;
        return true;
    }
    if (nr >= 10110 && nr <= 10117) {
        a = {kSchreibText, 8};
        typ = 14;
        return true;
    }
    if (in({{1218, 1218}, {10800, 10803}, {10903, 10904}, {30013, 30013}, {30016, 30016},
            {30020, 30020}, {101216, 101216}}, nr)) {
        a = nachBytes(1);
        return true;
    }
    if (in({{1003, 1003}, {1102, 1102}, {1217, 1217}, {10549, 10549}, {10805, 10805}, {10819, 10819},
            {10901, 10902}, {30014, 30014}, {30017, 30017}, {30019, 30019}, {30022, 30022},
            {32004, 32004}, {100101, 100102}, {100104, 100104}, {101215, 101215}, {200101, 200101},
            {200103, 200103}, {200106, 200106}}, nr)) {
        a = nachBytes(2);
        return true;
    }
    // The J1939 NAME's two dwords (32002, 32003) are 32-bit numbers on every
    // family, whatever its own number width.
    if (in({{1215, 1215}, {10300, 10307}, {10584, 10584}, {10913, 10913}, {30003, 30006},
            {30008, 30012}, {30015, 30015}, {30018, 30018}, {30021, 30021}, {30023, 30023},
            {32002, 32003}, {33004, 33004}, {101214, 101214}}, nr)) {
        a = nachBytes(4);
        return true;
    }
    if (in({{511, 511}, {906, 907}, {910, 912}, {914, 914}, {917, 918}, {920, 937}, {1309, 1312},
            {1402, 1402}, {1405, 1405}, {1408, 1408}, {1605, 1606}, {1615, 1615}, {1617, 1617},
            {10004, 10005}, {10011, 10012}, {10014, 10015}, {20001, 20016}, {20101, 20102},
            {101920, 101920}, {210027, 210027}}, nr)) {
        // The limit is 17 here but 16 in the next block: at width 16, parameter 511 is written
        // with two bytes and 506 with four.
        a = nachBytes(breite < 17 ? 2 : 4);
        return true;
    }
    if (in({{506, 509}, {512, 513}, {1206, 1209}, {1212, 1213}, {1610, 1613}, {1901, 1902},
            {10006, 10006}, {10021, 10021}, {10024, 10024}, {10032, 10034}, {10036, 10037},
            {10104, 10104}, {10505, 10510}, {10912, 10912}, {101205, 101208}, {101211, 101212},
            {111205, 111208}, {111211, 111212}}, nr)) {
        a = nachBytes(breite < 16 ? 2 : 4);
        return true;
    }
    const int familie = iGetDevice();
    if (in({{142, 142}, {206, 206}, {514, 515}, {605, 611}, {707, 712}, {1210, 1211}, {1216, 1216},
            {1319, 1322}, {1413, 1413}, {1418, 1418}, {1501, 1501}, {1706, 1707}, {1904, 1904},
            {2003, 2004}, {10511, 10512}, {101209, 101210}, {111209, 111210}, {200104, 200105},
            {200108, 200108}, {210028, 210029}}, nr)) {
        // These three families take the numbers in four bytes whatever the width; the others
        // follow the value type.
        if (familie == DEVICE_RLQ || familie == DEVICE_GN6 || familie == DEVICE_BZF) {
            a = nachBytes(4);
            return true;
        }
        return nachTyp(nr, typ, breite, a);
    }
    if (in({{189, 189}, {703, 706}, {909, 909}, {913, 913}, {1302, 1303}, {1305, 1308},
            {1314, 1317}, {1323, 1324}, {1403, 1403}, {1406, 1406}, {1409, 1409}, {1414, 1414},
            {1419, 1419}, {1903, 1903}, {101908, 101909}, {101921, 101921}}, nr)) {
        // The opposite case: these families get two bytes even where the type rule would give
        // four.
        if (familie == DEVICE_ZT4 || familie == DEVICE_HX5 || familie == DEVICE_QRN) {
            a = nachBytes(2);
            return true;
        }
        return nachTyp(nr, typ, breite, a);
    }
    return nachTyp(nr, typ, breite, a);
}

// The current element of the parameter's index kind.
int aktuellerIndex(int nr)
{
    switch (iGetParamArray(nr)) {
    case kArrayChannel: return iGetKanalNr();
    case kArraySolenoid: return iGetMagnetIndex();
    // The last argument asks for a limit check, so a stored selection outside its limits counts as
    // element 0.
    case kArrayPdo: return iGetIntParamValue(30001, 0, 1);
    case kArrayController:
        // The selected controller is capped at the last active one. With no active controller this
        // gives -1, which ucGetPKEWert raises to 0.
        return std::min(iGetIntParamValue(103, 0, 1), cGetAnzAktRegler() - 1);
    case kArrayTelegram: return iGetIntParamValue(31001, 0, 1);
    case kArrayJ1939: return iGetIntParamValue(32001, 0, 1);
    default: return 0;
    }
}

bool nurLesen(int nr)
{
    // With fieldbus 'E' these two are read-only. With another fieldbus no range below or
    // write-only case contains them, so they count as "wr".
    if ((nr == 10583 || nr == 10584) && cGetFeldbus() == 'E')
        return true;
    return in({{1090, 1092}, {10001, 10025}, {10027, 10029}, {10031, 10040}, {10104, 10107},
               {10109, 10109}, {10542, 10543}, {10549, 10549}, {10850, 10857}, {10860, 10867},
               {10870, 10890}, {10905, 10905}, {11521, 11547}, {11549, 11556}, {20589, 20589},
               {33011, 33012}, {100101, 100101}, {100104, 100104}, {101910, 101917},
               {210100, 210107}}, nr);
}

bool nurSchreiben(int nr)
{
    switch (nr) {
    case 1088: case 1089: case 1501: case 10800: case 30001: case 30024: case 31001: case 31003:
    case 32001: case 32006: case 33001: case 33010: case 100001: case 100102: case 200101:
        return true;
    default:
        return false;
    }
}

} // namespace

void vInitAnalyseDatenStruct(const char* kartentypTag)
{
    // A std::string must not be built from a null pointer, hence the substitute.
    const std::string karte = kartentypTag ? kartentypTag : "";
    baueListe(g_analyseDaten, false, [&karte](int nr) {
        const std::string tags = tagString(nr);
        // All three marks are required: the card type and "v" in the tag string, and "V" among the
        // window keys.
        return enthaelt(tags, karte.c_str()) && enthaelt(tags, "v") && enthaelt(keyString(nr), "V");
    });
}

int iGetAnalyseDatenAnzahl() { return static_cast<int>(g_analyseDaten.size()); }
void vDeleteAnalyseDatenStruct() { g_analyseDaten.clear(); }
const std::vector<DatenEintrag>& psGetAnalyseDaten() { return g_analyseDaten; }

void vInitQRNMainDatenStruct()
{
    baueListe(g_qrnMainDaten, true, [](int nr) {
        return enthaelt(tagString(nr), "n") && enthaelt(keyString(nr), "s");
    });
}

int iGetQRNMainDatenAnzahl() { return static_cast<int>(g_qrnMainDaten.size()); }
void vDeleteQRNMainDatenStruct() { g_qrnMainDaten.clear(); }
const std::vector<DatenEintrag>& psGetQRNMainDaten() { return g_qrnMainDaten; }

unsigned char ucGetPKEWert(int nr, int schreiben, int* index, unsigned char* pke, int* typ, int* laenge)
{
    // Clears *index as well, so a caller that still needs its index after a failure has to keep a
    // copy.
    auto fehlschlag = [&]() -> unsigned char {
        if (index)
            *index = 0;
        if (pke)
            *pke = 0;
        if (typ)
            *typ = 0;
        if (laenge)
            *laenge = 0;
        return 0;
    };
    int t = 0;
    // Index 0 serves only to learn the type and whether the number is available at present; the
    // element itself is chosen further down.
    if (!pvGetParamInfo(&t, nr, 0))
        return fehlschlag();
    Anfrage a{kLesen, 0};
    // A read keeps kind 0x1 and length 0 and does not consult the write rules.
    if (schreiben && !schreibAnfrage(nr, t, a))
        return fehlschlag();
    // A missing index pointer is treated like a negative index.
    int idx = index ? *index : -1;
    if (idx < 0)
        idx = std::max(aktuellerIndex(nr), 0);
    if (index)
        *index = idx;
    // Reading element 18 gives 1 * 16 + 2 = 0x12, while *index still returns the full 18.
    if (pke)
        *pke = static_cast<unsigned char>(a.art * 16 + (idx & 0x0F));
    if (typ)
        *typ = t;
    if (laenge)
        *laenge = a.laenge;
    return 1;
}

std::string pcGetParameterWRStatus(int nr)
{
    if (nurLesen(nr))
        return "r";
    if (nurSchreiben(nr))
        return "w";
    return "wr";
}

void vGetParameterWRStatus(int nr, char* text)
{
    if (!text)
        return;
    const std::string s = pcGetParameterWRStatus(nr);
    // The extra byte copies the terminator, so the caller's buffer needs room for three bytes, the
    // size of "wr" with its end.
    std::memcpy(text, s.c_str(), s.size() + 1);
}
