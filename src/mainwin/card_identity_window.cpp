/*
 * Runs the card identity window in its own event loop, first for viewing and, once the service
 * password is accepted, for editing. vInitKartenIdent reads the identity parameters from the
 * module, builds the window with baue, handles events and takes it down with abbau; the change to
 * editing goes round that loop again. Field entries go to bearbeitet, the Show/Set button to
 * byteEditor, which opens bitEditor for a single byte. Handles and mode live in g_f, g_hw and
 * g_bit, which the getters and tool-tip callbacks read. An offline start switches the
 * communication flag on for the transfers and off again afterwards.
 */
#include "mainwin/card_identity_window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/config_string_check.h"
#include "catalogue/form_descriptors.h"
#include "catalogue/limit_test.h"
#include "catalogue/names.h"
#include "catalogue/state_access.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "comm/transfers.h"
#include "core/atomic_file.h"
#include "core/device_state.h"
#include "core/file_selection.h"
#include "core/format.h"
#include "core/shared_texts.h"
#include "mainwin/card_identity_texts.h"
#include "mainwin/check_reports.h"
#include "mainwin/service_password.h"
#include "parwin/form_builder.h"
#include "parwin/temp_store.h"
#include "ui/language.h"
#include "ui/text1252.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kKonfigParam = 10544;
constexpr std::array<int, 8> kIdentParameter = {10541, 10543, 10546, 10544, 10545, 10546, 10547, 10548};
constexpr int kDeskriptoren = 8;
constexpr int kHilfe = 71130;
constexpr int kGruppeIdentitaet = 185;
constexpr int kPollMs = 50;
constexpr int kMeldungOk = 0;

constexpr const char* kFalschText =
    "Die Hardware-Konfiguration ist falsch!\nEs wird wieder der alte Wert hergestellt!";
constexpr const char* kMsbText = "Das MSB darf nicht 1 sein!";
constexpr const char* kXText = "Bit-Kombination 'X' oder 'x' ist nicht erlaubt!";
constexpr const char* kSetHwText =
    "ACHTUNG: Bei den Bit codierten Bytes (Byte 22 - Byte 27 und Byte 38 - Byte 59) muss immer noch ein Offset "
    "von 0x30 (48 Dez) addiert werden (wegen ASCII-\xc3\x9c" "bertragung)!\n\nKlick mit der rechten Maustaste = Hilfe";
constexpr const char* kSetBitText =
    "ACHTUNG: Der Offset von 0x30 (48 Dez) wird beim Verlassen des Fensters mit der Taste 'OK' automatisch "
    "addiert!";

// modus is 0 for viewing and 1 for editing. It outlives a rebuild: abbau clears the handles and
// leaves modus alone. A handle of 0 means that the control does not exist at the moment.
struct Fenster {
    int panel = 0;
    int modus = 0;
    int knopf = 0;
    int speichern = 0;
    int ok = 0;
    int abbrechen = 0;
    int konfigCtrl = 0;
};
Fenster g_f;
int g_setModusFlag = 0;   // read by the tool-tip callbacks
// Set in edit mode only, which is enough because the tool tips appear only while g_setModusFlag is
// 1.
int g_bitByte = 0;        // the byte whose bits the bit editor shows
// iInstallPasswortFreigabe gets the address of this variable and the main loop watches its value,
// so it has to outlive the panel.
int g_freigabe = 0;       // set by the service key

// bits stays 0 for a byte that is not bit-coded, so an entry is tested before it is used as a
// control.
struct SetHw {
    int panel = 0;
    std::array<int, kKonfigMaxLaenge> bytes{};
    std::array<int, kKonfigMaxLaenge> bits{};
    int ok = 0, exit = 0, konfig = 0, text = 0;
};
SetHw g_hw;

struct SetBit {
    int panel = 0;
    std::array<int, 8> boxen{};
    int ok = 0, exit = 0, byte = 0, byteNr = 0, text = 0;
};
SetBit g_bit;

// Returns a string of its own, so a caller can hold the old text while the stored one changes.
std::string konfigText() { return pucGetKonfigByte(); }

void meldung(int kind, const char* text) { iShowMeldung(kMeldungOk, kind, 1, "", text, -1); }

// Stops at the first parameter that fails, which can leave some values new and the rest old; the
// offline start therefore takes a Stand beforehand.
bool leseIdentitaet() {
    for (int p : kIdentParameter)
        if (cReadAutoSingleValue(p, 0, nullptr) != 0) return false;
    return true;
}

