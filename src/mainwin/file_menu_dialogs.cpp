/*
 * Runs two modal windows, each with its own event loop: the file information window with its eight
 * fields, and a settings window built from catalogue descriptors for a one-letter window key.
 * Field texts pass between window and parameter store through a conversion to and from code page
 * 1252. The information window writes to the store on OK alone, while the settings window stores
 * each edit at once and relies on a temporary copy, taken before its loop, for Cancel. In the
 * language window a stored edit also switches the language and relabels the open window, then the
 * program. The handles kept at file level are valid only while their window is open and are 0
 * otherwise.
 */
#include "catalogue/state_params.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "mainwin/steering_panel.h"

#include <algorithm>
#include <array>
#include <vector>

#include "catalogue/names.h"
#include "catalogue/state_access.h"
#include "catalogue/tags.h"
#include "catalogue/value_store.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "core/device_state.h"
#include "core/format.h"
#include "core/menu_refresh.h"
#include "parwin/form_builder.h"
#include "parwin/temp_store.h"
#include "resources/file_info_panel.h"
#include "core/shared_texts.h"
#include "ui/message_box.h"
#include "ui/text1252.h"
#include "ui/ui.h"

namespace {

// Bounds the parameter list, the control table and the loops over the fields alike, so the table
// below needs exactly this many entries.
constexpr int kFelder = 8;
// The longest wait for an event; when it passes without one, the information window uses the pause
// to bring its clock up to date.
constexpr int kPollMs = 50;
constexpr int kMeldungOk = 0;
constexpr int kMeldungFehler = 5;
constexpr int kTempSlot = 0;
constexpr int kParamSprache = 100003;
constexpr int kCtrlBreite = 150;
constexpr int kLabelLinks = 20;   // the fields' names, left of the fields

constexpr SprachText kTitel = {{" Datei-Info", " File-Info", " Info-Fichier"}};
constexpr SprachText kVorgegeben = {{"Vorgegebene Daten", "Defined Values", "Valeurs définit"}};
constexpr SprachText kEigene = {{"Eigene Daten", "Proper Values", "Valeurs propres"}};
constexpr SprachText kSpeichern = {{"__Speichern", "__Save", "__Enregistrer"}};
constexpr SprachText kLaden = {{"__Laden", "__Open", "__Charger"}};
constexpr SprachText kAbbrechen = {{"__Abbrechen", "__Cancel", "__Annuler"}};
constexpr const char* kInternerFehler = " Interner Fehler!";  // German in every language

// May stay empty; it is tested before each call.
std::function<void()> g_speichern;
int g_infoPanel = 0;
int g_einstPanel = 0;
// Points at a local array of the running settings window, so it must be null again before that
// function returns.
ParArray* g_einstArray = nullptr;
int g_einstAnzahl = 0;
int g_einstOk = 0;
int g_einstAbbrechen = 0;

// The position in this table is also the position in the list of information parameters: the first
// entry shows the first parameter, and so on.
constexpr std::array<int, kFelder> kFeldCtrl = {DATINFO_FELD1, DATINFO_FELD2, DATINFO_FELD3, DATINFO_FELD4,
                                               DATINFO_FELD5, DATINFO_FELD6, DATINFO_FELD7, DATINFO_FELD8};

// The information parameters: window key 'Y', in the order of the master list.
std::vector<int> infoParameter() {
    std::vector<int> out;
    for (int nr : masterParamList()) {
        std::string keys;
        vGetParamPanel(keys, nr);
        // The key may stand anywhere in the parameter's key text, and a number that the master
        // list holds twice is taken once.
        if (keys.find('Y') != std::string::npos && std::find(out.begin(), out.end(), nr) == out.end())
            out.push_back(nr);
        // Further matches are ignored, as there is no field to show them.
        if (static_cast<int>(out.size()) == kFelder) break;
    }
    return out;
}

std::string wert(int nr) {
    std::string t;
    cGetParamValue(nr, 0, &t, nullptr, nullptr);
    return sFrom1252(t);
}

void speichere(int nr, const std::string& utf8) { cSetParamValue(nr, 0, sTo1252(utf8).c_str(), 0, 0.0); }

// Cuts after the last slash or backslash, whichever comes later: "C:\Daten\satz.par" gives
// "satz.par". A name without either comes back whole, and a path that ends in one gives an empty
// text.
std::string ohneOrdner(const std::string& pfad) {
    const auto p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

void speichereEinstellungen() {
    if (g_speichern) g_speichern();
}

void refreshMenus(int mode) { vCallMenuRefresh(mode); }

// After a language change: the main panel's pages (all channels), then the
// menu bar, toolbar, title and status line.
void relabelProgram() {
    const int tab = iGetTabHandle();
    // The language can be changed while no main panel is up; the menus and texts below are still
    // redone then.
    if (tab > 0 && uiPanelExists(tab)) {
        vRefreshMainPanel(2);
        // The units beside the live values are texts of the language too.
        if (cGetAnalyseDatenFlag()) vShowOnLineDaten(1, 0);
    }
    vQRNTexteSprache();
    refreshMenus(1);
}

// The settings window in the language now in force: its frame, the labels
// of its controls and groups, the choice lists, and the values chosen (the
// refilled lists would otherwise show their first entry).
void relabelWindow(const std::string& key, ParArray& arr, int n, sPnlArray& pnl) {
    std::vector<int> numbers, types;
    // Must come before the captions are set, because they are taken from the names in this array.
    cSelectPanelCtrlAttribute(key, arr, 0, n, numbers, types, 0);
    // A second frame serves for the new texts alone. The existing one holds the handles of the
    // open window and must not be overwritten.
    sPnlArray neu;
    cSelectPanelAttribute(key, neu, n);
    uiSetPanelTitle(pnl.iPanel, neu.acTitel);
    if (pnl.iOkBtn > 0) uiSetCaption(pnl.iPanel, pnl.iOkBtn, neu.acOkText);
    if (pnl.iAbbrechenBtn > 0) uiSetCaption(pnl.iPanel, pnl.iAbbrechenBtn, neu.acAbbrechenText);
    for (std::size_t sh = 0; sh < pnl.aiGruppeNameCtrl.size(); ++sh)
        for (std::size_t g = 0; g < pnl.aiGruppeNameCtrl[sh].size(); ++g)
            if (const int c = pnl.aiGruppeNameCtrl[sh][g]; c > 0) {
                // Group names of sheet 0 lie on the window itself, those of sheet 1 and up on the
                // tab pages, which count from 0: sheet 2 uses page entry 1. Without a usable page
                // handle the window itself is taken.
                const int seite = sh > 0 && sh - 1 < pnl.aiTabPanel.size() && pnl.aiTabPanel[sh - 1] > 0
                                      ? pnl.aiTabPanel[sh - 1]
                                      : pnl.iPanel;
                uiSetCaption(seite, c, neu.acGruppeName[sh][g]);
            }
    for (int i = 0; i < n; ++i) {
        const sParArray& d = arr[static_cast<std::size_t>(i)];
        if (d.iPanel > 0 && d.iCtrl > 0 && uiGetControlKind(d.iPanel, d.iCtrl) != UI_COMMAND_BUTTON)
            uiSetCaption(d.iPanel, d.iCtrl, d.acName);
    }
    vWritePanel(arr, n, "p", 1, 0, 0);
    vWritePanel(arr, n, "l", 0, 0, 0);
}

}  // namespace

void vSetDateiMenuHooks(std::function<void()> saveSettings) { g_speichern = std::move(saveSettings); }

int iGetDateiInfoPanel() { return g_infoPanel; }
int iGetEinstellungenPanel() { return g_einstPanel; }

// Returns the control of the first descriptor with this number, or 0 when no settings window is
// open or it does not show the parameter.
int iGetEinstellungenControl(int paramNr) {
    if (!g_einstArray) return 0;
    for (int i = 0; i < g_einstAnzahl; ++i)
        if ((*g_einstArray)[static_cast<size_t>(i)].iParamNr == paramNr) return (*g_einstArray)[static_cast<size_t>(i)].iCtrl;
    return 0;
}

int iGetEinstellungenOk() { return g_einstOk; }
int iGetEinstellungenAbbrechen() { return g_einstAbbrechen; }

// Returns 1 after OK, and 0 after Cancel, after closing, or when the panel cannot be loaded. The
// stamp mode opens no window: it stores date, time and file name and returns 1.
int iDateiInfo(int mode, const std::string& fileName) {
    const std::vector<int> params = infoParameter();
    // Gives 0 for a field without a parameter, so the number has to be tested before it is used;
    // such a field stays empty and is not stored.
    auto param = [&](int feld) { return feld < static_cast<int>(params.size()) ? params[static_cast<size_t>(feld)] : 0; };

    if (mode == DATEI_INFO_STEMPEL) {
        std::string datum, zeit;
        vDateTime(datum, zeit);
        if (param(0)) speichere(param(0), datum);
        if (param(1)) speichere(param(1), zeit);
        if (param(2)) speichere(param(2), fileName);
        return 1;
    }

    UiWaitCursorOff ohneWarten;
    const int panel = iLoadDateiInfoPanel(0, DATINFO);
    if (panel <= 0) return 0;
    g_infoPanel = panel;
    uiSetPanelTitle(panel, pcSprachText(kTitel));
    uiSetText(panel, DATINFO_TEXTMSG1, pcSprachText(kVorgegeben));
    uiSetText(panel, DATINFO_TEXTMSG2, pcSprachText(kEigene));
    if (mode == DATEI_INFO_ANSICHT) {
        // Viewing needs one button, so Cancel becomes the OK button and moves to the middle: in a
        // panel 400 wide, a button of 80 starts at 160.
        uiSetVisible(panel, DATINFO_OK, false);
        uiSetCaption(panel, DATINFO_ABBR, "__OK");
        int t = 0, l = 0, h = 0, w = 0, pt = 0, pl = 0, ph = 0, pw = 0;
        uiGetGeometry(panel, DATINFO_ABBR, &t, &l, &h, &w);
        uiGetPanelGeometry(panel, &pt, &pl, &ph, &pw);
        uiSetGeometry(panel, DATINFO_ABBR, t, (pw - w) / 2, -1, -1);
    } else {
        uiSetCaption(panel, DATINFO_OK, pcSprachText(mode == DATEI_INFO_NEU ? kSpeichern : kLaden));
        uiSetCaption(panel, DATINFO_ABBR, pcSprachText(kAbbrechen));
    }
    for (int f = 0; f < kFelder; ++f) {
        const int ctl = kFeldCtrl[static_cast<size_t>(f)];
        std::string name;
        if (param(f) && cGetParamName(name, param(f), 0, 0)) uiSetCaption(panel, ctl, name);
        // The name stands left of its field, on the field's line, not above
        // it on the field before.
        int top = 0, left = 0, h = 0;
        uiGetGeometry(panel, ctl, &top, &left, &h, nullptr);
        // Centres the name on the field's height: with top 100, height 24 and text height 16 it
        // starts at 104.
        uiSetLabelPosition(panel, ctl, top + (h - uiGetTextHeight(panel, ctl)) / 2, kLabelLinks);
        // The first four fields are given data and can't be edited in any mode; the last four
        // accept input only when a new file is saved.
        const bool eigen = f >= 4;
        uiSetMode(panel, ctl, eigen && mode == DATEI_INFO_NEU ? UI_MODE_NORMAL : UI_MODE_INDICATOR);
        // The limit is one below the type's length, 31 for a length of 32. Lengths of 1 or less
        // set no limit, which would otherwise be zero or negative.
        if (param(f) && iGetCharTypeLen(param(f)) > 1) uiSetMaxEntryLength(panel, ctl, iGetCharTypeLen(param(f)) - 1);
        uiSetText(panel, ctl, param(f) ? wert(param(f)) : "");
    }
    // These remember what the date and time fields show, so that the loop rewrites a field only
    // when its text has changed.
    std::string datum, zeit;
    if (mode == DATEI_INFO_NEU) {
        vDateTime(datum, zeit);
        // Replaces the stored values on screen only; the store keeps the old ones until OK.
        uiSetText(panel, DATINFO_FELD1, datum);
        uiSetText(panel, DATINFO_FELD2, zeit);
        uiSetText(panel, DATINFO_FELD3, ohneOrdner(fileName));
    }
    uiInstallPopup(panel);
    uiSetActiveControl(panel, mode == DATEI_INFO_NEU ? DATINFO_FELD5 : (mode == DATEI_INFO_ANSICHT ? DATINFO_ABBR : DATINFO_OK));

    int ergebnis = 0;
    for (;;) {
        UiEvent ev;
        const int hat = uiPollEvent(&ev, kPollMs);
        // Tested before the return value, so a program close ends the loop whatever the poll
        // returned. The result stays 0, as with Cancel.
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
        if (!hat) {
            if (mode == DATEI_INFO_NEU) {
                std::string d, z;
                vDateTime(d, z);
                if (z != zeit) uiSetText(panel, DATINFO_FELD2, zeit = z);
                if (d != datum) uiSetText(panel, DATINFO_FELD1, datum = d);
            }
            continue;
        }
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) break;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == DATINFO_OK) {
            ergebnis = 1;
            if (mode == DATEI_INFO_NEU) {
                // Saves what the fields show, including the date, time and name filled in above.
                // When loading, OK stores nothing.
                for (int f = 0; f < kFelder; ++f) {
                    std::string t;
                    uiGetText(panel, kFeldCtrl[static_cast<size_t>(f)], &t);
                    if (param(f)) speichere(param(f), t);
                }
            }
            break;
        }
        if (ev.control == DATINFO_ABBR) break;
        // Committing an own field moves on to the next, and from the last one to OK. Adding 1
        // requires the control numbers of these four fields to be consecutive.
        if (ev.control >= DATINFO_FELD5 && ev.control <= DATINFO_FELD7) uiSetActiveControl(panel, ev.control + 1);
        else if (ev.control == DATINFO_FELD8) uiSetActiveControl(panel, DATINFO_OK);
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    g_infoPanel = 0;
    return ergebnis;
}

