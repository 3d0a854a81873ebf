/*
 * Builds the outer frame of a window from its one-character key: groups of controls, tab pages,
 * title and button captions. cSelectPanelAttribute looks the key up in the title table, then
 * layout() picks the group plan, and the Frame helper writes that plan into the caller's
 * sPnlArray. Group sizes depend on device flags read during the call, so the same key can give
 * another frame after the device state changes. German texts double as lookup keys for the
 * translations. The layout runs before title and buttons are written, because it can decide that
 * the window has no frame at all.
 */
#include "catalogue/window_frames.h"

#include <cstring>
#include <string>

#include "catalogue/window_frame_tables.h"
#include "catalogue/state_access.h"
#include "catalogue/state_params.h"

namespace {

using panelattr_data::kCaptions;
using panelattr_data::kTitles;

// Position matters here: character i must be the key of row i in kTitles. Upper and lower case are
// different windows, so 'I' and 'i' each have an entry.
constexpr std::string_view kFramedKeys = "YSqRZABC7DcoEIFNJKGH69gstmLPjQMf1iVWluXr";

// Forty framed windows; the caption table has 85 rows, the analog input
// row standing for four captions. A short initializer would leave empty rows.
static_assert(kTitles.size() == 40 && kTitles.back().key != nullptr);
static_assert(kCaptions.size() == 88 && kCaptions.back().de != nullptr);
// Compares the two lists position by position and also demands that a row's key is exactly one
// character long. It is constexpr so that the check can run while compiling.
constexpr bool titlesInKeyOrder() {
    for (std::size_t i = 0; i < kTitles.size(); ++i)
        if (kTitles[i].key[0] != kFramedKeys[i] || kTitles[i].key[1] != '\0') return false;
    return true;
}
// Stops the build when a title row is moved or a key is inserted in one list but not in the other.
static_assert(titlesInKeyOrder());

// Limits the language number to 0..2. A value outside that range, such as -1 or 3, becomes 0 and
// therefore gives German texts.
int language() {
    const int lang = iGetSprache();
    return (lang >= 0 && lang <= 2) ? lang : 0;
}

const char* pick(const char* de, const char* en, const char* fr) {
    switch (language()) {
        case 1: return en;
        case 2: return fr;
        default: return de;
    }
}

// The caption with that German text as the window with that key words it
// (a few captions are translated differently by different windows).
std::string caption(std::string_view german, char key) {
    // Remembers the first row with this German text, in case no row with that text lists the
    // window key.
    const panelattr_data::CaptionRow* any = nullptr;
    for (const auto& row : kCaptions) {
        if (german != row.de) continue;
        // A row that names the window wins at once, even when an earlier row has the same German
        // text.
        if (std::strchr(row.keys, key) != nullptr) return pick(row.de, row.en, row.fr);
        if (any == nullptr) any = &row;
    }
    // A text that is in no row is returned as it stands, so a spelling that differs from the table
    // by one character appears in German in every language.
    return any ? pick(any->de, any->en, any->fr) : std::string(german);
}

// Writes the groups of one window into the panel descriptor.
class Frame {
public:
    // Keeps a reference to the panel, which must outlive the Frame. The key is kept because it
    // decides which translation a caption gets.
    Frame(sPnlArray& p, char key) : p_(p), key_(key) {}