// The values of the identity parameters, to put back after a failed read.
struct Stand {
    std::array<std::string, kIdentParameter.size()> texte;
    std::array<int, kIdentParameter.size()> werte{};
    std::array<double, kIdentParameter.size()> dWerte{};
};
Stand merke() {
    Stand s;
    for (std::size_t i = 0; i < kIdentParameter.size(); ++i)
        cGetParamValue(kIdentParameter[i], 0, &s.texte[i], &s.werte[i], &s.dWerte[i]);
    return s;
}
void zurueck(const Stand& s) {
    for (std::size_t i = kIdentParameter.size(); i-- > 0;)
        cSetParamValue(kIdentParameter[i], 0, s.texte[i].c_str(), s.werte[i], s.dWerte[i]);
}

std::string wertText(const sParArray& d) {
    std::string t;
    int i = 0;
    double x = 0.0;
    cGetParamValue(d.iParamNr, 0, &t, &i, &x);
    // The order is choice text, then stored text, then number. An index outside the choice list
    // falls through to the next step. With iKomma = 2 a double of 1.5 becomes "1.50".
    if (d.iAnzAuswahl > 0 && i >= 0 && i < d.iAnzAuswahl) return d.acAuswahlText[static_cast<std::size_t>(i)];
    if (!t.empty()) return sFrom1252(t);
    if (bFormTypeIsDouble(d.iParamTyp)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", d.iKomma, x);
        return buf;
    }
    return std::to_string(i);
}

// Gives the index into arr, or -1 if the parameter has no descriptor; baue keeps the result in
// Aufbau::konfig, which is tested before it is used as an index.
int deskriptor(const ParArray& arr, int n, int param) {
    for (int i = 0; i < n; ++i)
        if (arr[static_cast<std::size_t>(i)].iParamNr == param) return i;
    return -1;
}

// The configuration string's field: the bytes in a font of one width, a
// byte without a character of its own by its code, and the whole string in
// view (the font a point or two smaller where it needs the room).
void zeigeKonfig(const ParArray& arr, int n) {
    constexpr int kRand = 10;   // the field's frame and margins
    constexpr int kPunkte = 9, kPunkteMin = 7;
    for (int i = 0; i < n && i < static_cast<int>(arr.size()); ++i) {
        const sParArray& d = arr[static_cast<std::size_t>(i)];
        if (d.iParamNr != kKonfigParam || d.iCtrl <= 0) continue;
        const std::string text = sFrom1252Lesbar(konfigText());
        // A code takes four characters where its byte takes one.
        uiSetMaxEntryLength(d.iPanel, d.iCtrl, 4 * std::max(d.iTextEntryLen, kKonfigMaxLaenge));
        uiSetFixedPitch(d.iPanel, d.iCtrl, true);
        uiSetText(d.iPanel, d.iCtrl, text);
        int top = 0, left = 0, h = 0, w = 0;
        uiGetGeometry(d.iPanel, d.iCtrl, &top, &left, &h, &w);
        // The fixed pitch is set before this loop because the measured width depends on the font.
        // Sizes 9, 8 and 7 are tried in turn; if 7 is still too wide, the loop ends and 7 stays.
        for (int p = kPunkte; p >= kPunkteMin; --p) {
            uiSetFontSize(d.iPanel, d.iCtrl, p);
            if (uiGetTextWidth(d.iPanel, d.iCtrl, text) <= w - kRand) break;
        }
    }
}

// ------------------------------------------------------------ bit editor

void zeigeBitWert(int v) {
    // This only paints the value; the one being edited is kept in v of bitEditor.
    uiSetInt(g_bit.panel, g_bit.byte, v);
    for (int b = 0; b < 8; ++b) uiSetInt(g_bit.panel, g_bit.boxen[static_cast<std::size_t>(b)], (v >> b) & 1);
}

