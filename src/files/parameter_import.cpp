/*
 * Turns a parameter file of the old line format into the current data set. cWerteImportieren
 * checks the third line, asks the user, keeps a DatensatzSicherung of the set, then switches
 * family and card type, loads defaults and feeds the remaining lines to an Import object. There a
 * data line is parsed from its right end, renumbered through kParamTabelle, filtered by tags and
 * stored, after which follow-up rules adjust dependent parameters. Values without a direct
 * successor are collected in the Import fields and used later, chiefly by skalieren once the lines
 * are read. Several rules read parameters stored by earlier lines, so the file's order affects the
 * result.
 */
#include "files/parameter_import.h"

#include "catalogue/config_string_check.h"
#include "catalogue/limits.h"
#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/tags.h"
#include "catalogue/value_store.h"
#include "comm/transfers.h"
#include "core/atomic_file.h"
#include "core/device_state.h"
#include "files/data_set_backup.h"
#include "files/file_services.h"
#include "files/parameter_file_format.h"
#include "files/parameter_save.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

enum : int { kFamilieZT4 = 0, kFamilieRLQ = 1 };
enum : int {
    kMeldungOk = 0, kMeldungJaNeinHilfe = 5, kMeldungJaNein = 2, kMeldungNotiz = -1, kMeldungNotizWeg = -2,
    kArtFrage = 1, kArtInfo = 3, kArtWarnung = 4,
    kAntwortJa = 2,
};
constexpr int kHilfeImport = 70720;
// Longest part of a line that is kept. A data line whose '!' lies beyond this limit loses its
// number fields with it and cannot be read as a data line.
constexpr std::size_t kMaxZeile = 99;
constexpr std::size_t kMaxWert = 49;

// One row of the renumbering: alt is the number in the file, neu the current one. s3, s4 and s5
// are three alternative places for a fixed index, -1 meaning none; zeile() takes the first that is
// not negative, looking at s5, then s4, then s3.
struct ParamZeile {
    int alt, neu, s3, s4, s5;
};

// Old parameter number → new number and its fixed index (119 rows).
constexpr ParamZeile kParamTabelle[] = {
    {641, 10641, -1, -1, -1}, {642, 10642, -1, -1, -1}, {643, 10643, -1, -1, -1},
    {644, 10644, -1, -1, -1}, {645, 10645, -1, -1, -1}, {646, 10646, -1, -1, -1},
    {647, 10647, -1, -1, -1}, {648, 10648, -1, -1, -1}, {1, 508, 0, -1, -1},
    {2, 511, 0, -1, -1}, {3, 508, 1, -1, -1}, {4, 511, 1, -1, -1},
    {11, 906, -1, 0, -1}, {12, 907, -1, 0, -1}, {13, 906, -1, 1, -1},
    {14, 907, -1, 1, -1}, {21, 1402, -1, -1, 0}, {22, 1403, -1, -1, 0},
    {23, 1405, -1, -1, 0}, {24, 1406, -1, -1, 0}, {25, 1408, -1, -1, 0},
    {26, 1409, -1, -1, 0}, {31, 703, 0, -1, -1}, {32, 704, 0, -1, -1},
    {33, 705, 0, -1, -1}, {34, 706, 0, -1, -1}, {35, 707, -1, -1, 0},
    {36, 708, -1, -1, 0}, {38, 1706, -1, -1, 0}, {39, 1707, -1, -1, 0},
    {41, 201, 0, -1, -1}, {43, 915, -1, 0, -1}, {44, 915, -1, 1, -1},
    {45, 916, -1, 0, -1}, {46, 1407, 0, -1, -1}, {91, 1302, -1, -1, 0},
    {92, 1303, -1, -1, 0}, {93, 1305, -1, -1, 0}, {94, 1306, -1, -1, 0},
    {95, 1307, -1, -1, 0}, {96, 1308, -1, -1, 0}, {97, 1309, -1, -1, 0},
    {98, 1310, -1, -1, 0}, {99, 1314, -1, -1, 0}, {100, 1315, -1, -1, 0},
    {101, 1316, -1, -1, 0}, {102, 1317, -1, -1, 0}, {103, 1311, -1, -1, 0},
    {104, 1312, -1, -1, 0}, {105, 1304, -1, -1, 0}, {106, 1323, -1, -1, 0},
    {107, 1324, -1, -1, 0}, {111, 909, -1, 0, -1}, {112, 910, -1, 0, -1},
    {121, 801, 0, -1, -1}, {122, 1301, -1, -1, 0}, {123, 302, -1, -1, 0},
    {131, 501, 0, -1, -1}, {132, 502, 0, -1, -1}, {134, 505, 0, -1, -1},
    {135, 501, 1, -1, -1}, {136, 502, 1, -1, -1}, {138, 505, 1, -1, -1},
    {139, 1201, -1, -1, 0}, {140, 1202, -1, -1, 0}, {141, 1205, -1, -1, 0},
    {151, 110, -1, -1, -1}, {171, 120, -1, -1, -1}, {193, 1208, -1, -1, 0},
    {194, 1209, -1, -1, 0}, {195, 1210, -1, -1, 0}, {196, 1211, -1, -1, 0},
    {197, 508, 0, -1, -1}, {198, 509, 0, -1, -1}, {199, 514, 0, -1, -1},
    {200, 515, 0, -1, -1}, {201, 201, 0, -1, -1}, {202, 202, 0, -1, -1},
    {203, 701, 0, -1, -1}, {204, 510, 0, -1, -1}, {205, 908, -1, 0, -1},
    {206, 1401, -1, -1, 0}, {207, 1404, -1, -1, 0}, {208, 1313, -1, -1, 0},
    {210, 203, 0, -1, -1}, {222, 919, -1, 0, -1}, {251, 1002, 0, -1, -1},
    {252, 804, 0, -1, -1}, {583, 10583, -1, -1, -1}, {584, 10584, -1, -1, -1},
    {586, 32004, -1, -1, -1}, {505, 1901, 0, -1, -1}, {506, 1902, 0, -1, -1},
    {507, 1904, -1, -1, 0}, {508, 1903, 0, -1, -1}, {601, 1801, -1, -1, -1},
    {1181, 605, 0, -1, -1}, {1182, 606, 0, -1, -1}, {1183, 607, 0, -1, -1},
    {1184, 608, 0, -1, -1}, {1185, 609, 0, -1, -1}, {1186, 610, 0, -1, -1},
    {1187, 611, 0, -1, -1}, {1191, 1215, -1, -1, 0}, {1192, 1217, -1, -1, 0},
    {1193, 1216, -1, -1, 0}, {1194, 1218, -1, -1, 0}, {1196, 2001, 0, -1, -1},
    {1197, 2002, 0, -1, -1}, {1199, 2003, 0, -1, -1}, {1200, 2004, 0, -1, -1},
    {1198, 2005, 0, -1, -1}, {303, 200103, -1, -1, -1}, {304, 200104, -1, -1, -1},
    {305, 200105, -1, -1, -1}, {306, 200106, -1, -1, -1}, {307, 200107, -1, -1, -1},
    {308, 200108, -1, -1, -1}, {309, 200109, -1, -1, -1},
};
static_assert(std::size(kParamTabelle) == 119);