namespace {

struct EinstellungsFenster {
    char key;
    int fensterNr;
    const char* fehlerText;
    bool sprache;   // the language window relabels everything at once
};

// Fills the descriptors first, because their count is needed to select both the control attributes
// and the frame. The array is emptied beforehand, so the entries it was created with do not count.
// A missing frame is reported through the last argument.
void baueDescriptoren(const EinstellungsFenster& f, ParArray& arr, sPnlArray& pnl, int* n, bool* fehlt) {
    const std::string k(1, f.key);
    arr.clear();
    *n = iInitPanelCtrlAttribute(k, vGetOKByte(), "l", arr, 0, 0);
    std::vector<int> numbers, types;
    cSelectPanelCtrlAttribute(k, arr, 0, *n, numbers, types, 0);
    *fehlt = cSelectPanelAttribute(k, pnl, *n) != 0;
}

void einstellungen(const EinstellungsFenster& f) {
    ParArray arr = psNewParArray(14);
    PnlArray pnls = psNewPnlArray(1);
    if (arr.empty() || pnls.empty()) {
        iShowMeldung(kMeldungOk, kMeldungFehler, 0, pcSprachText(TXT_SPEICHERFEHLER_TITEL), pcSprachText(TXT_SPEICHERFEHLER), -1);
        return;
    }
    sPnlArray& pnl = pnls[0];
    // From here on each way out has to reset this flag, the early return for a missing frame
    // included.
    vSetParamFensterFlag(1);
    // The window shows the language in force.
    if (f.sprache) cSetParamValue(kParamSprache, 0, nullptr, iGetSprache(), 0.0);
    int n = 0;
    bool fehlt = false;
    baueDescriptoren(f, arr, pnl, &n, &fehlt);
    if (fehlt) {
        iShowMeldung(kMeldungOk, kMeldungFehler, 1, kInternerFehler, f.fehlerText, -1);
        vSetParamFensterFlag(0);
        return;
    }
    // Has to precede the creation of the panel to affect it; the call with -1 after the window is
    // destroyed ends the setting.
    iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kCtrlBreite);
    iCreatePanel(arr, n, pnl, f.fensterNr);
    vWritePanel(arr, n, "l", 1, 0, 0);
    // Taken before the first edit can be stored, so Cancel has the values from the opening of the
    // window.
    vSaveTempParameter(arr, n, kTempSlot);
    g_einstPanel = pnl.iPanel;
    g_einstArray = &arr;
    g_einstAnzahl = n;
    g_einstOk = pnl.iOkBtn;
    g_einstAbbrechen = pnl.iAbbrechenBtn;
    uiSetDefaultButton(pnl.iPanel, pnl.iOkBtn);