    // Appends a group to a sheet; an empty caption means a group without one.
    void group(int sheet, std::string_view german, int controls, int columns) {
        auto s = static_cast<std::size_t>(sheet);
        // Groups are numbered by the order of the calls. Leaving out an optional group therefore
        // moves the later ones of that sheet up by one.
        const int g = used_[s]++;
        // Calls beyond the capacity of a sheet are dropped without a message, and aiAnzGruppen
        // keeps the count of the groups that were stored.
        if (g >= kPnlGroups) return;
        auto gi = static_cast<std::size_t>(g);
        p_.aiAnzGruppen[s] = used_[s];
        p_.aiGruppeAnzCtrl[s][gi] = controls;
        p_.aiGruppeSpalten[s][gi] = columns;
        // Cutting comes after translation, since the length limit applies to the text in the
        // user's language.
        p_.acGruppeName[s][gi] = german.empty() ? std::string() : sCutText(caption(german, key_), kPnlTextLen);
    }
    // Clears the count in the panel but not used_, so a later group() on this sheet continues
    // after the groups already added and writes the count again.
    void noGroups(int sheet) { p_.aiAnzGruppen[static_cast<std::size_t>(sheet)] = 0; }
    // Names the tab pages; the window body (sheet 0) then carries no groups.
    void tabs(std::initializer_list<std::string_view> names) {
        // Page names are stored from index 0, while the groups of the first page go to sheet 1, as
        // sheet 0 is the window body. With "Sollwert 1" in acTabName[0], its groups are on sheet
        // 1.
        int i = 0;
        for (auto n : names) p_.acTabName[static_cast<std::size_t>(i++)] = sCutText(caption(n, key_), kPnlTextLen);
        p_.iAnzTabs = i;
        noGroups(0);
    }

private:
    sPnlArray& p_;
    char key_;
    // Number of group() calls per sheet. It starts at zero with every Frame, so a panel that is
    // used again is overwritten from its first group on.
    std::array<int, kPnlSheets> used_{};
};

// The code 'A' stands for a device without fieldbus; any other letter counts as one with it.
bool withFieldbus() { return cGetFeldbus() != 'A'; }
bool familyGN6orBZF() { return iGetDevice() == 3 || iGetDevice() == 4; }

void layoutB(Frame& f) {
    const int a = cGetNotGesoFlag() ? 5 : 4;
    const bool fb = withFieldbus();
    if (!cGetSollwertNeuFlag()) {
        int b;
        // The scaling group gets two more controls on a channel below the controller count when
        // the controller function is present. With fieldbus that makes 6 instead of 4, without it
        // 4 instead of 2.
        if (iGetKanalNr() < cGetAnzahlRegler() && cGetReglerfunktFlag()) b = fb ? 6 : 4;
        else b = fb ? 4 : 2;
        f.group(0, "Eingangs Signal", a, 2);
        f.group(0, "Kabelbruch", 3, 2);
        f.group(0, "Skalierung", b, 2);
        f.group(0, "Totband", 2, 2);
        return;
    }
    // With two setpoints the scaling size depends on the fieldbus alone; channel and controller
    // function are not asked.
    const int k = fb ? 6 : 4;
    f.tabs({"Sollwert 1", "Sollwert 2", "Allgemein"});
    f.group(1, "Eingangs Signal", a, 2);
    f.group(1, "Kabelbruch", 3, 2);
    f.group(1, "Skalierung", k, 2);
    f.group(1, "Eingang 2", 2, 2);
    f.group(2, "Eingangs Signal", 4, 2);
    f.group(2, "Kabelbruch", 3, 2);
    f.group(2, "Skalierung", k, 2);
    f.group(3, "Totband", 2, 2);
}

void layoutC(Frame& f) {
    // Each pair holds the number of controls and the number of columns, in the order group() takes
    // them.
    struct Sizes { int opt[2], din[2], fest[2], teach[2], prof[2], dprof[2]; };
    static constexpr Sizes one{{1, 1}, {1, 1}, {1, 1}, {2, 1}, {1, 1}, {6, 1}};
    static constexpr Sizes two{{1, 1}, {2, 2}, {3, 2}, {2, 2}, {3, 2}, {6, 2}};
    static constexpr Sizes many{{1, 1}, {3, 3}, {7, 2}, {2, 2}, {7, 2}, {6, 3}};
    const int inputs = ucGetAnzDigEinAus(0);
    // Every count other than 1 and 2 uses the largest plan, 0 included.
    const Sizes& s = inputs == 1 ? one : inputs == 2 ? two : many;
    f.group(0, "Optionen", s.opt[0], s.opt[1]);
    f.group(0, "Digitale Eingänge", s.din[0], s.din[1]);
    f.group(0, "Festsollwerte", s.fest[0], s.fest[1]);
    // Without this group "Profile" becomes group 3 of the sheet instead of group 4, counted from
    // 0.
    if (cGetTeachInFlag()) f.group(0, "Teach-In", s.teach[0], s.teach[1]);
    if (cGetProfGenFlag()) {
        f.group(0, "Profile", s.prof[0], s.prof[1]);
        f.group(0, "Digitale Eingänge Profilsteuerung", s.dprof[0], s.dprof[1]);
    }
}

void layoutI(Frame& f) {
    const bool fb = withFieldbus();
    const bool ssi = cGetSSIFlag(), ss = cGetStartStopFlag();
    const int a = (ssi || ss) ? 5 : 4;
    // Scaling size by option: 4 with neither, 7 with start/stop, 8 with SSI, 9 with both. A
    // fieldbus adds two on top, so both options with fieldbus give 11.
    int b = (ssi && ss) ? 9 : ss ? 7 : ssi ? 8 : 4;
    if (fb) b += 2;
    // Tested before the second actual value, so on channel 0 this plan wins when both flags are
    // set. Its pages use fixed sizes instead of a and b.
    if (cGetLPHFlag() && iGetKanalNr() == 0) {
        f.tabs({"Encoder", "LVDT 1", "LVDT 2"});
        for (int sheet : {1, 2}) {
            f.group(sheet, "Eingangs Signal", 5, 2);
            f.group(sheet, "Kabelbruch", 3, 2);
            f.group(sheet, "Skalierung", fb ? 10 : 8, 2);
        }
        f.group(3, "Eingangs Signal", 4, 2);
        f.group(3, "Kabelbruch", 3, 2);
        f.group(3, "Skalierung", fb ? 6 : 4, 2);
    } else if (cGetIstwertNeuFlag()) {
        f.tabs({"Istwert 1", "Istwert 2"});
        f.group(1, "Eingangs Signal", a, 2);
        f.group(1, "Kabelbruch", 3, 2);
        f.group(1, "Skalierung", b, 2);
        // The second input needs one more control when its unit can be chosen.
        f.group(1, "Eingang 2", cGetIstwertEnhAuswahlFlag() ? 2 : 1, 2);
        f.group(2, "Eingangs Signal", 4, 2);
        f.group(2, "Kabelbruch", 3, 2);
        // The second page ignores SSI and start/stop; just the fieldbus changes its size.
        f.group(2, "Skalierung", fb ? 6 : 4, 2);
    } else {
        f.group(0, "Eingangs Signal", a, 2);
        f.group(0, "Kabelbruch", 3, 2);
        f.group(0, "Skalierung", b, 2);
    }
}

void layoutF(Frame& f, sPnlArray& p) {
    const int o = familyGN6orBZF() ? 4 : 5;
    const int pm = cGet43Wege1MagFlag() ? 7 : 5;
    // Without curve correction the groups go straight into the window body and no pages are made.
    if (!cGetKlinieKorr()) {
        f.group(0, "Ausgang", 2, 2);
        f.group(0, "Optionen", o, 2);
        f.group(0, "Proportionalmagnet", pm, 2);
        f.group(0, "Schaltmagnet", 4, 2);
        return;
    }
    if (cGetEnhMagStromRegFlag()) f.tabs({"Magnetstrom", "Kennlinienoptimierung", "Magnetstrom Regler"});
    else f.tabs({"Magnetstrom", "Kennlinienoptimierung"});
    f.group(1, "Ausgang", 2, 2);
    // The paged form has one option more than the plain one: 5 instead of 4 for devices 3 and 4, 6
    // instead of 5 for the others.
    f.group(1, "Optionen", o + 1, 2);
    f.group(1, "Proportionalmagnet", pm, 2);
    f.group(1, "Schaltmagnet", 4, 2);
    // The curve page is the ready-made panel 1 of the form resource file.
    p.aiTabResource[1] = 1;
    // Sheet 2 is the page with index 1 in the tab arrays. Its controls come from the resource
    // panel, so no groups are described for it.
    f.noGroups(2);
    // iAnzTabs was set by tabs() above, and more than two means that the current controller page
    // was named. This test must stay after that call.
    if (p.iAnzTabs > 2) {
        f.group(3, "Positiv", 2, 2);
        f.group(3, "Negativ", 2, 2);
    }
}

void layoutJ(Frame& f) {
    // Channels count from 0. With two active controllers, channels 0 and 1 get the full window and
    // channel 2 just the group that holds one control.
    if (iGetKanalNr() >= cGetAnzAktRegler()) {
        f.group(0, "Regler", 1, 2);
        return;
    }
    // The same flag is asked again below before sheet 4 is filled; both tests must agree, or the
    // fourth page would have a name without groups or groups without a name.
    if (cGetZT4ACTyp()) f.tabs({"Allgemein", "PID-Regler", "n-Punkt Regler", "Tamper"});
    else f.tabs({"Allgemein", "PID-Regler", "n-Punkt Regler"});
    f.group(1, "Regler", 1, 2);
    f.group(1, "Einheit", 2, 2);
    f.group(1, "Positiv und Negative", 2, 2);
    f.group(2, "I-Anteil (Positiv und Negative)", cGetStellgroesse2Flag() ? 3 : 2, 2);
    f.group(2, "Optionen", cGetEndReferenceFlag() ? 3 : 1, 2);
    f.group(2, "Positiv", 8, 2);
    f.group(2, "Negativ", 8, 2);
    f.group(3, "Schwellen", 4, 2);
    if (cGetZT4ACTyp()) {
        f.group(4, "Voreinstellung", 14, 2);
        f.group(4, "Korrektur", 2, 2);
        f.group(4, "Regler Ausgang", cGetMagnetStromRampeZT4ACFlag() ? 2 : 1, 2);
        f.group(4, "Notbetrieb", 2, 2);
    }
}

// Returns false when the window has no frame in this state (key "K" without
// controller function and signal limitation): nothing else is written then.
bool layoutK(Frame& f) {
    const bool reg = cGetReglerfunktFlag(), sig = cGetSignalLimitFlag();
    // The sheet is a parameter because the same groups go on page 2 when there are tabs and into
    // the body, sheet 0, when there are none.
    auto windows = [&](int sheet) {
        f.group(sheet, "Ziel Fenster", 3, 3);
        f.group(sheet, "Schlepp Fenster", 3, 3);
        f.group(sheet, "Magnet-Aus Fenster", 3, 3);
    };
    auto thresholds = [&](int sheet) {
        f.group(sheet, "Schaltschwelle 1", 5, 4);
        f.group(sheet, "Schaltschwelle 2", 5, 4);
    };
    if (reg && sig) {
        f.tabs({"Signale", "Fenster"});
        thresholds(1);
        windows(2);
    } else if (reg) {
        windows(0);
    } else if (sig) {
        thresholds(0);
    } else {
        // Makes the caller leave before title and button captions are written.
        return false;
    }
    return true;
}

void layoutV(Frame& f) {
    // One signal is present in any case; device 2 and a temperature sensor add one each, so the
    // group holds 1 to 3 controls.
    int s = 1;
    if (iGetDevice() == 2) ++s;
    if (cGetTempSensorFlag()) ++s;
    f.group(0, "Signale", s, 2);
    const int inputs = ucGetAnzDigEinAus(0);
    const int outputs = ucGetAnzDigEinAus(1);
    // A count of zero leaves the group out, so no empty box with a caption appears.
    if (inputs > 0) f.group(0, "Digitale Eingänge", inputs, 2);
    if (outputs > 0) f.group(0, "Digitale Ausgänge", outputs, 2);
    if (cGetIntSigFlag()) f.group(0, "Interne Signale", 8, 2);
}

// Writes the groups of the key; false when the frame stays empty.
bool layout(char key, Frame& f, sPnlArray& p, int count) {
    // A key without a case falls through to true and would get its title and buttons but no
    // groups, so a new key in the title table needs a case here too.
    switch (key) {
        case 'Y': f.group(0, "Vorgegebene Daten", 4, 1); f.group(0, "Eigene Daten", 4, 1); break;
        case 'S': f.group(0, "", 1, 1); break;
        case 'q': f.group(0, "", 2, 1); break;
        case 'R': f.group(0, "", 7, 1); break;
        case 'Z':
            f.group(0, "Angeschlossene Kelvarin-Elektronik", 1, 1);
            f.group(0, "Letzte Änderdung", 2, 1);
            f.group(0, "Quellendatei", 1, 1);
            break;
        case 'A':
            f.group(0, "Freigabe", 3, 2);
            if (cGetOpenCloseFlag()) f.group(0, "Optionen", 2, 2);
            break;
        case 'B': layoutB(f); break;
        case 'C': layoutC(f); break;
        case '7': f.group(0, "Funktion", 1, 1); f.group(0, "Sollwert", 1, 1); break;
        case 'D':
            // Mode 1 replaces the options and both ramp groups by a single group with 12 controls.
            if (cGetRegFunktVonRegMode() == 1) {
                f.group(0, "Geschwindigkeit", 12, 2);
            } else {
                f.group(0, "Optionen", 2, 2);
                f.group(0, "Rampen positiv", 2, 2);
                f.group(0, "Rampen negativ", 2, 2);
            }
            break;
        case 'c':
            f.group(0, "Optionen", 2, 2);
            f.group(0, "Digitale Eingänge", 3, 2);
            f.group(0, "Geschwindigkeit", 2, 2);
            break;
        case 'o': f.group(0, "", 3, 1); break;
        case 'E': {
            const bool w43 = cGet43Wege1MagFlag();
            int e;
            // With the controller function the fieldbus makes no difference. Without it a fieldbus
            // adds one control, so a 43-way valve with one magnet gives 5 with fieldbus and 4
            // without.
            if (cGetReglerfunktFlag()) e = w43 ? 4 : 3;
            else if (withFieldbus()) e = w43 ? 5 : 4;
            else e = w43 ? 4 : 3;
            f.group(0, "", e, 1);
            break;
        }
        case 'I': layoutI(f); break;
        case 'F': layoutF(f, p); break;
        case 'N': f.group(0, "Allgemein", 2, 1); f.group(0, "Werte", 22, 2); break;
        case 'J': layoutJ(f); break;
        case 'K': return layoutK(f);
        case 'G':
            if (familyGN6orBZF()) {
                f.group(0, "Kabelbruch Eingangssignal", cGetSignalLimitFlag() ? 3 : 1, 1);
            } else {
                // Ten fixed choices plus one for each flag that is set, so 10 to 12 controls.
                f.group(0, "Auswahl", 10 + (cGetDeviceErrorFlag() ? 1 : 0) + (cGetSignalLimitFlag() ? 1 : 0), 1);
                f.group(0, "Ausgang", 1, 1);
                f.group(0, "Kabelbruch Eingangssignal", 1, 1);
            }
            break;
        case 'H': {
            const int dev = iGetDevice();
            // Devices 0 and 5 always count as newer, devices 1 and 2 just with the QVLV2 flag.
            // These take the group size from the caller's count; the others have ten fixed choices
            // and a separate output group.
            const bool newer = dev == 0 || dev == 5 || ((dev == 1 || dev == 2) && cGetQVLV2Flag());
            if (newer) {
                f.group(0, "Auswahl", count, 1);
            } else {
                f.group(0, "Auswahl", 10, 1);
                f.group(0, "Ausgang", 1, 1);
            }
            break;
        }
        case '6':
            f.group(0, "Einstellungen", 1, 1);
            f.group(0, "Einheiten", 1, 1);
            f.group(0, "Optionen", 4, 2);
            f.group(0, "Kalibriermodus", 3, 2);
            f.group(0, "Viskosität", 1, 2);
            break;
        case '9':
            f.tabs({"Istwert", "Regler", "Magnetstrom"});
            f.group(1, "Positiv", 2, 2);
            f.group(1, "Negativ", 2, 2);
            f.group(1, "Schleppfenster", 3, 2);
            f.group(2, "Optionen", 2, 2);
            f.group(2, "I-Anteil", 1, 2);
            f.group(2, "Regler", 6, 2);
            f.group(3, "Limiten", 1, 2);
            break;
        case 'g': {
            const int a = cGetAnaAusSigTypAktiv() ? 2 : 1;
            f.group(0, "Auswahl", 1, 1);
            // The number also serves as the column count, which puts two controls side by side.
            f.group(0, "Ausgang", a, a);
            f.group(0, "Skalierung", 4, 2);
            break;
        }
        case 's': f.group(0, "Reibung", 3, 1); f.group(0, "Einstellungen", 2, 1); break;
        case 't':
            f.group(0, "Abmessungen", ucGetQRNAnzRaeder() < 7 ? 2 : 4, 2);
            f.group(0, "Winkel", 4, 2);
            f.group(0, "Synchronisations Abweichung", 2, 2);
            break;
        case 'm': f.group(0, "", 1, 2); break;
        case 'L': f.group(0, "", 1, 1); break;
        case 'P': {
            const bool intSig = cGetIntSigFlag();
            // The third page is named and filled under the same flag. Unlike in layoutV, a page
            // here gets its group even when the device has no inputs or outputs.
            if (intSig) f.tabs({"Digitale Eingänge", "Digitale Ausgänge", "Interne Signale"});
            else f.tabs({"Digitale Eingänge", "Digitale Ausgänge"});
            f.group(1, "", ucGetAnzDigEinAus(0), 2);
            f.group(2, "", ucGetAnzDigEinAus(1), 2);
            if (intSig) f.group(3, "", 8, 2);
            break;
        }
        case 'j': {
            // One group per present input, captioned with that input's number.
            static constexpr std::string_view names[] = {"Analogeingang 1", "Analogeingang 2",
                                                          "Analogeingang 3", "Analogeingang 4"};
            // Sets the count to zero first, so a device without active inputs ends with no groups
            // rather than with the count the panel came with.
            f.noGroups(0);
            // Captions follow the input, groups follow the order of calls: if inputs 0 and 2 are
            // active, groups 0 and 1 are captioned "Analogeingang 1" and "Analogeingang 3".
            for (int n = 0; n < 4; ++n)
                if (cGetAnaEinAktiv(n)) f.group(0, names[n], 2, 2);
            break;
        }
        case 'Q':
            f.group(0, "Speisungsfehler", 1, 1);
            if (withFieldbus() && cGetBusStatusErrorFlag()) f.group(0, "Feldbus Fehler", 1, 1);
            break;
        case 'M': f.group(0, "", 3, 1); break;
        case 'f': f.group(0, "Schalterstellung", 15, 1); break;
        case '1': f.group(0, "", 3, 1); break;
        case 'i': f.group(0, "Einstellungen", cGetHART7Flag() ? 10 : 9, 1); break;
        case 'V': layoutV(f); break;
        case 'W': f.group(0, "", 3, 2); f.group(0, "", 6, 2); break;
        case 'l': f.group(0, "", 2, 1); break;
        case 'u': f.group(0, "", 8, 1); break;
        case 'X': {
            const int dev = iGetDevice();
            f.group(0, "", (dev == 3 || dev == 4) ? 7 : dev == 1 ? 8 : 6, 1);
            break;
        }
        case 'r': f.group(0, "", 2, 1); break;
        default: break;
    }
    return true;
}

}  // namespace