// Old recording type → new one (54 rows, old types 0 to 53 in order).
constexpr std::array<int, 54> kAufzTabelle = {
    3,   3,   27,  4,   4,   12,  95,  99,  103, 43,  67,  51,  75,  2,   83,  84,  85,  86,
    87,  88,  89,  90,  91,  92,  93,  94,  92,  93,  94,  0,   129, 130, 143, 151, 111, 115,
    119, 107, 3,   27,  3,   27,  3,   27,  3,   27,  112, 116, 120, 92,  92,  92,  107, 107,
};

enum : int {
    kParRegelmodus = 201,
    kParAufzSignal = 200103,
    kParProfilFlags = 1087,
    kParDateiName = 10643,
    kParDateiDatum = 10641,      // date, time, name and the user's file information
    kParDateiInfoLetzte = 10648,
    kParSoftware = 10542,
    kParFirmware = 10543,
    kVarianteSoftware = 0,  // the device table's versions of a new set
    kVarianteFirmware = 1,
};

// Tells a finished import from a cancelled one, since IMPORT_FERTIG is also returned when the user
// declines the configuration or the version check refuses.
bool g_erfolg = false;

// Distance from '0' without a range check: 'x' gives 72 and a character below '0' a negative
// number, so callers test for 'x' where it matters.
int digit(char c) { return static_cast<unsigned char>(c) - 48; }
char zeichen(int v) { return static_cast<char>(v); }
bool istX(char c) { return c == 'x' || c == 'X'; }
// Tests the character code, not the digit. For '0' to '?' (48 to 63) the low four bits equal those
// of the digit, so bits 0 to 3 can be asked directly, but bit 4 is set for that whole range.
bool bit(char c, int b) { return (static_cast<unsigned char>(c) >> b) & 1; }

void setzeInt(int nr, int idx, int v) { cSetParamValue(nr, idx, nullptr, v, 0.0); }
void setzeDouble(int nr, int idx, double d) { cSetParamValue(nr, idx, nullptr, 0, d); }
// Yields 0 when the call leaves v untouched, so a value that could not be read looks like a stored
// 0.
int leseInt(int nr, int idx) {
    int v = 0;
    cGetParamValue(nr, idx, nullptr, &v, nullptr);
    return v;
}
double leseDouble(int nr, int idx) {
    double d = 0.0;
    cGetParamValue(nr, idx, nullptr, nullptr, &d);
    return d;
}
double minD(int nr, int idx) {
    double d = 0.0;
    cGetParamMinVal(&d, nr, idx);
    return d;
}
double maxD(int nr, int idx) {
    double d = 0.0;
    cGetParamMaxVal(&d, nr, idx);
    return d;
}

// Leaves *v as it was when the text is no whole number or exceeds 32 bits, so a field such as w42
// keeps its start value after a bad line.
bool parseInt(std::string_view s, int* v) {
    long long w = 0;
    if (!bDateiInt(s, &w) || w < INT32_MIN || w > INT32_MAX) return false;
    *v = static_cast<int>(w);
    return true;
}

int frage(int buttons, const SprachText& t, int hilfe = -1) {
    return iShowMeldung(buttons, kArtFrage, 1, "", sSprachText(t), hilfe);
}

constexpr SprachText kFrageAlt = {{
    "Die gewählte Datei wurde mit einer älteren ORVA Version erstellt.\nZum Öffnen muss sie zuerst umgewandelt werden.\nWollen Sie weiterfahren?",
    "The selected file was created with an older ORVA version.\nIt must first be converted.\nWould you like to continue?",
    "Le fichier choisi a été créé avec une ancienne version ORVA.\nPour ouvrir il doit d'abord être convertis.\nVoulez-vous continuer?"}};
constexpr SprachText kFrageNX3 = {{
    "Die gewählte Datei wurde mit der ORVA NX3 Version erstellt.\nZum Öffnen muss sie zuerst umgewandelt werden.\nWollen Sie weiterfahren?",
    "The selected file was created with the ORVA NX3 version.\nIt must first be converted.\nWould you like to continue?",
    "Le fichier choisi a été créé avec la version ORVA NX3.\nPour ouvrir il doit d'abord être convertis.\nVoulez-vous continuer?"}};
constexpr SprachText kKeineRLQ = {{
    "Die gewählte Datei ist keine ORVA RLQ Datei.\nDatei kann nicht geladen werden!",
    "The selected file is not a ORVA RLQ Datei.\nFile can not be loaded!",
    "Le fichier choisi n'est pas un fichier ORVA RLQ.\nFichier ne peut pas être chargé!"}};
constexpr SprachText kFrageTyp = {{
    "Die gewählte Datei entspricht nicht dem aktuellen Gerätetyp!\nWollen Sie trotzdem weiterfahren?",
    "The selected file does not correspond to the current device type!\nWould you like to continue nevertheless?",
    "Le fichier choisi ne correspond pas avec la type d'appareil actuelle!\nVoulez-vous continuer quand même?"}};
constexpr SprachText kFrageKonfig = {{
    "Die gewählte Datei entspricht nicht der aktuellen Konfiguration!\nWollen Sie trotzdem weiterfahren?",
    "The selected file does not correspond to the current configuration!\nWould you like to continue nevertheless?",
    "Le fichier choisi ne correspond pas avec la configuration actuelle!\nVoulez-vous continuer quand même?"}};
constexpr SprachText kNotiz = {{"Parameter werden importiert. Bitte warten ...",
                                "Parameters are loaded. Please wait ...",
                                "Les paramètres à être importés. S'il vous plaît patienter ..."}};
