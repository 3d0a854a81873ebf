#include "ui/status_bar.h"
#include "ui/ui_screen.h"

#include <array>

#include "ui/message_box.h"

namespace {

constexpr int kFeldHoehe = 19;
constexpr int kGrauHaupt = 0xD5D0C8;     // (213, 208, 200)
constexpr int kUeberlappung = 2;          // neighbouring fields share two pixels
constexpr int kMeldungOk = 0;
constexpr int kMeldungWarnung = 4;

// Indexed by the STATUS_FARBE_ constants, so the order must match them. The -1 at index 0 means no
// fixed colour: the writer puts black for a text and the line's own colour for a background.
constexpr std::array<int, 8> kFarben = {-1, 0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0x00FFFF, 0xFF00FF};

// An entry with panel 0 is unused. controls and modes both hold one element per field, so an index
// checked against felder is valid for both.
struct Zeile {
    int panel = 0;
    int felder = 0;
    std::vector<int> controls;
    std::vector<int> modes;
    std::vector<int> breiten;   // percentages or {-1}
    int farbe = kGrauHaupt;
};

std::array<Zeile, kStatuszeilenMax> g_zeilen;
int g_naechste = 0;

// Looks up a line and empties its entry when the panel no longer exists, so callers get nullptr
// instead of control ids of a vanished window. The pointer leads into g_zeilen, and a later change
// of that entry shows through it.
Zeile* zeile(int line) {
    if (line < 0 || line >= kStatuszeilenMax || g_zeilen[line].panel == 0) return nullptr;
    if (!uiPanelExists(g_zeilen[line].panel)) {
        g_zeilen[line] = Zeile{};
        return nullptr;
    }
    return &g_zeilen[line];
}

void warnung(const char* text) { iShowMeldung(kMeldungOk, kMeldungWarnung, 0, "Warnung", text, -1); }

}  // namespace

std::vector<StatusFeldLage> vBerechneStatuszeile(const std::vector<int>& widths, int fieldCount, int panelWidth) {
    std::vector<StatusFeldLage> out;
    const int n = fieldCount;
    if (n <= 0) return out;
    // Fewer widths than fields also leads to equal widths, which keeps widths[i] below within the
    // vector.
    const bool gleich = widths.empty() || widths[0] == -1 || static_cast<int>(widths.size()) < n;
    if (gleich) {
        // 400 pixels and 4 fields give w = 100 and lefts 0, 98, 196 and 294. The overlaps add up,
        // so the last field is stretched to 106 to reach the edge.
        const int w = panelWidth / n;
        const int r = panelWidth % n;
        for (int i = 0; i < n; ++i) out.push_back({i * (w - kUeberlappung), w});
        out.back().width = panelWidth - out.back().left;
        (void)r;
        return out;
    }
    int summe = 0;
    for (int i = 0; i < n; ++i) {
        const int x = widths[i] * panelWidth / 100;
        // summe adds the full widths without the overlap, so each field after the first starts two
        // pixels before the sum. 50, 30 and 20 percent of 400 pixels give lefts 0, 198 and 318,
        // and the last width becomes 82.
        const int left = i == 0 ? 0 : summe - kUeberlappung;
        out.push_back({left, x});
        summe += x;
    }
    // The last field takes the rest, up to the panel's edge.
    out.back().width = panelWidth - out.back().left;
    return out;
}