// Returns the new character, or -1 when the editor was left without change.
int bitEditor(int byte, int zeichen, int modus) {
    constexpr int kBreite = 330;
    const int panel = uiNewPanel(g_hw.panel > 0 ? g_hw.panel : 0, "Set Device Konfigbyte", 80, 80, 300, kBreite);
    if (panel <= 0) return -1;
    g_bit = SetBit{};
    g_bit.panel = panel;
    g_bit.byteNr = uiNewControl(panel, UI_TEXT_MSG, "Byte " + std::to_string(byte), 10, 20, 20, 120);
    g_bit.byte = uiNewControl(panel, UI_NUMERIC, "", 10, 180, 20, 60);
    uiSetMode(panel, g_bit.byte, UI_MODE_INDICATOR);
    for (int b = 0; b < 8; ++b) {
        const int c = uiNewControl(panel, UI_CHECK_BOX, "Bit " + std::to_string(b), 40 + 20 * (b % 4), 20 + 150 * (b / 4),
                                   18, 130);
        g_bit.boxen[static_cast<std::size_t>(b)] = c;
        if (modus == 0) uiSetMode(panel, c, UI_MODE_INDICATOR);
        uiSetCallback(panel, c, [](const UiEvent& ev) { return vShowBitInfo_cb(ev); });
    }
    g_bit.text = uiNewControl(panel, UI_TEXT_MSG, kSetBitText, 130, 20, 60, kBreite - 40);
    g_bit.ok = uiNewControl(panel, UI_COMMAND_BUTTON, "OK", 200, 60, 26, 90);
    g_bit.exit = uiNewControl(panel, UI_COMMAND_BUTTON, "EXIT", 200, 180, 26, 90);
    int hoehe = 240;
    // Viewing has nothing to confirm: OK and the hint disappear, EXIT moves up from 200 to 130 and
    // the panel shrinks from 240 to 170.
    if (modus == 0) {
        uiSetVisible(panel, g_bit.ok, false);
        uiSetVisible(panel, g_bit.text, false);
        uiSetGeometry(panel, g_bit.exit, 200 - 70, -1, -1, -1);
        hoehe -= 70;
    }
    uiSetPanelGeometry(panel, -1, -1, hoehe, kBreite);
    // The offset comes off for editing, so '5' (53) shows as 5. A character below 0x30 makes v
    // negative: 0x20 gives -16, shown as 0xF0. For that reason v is masked with 0xFF wherever it
    // is shown, tested or returned.
    int v = zeichen - kKonfigBitOffset;
    zeigeBitWert(v & 0xFF);
    uiInstallPopup(panel);

    // A confirmed edit returns 48 to 175, so -1 cannot be mistaken for a new character.
    int ergebnis = -1;
    for (;;) {
        UiEvent ev;
        const int hat = uiWaitEvent(&ev);
        if (!hat || ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
        // Events of other panels are dropped while this loop runs.
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE || (ev.kind == UI_EVENT_COMMIT && ev.control == g_bit.exit)) break;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == g_bit.ok) {
            // A refused combination leaves the editor open with the boxes as they are, so that the
            // user can correct it.
            const int pruef = iKonfigBitWertPruefen(v & 0xFF);
            if (pruef == KONFIG_BIT_MSB) {
                meldung(5, kMsbText);
                continue;
            }
            if (pruef == KONFIG_BIT_X) {
                meldung(5, kXText);
                continue;
            }
            ergebnis = (v & 0xFF) + kKonfigBitOffset;
            break;
        }
        for (int b = 0; b < 8; ++b) {
            if (ev.control != g_bit.boxen[static_cast<std::size_t>(b)]) continue;
            int an = 0;
            uiGetInt(panel, ev.control, &an);
            // Ticking bit 3 on v = 5 gives 5 | 8 = 13, and clearing it again gives 5.
            v = an ? (v | (1 << b)) : (v & ~(1 << b));
            uiSetInt(panel, g_bit.byte, v & 0xFF);
        }
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    // With the handles cleared, the getters report 0 and do not hand out controls of the discarded
    // panel.
    g_bit = SetBit{};
    return ergebnis;
}

// ------------------------------------------------------------ byte editor

void zeigeHw(const std::string& k) {
    for (int n = 0; n < kKonfigMaxLaenge; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Bytes past the end of the string show 0 and are dimmed, which tells them apart from
        // bytes that can be edited.
        const bool da = i < k.size();
        uiSetInt(g_hw.panel, g_hw.bytes[i], da ? static_cast<unsigned char>(k[i]) : 0);
        uiSetDimmed(g_hw.panel, g_hw.bytes[i], !da);
        if (g_hw.bits[i]) uiSetDimmed(g_hw.panel, g_hw.bits[i], !da);
    }
    uiSetText(g_hw.panel, g_hw.konfig, sFrom1252Lesbar(k));
}