constexpr SprachText kSkalierung = {{"Die Skalierungswerte vom Sollwert mussten angepasst werden!",
                                     "The scaling values from the command value had to be adapted!",
                                     "Les valeurs de calibrage de valeur de consigne ont dû être adaptés!"}};
constexpr SprachText kFrageSpeichern = {{
    "Wollen Sie die importierten Parameter mit der aktuellen ORVA Version abspeichern?\nACHTUNG: Mit der aktuellen ORVA Version erstelle Dateien können\nmit einer älteren ORVA Version nicht mehr geöffnet werden!",
    "Do you want to save the imported parameters with the current version of ORVA?\nNOTE: Files created with the current version of ORVA\ncan not be opened with an older ORVA version!",
    "Voulez-vous enregistrer les paramètres importés avec la version ORVA actuelle?\nREMARQUE: Fichiers créer avec la version ORVA actuelle\nne peuvent plus être ouvert avec une version ORVA ancienne!"}};

// The working values of one import.
struct Import {
    // Card-type digit that a parameter's tags must contain. While it is empty, anwenden stores
    // nothing.
    std::string ziffer;
    // Value of old number 42, which regel801 reads at the moment old 121 arrives. If 42 comes
    // later in the file, 121 is still converted as if it were 0.
    int w42 = 0;
    // Value of old number 133; nonzero makes skalieren swap 508 and 509 after scaling.
    int tausch = 0;
    double verstaerkung = 0.0;
    // Keeps a gain that was absent or unreadable apart from one that was read, as scaling depends
    // on it.
    bool verstaerkungGelesen = false;
    // The file's own values for 501 at index 0 and 1. The stored parameter shrinks to 0 or 1,
    // while skalieren must still know whether the file said 3.
    std::array<int, 2> wert501{};
    // Set by regel801 for old value 3, so that index 1 is scaled as well.
    bool zweiterMagnet = false;
    int kurve = -1;
    // Set once a profile was closed with "PDE" or a sequence was refused; it then suppresses
    // skalieren for the whole import.
    bool profilMarke = false;
    int vorher = 0;   // the new number of the previous data line

    void zeile(const AlteDatenZeile& z);
    void anwenden(int nr, int idx, int sub, const std::string& wert, int s3);
    void intRegeln(int nr, int idx, int v, int s3);
    void doubleRegeln(int nr, int idx, double d);
    void regel801(int v);
    void nichtUebersetzt(const AlteDatenZeile& z);
    bool profile(const std::vector<std::string>& zeilen, std::size_t* i);
    void skalieren();
};

// Spreads one old value over several parameters. anwenden has already stored v at 801 index 0, so
// the cases that do not rewrite it keep it: 1 stays 1, while 4 becomes 3 with 802 set to 1, and 3
// becomes 0 with index 1 also 0. In each case w42 swaps the roles of index 0 and 1 in 901 to 903.
void Import::regel801(int v) {
    const bool w = w42 != 0;
    switch (v) {
    case 4:
        if (!w) { setzeInt(901, 0, 0); setzeInt(903, 0, 1); setzeInt(902, 0, 1); setzeInt(903, 1, 1); }
        else { setzeInt(901, 0, 1); setzeInt(903, 1, 1); setzeInt(902, 0, 0); setzeInt(903, 0, 1); }
        setzeInt(801, 0, 3);
        setzeInt(802, 0, 1);
        break;
    case 3:
        setzeInt(801, 0, 0);
        setzeInt(801, 1, 0);
        if (!w) { setzeInt(901, 0, 0); setzeInt(903, 0, 1); setzeInt(901, 1, 1); setzeInt(903, 1, 1); }
        else { setzeInt(901, 0, 1); setzeInt(903, 1, 1); setzeInt(901, 1, 0); setzeInt(903, 0, 1); }
        zweiterMagnet = true;
        break;
    case 0:
        if (!w) { setzeInt(901, 0, 0); setzeInt(903, 0, 1); }
        else { setzeInt(901, 0, 1); setzeInt(903, 1, 1); }
        setzeInt(801, 1, 0);
        break;
    default:
        if (!w) { setzeInt(901, 0, 0); setzeInt(903, 0, 1); setzeInt(902, 0, 1); setzeInt(903, 1, 1); }
        else { setzeInt(901, 0, 1); setzeInt(903, 1, 1); setzeInt(902, 0, 0); setzeInt(903, 0, 1); }
        setzeInt(801, 1, 0);
        break;
    }
}