int iCreateStatuszeile(int panel, const std::vector<int>& widths, int fieldCount, int colour, int line) {
    if (line == -1) line = g_naechste;
    if (line < 0 || line >= kStatuszeilenMax) return -1;
    if (!uiPanelExists(panel)) return -1;
    g_naechste = line;

    // A line created again under the same index replaces the old one, whose controls are discarded
    // first. zeile() yields nothing for a vanished panel, so no control of such a panel is
    // touched.
    if (Zeile* alt = zeile(line)) {
        for (int c : alt->controls) uiDiscardControl(alt->panel, c);
    }
    Zeile z;
    z.panel = panel;
    z.felder = std::min(fieldCount, kStatusFelderMax);

    std::vector<int> breiten(widths.begin(), widths.end());
    if (breiten.empty() || breiten[0] != -1) {
        int summe = 0;
        // Widths beyond the field count are left out of the sum. With three fields, 50, 30 and 30
        // make 110, so the user is warned and all three get equal widths.
        for (int i = 0; i < z.felder && i < static_cast<int>(breiten.size()); ++i) summe += breiten[i];
        if (summe > 100) {
            warnung("Die Gesamtbreite aller Felder ergibt mehr als 100%!\n"
                    "Es werden alle Felder auf die gleiche Breite gesetzt!");
            breiten = {-1};
        } else if (summe < 100 || z.felder <= 0) {
            warnung("Die Gesamtbreite aller Felder ergibt weniger als 100%!\n"
                    "Es werden alle Felder auf die gleiche Breite gesetzt!");
            breiten = {-1};
        }
    }
    for (int b : breiten) {
        z.breiten.push_back(b);
        if (b == -1) break;
    }
    if (colour == 0) z.farbe = uiGetPanelBackground(panel);
    else if (colour == -1) z.farbe = kGrauHaupt;
    else z.farbe = colour;

    for (int i = 0; i < z.felder; ++i) {
        // Position and width are placeholders until vSetSizeStatuszeile places the field.
        const int c = uiNewControl(panel, UI_STRING, "", 0, 0, kFeldHoehe, 10);
        uiSetLabelVisible(panel, c, false);
        uiSetMode(panel, c, UI_MODE_INDICATOR);
        uiSetBackColor(panel, c, z.farbe);
        z.controls.push_back(c);
        z.modes.push_back(0);
    }
    // The entry must be in the table before the layout call, which finds the line by its index.
    g_zeilen[line] = std::move(z);
    vSetSizeStatuszeile(line);
    if (line != 0) vSetSizeStatuszeile(0);
    g_naechste = line + 1;
    return line;
}

void vSetSizeStatuszeile(int line) {
    Zeile* z = zeile(line);
    if (!z) return;
    int pt = 0, pl = 0, ph = 0, pw = 0;
    if (uiGetPanelGeometry(z->panel, &pt, &pl, &ph, &pw) < 0) return;
    // The content area can be narrower than the window (scroll bars).
    int top = ph - kFeldHoehe;
    if (line == 0) {
        if (Zeile* eins = zeile(1); eins && eins->panel != z->panel) {
            // Below the channel's line, wherever its panel lies inside this one.
            int t1 = 0, l1 = 0, h1 = 0, w1 = 0;
            if (uiGetPanelPlaceIn(eins->panel, z->panel, &t1, &l1, &h1, &w1) == UI_OK && t1 + h1 + 20 + kFeldHoehe <= ph)
                top = t1 + h1 + 20;
        }
    }
    const auto lage = vBerechneStatuszeile(z->breiten, z->felder, pw);
    for (int i = 0; i < z->felder; ++i)
        uiSetGeometry(z->panel, z->controls[i], top, lage[i].left, kFeldHoehe, lage[i].width);
}