    for (;;) {
        UiEvent ev;
        const int hat = uiPollEvent(&ev, kPollMs);
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
        if (!hat) continue;
        // Controls on a tab page report the page's handle, not the window's, so both count as this
        // window; events from other panels are dropped.
        const bool unser = ev.panel == pnl.iPanel || std::find(pnl.aiTabPanel.begin(), pnl.aiTabPanel.end(), ev.panel) != pnl.aiTabPanel.end();
        if (!unser) continue;
        if (ev.kind == UI_EVENT_CLOSE && ev.control == 0) {
            // The close box counts as Cancel.
            ev.kind = UI_EVENT_COMMIT;
            ev.control = pnl.iAbbrechenBtn;
        }
        if (ev.kind != UI_EVENT_COMMIT || ev.control <= 0) continue;
        if (ev.control == pnl.iOkBtn) break;
        if (ev.control == pnl.iAbbrechenBtn) {
            // Comes before the language is read back, since the old language is one of the
            // restored values. The window itself is not relabelled, as it is about to be
            // destroyed.
            vLoadTempParameter(arr, n, kTempSlot);
            if (f.sprache) {
                iSetSprache(iGetIntParamValue(kParamSprache, 0, 0));
                relabelProgram();
            }
            break;
        }
        // A negative result skips the relabelling; otherwise the edit is already in the store and
        // OK has nothing left to write.
        if (iStoreFormCtrlValue(arr, n, ev.panel, ev.control) < 0) continue;
        if (f.sprache) {
            // The new language must be in force before the two calls below fetch their texts.
            iSetSprache(iGetIntParamValue(kParamSprache, 0, 0));
            relabelWindow(std::string(1, f.key), arr, n, pnl);
            relabelProgram();
        }
    }
    // Reached from each exit of the loop, Cancel included, which has put its values back by then.
    speichereEinstellungen();
    // Cleared before the panel and the array go, so that the getters above return 0 rather than a
    // dead handle.
    g_einstPanel = 0;
    g_einstArray = nullptr;
    g_einstAnzahl = 0;
    g_einstOk = g_einstAbbrechen = 0;
    vDestroyPanel(arr, n, pnl);
    iSetPanelValue(-1, -1);
    vSetParamFensterFlag(0);
    vSetGeneralCloseFlag(0);
    psDelParArray(arr);
}

}  // namespace

void vInitSprachWahl() {
    einstellungen({'S', 70840, "Fenster 'Datei_Einstellungen_Sprache' nicht gefunden!", true});
}

// Same course as the language window, but a change here is only stored and no texts are redone.
void vInitORVAEinstellungen() {
    einstellungen({'q', 70845, "Fenster 'Datei_Einstellungen_Mitteilungen' nicht gefunden!", false});
}