// Runs the byte editor; returns true when OK took a new string into the window.
bool byteEditor(ParArray& arr, int n, int modus) {
    constexpr int kSpalten = 4;
    constexpr int kZeilen = 16;
    constexpr int kSpalte = 170;
    constexpr int kZeile = 24;
    constexpr int kBreite = kSpalten * kSpalte + 30;
    const int oben = 10 + kZeilen * kZeile + 10;
    const int panel = uiNewPanel(iGetMainPanelHandle() > 0 ? iGetMainPanelHandle() : 0, "Set HW-Konfigbyte", 60, 60,
                                 oben + 200, kBreite);
    if (panel <= 0) return false;
    g_hw = SetHw{};
    g_hw.panel = panel;
    for (int b = 0; b < kKonfigMaxLaenge; ++b) {
        const auto i = static_cast<std::size_t>(b);
        // The grid fills column by column, 16 bytes to a column. Byte 37 is in row 5 of column 2
        // (both from 0): top 10 + 5 * 24 = 130, left 15 + 2 * 170 = 355.
        const int top = 10 + (b % kZeilen) * kZeile;
        const int left = 15 + (b / kZeilen) * kSpalte;
        const int c = uiNewControl(panel, UI_NUMERIC, "Byte " + std::to_string(b), top, left + 60, 20, 50);
        uiSetLabelPosition(panel, c, top + 2, left);
        uiSetRange(panel, c, 0, 255);
        uiSetShowArrows(panel, c, false);
        if (modus == 0) uiSetMode(panel, c, UI_MODE_INDICATOR);
        uiSetCallback(panel, c, [](const UiEvent& ev) { return vShowByteInfo_cb(ev); });
        g_hw.bytes[i] = c;
        if (bKonfigBitCodiert(b)) g_hw.bits[i] = uiNewControl(panel, UI_COMMAND_BUTTON, "Bit", top, left + 115, 20, 40);
    }
    g_hw.konfig = uiNewControl(panel, UI_STRING, "", oben, 15, 22, kBreite - 30);
    uiSetMode(panel, g_hw.konfig, UI_MODE_INDICATOR);
    g_hw.text = uiNewControl(panel, UI_TEXT_MSG, kSetHwText, oben + 35, 15, 90, kBreite - 30);
    g_hw.ok = uiNewControl(panel, UI_COMMAND_BUTTON, "OK", oben + 135, kBreite / 2 - 120, 26, 100);
    g_hw.exit = uiNewControl(panel, UI_COMMAND_BUTTON, "EXIT", oben + 135, kBreite / 2 + 20, 26, 100);
    int hoehe = oben + 175;
    if (modus == 0) {
        uiSetVisible(panel, g_hw.ok, false);
        uiSetVisible(panel, g_hw.text, false);
        uiSetGeometry(panel, g_hw.exit, oben + 135 - 100, -1, -1, -1);
        hoehe -= 100;
    }
    uiSetPanelGeometry(panel, -1, -1, hoehe, kBreite);
    // k is the working copy. Edits change it alone and the stored parameter is touched only at OK,
    // so EXIT has nothing to undo.
    std::string k = konfigText();
    zeigeHw(k);
    uiInstallPopup(panel);

    bool uebernommen = false;
    for (;;) {
        UiEvent ev;
        const int hat = uiWaitEvent(&ev);
        if (!hat || ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE || (ev.kind == UI_EVENT_COMMIT && ev.control == g_hw.exit)) break;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == g_hw.ok) {
            // The test gets a copy, and what it leaves in that copy is what is stored below. After
            // a refusal k is as it was and the editor stays open.
            std::string probe = k;
            if (cTestHardwareKonfigByte(probe) != 0) {
                meldung(3, kFalschText);
                continue;
            }
            // A first-generation module takes a shorter string than the editor may hold: 64
            // characters become 30 or 38, depending on the device.
            const std::string neu =
                sKonfigKuerzen(probe, cGetQVLV2Flag() == 0, iGetDevice() == DEVICE_RLQ);
            cSetParamValue(kKonfigParam, 0, neu.c_str(), 0, 0.0);
            cSendAutoSingleValue(kKonfigParam, 0, nullptr);
            vSetSpeichernFlag(1);
            // vWritePanel has to come before zeigeKonfig, which then puts the readable form and
            // the fitting font into the configuration field.
            vWritePanel(arr, n, "i", 1, 0, 0);
            zeigeKonfig(arr, n);
            uebernommen = true;
            break;
        }
        for (int b = 0; b < kKonfigMaxLaenge; ++b) {
            const auto i = static_cast<std::size_t>(b);
            // k can be shorter than 64 characters, and from its end on k[i] would be out of range.
            if (i >= k.size()) break;
            if (ev.control == g_hw.bytes[i]) {
                int v = 0;
                uiGetInt(panel, ev.control, &v);
                std::string probe = k;
                probe[i] = static_cast<char>(v & 0xFF);
                // The test works on a further copy, so k takes the byte exactly as entered. 0 is
                // refused although the field's range allows it: OK passes the string on through
                // c_str(), where a zero byte would end it early.
                std::string test = probe;
                if (v <= 0 || v > 255 || cTestHardwareKonfigByte(test) != 0) {
                    meldung(3, kFalschText);
                } else {
                    k = probe;
                }
                // This also runs after a refusal and puts the old number back into the field.
                zeigeHw(k);
            } else if (g_hw.bits[i] && ev.control == g_hw.bits[i]) {
                // Must be set before bitEditor runs, because the tool tips of its boxes look up
                // the byte here while it is open.
                if (modus == 1) g_bitByte = b;
                const int neu = bitEditor(b, static_cast<unsigned char>(k[i]), modus);
                if (neu >= 0 && modus == 1) {
                    // The hardware test for a bit edit comes with OK, when the whole string is
                    // checked.
                    k[i] = static_cast<char>(neu);
                    zeigeHw(k);
                }
            }
        }
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    g_hw = SetHw{};
    return uebernommen;
}

