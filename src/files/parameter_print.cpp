/*
 * Writes the current parameter set as aligned text lines, either to the printer or to a text file
 * the user chooses. cWerteDrucken asks for the destination, opens it and starts cDruckenParameter,
 * which sorts the parameters into one list per array kind and prints them section by section
 * through a Walk object. Each line passes through cDruckenZeile, which lays it out with
 * sDruckZeileLayout and sends it to the file descriptor or the printer. Text is UTF-8 between
 * these steps and is widened to code points only where characters are counted or changed. Walk
 * remembers the result of its latest line, and the section loops read it to decide whether to go
 * on.
 */
#include "files/parameter_print.h"

#include "catalogue/factors.h"
#include "catalogue/names.h"
#include "catalogue/print_mode.h"
#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/value_store.h"
#include "catalogue/value_texts.h"
#include "core/atomic_file.h"
#include "core/device_state.h"
#include "core/file_selection.h"
#include "files/parameter_file_format.h"
#include "resources/print_panel.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/text1252.h"
#include "ui/text_printer.h"
#include "ui/ui.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Numbers of the parameters that are printed in a way of their own or looked up directly.
// kParBinOpErste and kParBinOpLetzte bound an inclusive range, so Walk::plain unpacks eight
// consecutive numbers as binary operations.
enum : int {
    kParGeraeteName = 10087,
    kParSoftware = 10542,
    kParFirmware = 10543,
    kParRegelmodus = 201,
    kParDezimal = 210034,
    kParNurMagnetA = 210026,
    kParBinOpErste = 10300,
    kParBinOpLetzte = 10307,
    kParProfilNr = 182,
    kParSequenzNr = 183,
    kParSollPos = 185,
    kParGeschw = 186,
    kParBeschl = 187,
    kParVerzoeg = 188,
    kParStopZeit = 189,
    kParAktivAusgang = 190,
    kParSeqFlags = 1086,
    kParProfilFlags = 1087,
};

// Counted in characters, not bytes: sDruckZeileLayout cuts the text to this length before it looks
// for the colon.
constexpr int kZeileMax = 84;
constexpr int kBreiteDatei = 85;
constexpr int kBreiteDrucker = 78;
// The colon lands in this column, counted from 1, unless a long value pushes it to the left.
constexpr int kWertSpalte = 45;
// Exclusive limit for runs of blanks: 80 is the longest run that pcFillSpace writes.
constexpr int kFuellMax = 81;
// Left margin of printed lines. It is added after the layout, so it does not count towards
// kBreiteDrucker, and file lines do not get it.
constexpr std::string_view kRand = "       ";
constexpr int kPollMs = 50;
constexpr int kMaxDateiName = 255;
constexpr int kMeldungOk = 0;
constexpr int kMeldungWarnung = 4;

constexpr SprachText kTitel = {{" Drucken", " Print", " Imprimer"}};
constexpr SprachText kUmleiten = {{"Ausdruck in Datei", "Print to file", "Imprimer dans un fichier"}};
constexpr SprachText kDrucken = {{"__Drucken", "__Printing", "__Imprimer"}};
constexpr SprachText kAbbrechen = {{"__Abbrechen", "__Cancel", "__Annuler"}};
constexpr SprachText kNichtGeschrieben = {{"Die Datei konnte nicht geschrieben werden.",
                                           "The file could not be written.",
                                           "Le fichier n'a pas pu être écrit."}};
constexpr SprachText kKanal = {{"Kanal", "Channel", "Canal"}};
constexpr SprachText kMagnet = {{"Magnet", "Solenoid", "Bobine"}};
constexpr SprachText kRegler = {{"Regler", "Controller", "Régulateur"}};
constexpr SprachText kHart = {{"HART Index", "HART index", "Index HART"}};

// Handle of the open print dialog, or 0 while none is open. frageZiel sets and clears it, and
// iGetDruckenPanel hands it out.
int g_panel = 0;