// Runs after anwenden has stored the raw value. A case either replaces it with its new code or
// sets dependent parameters; a value that no branch handles stays as read.
void Import::intRegeln(int nr, int idx, int v, int s3) {
    const bool regler = cGetRegFunktVonRegMode() != 0;
    switch (nr) {
    case 120: {
        // Indexed by the old value: new 120, new 1001, then an optional further parameter and its
        // value, -1 meaning none. Old 3 gives 120 = 2, 1001 = 255 and 1103 = 0. The range check
        // before the lookup keeps an unknown value from reading outside the table.
        static constexpr std::array<std::array<int, 4>, 6> k = {{
            {0, 255, -1, -1}, {1, 255, -1, -1}, {2, 0, -1, -1}, {2, 255, 1103, 0}, {2, 255, 1106, 0}, {3, 255, 1103, 0}}};
        if (v < 0 || v > 5) break;
        const auto& r = k[static_cast<std::size_t>(v)];
        setzeInt(120, 0, r[0]);
        setzeInt(1001, 0, r[1]);
        if (r[2] > 0) setzeInt(r[2], 0, r[3]);
        break;
    }
    case 121: {
        const auto a = [] { setzeInt(1104, 0, 255); setzeInt(1105, 0, 255); setzeInt(1111, 0, 255); };
        // Applies to old values 2 and 4. Without the controller function it depends on 801 as
        // stored so far, so the line for 801 has to come first for its value to count.
        const auto b = [regler] {
            if (regler) { setzeInt(1104, 0, 255); setzeInt(1105, 0, 1); setzeInt(1111, 0, 1); }
            else if (leseInt(801, 0) != 0) { setzeInt(1104, 0, 1); setzeInt(1105, 0, 255); setzeInt(1111, 0, 255); }
            else {
                for (int p : {1103, 1104, 1105, 1111}) setzeInt(p, 0, 255);
                setzeInt(1103, 1, 1);
                for (int p : {1104, 1105, 1111}) setzeInt(p, 1, 255);
            }
        };
        if (v == 0 || v == 1) { setzeInt(121, 0, v); a(); }
        else if (v == 2 || v == 4) { setzeInt(121, 0, v == 2 ? 2 : 3); b(); }
        break;
    }
    case 122:
        if (v == 0 || v == 1) { setzeInt(122, 0, v); setzeInt(1103, 0, 255); }
        else if (v == 2 || v == 4) {
            setzeInt(122, 0, v == 2 ? 2 : 3);
            if (regler) { setzeInt(1103, 0, 255); setzeInt(1107, 0, 2); }
            else setzeInt(1107, 0, 255);
        }
        break;
    case 123:
        if (v == 0 || v == 1) { setzeInt(123, 0, v); setzeInt(1112, 0, 255); }
        else if (v == 2 || v == 4) { setzeInt(123, 0, v == 2 ? 2 : 3); setzeInt(1112, 0, regler ? 3 : 255); }
        break;
    case kParAufzSignal: {
        int t = v;
        // An unknown type leaves t unchanged, so it is stored as read. Old type 5, for example,
        // becomes 12.
        cConvertSigAufzTyp(&t);
        setzeInt(nr, idx, t);
        break;
    }
    case 501:
        // Remember the old code before it is folded: 2 and 3 both become 1 below, yet 3 later
        // shifts the scaling. The index check protects the two-element array.
        if (s3 == 0 || s3 == 1) wert501[static_cast<std::size_t>(s3)] = v;
        setzeInt(501, idx, (v == 2 || v == 3) ? 1 : 0);
        break;
    case 505:
        if (v == 1)
            for (int k = 0; k < cGetAnzAktKanaele(); ++k) { setzeDouble(506, k, 3.5); setzeDouble(507, k, 20.0); }
        break;
    case 701: setzeInt(701, idx, v != 0 ? 1 : 0); break;
    case 801: regel801(v); break;
    // The file has a single value, which zeile() stores at index 0; this copies it to the other
    // seven.
    case 908: case 916: case 919:
        for (int k = 1; k <= 7; ++k) setzeInt(nr, k, v);
        break;
    case 1201: setzeInt(1201, idx, v == 2 || v == 3 ? 1 : v == 4 ? 5 : v == 5 ? 6 : 0); break;
    case 1202:
        // Looks at 1201 in its new coding, where old 4 and 5 have become 5 and 6. A 1202 line
        // ahead of 1201 would therefore be judged by the default.
        if (v == 6) {
            const int m = leseInt(1201, 0);
            if (m == 5 || m == 6) { setzeInt(1202, 0, 255); setzeInt(1214, 0, 0); setzeInt(1222, 0, 1); }
            else setzeInt(1202, 0, 0);
        }
        break;
    case 1205:
        if (v == 1)
            for (int k = 0; k < cGetAnzAktKanaele(); ++k) { setzeDouble(1206, k, 3.5); setzeDouble(1207, k, 20.0); }
        break;
    case 1301: {
        // The new code depends on the mode in 201, which must already be stored. Old value 2
        // becomes 10 in mode 7, 6 in mode 4 and 3 in the other modes; old 5 becomes 0 in all of
        // them.
        const int p = leseInt(kParRegelmodus, idx);
        int n = 1;
        if (p == 7) n = v == 1 ? 9 : v == 2 ? 10 : v == 3 ? 11 : v == 4 ? 12 : v == 5 ? 0 : 8;
        else if (p == 4) n = v == 1 ? 5 : v == 2 ? 6 : v == 3 ? 4 : v == 4 ? 7 : v == 5 ? 0 : 4;
        else n = v == 5 ? 0 : v == 2 ? 3 : v == 1 ? 2 : 1;
        setzeInt(1301, idx, n);
        break;
    }
    case 1407: setzeInt(1407, idx, leseInt(kParRegelmodus, 0) == 4 ? 0 : (v == 0 ? 2 : 0)); break;
    default: break;
    }
}

// Same contract as intRegeln for floating-point values: d is already stored, and these rules carry
// it to other parameters or switch on what a nonzero value implies.
void Import::doubleRegeln(int nr, int idx, double d) {
    switch (nr) {
    case 909: case 910:
        for (int k = 1; k < cGetAnzahlMagnete(); ++k) setzeDouble(nr, k, d);
        break;
    case 511:
        if (d != 0.0) setzeInt(510, idx, 1);
        break;
    case 514:
        // A first setting of nine dependent parameters on the active channels. When skalieren
        // runs, it overwrites them with each channel's final 508.
        for (int k = 0; k < cGetAnzAktKanaele(); ++k)
            for (int p : {605, 606, 607, 608, 609, 610, 611, 1413, 1418}) setzeDouble(p, k, d);
        break;
    case 1405:
        if (d != 0.0) setzeInt(1404, idx, 2);
        break;
    case 1408:
        // Uses 1407 as it stands now: with 0 there, the value just stored is taken back to 0.
        if (leseInt(1407, 0) == 0) setzeDouble(1408, 0, 0.0);
        break;
    default: break;
    }
}

// Stores one value under its new number, with sub used only for the tag lookup and idx for the
// storage. A parameter that does not belong to the card type is dropped without a message, and so
// is a number text that cannot be parsed; the default set before the import then remains.
void Import::anwenden(int nr, int idx, int sub, const std::string& wert, int s3) {
    std::string tags;
    vGetParamVersion(tags, nr, sub);
    if (tags.find_first_of("pchk") == std::string::npos || ziffer.empty() || tags.find(ziffer) == std::string::npos)
        return;
    int type = -1;
    if (!pvGetParamInfo(&type, nr, idx)) return;
    switch (type) {
    case 0: {
        std::string t = wert;
        // maskieren turned separators inside the text into 0x17; here they become blanks. The text
        // is then cut to one character less than the parameter's length.
        std::replace(t.begin(), t.end(), '\x17', ' ');
        const int len = iGetCharTypeLen(nr);
        if (len > 0 && t.size() > static_cast<std::size_t>(len - 1)) t.resize(static_cast<std::size_t>(len - 1));
        cSetParamValue(nr, idx, t.c_str(), 0, 0.0);
        break;
    }
    case 1: {
        int v = 0;
        // Bytes are written as value plus 48: "49" gives 1 and "176" gives 128. The mask keeps the
        // result within 0 to 255.
        if (parseInt(wert, &v)) setzeInt(nr, idx, (v - 48) & 0xFF);
        break;
    }
    case 2: case 4: case 15: case 16: {
        int v = 0;
        if (!parseInt(wert, &v)) return;
        // Store first, then apply the rules, because many of them replace this same parameter. In
        // the opposite order the raw old code would win.
        setzeInt(nr, idx, v);
        intRegeln(nr, idx, v, s3);
        break;
    }
    case 3: case 5: case 12: case 13: {
        double d = 0.0;
        if (!bDateiDouble(wert, &d)) return;
        setzeDouble(nr, idx, d);
        doubleRegeln(nr, idx, d);
        break;
    }
    default: break;
    }
}

