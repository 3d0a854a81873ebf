#pragma once
// The layout of a parameter set file (".par"), in one place for the writer and
// the reader. The file is single-byte text: lines end with CR LF, a data line
// holds eleven fields, each followed by 0x1A, the last by 0x19. Numbers are
// written with '.' whatever the locale.
//
//   line 1  family line ("ORVA ZT4", "ORVA ZT4AC", "ORVA RLQ", ...)
//   line 2  version line (not read back)
//   line 3  card type 0..3
//   line 4  configuration string (64 characters)
//   line 5  data line of 10087 (device name), then all other data lines
//   last    the profile section: "PD", per profile its sequences, then "PDE"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr char kDateiFeldTrenner = 0x1A;
inline constexpr char kDateiFeldEnde = 0x19;
inline constexpr std::string_view kDateiZeilenEnde = "\r\n";
inline constexpr std::string_view kProfilAnfang = "PD";
inline constexpr std::string_view kProfilEnde = "PDE";
inline constexpr std::string_view kImportFamilie = "ORVA RLQ/NX3";
inline constexpr int kDateiKonfigLaenge = 64;
inline constexpr int kMaxPfadLaenge = 256;  // the file dialog's limit

// Fields of a data line.
enum : int {
    FELD_WERT = 0,
    FELD_TYP = 1,
    FELD_PARAM = 2,
    FELD_ELEMENT = 3,
    FELD_KANAL = 4,
    FELD_MAGNET = 5,
    FELD_BUS = 6,
    FELD_REGLER = 7,
    FELD_TELEGRAMM = 8,
    FELD_J1939 = 9,
    FELD_HART = 10,
    ANZ_DATEN_FELDER = 11,
};

struct DatenZeile {
    std::string wert;               // field 0, the encoded value
    std::array<int, ANZ_DATEN_FELDER> feld{};  // fields 1..10 (feld[0] unused)
    DatenZeile() { feld.fill(-1); }
};

// Family line of a device family (0..5) and the ZT4 AC variant flag; "" for
// an unknown family.
std::string sFamilienZeile(int device, int zt4ac);
// The family a line names: 0..5, with *zt4ac set for "ORVA ZT4AC"; -1 for
// any other line (the exact, case-sensitive comparison of the whole line).
int iFamilieAusZeile(std::string_view line, int* zt4ac);

std::string sVersionsZeile(const std::string& programName, const std::string& programVersion, bool swAktuell,
                           const std::string& sw, const std::string& fw);

// Appends one data line (with its CR LF) to out.
void vSchreibeDatenZeile(std::string& out, const DatenZeile& z);
// Reads a data line: 0x1A and 0x19 end a field; fields 8..10 count as -1 when
// missing or not a decimal number. False when the line holds no field end or
// field 2 is not a number.
bool bLeseDatenZeile(std::string_view line, DatenZeile& z);

// Number texts of the file.
std::string sDateiDouble(double v, int decimals);
bool bDateiInt(std::string_view text, long long* v);     // optional blanks and sign, then digits only
bool bDateiDouble(std::string_view text, double* v);     // a finite decimal number

// Type 1 values are bit-coded bytes, written as the value plus 48 (so 0..9
// read as the character codes of their digits). The writer keeps the whole
// value, so values above 127 survive; a reader subtracts 48.
inline int iTyp1Datei(int value) { return value + 48; }
inline int iTyp1Wert(long long fileValue) { return static_cast<int>(fileValue - 48); }

// The lines of a file buffer: cut at LF, one CR before the LF removed; a last
// line without LF counts too.
std::vector<std::string_view> vDateiZeilen(std::string_view buffer);

// A profile section line: "PD" and the number.
std::string sProfilZeile(double v);
std::string sProfilZeile(int v);

// Which parameters the file holds for the current device and card-type digit,
// in master-list order with the value type given at index 0, by group.
enum : int {
    GRUPPE_ALLGEMEIN = 0,
    GRUPPE_KANAL,
    GRUPPE_MAGNET,
    GRUPPE_PDO,
    GRUPPE_TELEGRAMM,
    GRUPPE_J1939,
    GRUPPE_HART,
    GRUPPE_REGLER,
    ANZ_DATEI_GRUPPEN,
};
using DateiGruppen = std::array<std::vector<std::pair<int, int>>, ANZ_DATEI_GRUPPEN>;
DateiGruppen sDateiGruppen(const std::string& kartenZiffer);
// True when a tag string belongs in a file for the card-type digit.
bool bDateiParameter(const std::string& tags, const std::string& kartenZiffer);

// A text value that travels in a data line: the bytes the format uses as
// separators (0x19, 0x1A, CR, LF) become blanks.
std::string sDateiText(std::string_view text);
// True when a text holds none of those bytes.
bool bDateiTextErlaubt(std::string_view text);

// The current PDO, telegram, J1939 and HART indices (with the values that
// mirror them), taken when constructed and put back when destroyed: writing
// and reading a file move them.
class BusIndexSicherung {
public:
    BusIndexSicherung();
    ~BusIndexSicherung();
    BusIndexSicherung(const BusIndexSicherung&) = delete;
    BusIndexSicherung& operator=(const BusIndexSicherung&) = delete;

private:
    std::array<int, 8> werte_{};
};