// ---------------------------------------------------------------- characters
std::u32string u32(const std::string& s) {
    // Decodes UTF-8 so that one element is one character; otherwise an umlaut would count twice
    // and shift the value column. The output is never longer than the input has bytes.
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes announced by the lead byte, or -1 for a byte that
        // cannot start a character.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A bad lead byte, or a sequence that runs past the end of the string, becomes one
        // question mark and decoding resumes at the next byte. For n = 0 the limit is raised by
        // one, so a plain character in the last position still passes.
        if (n < 0 || i + static_cast<std::size_t>(n) >= s.size() + (n == 0 ? 1 : 0)) {
            out += U'?';
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F for n = 1, 0x0F for n = 2, 0x07
        // for n = 3. For the bytes C3 A4 this gives 3, and the loop below makes (3 << 6) | 0x24 =
        // 0xE4, the letter ä.
        char32_t cp = n == 0 ? c : (c & (0x3F >> n));
        for (int k = 1; k <= n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out += cp;
        i += static_cast<std::size_t>(n) + 1;
    }
    return out;
}

// Counterpart of u32: encodes each code point in one to four bytes, depending on its size.
std::string utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Works on code points because the accented letters take two bytes in UTF-8. Only a to z and the
// Latin-1 letters are changed.
std::string grossbuchstaben(const std::string& s) {
    std::u32string t = u32(s);
    for (char32_t& c : t) {
        if (c >= U'a' && c <= U'z') c -= 32;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 32;
    }
    return utf8(t);
}

// ---------------------------------------------------------------- values
std::string name(int nr, int index, int variant = 0) {
    std::string n;
    cGetParamName(n, nr, index, variant);
    return n;
}

std::string text(int nr, int index) {
    std::string s;
    cGetParamValue(nr, index, &s, nullptr, nullptr);
    // Going through c_str() cuts the value at its first zero byte, so padding behind the
    // terminator does not reach the output. The conversion from code page 1252 gives the UTF-8
    // that the layout expects.
    return sFrom1252(std::string(s.c_str()));
}

// Starts from 0, so a lookup that leaves v untouched yields 0 and not an undefined value; dbl does
// the same with 0.0.
int ganz(int nr, int index) {
    int v = 0;
    cGetParamValue(nr, index, nullptr, &v, nullptr);
    return v;
}

double dbl(int nr, int index) {
    double d = 0.0;
    cGetParamValue(nr, index, nullptr, nullptr, &d);
    return d;
}

std::string wertText(int nr, int index, int value) { return sGetParamText(nr, index, 0, value); }

// to_chars always writes a decimal point, whatever locale is set. A number that does not fit into
// the 64 characters is printed as "0".
std::string festkomma(double d, int stellen) {
    std::array<char, 64> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), d, std::chars_format::fixed, stellen);
    return r.ec == std::errc() ? std::string(buf.data(), r.ptr) : std::string("0");
}

// Decimal places for a double parameter. Anything outside 0 to 3 falls back to 2, which also keeps
// festkomma from getting a negative precision.
int stellen(int nr) {
    int dec = 0;
    cGetParamKomma(&dec, nr);
    return dec >= 0 && dec <= 3 ? dec : 2;
}

// Reduces the catalogue's type numbers to the value kinds the walk can format. Types mapped to
// G_KEINE are skipped without a line.
enum Gruppe { G_TEXT, G_BYTE, G_INT, G_DOUBLE, G_KEINE };
Gruppe gruppe(int type) {
    switch (type) {
    case 0: return G_TEXT;
    case 1: return G_BYTE;
    case 2: case 4: case 15: case 16: return G_INT;
    case 3: case 5: case 12: case 13: return G_DOUBLE;
    default: return G_KEINE;
    }
}

// The print mode byte is split: a low nibble of 2 asks for hexadecimal, and the whole byte then
// selects the number of digits in hexStellen. Mode 0x22 thus means hexadecimal with four digits,
// while 0x42 would get the default of eight.
bool hexModus(unsigned char pm) { return (pm & 0x0F) == 2; }
int hexStellen(unsigned char pm) {
    switch (pm) {
    case 0x12: return 2;
    case 0x22: return 4;
    case 0x32: return 6;
    default: return 8;
    }
}