// Collects old numbers the table does not convert. Curve values are stored directly here and so
// bypass the tag filter of anwenden.
void Import::nichtUebersetzt(const AlteDatenZeile& z) {
    switch (z.nr) {
    case 42: parseInt(z.wert, &w42); break;
    case 133: parseInt(z.wert, &tausch); break;
    case 191: verstaerkungGelesen = bDateiDouble(z.wert, &verstaerkung); break;
    case 223: case 224:
        // A line with sub-number 0 starts a curve: the first selects curve 0, the next curve 1, a
        // third none. Sub-numbers 1 to 9 then fill its points, so 223 with sub-number 3 goes to
        // 922 and 224 with 3 goes to 931. Above 9 the line closes curve 1 but leaves curve 0
        // selected.
        if (z.unter == 0) kurve = kurve == -1 ? 0 : kurve == 0 ? 1 : -1;
        else if (z.unter <= 9) {
            double d = 0.0;
            // values while no curve is selected have nowhere to go
            if (kurve >= 0 && bDateiDouble(z.wert, &d)) setzeDouble((z.nr == 223 ? 919 : 928) + z.unter, kurve, d);
        } else if (kurve == 1) {
            kurve = -1;
        }
        break;
    default: break;
    }
}

// Decides what a sub-number means for a new number. In three ranges it is added, so old 171 with
// sub-number 2 becomes 120 + 2 = 122. For 200103 to 200109 it stays an index. Elsewhere a nonzero
// one makes the line invalid.
bool unterNummerGueltig(int* nr, int unter) {
    if ((*nr >= 110 && *nr <= 117) || (*nr >= 120 && *nr <= 129) || (*nr >= 1801 && *nr <= 1820)) {
        *nr += unter;
        return true;
    }
    if (*nr >= 200103 && *nr <= 200109) return true;
    return unter == 0;
}

void Import::zeile(const AlteDatenZeile& z) {
    int nr = z.nr;
    int s3 = -1, s4 = -1, s5 = -1;
    if (cConvertParamInfo(&nr, &s3, &s4, &s5) != 0) {
        nichtUebersetzt(z);
        // Forget the previous number, so that the next line is not taken as the continuation of a
        // text before this one.
        vorher = 0;
        return;
    }
    // Must be worked out before unterNummerGueltig changes nr, since adding the sub-number can
    // move it out of the range.
    const bool addiert = (nr >= 110 && nr <= 117) || (nr >= 120 && nr <= 129) || (nr >= 1801 && nr <= 1820);
    if (!unterNummerGueltig(&nr, z.unter)) {
        vorher = 0;
        return;
    }
    // A sub-number that went into the number addresses no element.
    const int idx = s5 >= 0 ? s5 : s4 >= 0 ? s4 : s3 >= 0 ? s3 : addiert ? 0 : z.unter;
    anwenden(nr, idx, addiert ? 0 : z.unter, z.wert, s3);
    // Noted even if anwenden dropped the value, so a chain of texts does not break at a parameter
    // the card type lacks.
    vorher = nr;
}

// The old profile section; false when the section must end the import.
bool Import::profile(const std::vector<std::string>& zeilen, std::size_t* i) {
    std::array<double, 8> werte{};
    int profil = 0;
    int gelesen = 0;
    if (zeilen[*i] == "PD") ++*i;
    for (; *i < zeilen.size(); ++*i) {
        const std::string& zeile = zeilen[*i];
        if (zeile.rfind("PD", 0) != 0) break;
        // Once the profiles are used up, further "PD" lines are consumed without being parsed, so
        // errors in them do no harm.
        if (profil >= kAnzProfile) continue;
        if (zeile == "PDE") {
            ++profil;
            gelesen = 0;
            profilMarke = true;
            continue;
        }
        double v = 0.0;
        if (!bDateiDouble(std::string_view(zeile).substr(2), &v)) return false;
        werte[static_cast<std::size_t>(gelesen++)] = v;
        if (gelesen < 8) continue;
        gelesen = 0;
        // Casting a double outside the int range is undefined, so the three values used as
        // integers are checked first. The bounds allow fractions that truncate into range.
        const auto ganz = [](double d) { return d > -2147483649.0 && d < 2147483648.0; };
        if (!ganz(werte[5]) || !ganz(werte[6]) || !ganz(werte[7])) return false;
        tsSequenz& t = tsSequenzTemp();
        t.dSollPos = werte[0];
        t.dGeschw = werte[1];
        t.dBeschl = werte[2];
        t.dVerzoeg = werte[3];
        t.dStopZeit = werte[4];
        // The temporary record is shared, so both flags are set or cleared explicitly; otherwise
        // one sequence would pass its flags on to the next. Other bits stay as they are.
        if (static_cast<int>(werte[5]) == 1) t.iSeqFlags |= SEQ_FLAG_ENDAUSGANG;
        else t.iSeqFlags &= ~SEQ_FLAG_ENDAUSGANG;
        if (static_cast<int>(werte[6]) != 0) t.iSeqFlags |= SEQ_FLAG_ENDE;
        else t.iSeqFlags &= ~SEQ_FLAG_ENDE;
        setzeInt(kParProfilFlags, profil, static_cast<int>(werte[7]));
        cSetProfilNr(profil);
        int n = iAnzSequenzen(profil, 1);
        if (!tsSequenzUebernehmen(tsSequenzAdr(profil, &n))) {
            profilMarke = true;
            profil = kAnzProfile;   // the rest of the section is passed over
        }
    }
    // Step back from the first line that is not part of the section, or the caller's increment
    // would skip it.
    --*i;
    cSetProfilNr(0);
    return true;
}