// Colour indices outside 0..7 fall back to black text and the line's own background; a bad line or
// field changes nothing.
int iWriteStatuszeile(int line, const std::string& text, int field, int textColour, int backColour) {
    Zeile* z = zeile(line);
    if (!z || field < 0 || field >= z->felder) return STATUSZEILE_FELD_UNGUELTIG;
    if (textColour < 0 || textColour > 7) textColour = STATUS_FARBE_SCHWARZ;
    if (backColour < 0 || backColour > 7) backColour = STATUS_FARBE_LINIE;
    const int c = z->controls[field];
    // Black on the full red of an alarm loses its thin strokes to the red
    // around them: such a text is written bold, before it is measured.
    uiSetBold(z->panel, c, backColour == STATUS_FARBE_ROT);
    std::string t = " " + text + " ";
    int top = 0, left = 0, h = 0, w = 0;
    uiGetGeometry(z->panel, c, &top, &left, &h, &w);
    // Each round removes four bytes, after the first round the old ".. " and one byte of text, and
    // adds the three of ".. " again. " Temperatur " becomes " Tempera.. ", then " Temper.. ". The
    // net loss of at least one byte ends the loop, at the latest with an empty text.
    while (!t.empty() && uiGetTextWidth(z->panel, c, t) > w - 2) {
        if (t.size() > 4) {
            t.erase(t.size() - 4);
            // Never leave half of a UTF-8 character behind.
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
            // The loop above stops at a lead byte, which must go too. A multi-byte character that
            // was still complete is dropped whole in the same way.
            if (!t.empty() && static_cast<unsigned char>(t.back()) >= 0xC0) t.pop_back();
            t += ".. ";
        } else {
            t.clear();
        }
    }
    uiSetTextColor(z->panel, c, kFarben[textColour] < 0 ? 0 : kFarben[textColour]);
    uiSetBackColor(z->panel, c, backColour == STATUS_FARBE_LINIE ? z->farbe : kFarben[backColour]);
    uiSetText(z->panel, c, t);
    return STATUSZEILE_OK;
}

// Any mode other than 1 counts as 0 and replaces the handler with an empty callback.
int iSetModeStatuszeile(int line, int field, int mode, UiCallback handler) {
    Zeile* z = zeile(line);
    if (!z || field < 0 || field >= z->felder) return STATUSZEILE_FELD_UNGUELTIG;
    z->modes[field] = mode == 1 ? 1 : 0;
    return uiSetCallback(z->panel, z->controls[field], mode == 1 ? std::move(handler) : UiCallback{});
}

int iReadStatuszeile(int line, std::string* text, int field) {
    Zeile* z = zeile(line);
    if (!z || field < 0 || field >= z->felder || !text) return STATUSZEILE_FELD_UNGUELTIG;
    std::string t;
    const int r = uiGetText(z->panel, z->controls[field], &t);
    // Takes off one blank at each end, the frame added by the writer, so further blanks of the
    // text itself remain. A shortened text comes back shortened.
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    if (!t.empty() && t.back() == ' ') t.pop_back();
    *text = t;
    return r;
}

// Counts bytes, so an umlaut in UTF-8 counts as two.
int iReadStatuszeileLength(int line, int* length, int field) {
    std::string t;
    if (!length || iReadStatuszeile(line, &t, field) == STATUSZEILE_FELD_UNGUELTIG) return STATUSZEILE_FELD_UNGUELTIG;
    *length = static_cast<int>(t.size());
    return STATUSZEILE_OK;
}

void vShowStatuszeilenError(int code) {
    std::string text = "Fehler " + std::to_string(code) + "\n\n";
    if (code == 0) text += "Es ist kein Statuszeilen Fehler vorhanden!";
    else if (code == 1) text += "Ungültige Feld Position";
    else text += "Fehler der Bedienoberfläche";
    iShowMeldung(kMeldungOk, kMeldungWarnung, 0, " Interner Statuszeilen Fehler", text, -1);
}

int iGetStatuszeilePanel(int line) {
    Zeile* z = zeile(line);
    return z ? z->panel : 0;
}

int iGetStatuszeileControl(int line, int field) {
    Zeile* z = zeile(line);
    if (!z || field < 0 || field >= z->felder) return 0;
    return z->controls[field];
}

int iGetStatuszeileMode(int line, int field) {
    Zeile* z = zeile(line);
    if (!z || field < 0 || field >= z->felder) return 0;
    return z->modes[field];
}

// Empties the table entries without discarding controls, and leaves the next free index as it is.
void vDeleteStatuszeilen(int panel) {
    for (auto& z : g_zeilen)
        if (z.panel == panel) z = Zeile{};
}