std::string zeileText(int nr, int index) { return name(nr, index) + " : " + text(nr, index); }
std::string zeileWertText(int nr, int index) { return name(nr, index) + ": " + wertText(nr, index, ganz(nr, index)); }
std::string zeileDezimal(int nr, int index) { return name(nr, index) + " : " + std::to_string(ganz(nr, index)); }
// The digit count is a minimum width: the value 10 with mode 0x22 gives 000A, and a larger value
// is not cut. The whole line is raised to capitals, so the prefix is printed as 0X.
std::string zeileHex(int nr, int index, unsigned char pm) {
    std::array<char, 16> buf{};
    std::snprintf(buf.data(), buf.size(), "%0*X", hexStellen(pm), static_cast<unsigned>(ganz(nr, index)));
    return grossbuchstaben(name(nr, index) + " : 0x" + buf.data());
}
// The call of sGetParamText with 1 and 0 supplies the text between name and colon, and nk is the
// number of decimals. profile uses this form directly because its values come from the sequence
// record and not from the value store.
std::string zeileDoubleWert(int nr, int index, double d, int nk) {
    return name(nr, index) + " " + sGetParamText(nr, index, 1, 0) + ": " + festkomma(d, nk);
}
std::string zeileDouble(int nr, int index) { return zeileDoubleWert(nr, index, dbl(nr, index), stellen(nr)); }

// ---------------------------------------------------------------- the walk
struct Eintrag {
    int type;
    int nr;
};
using Liste = std::vector<Eintrag>;

// One list per array kind. L_ANZAHL must stay last because it is the size of the array that
// baueListen returns.
enum ListenArt { L_PLAIN, L_KANAL, L_MAGNET, L_PDO, L_REGLER, L_TG, L_J1939, L_HART, L_ANZAHL };

// Sorts the parameters that bDateiParameter accepts into the lists. Each list keeps the order of
// MasterParamList, which is therefore the order of the lines within a section.
std::array<Liste, L_ANZAHL> baueListen() {
    std::array<Liste, L_ANZAHL> l;
    const std::string ziffer = vGetOKByte();
    std::string tags;
    for (const int nr : MasterParamList()) {
        vGetParamVersion(tags, nr);
        if (!bDateiParameter(tags, ziffer)) continue;
        int type = -1;
        pvGetParamInfo(&type, nr, 0);
        ListenArt art = L_PLAIN;
        switch (iGetParamArray(nr)) {
        case kArrayChannel: art = L_KANAL; break;
        case kArraySolenoid: art = L_MAGNET; break;
        case kArrayPdo: art = L_PDO; break;
        case kArrayController: art = L_REGLER; break;
        case kArrayTelegram: art = L_TG; break;
        case kArrayJ1939: art = L_J1939; break;
        case kArrayHart: art = L_HART; break;
        // An array kind without a list of its own leaves art at L_PLAIN, so the parameter is
        // printed in the first section.
        default: break;
        }
        l[static_cast<std::size_t>(art)].push_back({type, nr});
    }
    return l;
}

// Carries the destination and the result of the latest line through all sections. It does not own
// the descriptor; the caller opens and closes it. In the list methods a print mode of 0 suppresses
// a parameter, and a failed latest line ends the list.
class Walk {
public:
    Walk(int fd, int toFile) : fd_(fd), toFile_(toFile) {}

    char zeile(const std::string& s) { return letzte_ = cDruckenZeile(s, fd_, toFile_); }
    char letzte() const { return letzte_; }
    bool ok() const { return letzte_ == DRUCK_ZEILE_OK; }

    void plain(const Liste& liste);
    // index kinds with one heading per element
    void kanal(const Liste& liste, int ch, bool regler);
    void magnet(const Liste& liste, int m);
    void busIndex(const Liste& liste, int index, bool mitText);
    void profile();

private:
    void binaerOperation(int nr, int v);
    int fd_;
    int toFile_;
    char letzte_ = DRUCK_ZEILE_OK;
};

void Walk::binaerOperation(int nr, int v) {
    for (const std::string& z : vBinaerOperationZeilen(nr, v)) zeile(z);
}

}  // namespace