// ------------------------------------------------------------ the window

struct Aufbau {
    ParArray arr;
    PnlArray pnls;
    // Kept from the selection because a cancel in edit mode sends these parameters to the module
    // again.
    std::vector<int> nummern, typen;
    int n = 0;
    int konfig = -1;
};

// Builds the window in the current mode; false when the catalogue lacks it.
bool baue(Aufbau& a, bool offline) {
    // The list is emptied so that a rebuild carries over no descriptor from the previous pass.
    a.arr.assign(static_cast<std::size_t>(kDeskriptoren) + 4, sParArray{});
    a.arr.clear();
    a.n = iInitPanelCtrlAttribute("X", vGetOKByte(), "i", a.arr, 0, 0);
    const int kom = cGetKomFlag();
    // The flag follows the mode for the length of the selection alone, 1 for viewing and 0 for
    // editing. The value found before is put back straight afterwards, since the transfers use the
    // same flag.
    vSetKomFlag(g_f.modus == 0 ? 1 : 0);
    cSelectPanelCtrlAttribute("X", a.arr, 0, a.n, a.nummern, a.typen, 0);
    vSetKomFlag(kom);
    a.konfig = deskriptor(a.arr, a.n, kKonfigParam);
    sPnlArray& pnl = a.pnls[0];
    if (cSelectPanelAttribute("X", pnl, a.n) != 0) {
        iShowMeldung(kMeldungOk, 3, 0, " Interner Fehler!",
                     "Fenster 'Hilfe_Kelvarin-Elektronik Identifikation' nicht gefunden!", -1);
        return false;
    }
    const std::string k = konfigText();
    // The width and the entry length below change at the same point: 39 characters give 300 and
    // 38, 40 characters give 500 and 64. Both are set before iCreatePanel makes the fields.
    iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, k.size() > 39 ? 500 : 300);
    iSetPanelValue(PANEL_VALUE_UNIT_GAP, g_f.modus == 0 ? 50 : 40);
    iSetPanelValue(PANEL_VALUE_UNIT_WIDTH, 0);
    if (a.konfig >= 0) a.arr[static_cast<std::size_t>(a.konfig)].iTextEntryLen = k.size() >= 40 ? 64 : 38;
    if (iCreatePanel(a.arr, a.n, pnl, kHilfe) != FORM_OK) return false;
    g_f.panel = pnl.iPanel;
    g_f.ok = pnl.iOkBtn;
    g_f.abbrechen = pnl.iAbbrechenBtn;
    // Set to the current mode before the password key is installed, so a value left from an
    // earlier run cannot switch to editing at once. Only an offline start installs the key.
    g_freigabe = g_f.modus;
    if (offline) iInstallPasswortFreigabe(pnl.iPanel, 0, 0, &g_freigabe);
    vWritePanel(a.arr, a.n, "i", 1, 0, 0);
    zeigeKonfig(a.arr, a.n);
    // Each build takes a new kept copy, which a refused entry or a cancel loads back.
    vSaveTempParameter(a.arr, a.n, 0);
    g_f.konfigCtrl = 0;
    if (a.konfig >= 0) {
        const sParArray& d = a.arr[static_cast<std::size_t>(a.konfig)];
        g_f.konfigCtrl = d.iCtrl;
        int top = 0, left = 0, h = 0, w = 0;
        // The button is placed 10 pixels to the right of the field, so the position can be read
        // only after the panel has been created.
        uiGetGeometry(d.iPanel, d.iCtrl, &top, &left, &h, &w);
        g_f.knopf = uiNewControl(d.iPanel, UI_COMMAND_BUTTON, g_f.modus == 0 ? "Show" : "Set", top - 2, left + w + 10,
                                 h + 4, g_f.modus == 0 ? 40 : 30);
    }
    if (g_f.ok > 0) {
        int top = 0, left = 0, h = 0, w = 0;
        uiGetGeometry(pnl.iPanel, g_f.ok, &top, &left, &h, &w);
        g_f.speichern = uiNewControl(pnl.iPanel, UI_COMMAND_BUTTON, sSprachText("Speichern", "Save", "Enregistrer"),
                                     top, left - 200, h, w);
    }
    return true;
}

