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
//   ...     the profile section: "PD", per profile its sequences, then "PDE"
//   last    the closing line (files this program writes)
//
// A file this program writes shows that it is whole: its version line ends
// with " / END n", n being the number of its lines, and its last line is the
// closing line, a data line for parameter 0, which no catalogue holds, so that
// every reader that does not know it passes it over like any unknown
// parameter. Its value is "END;<software>;<firmware>;<generation>": the
// module versions and the protocol generation the set's capabilities were
// derived from, so that a load derives the same ones whatever set was current
// before it. A file with neither the mark nor a closing line is an older one
// and is read as before; a file with only one of them, or a damaged mark, is
// one of ours that is no longer whole. An older file's version line ends at
// its firmware version: anything after it is a damaged mark.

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
inline constexpr int kMaxDialogPfadLaenge = 256;  // the file dialog's limit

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

// The identity a file gives its set: software and firmware version (at most
// 9 and 5 characters, no blanks or control bytes; empty when the file does not
// say) and protocol generation (1 or 2; 0 when the file does not say).
struct DateiIdentitaet {
    std::string software;
    std::string firmware;
    int generation = 0;
};
inline constexpr int kAbschlussParam = 0;
inline constexpr std::string_view kAbschlussKennung = "END";
inline constexpr std::size_t kMaxSoftwareVersion = 9;
inline constexpr std::size_t kMaxFirmwareVersion = 5;

// The closing line (with its CR LF) for an identity; texts that do not fit
// the limits are cut and cleaned.
std::string sAbschlussZeile(const DateiIdentitaet& id);
// Reads a closing line; false for any other line.
bool bLeseAbschlussZeile(std::string_view line, DateiIdentitaet* id);
// The versions a version line names ("... / SW x - FW y"); false for the
// line of a set whose versions were not read from a module, or a damaged one.
bool bVersionenAusZeile(std::string_view line, DateiIdentitaet* id);
// The mark of a whole file behind the version line, and the line count it names
// (-1 when the line carries none).
std::string sGanzMarke(std::size_t zeilen);
long long iGanzMarkeZeilen(std::string_view versionLine);

// What the lines of a file show about its being whole.
enum DateiZustand : int {
    DATEI_GANZ = 0,          // marked, and every line up to the closing line is there
    DATEI_ALT = 1,           // an older file, with neither mark nor closing line: nothing to tell
    DATEI_UNVOLLSTAENDIG = 2 // marked or closed, but cut, damaged or with lines lost or added
};
DateiZustand iDateiZustand(const std::vector<std::string_view>& zeilen);

// Appends one data line (with its CR LF) to out.
void vSchreibeDatenZeile(std::string& out, const DatenZeile& z);
// Reads a data line: 0x1A and 0x19 end a field; fields 8..10 count as -1 when
// missing or not a decimal number. False when the line holds no field end or
// field 2 is not a number.
bool bLeseDatenZeile(std::string_view line, DatenZeile& z);

// Number texts of the file.
std::string sDateiDouble(double v, int decimals);
// Whole texts only: a number followed by anything but blanks ("8x0.0zz") is none.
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