// Splits a packed integer into a heading and seven indented lines, one per bit field. Each row of
// kFelder holds the parameter number that names the field, its lowest bit and the mask applied
// after the shift. For v = 0x00030021 field 10353 gives 3, 10350 gives 1, 10356 gives 1 and the
// other fields give 0.
std::vector<std::string> vBinaerOperationZeilen(int nr, int v) {
    constexpr std::array<std::array<int, 3>, 7> kFelder = {{
        {10351, 8, 0xFF}, {10350, 5, 1}, {10353, 16, 0xFF}, {10352, 6, 1},
        {10356, 0, 0x1F}, {10355, 24, 0xFF}, {10354, 7, 1},
    }};
    const unsigned u = static_cast<unsigned>(v);
    // 0xFF in bits 8 to 15 replaces the whole breakdown by a single line showing the text for
    // 0xFF, so the remaining bits are not printed.
    if (((u >> 8) & 0xFF) == 0xFF) return {name(nr, 0) + ": " + wertText(nr, 0, 0xFF)};
    std::vector<std::string> z{name(nr, 0)};
    for (const auto& [feld, bit, maske] : kFelder)
        z.push_back(std::string(" ").append(name(feld, 0)) + ": " + wertText(feld, 0, static_cast<int>((u >> bit) & static_cast<unsigned>(maske))));
    return z;
}