void abbau(Aufbau& a) {
    // baue can fail before a panel exists, and then there is nothing to destroy.
    if (a.pnls[0].iPanel > 0) vDestroyPanel(a.arr, a.n, a.pnls[0]);
    iSetPanelValue(-1, -1);
    g_f.panel = g_f.knopf = g_f.speichern = g_f.ok = g_f.abbrechen = g_f.konfigCtrl = 0;
}

void bearbeitet(Aufbau& a, bool& geaendert, int panel, int control) {
    // The kept copy holds short texts only: the configuration string is put
    // back from here when the check refuses an edit.
    const std::string alterKonfig = konfigText();
    // The field shows the configuration string's bytes readable: they go
    // back to the bytes before the entry is stored.
    if (control == g_f.konfigCtrl) {
        std::string text;
        uiGetText(panel, control, &text);
        uiSetText(panel, control, sFrom1252(sTo1252Lesbar(text)));
    }
    const int i = iStoreFormCtrlValue(a.arr, a.n, panel, control);
    // A negative index means that no descriptor took the entry, so there is nothing to check or
    // send.
    if (i < 0) return;
    sParArray& d = a.arr[static_cast<std::size_t>(i)];
    std::string t;
    int iw = 0;
    double dw = 0.0;
    cGetParamValue(d.iParamNr, 0, &t, &iw, &dw);
    // An emptied text parameter is stored as one blank, so its text does not stay empty.
    if (iGetCharTypeLen(d.iParamNr) > 0 && t.empty()) cSetParamValue(d.iParamNr, 0, " ", 0, 0.0);
    if (d.iParamNr == kKonfigParam) {
        std::string probe = konfigText();
        if (cTestHardwareKonfigByte(probe) != 0) {
            meldung(3, kFalschText);
            // The order matters: the kept copy is loaded first, then the configuration string is
            // set from alterKonfig, and only then are the fields drawn. The return keeps the
            // refused string from being sent and leaves geaendert as it was.
            vLoadTempParameter(a.arr, a.n, 0);
            cSetParamValue(kKonfigParam, 0, alterKonfig.c_str(), 0, 0.0);
            vWritePanel(a.arr, a.n, "i", 0, 0, 0);
            zeigeKonfig(a.arr, a.n);
            return;
        }
    }
    // An accepted entry goes to the module at once, not at OK. This is why a cancel in edit mode
    // has to send the kept values again.
    cSendAutoSingleValue(d.iParamNr, 0, nullptr);
    if (d.iParamNr == kKonfigParam) zeigeKonfig(a.arr, a.n);
    vSetSpeichernFlag(1);
    geaendert = true;
}

}  // namespace

int iGetKartenIdentPanel() { return g_f.panel; }
int iGetKartenIdentModus() { return g_f.modus; }
int iGetKartenIdentKnopf() { return g_f.knopf; }
int iGetKartenIdentSpeichern() { return g_f.speichern; }
int iGetKartenIdentOk() { return g_f.ok; }
int iGetKartenIdentAbbrechen() { return g_f.abbrechen; }
int iGetKartenIdentKonfigCtrl() { return g_f.konfigCtrl; }
int iGetSetHwPanel() { return g_hw.panel; }
// An index outside 0..63 gives 0, the same answer as for a closed editor.
int iGetSetHwByte(int n) { return n >= 0 && n < kKonfigMaxLaenge ? g_hw.bytes[static_cast<std::size_t>(n)] : 0; }
int iGetSetHwBit(int n) { return n >= 0 && n < kKonfigMaxLaenge ? g_hw.bits[static_cast<std::size_t>(n)] : 0; }
int iGetSetHwOk() { return g_hw.ok; }
int iGetSetHwExit() { return g_hw.exit; }
int iGetSetHwKonfig() { return g_hw.konfig; }
int iGetSetHwText() { return g_hw.text; }
int iGetSetBitPanel() { return g_bit.panel; }
int iGetSetBitBox(int bit) { return bit >= 0 && bit < 8 ? g_bit.boxen[static_cast<std::size_t>(bit)] : 0; }
int iGetSetBitOk() { return g_bit.ok; }
int iGetSetBitExit() { return g_bit.exit; }
int iGetSetBitByte() { return g_bit.byte; }
int iGetSetBitByteNr() { return g_bit.byteNr; }
// Sets the password variable, not the mode itself. A value of 1 acts like an accepted password:
// the main loop switches to editing after its next poll, and only if the window was started
// offline.
void vSetKartenIdentModusFuerTest(int mode) { g_freigabe = mode; }