// Combines 501, 508, the gain and the swap flag, which arrive on separate lines, so it can run
// only after the last one. The limits are applied and the dependent parameters refreshed even when
// no gain was read.
void Import::skalieren() {
    const int kanal = iGetKanalNr();
    const double k = verstaerkung;
    // Gets the end point from offset v and gain k. With v = 0, a maximum of 10 for 509 and 100 for
    // 515, a gain of 5 gives 50, so 509 = 10 and 515 = 50. A gain of 20 would give 200, so 515
    // stops at 100 and 509 is shortened to 10 * 100 / 200 = 5, which keeps the slope.
    const auto modusNull = [&](int idx) {
        cSetKanalNr(idx);
        const double max509 = maxD(509, idx), max515 = maxD(515, idx);
        const double v = leseDouble(508, idx) + (wert501[static_cast<std::size_t>(idx)] == 3 ? 4.0 : 0.0);
        const double d = max509 - v;
        const double t = d * k;
        setzeDouble(508, idx, v);
        if (t > max515) { setzeDouble(509, idx, v + (d * max515) / t); setzeDouble(515, idx, max515); }
        else { setzeDouble(509, idx, max509); setzeDouble(515, idx, t); }
        setzeDouble(514, idx, 0.0);
    };
    const auto tauschen = [&](int idx) {
        if (!tausch) return;
        const double a = leseDouble(508, idx);
        setzeDouble(508, idx, leseDouble(509, idx));
        setzeDouble(509, idx, a);
    };
    // Without a gain there is nothing to scale by.
    if (verstaerkungGelesen && k != 0.0) {
        cSetKanalNr(0);
        const int m = leseInt(801, 0);
        const double max509 = maxD(509, 0), min509 = minD(509, 0), max515 = maxD(515, 0), min515 = minD(515, 0);
        bool skaliert = true;
        if (m == 0 || m == 3) {
            modusNull(0);
        } else if (m == 1) {
            // Here the zero point lies at v + h and the output at x is (x - (v + h)) * k. With mm
            // = 20, v = 0, k = 20 and limits of -100 and 100, the ends would reach -200 and 200,
            // so 508 and 509 move to 10 - 5 = 5 and 10 + 5 = 15.
            const double mm = std::min(max509, 20.0);
            const double h = mm / 2;
            const double v = leseDouble(508, 0) + (wert501[0] == 3 ? 2.0 : 0.0);
            const double t = (h - v) * k;
            if (t > max515) { setzeDouble(509, 0, v + h + max515 / k); setzeDouble(515, 0, max515); }
            else { setzeDouble(509, 0, mm); setzeDouble(515, 0, t); }
            const double u = -(v + h) * k;
            if (min515 > u) { setzeDouble(508, 0, v + h + min515 / k); setzeDouble(514, 0, min515); }
            else { setzeDouble(514, 0, u); setzeDouble(508, 0, minD(508, 0)); }
        } else if (m == 2) {
            // v is read before 508 is overwritten, as both ends are measured from it. For the
            // lower end with v = 0, a minimum of -10 for 509, k = 20 and -100 as the minimum of
            // 515, w is -200, so 508 becomes 1000 / -200 = -5.
            const double v = leseDouble(508, 0);
            const double t = (max509 - v) * k;
            if (t > max515) { setzeDouble(509, 0, v + ((max509 - v) * max515) / t); setzeDouble(515, 0, max515); }
            else { setzeDouble(509, 0, max509); setzeDouble(515, 0, t); }
            const double w = (min509 - v) * k;
            if (min515 > w) { setzeDouble(508, 0, v + ((min509 - v) * min515) / w); setzeDouble(514, 0, min515); }
            else { setzeDouble(508, 0, min509); setzeDouble(514, 0, w); }
        } else {
            skaliert = false;
        }
        if (skaliert) {
            // Swap only after scaling, which takes 508 as the offset.
            tauschen(0);
            if (zweiterMagnet) {
                modusNull(1);
                tauschen(1);
            }
        }
    }
    bool geaendert = false;
    for (int ch = 0; ch < cGetAnzAktKanaele(); ++ch) {
        cSetKanalNr(ch);
        for (int p : {508, 509}) {
            const double v = leseDouble(p, ch), lo = minD(p, ch), hi = maxD(p, ch);
            // std::clamp needs its lower bound not above the upper one, hence the max. A NaN would
            // pass through clamp unchanged, so it becomes the minimum; as NaN differs from every
            // number, the change is noticed below.
            const double n = std::isnan(v) ? lo : std::clamp(v, lo, std::max(lo, hi));
            if (n != v) {
                setzeDouble(p, ch, n);
                geaendert = true;
            }
        }
    }
    cSetKanalNr(kanal);
    if (geaendert) iShowMeldung(kMeldungOk, kArtWarnung, 1, "", sSprachText(kSkalierung), -1);
    // Comes after the clamping so that the nine parameters receive the 508 that was finally
    // stored.
    for (int ch = 0; ch < cGetAnzAktKanaele(); ++ch)
        for (int p : {605, 606, 607, 608, 609, 610, 611, 1413, 1418}) setzeDouble(p, ch, leseDouble(508, ch));
}

// Step 2 of the line steps: all 0x1A but the last three become 0x17.
void maskieren(std::string& zeile) {
    std::vector<std::size_t> pos;
    for (std::size_t i = 0; i < zeile.size(); ++i)
        if (zeile[i] == '\x1A') pos.push_back(i);
    if (pos.size() < 4) return;
    for (std::size_t k = 0; k + 3 < pos.size(); ++k) zeile[pos[k]] = '\x17';
}

// The versions and the generation of a new set of the family and card type
// now set; on-line the connected module's stay.
void neueIdentitaet() {
    if (cGetKomFlag()) return;
    const int karte = iGetKartentyp();
    cSetParamValue(kParSoftware, 0, pcGetDefDeviceSWVersion(-1, karte, kVarianteSoftware), 0, 0.0);
    cSetParamValue(kParFirmware, 0, pcGetDefDeviceSWVersion(-1, karte, kVarianteFirmware), 0, 0.0);
    vSetDefinedQVLFlag(1);
}