namespace {

// Parameters without a section index. Integers and doubles may be arrays, and each element gets
// its own line.
void Walk::plain(const Liste& liste) {
    for (const auto& [type, nr] : liste) {
        const unsigned char pm = ucGetPrintOK(nr);
        if (pm == 0) continue;
        switch (gruppe(type)) {
        case G_TEXT: zeile(zeileText(nr, 0)); break;
        case G_BYTE: zeile(zeileDezimal(nr, 0)); break;
        case G_INT: {
            // The size is in bytes, so dividing by 4 gives the number of integers: 32 bytes make
            // eight lines. Doubles below are divided by 8 in the same way.
            const int n = iGetParamSize(type, nr) / 4;
            for (int k = 0; k < n; ++k) {
                if (hexModus(pm)) zeile(zeileHex(nr, k, pm));
                else if (nr == kParDezimal) zeile(name(nr, k) + ": " + std::to_string(ganz(nr, k)));
                else if (nr >= kParBinOpErste && nr <= kParBinOpLetzte) binaerOperation(nr, ganz(nr, k));
                else zeile(zeileWertText(nr, k));
            }
            break;
        }
        case G_DOUBLE: {
            const int n = iGetParamSize(type, nr) / 8;
            for (int k = 0; k < n; ++k) zeile(zeileDouble(nr, k));
            break;
        }
        case G_KEINE: continue;
        }
        if (!ok()) return;
    }
}

// Serves channels and controllers alike, with ch as the array index. With regler set, byte values
// are printed in decimal whatever their mode, and kParRegelmodus gets no special text.
void Walk::kanal(const Liste& liste, int ch, bool regler) {
    for (const auto& [type, nr] : liste) {
        const unsigned char pm = ucGetPrintOK(nr);
        if (pm == 0) continue;
        switch (gruppe(type)) {
        case G_TEXT: zeile(zeileText(nr, ch)); break;
        case G_BYTE:
            if (!regler && (pm == 0x12 || pm == 0x22 || pm == 0x32)) zeile(zeileHex(nr, ch, pm));
            else zeile(zeileDezimal(nr, ch));
            break;
        case G_INT:
            if (!regler && nr == kParRegelmodus) {
                std::array<char, 128> buf{};
                vGetRegmodusText(buf.data(), ch);
                zeile(name(nr, ch) + ": " + buf.data());
            } else {
                zeile(zeileWertText(nr, ch));
            }
            break;
        case G_DOUBLE: zeile(zeileDouble(nr, ch)); break;
        case G_KEINE: continue;
        }
        if (!ok()) return;
    }
}

void Walk::magnet(const Liste& liste, int m) {
    for (const auto& [type, nr] : liste) {
        if (ucGetPrintOK(nr) == 0) continue;
        switch (gruppe(type)) {
        case G_TEXT: zeile(zeileText(nr, m)); break;
        case G_BYTE: zeile(zeileDezimal(nr, m)); break;
        case G_INT: zeile(zeileWertText(nr, m)); break;
        case G_DOUBLE:
            // This parameter is printed for the first solenoid only. The continue belongs to the
            // for loop, not to the switch, so it moves on to the next parameter.
            if (nr == kParNurMagnetA && m != 0) continue;
            zeile(zeileDouble(nr, m));
            break;
        case G_KEINE: continue;
        }
        if (!ok()) return;
    }
}

// One element of a fieldbus list. mitText swaps two kinds of value: when set, texts are printed
// and doubles skipped; when clear, the reverse. Integers appear in both cases, and byte types in
// neither.
void Walk::busIndex(const Liste& liste, int index, bool mitText) {
    for (const auto& [type, nr] : liste) {
        const unsigned char pm = ucGetPrintOK(nr);
        if (pm == 0) continue;
        const Gruppe g = gruppe(type);
        if (g == G_INT) zeile(hexModus(pm) ? zeileHex(nr, index, pm) : zeileDezimal(nr, index));
        else if (g == G_DOUBLE && !mitText) zeile(zeileDouble(nr, index));
        else if (g == G_TEXT && mitText) zeile(zeileText(nr, index));
        else continue;
        if (!ok()) return;
    }
}

void Walk::profile() {
    const bool istGeschw = cGetIstGeschwAnzFlag() != 0;
    const bool seqAktiv = cGetProfSeqAktivFlag() != 0;
    for (int p = 0; p < kAnzProfile; ++p) {
        int n = 0;
        // The last node of a profile's chain points to itself. That node only marks the end and is
        // not printed, so a profile consisting of it alone leaves no lines at all.
        for (tsSequenz* s = tsProfilAnfang(p); s && s->tsNext != s; s = s->tsNext) {
            ++n;
            // The profile heading waits for the first real sequence, which keeps empty profiles
            // out of the printout. Profiles are counted from 0 inside and from 1 on paper.
            if (n == 1) {
                zeile(std::string("\n").append(name(kParProfilNr, 0)) + ": " + std::to_string(p + 1));
                const int flags = iGetIntParamValue(kParProfilFlags, p, 0);
                zeile(name(kParProfilFlags, 0, 0) + ": " + wertText(kParProfilFlags, 0, flags & 1));
                if (istGeschw)
                    zeile(name(kParProfilFlags, 0, 1) + ": " + wertText(kParProfilFlags, 1, (flags >> 2) & 1));
            }
            zeile(name(kParSequenzNr, 0) + ": " + std::to_string(n));
            const std::array<std::pair<int, double>, 5> werte = {{{kParSollPos, s->dSollPos},
                                                                  {kParGeschw, s->dGeschw},
                                                                  {kParBeschl, s->dBeschl},
                                                                  {kParVerzoeg, s->dVerzoeg},
                                                                  {kParStopZeit, s->dStopZeit}}};
            for (const auto& [nr, d] : werte) zeile(zeileDoubleWert(nr, 0, d, 3));
            const int f = s->iSeqFlags;
            zeile(name(kParSeqFlags, 0, 0) + ": " + wertText(kParSeqFlags, 0, f & SEQ_FLAG_ENDE));
            zeile(name(kParSeqFlags, 0, 1) + ": " + ((f & SEQ_FLAG_ENDAUSGANG) ? "1" : "0"));
            if (seqAktiv) {
                zeile(name(kParSeqFlags, 0, 2) + ": " + ((f & SEQ_FLAG_AKTIV) ? "1" : "0"));
                if (f & SEQ_FLAG_AKTIV)
                    zeile(name(kParAktivAusgang, 0) + ": " + wertText(kParAktivAusgang, 0, s->iAktivAusgang));
                if (istGeschw)
                    zeile(name(kParSeqFlags, 0, 3) + ": " + wertText(kParProfilFlags, 1, (f & SEQ_FLAG_INTSIG) ? 1 : 0));
            }
        }
    }
}

// The current index of a fieldbus list, put back when the section ends.
class IndexSicherung {
public:
    // Reads the current index at construction and sets it again in the destructor, so the
    // selection is restored however the section ends. Create it before the first set call, or the
    // changed index would be the one restored.
    IndexSicherung(int (*get)(), unsigned char (*set)(int)) : set_(set), alt_(get()) {}
    ~IndexSicherung() { set_(alt_); }
    // Copying is forbidden because a second object would put the old index back a second time, at
    // the end of its own lifetime.
    IndexSicherung(const IndexSicherung&) = delete;
    IndexSicherung& operator=(const IndexSicherung&) = delete;

private:
    unsigned char (*set_)(int);
    int alt_;
};

// Null names are treated as empty. The software and firmware versions are shown only when
// cGetSWAktuellFlag is set; otherwise a fixed marker takes their place. The closing line break
// leaves an empty line below the heading.
std::string kopf(const char* programName, const char* programVersion) {
    std::string k = std::string(programName ? programName : "") + " Version " + (programVersion ? programVersion : "");
    if (cGetSWAktuellFlag())
        k += " / SW " + text(kParSoftware, 0) + " - FW " + text(kParFirmware, 0);
    else
        k += " / !! SW - FW = ORVA Def !!";
    return k + "\n";
}

// Writes to a temporary file beside the target and renames it over the target.
bool schreibeAlles(int fd, const std::string& s) {
    std::size_t off = 0;
    while (off < s.size()) {
        // write may accept fewer bytes than offered, so the loop continues from off until
        // everything is out. A result of 0 counts as failure, which keeps the loop from running
        // forever.
        const ssize_t n = write(fd, s.data() + off, s.size() - off);
        if (n <= 0) return false;
        off += static_cast<std::size_t>(n);
    }
    return true;
}

// The choice: -1 cancelled, 0 printer, 1 file.
int frageZiel() {
    UiWaitCursorOff ohneWarten;
    const int panel = iLoadDruckenPanel(0, P_DRUCKEN);
    if (panel <= 0) return -1;
    g_panel = panel;
    vDruckenBeschreiben(panel);
    uiSetInt(panel, P_DRUCKEN_UMLEITEN, 0);
    uiInstallPopup(panel);
    uiSetActiveControl(panel, P_DRUCKEN_DRUCKEN);
    int wahl = -1;
    for (;;) {
        UiEvent ev;
        const int hat = uiPollEvent(&ev, kPollMs);
        // Tested before the panel filter so that closing the program ends the dialog whichever
        // panel the event names.
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
        if (!hat || ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) break;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == P_DRUCKEN_DRUCKEN) {
            int datei = 0;
            uiGetInt(panel, P_DRUCKEN_UMLEITEN, &datei);
            wahl = datei ? 1 : 0;
        }
        // A commit on the checkbox only changes its state and keeps the dialog open; one on any
        // other control ends it.
        if (ev.control != P_DRUCKEN_UMLEITEN) break;
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    g_panel = 0;
    return wahl;
}

}  // namespace