void vShowKonfigText(int panel, int control, int byte) {
    const std::string t = sKonfigByteText(byte);
    vShowControlTip(panel, control, 0, t.c_str());
}

void vShowBitText(int panel, int control, int bit) {
    // The meaning of a bit depends on its byte, which the event does not carry; it comes from
    // g_bitByte.
    const std::string t = sKonfigBitText(g_bitByte, bit);
    vShowControlTip(panel, control, 0, t.c_str());
}

int vShowByteInfo_cb(const UiEvent& ev) {
    // Callbacks are attached in both modes, so viewing is filtered out here and shows no tips.
    if (ev.kind != UI_EVENT_MOUSE_MOVE || g_setModusFlag != 1) return 0;
    for (int b = 0; b < kKonfigMaxLaenge; ++b)
        if (g_hw.bytes[static_cast<std::size_t>(b)] == ev.control) vShowKonfigText(ev.panel, ev.control, b);
    return 0;
}

int vShowBitInfo_cb(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_MOUSE_MOVE || g_setModusFlag != 1) return 0;
    for (int b = 0; b < 8; ++b)
        if (g_bit.boxen[static_cast<std::size_t>(b)] == ev.control) vShowBitText(ev.panel, ev.control, b);
    return 0;
}

void vSaveDeviceKonifg(int n, ParArray& descriptors) {
    std::string pfad;
    // Any result but 1 ends the save before a value is read or a file is touched.
    if (cDateiAuswahl(&pfad, sSprachText(" Speichern", " Save", " Enregistrer"), DATEI_TXT, 1, 260) != 1) return;
    auto zeile = [](int param, const std::string& wert) {
        std::string name;
        cGetParamName(name, param, 0, 0);
        return name + ": " + wert + "\n";
    };
    // Whole numbers are printed with decimals as well: 25 becomes "25.000000".
    auto dezimal = [](int param) {
        std::string t;
        int i = 0;
        double d = 0.0;
        cGetParamValue(param, 0, &t, &i, &d);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%f", bFormTypeIsDouble(iGetParamTypeOf(param)) ? d : static_cast<double>(i));
        return std::string(buf);
    };
    std::string text;
    if (cGetTempSensorFlag()) {
        for (int p = 1502; p <= 1509; ++p) text += zeile(p, dezimal(p));
        text += "\n";
    }
    if (cGetBetriebsStundenFlag()) {
        // Reading the group is enabled just for this one transfer and disabled again before the
        // value is formatted.
        vSetEnableTempStatKom(1);
        cWerteLesen(215, 1, 0, MasterParamTypes(), MasterParamList());
        vSetEnableTempStatKom(0);
        text += zeile(1520, dezimal(1520));
        text += "\n";
    }
    // Bounded by n and by the array's real size, so a count that is too large cannot run past the
    // end.
    for (int i = 0; i < n && i < static_cast<int>(descriptors.size()); ++i) {
        const sParArray& d = descriptors[static_cast<std::size_t>(i)];
        text += d.acName + ": " + wertText(d) + "\n";
    }
    text += "\n";
    text += sKonfigDateiZeilen(konfigText());
    // The whole text is collected before the file is written, and a failed write is reported to
    // the user.
    if (!bSchreibeDateiAtomar(pfad, text))
        iShowMeldung(kMeldungOk, 3, 1, "", sSprachText("Die Datei konnte nicht geschrieben werden!",
                                                       "The file could not be written!",
                                                       "Le fichier n'a pas pu \xc3\xaatre \xc3\xa9" "crit!"),
                     -1);
}