// Runs after the data lines because it overrides some of them: 709 to 712 go to their maximum,
// while 707 and 708 do so only if they are still 0. The name stored in 10643 is replaced by that
// of the imported file.
void endSchritte(const std::string& path) {
    cReadVariableFaktor(0, -1);
    for (int p : {709, 710, 711, 712}) setzeDouble(p, 0, maxD(p, 0));
    for (int p : {707, 708})
        if (leseDouble(p, 0) == 0.0) setzeDouble(p, 0, maxD(p, 0));
    cReadVariableFaktor(1, -1);
    vSetParaPfad(path.c_str());
    cSetParamValue(kParDateiName, 0, sDateiName(path).c_str(), 0, 0.0);
}

}  // namespace

// Builds the new string on the default of the recognised card type and overlays what the old one
// says. Returns 1 with that default in *neu when the old string is too short or the hardware test
// refuses the result, 0 otherwise. In the second case *kartentypGeaendert can still be 1.
char cConvertConfigByte(std::string_view o, std::string* neu, int* kartentypGeaendert) {
    const int familie = iGetDevice();
    *kartentypGeaendert = 0;
    const auto standard = [familie](int karte) {
        const char* d = pucGetDefKonfigByte(familie, karte);
        return std::string(d ? d : "");
    };
    // A refused string gives way to the default of the card type the old
    // string names (0 when it names none), whatever set was current.
    if (o.size() < 16) {
        *neu = standard(0);
        return 1;
    }
    const bool o8 = o[8] != '0' && !istX(o[8]);
    // Position 10 decides first, and bit 3 of position 8 matters only if it is neither '1' nor
    // '2'. The same order is used for n[20] below, so that digit equals c.
    const int c = o[10] == '1' ? 2 : o[10] == '2' ? 3 : (o8 && bit(o[8], 3)) ? 1 : 0;
    std::string n = standard(c);
    // The positions written below go up to 25, so a short or missing default is filled up first.
    if (n.size() < 64) n.resize(64, '0');
    // Characters other than '0', '1' and '3' leave the default in place.
    for (int i = 0; i < 3; ++i) {
        const char a = o[static_cast<std::size_t>(i)];
        if (a == '0' || a == '3') n[static_cast<std::size_t>(i)] = 'M';
        else if (a == '1') n[static_cast<std::size_t>(i)] = 'I';
    }
    if (o8) n[24] = bit(o[8], 2) ? zeichen((digit(n[24]) | 4) + 48) : zeichen(static_cast<unsigned char>(n[24]) & ~4);
    n[21] = o[9];
    const char alt20 = n[20];
    n[20] = o[10] == '2' ? '3' : o[10] == '1' ? '2' : (o8 && bit(o[8], 3)) ? '1' : '0';
    *kartentypGeaendert = n[20] != alt20;
    // '3' gives "UUUXXXXX". A count of 8 or more fills all eight places, zero or less none.
    const int anzahl = digit(o[11]);
    for (int k = 0; k < 8; ++k) n[static_cast<std::size_t>(8 + k)] = k < anzahl ? 'U' : 'X';
    if (!istX(o[13])) {
        // 0xFA clears bits 0 and 2. With bit 0 of o[13] set, o[14] = '2' gives 2 | 1 | 4 = 7,
        // hence '7', while '4' has bit 2 and stays '4'.
        if (bit(o[13], 0)) n[25] = zeichen(((bit(o[14], 2) ? digit(o[14]) & 0xFA : digit(o[14]) | 1) | 4) + 48);
        else n[25] = zeichen(static_cast<unsigned char>(n[25]) & 0xFA);
    }
    n[22] = o[14];
    if (!istX(o[15])) {
        const char o15 = o[15];
        n[24] = zeichen((bit(o15, 2) ? digit(n[24]) | 8 : digit(n[24]) & 0xF7) + 48);
        const int d = digit(n[23]);
        if (familie == kFamilieRLQ) {
            const int e = bit(o15, 3) ? d | 5 : (d & 0xFA) | 1;
            // The character's bit 4 is set for '0' to '?', so a plain digit clears bit 1 here and
            // only characters outside that range, such as '@', set it.
            n[23] = bit(o15, 4) ? zeichen((e + 48) & 0xFD) : zeichen((e | 2) + 48);
        } else {
            n[23] = bit(o15, 1) ? zeichen((d | 3) + 48) : zeichen(((d | 1) + 48) & 0xFD);
        }
    }
    if (cTestHardwareKonfigByte(n) != 0) {
        *neu = standard(c);
        return 1;
    }
    *neu = n;
    return 0;
}

// Returns 0 and fills the outputs on a match; on 1 they are untouched. Old 1 and 197 both lead to
// 508 at index 0, so the controller function decides which is accepted: 197 with it, 1 and 3
// without it.
int cConvertParamInfo(int* nr, int* s3, int* s4, int* s5) {
    const bool regler = cGetRegFunktVonRegMode() != 0;
    for (const ParamZeile& z : kParamTabelle) {
        if (z.alt != *nr) continue;
        if ((z.alt == 1 || z.alt == 3) && regler) return 1;
        if (z.alt == 197 && !regler) return 1;
        *nr = z.neu;
        *s3 = z.s3;
        *s4 = z.s4;
        *s5 = z.s5;
        return 0;
    }
    return 1;
}

int cConvertSigAufzTyp(int* typ) {
    if (*typ < 0 || *typ >= static_cast<int>(kAufzTabelle.size())) return 1;
    *typ = kAufzTabelle[static_cast<std::size_t>(*typ)];
    return 0;
}

// Parses from the right, because the value may itself contain blanks. "12.5 2 197 0!" gives value
// "12.5", type 2, number 197 and sub-number 0. *z is written only once the three numbers have been
// read.
bool bLeseAlteDatenZeile(std::string_view zeile, AlteDatenZeile* z) {
    const std::size_t ende = zeile.rfind('!');
    if (ende == std::string_view::npos) return false;
    std::string_view rest = zeile.substr(0, ende);
    std::array<int, 3> felder{};
    for (int f = 2; f >= 0; --f) {
        const std::size_t sep = rest.find_last_of(std::string_view(" \x1A", 2));
        if (sep == std::string_view::npos) return false;
        if (!parseInt(rest.substr(sep + 1), &felder[static_cast<std::size_t>(f)])) return false;
        rest = rest.substr(0, sep);
    }
    z->wert = std::string(rest.substr(0, std::min(rest.size(), kMaxWert)));
    z->typ = felder[0];
    z->nr = felder[1];
    z->unter = felder[2];
    return true;
}

bool bLetzterImportErfolgreich() { return g_erfolg; }