// Writes count blanks and a terminator, so the buffer needs count + 1 bytes, at most 81. A count
// outside 0 to 80 gives an empty string.
char* pcFillSpace(char* buffer, int count) {
    if (count >= 0 && count < kFuellMax) {
        std::memset(buffer, ' ', static_cast<std::size_t>(count));
        buffer[count] = '\0';
    } else {
        buffer[0] = '\0';
    }
    return buffer;
}

// Puts the name on the left and the part from the first colon on at the value column. For "Name:
// 5" the colon is at p = 4, c is 45 and 40 blanks are inserted, which puts the colon at index 44.
std::string sDruckZeileLayout(const std::string& text, bool toFile) {
    const int breite = toFile ? kBreiteDatei : kBreiteDrucker;
    std::u32string t = u32(text);
    if (t.size() > static_cast<std::size_t>(kZeileMax)) t.resize(kZeileMax);
    const int len = static_cast<int>(t.size());
    // Without a colon p is the index of the last character, and the line is padded with blanks up
    // to the value column.
    int p = len > 1 ? len - 1 : 0;
    std::u32string wert;
    std::u32string nameTeil = t;
    // The last character is not examined, so a colon at the very end is not a separator and stays
    // with the name.
    for (int i = 0; i + 1 < len; ++i) {
        if (t[static_cast<std::size_t>(i)] == U':') {
            p = i;
            wert = t.substr(static_cast<std::size_t>(i));
            nameTeil = t.substr(0, static_cast<std::size_t>(i));
            break;
        }
    }
    const int wl = static_cast<int>(wert.size());
    // A long value moves its column left to stay within the width. In a file, 50 characters give c
    // = 85 - 50 = 35, so the colon stands at index 34 and the line ends after 84 characters.
    const int c = breite - wl >= kWertSpalte ? kWertSpalte : breite - wl;
    const int fuell = c - p - 1;
    std::u32string zeile = nameTeil;
    // When the name already reaches the column, no blanks are added and the value follows
    // directly. The comparison also keeps fuell positive before it is cast to an unsigned size.
    if (p < c - 1 && fuell < kFuellMax) zeile.append(static_cast<std::size_t>(fuell), U' ');
    zeile += wert;
    if (!toFile && zeile.size() > static_cast<std::size_t>(kBreiteDrucker)) zeile.resize(kBreiteDrucker);
    return utf8(zeile);
}