void vInitKartenIdent() {
    // A trial allocation: if it yields nothing, the user gets the memory message before any state
    // is changed or the module is addressed.
    ParArray probe = psNewParArray(kDeskriptoren);
    if (probe.empty()) {
        iShowMeldung(kMeldungOk, 3, 0, pcSprachText(TXT_SPEICHERFEHLER_TITEL), pcSprachText(TXT_SPEICHERFEHLER), -1);
        return;
    }
    psDelParArray(probe);
    g_setModusFlag = 0;
    g_f = Fenster{};
    const bool offline = cGetKomFlag() == 0;
    if (!offline) {
        if (!leseIdentitaet()) return;
    } else {
        // The old string and values are taken before the default string of the device replaces the
        // stored one for the connection test.
        const std::string alterKonfig = konfigText();
        const Stand alt = merke();
        vSetKonfigByte(pucGetDefKonfigByte(iGetDevice(), 0));
        vSetKomFlag(1);
        // The identity is read only after the test has reported a connection. The flag goes back
        // to 0 whatever the result.
        const bool gut = cKommunikationTest(1, 1, 0, 0, 0) == kKomTestVerbunden && leseIdentitaet();
        vSetKomFlag(0);
        if (!gut) {
            // zurueck also writes the configuration parameter, so the separately kept string is
            // set after it and has the last word.
            zurueck(alt);
            vSetKonfigByte(alterKonfig);
            qvlClose();
            return;
        }
    }

    Aufbau a;
    a.pnls = psNewPnlArray(1);
    bool geaendert = false;
    bool weiter = true;
    // One pass stands for one built window. A pass that ends with weiter still true leads to a
    // rebuild, which happens on the change to edit mode.
    while (weiter) {
        if (!baue(a, offline)) {
            abbau(a);
            break;
        }
        // Set after baue and taken back before abbau, so the flag is on only while events are
        // handled.
        if (offline) vSetKomFlag(1);
        bool neuBauen = false;
        while (!neuBauen) {
            UiEvent ev;
            // Polling instead of waiting lets the loop look at g_freigabe even when no event
            // arrives.
            const int hat = uiPollEvent(&ev, kPollMs);
            // Tested before hat and before the panel check, as closing the program has to end the
            // loop whichever panel is in front. Nothing is put back or sent on this way out.
            if (ev.kind == UI_EVENT_PROGRAM_CLOSE) {
                weiter = false;
                break;
            }
            if (offline && g_f.modus == 0 && g_freigabe == 1) {
                // The service password was accepted: edit the whole 64-character string.
                const std::string k = konfigText();
                // Changes the stored value only. The module gets the longer string when an edit is
                // accepted, and geaendert stays false until then.
                if (k.size() < kKonfigMaxLaenge) cSetParamValue(kKonfigParam, 0, sKonfigVerlaengern(k).c_str(), 0, 0.0);
                g_f.modus = 1;
                g_setModusFlag = 1;
                neuBauen = true;
                break;
            }
            // Events count if they come from the window's panel or from the panel that holds the
            // configuration field; the two handles may differ.
            if (!hat || (ev.panel != g_f.panel && (a.konfig < 0 || ev.panel != a.arr[static_cast<std::size_t>(a.konfig)].iPanel)))
                continue;
            if (ev.kind == UI_EVENT_CLOSE || (ev.kind == UI_EVENT_COMMIT && ev.control == g_f.abbrechen)) {
                // Without a change the values were never touched, so closing sends nothing. After
                // a change the kept values are loaded back and, in edit mode, sent; the save
                // command follows only if that transfer returned 0.
                if (geaendert) {
                    vLoadTempParameter(a.arr, a.n, 0);
                    if (g_f.modus == 1) {
                        const signed char r = cWerteSenden(iGetGruppenNr(kGruppeIdentitaet), 1, 0, a.typen, a.nummern);
                        if (r == 0) cBefehlSenden(kBefehlSpeichern, 0);
                    }
                }
                geaendert = false;
                weiter = false;
                break;
            }
            if (ev.kind != UI_EVENT_COMMIT) continue;
            if (ev.control == g_f.ok) {
                if (geaendert) {
                    // An error is shown, but the window still closes, because control runs on to
                    // the break.
                    if (cTestPar(2, "p", 0, 0) != 0) cShowTestParError(0);
                    // The string is read back first, so that the length tested is the module's.
                    // With exactly 39 characters the last one is removed and the 38 left are sent;
                    // other lengths stay as they are.
                    if (cReadAutoSingleValue(kKonfigParam, 0, nullptr) == 0 && konfigText().size() == 39) {
                        cSetParamValue(kKonfigParam, 0, konfigText().substr(0, 38).c_str(), 0, 0.0);
                        cSendAutoSingleValue(kKonfigParam, 0, nullptr);
                    }
                }
                geaendert = false;
                weiter = false;
                break;
            }
            if (ev.control == g_f.speichern) {
                vSaveDeviceKonifg(a.n, a.arr);
            } else if (ev.control == g_f.knopf) {
                // byteEditor runs its own loop and returns true only after OK, which is hidden
                // while viewing, so Show never marks a change.
                if (byteEditor(a.arr, a.n, g_f.modus)) geaendert = true;
            } else {
                bearbeitet(a, geaendert, ev.panel, ev.control);
            }
        }
        if (offline) vSetKomFlag(0);
        abbau(a);
    }
    psDelParArray(a.arr);
    g_setModusFlag = 0;
    g_f = Fenster{};
}