// The view refers to a constant with static lifetime, so callers may keep it.
std::string_view pcGetFramedPanelKeys() { return kFramedKeys; }

char cSelectPanelAttribute(std::string_view key, sPnlArray& panel, int count) {
    // Done before the key is checked, so that the handles are zero on the failure returns as well.
    // Other fields which the layout does not write keep what the caller passed in.
    panel.iPanel = 0;
    panel.aiTabPanel.fill(0);
    if (key.size() != 1) return 1;
    const panelattr_data::TitleRow* row = nullptr;
    for (const auto& r : kTitles)
        if (key == r.key) { row = &r; break; }
    if (row == nullptr) return 1;

    Frame frame(panel, key[0]);
    // An empty frame is still a success: the key is known, it just has nothing to show in this
    // state.
    if (!layout(key[0], frame, panel, count)) return 0;

    panel.acTitel = sCutText(pick(row->de, row->en, row->fr), kPnlTextLen);
    if (row->apply) panel.acAnwendenText = pick("An__wenden für ...", "__Apply for ...", "A__ppliquer pour ...");
    if (row->ok) panel.acOkText = "__OK";
    // Some windows offer Cancel just while cGetKomFlag() is 0; a row with cancel set has it
    // regardless.
    if (row->cancel || (row->cancelOffline && cGetKomFlag() == 0))
        panel.acAbbrechenText = pick("__Abbrechen", "__Cancel", "__Annuler");
    if (row->help) panel.acHilfeText = pick("__Hilfe", "__Help", "A__ide");
    return 0;
}