// The layout runs once over the whole text, before line breaks are handled. In a file each break
// becomes CR LF and one more ends the line; a negative descriptor is reported as an error.
char cDruckenZeile(const std::string& text, int fileHandle, int toFile) {
    const std::string zeile = sDruckZeileLayout(text, toFile != 0);
    if (toFile) {
        std::string out;
        for (char ch : zeile) {
            if (ch == '\n') out += "\r\n";
            else out += ch;
        }
        out += "\r\n";
        return fileHandle >= 0 && schreibeAlles(fileHandle, out) ? DRUCK_ZEILE_OK : DRUCK_ZEILE_FEHLER;
    }
    // A line break inside the text starts a new printed line with its own margin.
    std::size_t von = 0;
    for (;;) {
        const std::size_t bis = zeile.find('\n', von);
        if (uiPrintLine(std::string(kRand) + zeile.substr(von, bis == std::string::npos ? std::string::npos : bis - von)) != 0)
            return DRUCK_ZEILE_FEHLER;
        if (bis == std::string::npos) return DRUCK_ZEILE_OK;
        von = bis + 1;
    }
}

// Prints the sections in a fixed order. weiter carries success from one to the next: after a
// failed line, no further list section starts. The return value is the result of the last line
// written.
signed char cDruckenParameter(int fileHandle, int toFile, const char* programName, const char* programVersion) {
    if (toFile && fileHandle == -1) return DRUCK_KEINE_DATEI;
    UiWaitCursorOn warten;
    const auto listen = baueListen();
    const auto liste = [&listen](ListenArt a) -> const Liste& { return listen[static_cast<std::size_t>(a)]; };
    Walk w(fileHandle, toFile);

    w.zeile(kopf(programName, programVersion));
    w.zeile(name(kParGeraeteName, 0) + " : " + text(kParGeraeteName, 0));
    bool weiter = w.ok();
    const auto leer = [&w] { return w.zeile(" ") == DRUCK_ZEILE_OK; };

    if (weiter && !liste(L_PLAIN).empty()) {
        w.plain(liste(L_PLAIN));
        weiter = w.ok();
    }
    const int freie = cGetAnzFreiKanaele();
    // freie is the highest channel index, not a count: the loop includes it, so 0 still prints one
    // channel. The solenoid loop below works with a real count and stops before it.
    if (weiter && !liste(L_KANAL).empty() && freie >= 0) {
        for (int ch = 0; weiter && ch <= freie; ++ch) {
            weiter = leer() && w.zeile(sSprachText(kKanal) + " " + static_cast<char>('1' + ch)) == DRUCK_ZEILE_OK;
            if (weiter) {
                w.kanal(liste(L_KANAL), ch, false);
                weiter = w.ok();
            }
        }
    }
    if (weiter && !liste(L_MAGNET).empty() && cGetAnzahlMagnete() > 0) {
        for (int m = 0; weiter && m < cGetAnzahlMagnete(); ++m) {
            weiter = leer() && w.zeile(sSprachText(kMagnet) + " " + static_cast<char>('A' + m)) == DRUCK_ZEILE_OK;
            if (weiter) {
                w.magnet(liste(L_MAGNET), m);
                weiter = w.ok();
            }
        }
    }
    if (weiter && cGetReglerfunktFlag() && !liste(L_REGLER).empty() && freie >= 0) {
        for (int r = 0; weiter && r <= freie; ++r) {
            weiter = leer() && w.zeile(sSprachText(kRegler) + " " + static_cast<char>('1' + r)) == DRUCK_ZEILE_OK;
            if (weiter) {
                w.kanal(liste(L_REGLER), r, true);
                weiter = w.ok();
            }
        }
    }
    const int bus = cGetFeldbus();
    // The fieldbus letter selects at most one of the following bus sections. PDO number 0 is left
    // out, hence the minimum of 2: a maximum of 4 prints the numbers 1, 2 and 3.
    if (weiter && bus == 'C' && !liste(L_PDO).empty() && iGetMaxAnzPDO(-1) >= 2) {
        IndexSicherung s(iGetPdoNr, cSetPdoNr);
        for (int pdo = 1; weiter && pdo < iGetMaxAnzPDO(-1); ++pdo) {
            weiter = leer() && w.zeile("CAN-PDO " + std::to_string(pdo)) == DRUCK_ZEILE_OK;
            if (weiter) {
                cSetPdoNr(pdo);
                w.busIndex(liste(L_PDO), pdo, false);
                weiter = w.ok();
            }
        }
    }
    // Shared by the two telegram lists, which differ only in their index functions. Headings count
    // from 0 here, unlike the channel headings above, which start at 1.
    const auto telegramme = [&](ListenArt art, int (*get)(), unsigned char (*set)(int)) {
        IndexSicherung s(get, set);
        for (int i = 0; weiter && i < cGetAnzAktKanaele(); ++i) {
            weiter = leer() && w.zeile(sSprachText(kKanal) + " " + std::to_string(i)) == DRUCK_ZEILE_OK;
            if (weiter) {
                set(i);
                w.busIndex(liste(art), i, false);
                weiter = w.ok();
            }
        }
    };
    if (weiter && bus == 'B' && !liste(L_TG).empty() && cGetAnzAktKanaele() > 0)
        telegramme(L_TG, iGetTgIndex, cSetTgIndex);
    if (weiter && bus == 'D' && !liste(L_J1939).empty() && cGetAnzAktKanaele() > 0)
        telegramme(L_J1939, iGetJ1939Index, cSetJ1939Index);
    if (weiter && bus == 'E' && !liste(L_HART).empty()) {
        IndexSicherung s(iGetHARTIndex, cSetHARTIndex);
        weiter = leer() && w.zeile(sSprachText(kHart) + " 0") == DRUCK_ZEILE_OK;
        if (weiter) {
            cSetHARTIndex(0);
            // Only element 0 is printed, with mitText set, so this section shows texts where the
            // other bus sections show doubles.
            w.busIndex(liste(L_HART), 0, true);
        }
    }
    if (cGetProfGenFlag()) w.profile();
    return w.letzte();
}