// A cancel before the snapshot returns IMPORT_NICHT with the set untouched; later aborts call
// zurueck() first. The return value alone does not prove success, see bLetzterImportErfolgreich.
unsigned char cWerteImportieren(const char* path) {
    g_erfolg = false;
    const std::string pfad = path ? path : "";
    std::string bytes;
    if (!bLeseDatei(pfad, bytes)) return IMPORT_NICHT;
    std::vector<std::string> zeilen;
    for (std::string_view z : vDateiZeilen(bytes)) zeilen.emplace_back(z.substr(0, std::min(z.size(), kMaxZeile)));
    int art = -1;
    // The third line must hold 0 or 1: 0 selects the RLQ family, 1 the ZT4 family. This is checked
    // before the set is touched.
    if (zeilen.size() < 3 || !parseInt(zeilen[2], &art) || (art != 0 && art != 1)) {
        iShowMeldung(kMeldungOk, kArtInfo, 1, "", sSprachText(kKeineRLQ), -1);
        return IMPORT_NICHT;
    }
    if (frage(kMeldungJaNeinHilfe, art == 0 ? kFrageAlt : kFrageNX3, kHilfeImport) != kAntwortJa) return IMPORT_NICHT;

    // Has to be taken before vSetDevice, the first call that changes the current set.
    DatensatzSicherung sicherung;  // put back when the import ends without a data set
    vSetDevice(art == 0 ? kFamilieRLQ : kFamilieZT4);
    vSetZT4ACTyp(0);
    const std::string alt = zeilen.size() > 3 ? zeilen[3].substr(0, std::min<std::size_t>(zeilen[3].size(), 64)) : "";
    // Taken from the old string, since the conversion moves this bit to another position. It is
    // handed to kvrVorgabe further down.
    const int bit15 = alt.size() > 15 && bit(alt[15], 2) ? 4 : 0;
    std::string neu;
    int typGeaendert = 0;
    const char abgelehnt = cConvertConfigByte(alt, &neu, &typGeaendert);
    if (typGeaendert || abgelehnt) {
        // A changed card type takes precedence over a refused string, both for the question asked
        // and for the code returned when the user declines.
        if (frage(kMeldungJaNein, typGeaendert ? kFrageTyp : kFrageKonfig) != kAntwortJa) {
            sicherung.zurueck();
            return typGeaendert ? IMPORT_GERAETETYP : IMPORT_FERTIG;
        }
    }
    vSetKonfigByte(neu);
    vSetKartentyp(neu.c_str());
    // The capabilities follow the converted string and the versions of a new
    // set of the family, never the set that was current: decoded first, then
    // the factors, the defaults (whose ranges follow the factors) and the
    // presets (which follow the inputs and outputs decoded).
    neueIdentitaet();
    const ParamDateiDienste& dienste = sParamDateiDienste();
    if (dienste.checkVersion && dienste.checkVersion("-1", -1) != 0) {
        sicherung.zurueck();
        return IMPORT_FERTIG;
    }
    vDatensatzDefaults(0);
    // The file's information comes from the file alone.
    for (int nr = kParDateiDatum; nr <= kParDateiInfoLetzte; ++nr) cSetParamValue(nr, 0, "", 0, 0.0);
    if (iGetDevice() == kFamilieZT4 && dienste.kvrVorgabe) dienste.kvrVorgabe(0, iGetKartentyp(), bit15, 1);
    iSequenzLoeschen();
    Import im;
    im.ziffer = vGetOKByte();
    // The notice stays up during the loop, so both the abort in the profile section and the normal
    // end have to remove it.
    iShowMeldung(kMeldungNotiz, kArtInfo, 0, "", sSprachText(kNotiz), -1);

    // Texts recognised by what preceded them: after 10642, a line containing " 0 643 0!" goes to
    // 10643, and so on up to 10648. The last entry catches old 123 with sub-number 1 after 1301
    // and stores it in 302; zeile() would reject that sub-number.
    const std::array<std::pair<int, std::string_view>, 7> folge = {{{10642, " 0 643 0!"}, {10643, " 0 644 0!"},
                                                                      {10644, " 0 645 0!"}, {10645, " 0 646 0!"},
                                                                      {10646, " 0 647 0!"}, {10647, " 0 648 0!"},
                                                                      {1301, " 0 123 1!"}}};
    for (std::size_t i = 4; i < zeilen.size(); ++i) {
        std::string zeile = zeilen[i];
        if (zeile.rfind("PD", 0) == 0) {
            // Without the profile generator the section is skipped line by line, leaving
            // profilMarke false, so skalieren can still run.
            if (!cGetProfGenFlag()) continue;
            if (!im.profile(zeilen, &i)) {
                iShowMeldung(kMeldungNotizWeg, 0, 0, "", "", -1);
                sicherung.zurueck();
                return IMPORT_NICHT;
            }
            continue;
        }
        maskieren(zeile);
        bool fortsetzung = false;
        for (const auto& [nr, ende] : folge) {
            if (im.vorher != nr) continue;
            const std::size_t p = zeile.find(ende);
            if (p == std::string::npos) break;
            const int ziel = nr == 1301 ? 302 : nr + 1;
            // The text before the marker is stored directly under the new number, without the
            // table.
            im.anwenden(ziel, 0, 0, zeile.substr(0, std::min(p, kMaxWert)), -1);
            im.vorher = ziel;
            fortsetzung = true;
            break;
        }
        if (fortsetzung) continue;
        AlteDatenZeile z;
        // An unreadable line breaks the chain, so a later text is not attached to the wrong
        // predecessor.
        if (bLeseAlteDatenZeile(zeile, &z)) im.zeile(z);
        else im.vorher = 0;
    }
    if (!im.profilMarke && !cGetRegFunktVonRegMode()) im.skalieren();
    iShowMeldung(kMeldungNotizWeg, 0, 0, "", "", -1);
    endSchritte(pfad);
    g_erfolg = true;
    // The imported set holds no module's versions, even when a module read
    // earlier in the run left the flag set: the save offered here writes the
    // program's mark.
    vSetSWAktuellFlag(0);
    // The outcome of saving does not affect the result: the import already counts as successful,
    // even if the user declines.
    if (frage(kMeldungJaNein, kFrageSpeichern) == kAntwortJa) cWerteSpeichern(SPEICHERN_FRAGEN, nullptr, "ORVA", "4.0.2.2");
    return IMPORT_FERTIG;
}