void vDruckenBeschreiben(int panel) {
    uiSetPanelTitle(panel, pcSprachText(kTitel));
    uiSetCaption(panel, P_DRUCKEN_UMLEITEN, pcSprachText(kUmleiten));
    uiSetCaption(panel, P_DRUCKEN_DRUCKEN, pcSprachText(kDrucken));
    uiSetCaption(panel, P_DRUCKEN_ABBR, pcSprachText(kAbbrechen));
}

int iGetDruckenPanel() { return g_panel; }

// Returns 1 after a printout and 0 when the user cancels, the printer cannot be started or the
// file is not completed.
char cWerteDrucken(const char* programName, const char* programVersion) {
    const int wahl = frageZiel();
    if (wahl < 0) return 0;
    UiWaitCursorOn warten;
    if (wahl == 1) {
        std::string pfad;
        if (cDateiAuswahl(&pfad, pcSprachText(kTitel), DATEI_TXT, 1, kMaxDateiName) != 1) return 0;
        bool ok = false;
        {
            // abschliessen is reached only if the descriptor is valid and cDruckenParameter
            // reported success. The block ends the life of datei before the message box opens, so
            // the file object is not held while the user reads the message.
            AtomareDatei datei(pfad);
            ok = datei.fd() >= 0 && cDruckenParameter(datei.fd(), 1, programName, programVersion) == DRUCK_ZEILE_OK &&
                 datei.abschliessen();
        }
        if (!ok) {
            iShowMeldung(kMeldungOk, kMeldungWarnung, 1, "", pfad + "\n" + sSprachText(kNichtGeschrieben), -1);
            return 0;
        }
        return 1;
    }
    // uiPrintEnd is called only after a successful uiPrintBegin; on failure the function returns
    // before any line is sent.
    if (uiPrintBegin(pcSprachText(kTitel)) != 0) return 0;
    cDruckenParameter(-1, 0, programName, programVersion);
    uiPrintEnd();
    return 1;
}
