// The allocation list and the two assignment questions.
#include "mainwin/allocation_list.h"

#include <QAbstractButton>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>

#include "catalogue/print_mode.h"
#include "catalogue/value_store.h"
#include "catalogue/value_texts.h"
#include "core/device_state.h"
#include "mainwin/io_check_lists.h"
#include "parwin/form_builder.h"
#include "resources/allocation_panels.h"
#include "ui/help.h"
#include "ui/ui_qt.h"

namespace {

// Passed to iShowHelpNumber by the help button of the allocation list.
constexpr int kHelpBelegung = 71040;
constexpr int kHelpKvrEinAus = 7550;
// Background of the fourth cell when a row's dbl is set, meaning that its input, output or signal
// is assigned more than once.
constexpr int kGelb = 0xFFFF00;
constexpr int kTransparent = 0xFFFFFF;
// Parameter number under which collectRows reads the output of a profile sequence and turns that
// value into text.
constexpr int kSequenzParam = 190;
// Upper bound of the profile loop in collectRows; the rows show the profile as index + 1, so 1 to
// 7.
constexpr int kProfile = 7;
constexpr int kKanalNameParam = 301;

// One page of the list: its tab caption, the check list its rows come from, and the heading of its
// fourth column. The position in kTabs is the 0-based page index, which presentOnModule,
// State::rows and State::pages also use, so a reordering has to be made in step with that switch.
struct TabInfo {
    SprachText label;
    int kind;
    SprachText column4;
};
const SprachText kEingang{{"Benutzter Eingang", "Used input", "Entrtée utilisée"}};
const SprachText kAusgang{{"Benutzter Ausgang", "Used output", "Sortie utilisée"}};
const TabInfo kTabs[7] = {
    {{{"Digitaleingänge", "Digital inputs", "Entrées digitales"}}, CHECK_DIG_EIN, kEingang},
    {{{"Digitalausgänge", "Digital outputs", "Sorties digitales"}}, CHECK_DIG_AUS, kAusgang},
    {{{"Interne Signale", "Internal signals", "Signaux internes"}}, CHECK_INT_SIG, {{"Benutztes Signal", "Used signal", "Signal utilisé"}}},
    {{{"Sensoreingänge", "Sensor inputs", "Entrées capteurs"}}, CHECK_SENS_EIN, kEingang},
    {{{"Analogeingänge", "Analog inputs", "Entrées analogiques"}}, CHECK_ANA_EIN, kEingang},
    {{{"Analogausgänge", "Analog outputs", "Sorties analogiques"}}, CHECK_ANA_AUS, kAusgang},
    {{{"Magnetausgänge", "Solenoid outputs", "Sorties bobine"}}, CHECK_MAG_AUS, kAusgang},
};
// The tab that shows a check-list kind.
constexpr int kTabOfKind[8] = {1, 1, 5, 2, 7, 4, 6, 3};

// State shared by the dialogs and the table callback. While a list is open, panel, pages and rows
// describe it: iEventTabelle_cb finds the tab by its page handle in pages and sorts the matching
// entry of rows. The script is one queue for all dialogs here, so a dialog opened from another
// takes the next entries: Detail, OK, Yes answers the duplicate question's Detail, then the list's
// OK, then the question's Yes.
struct State {
    std::deque<int> script;
    int panel = 0;
    int sortColumn = 1;
    int ascending = 1;
    std::vector<std::vector<BelegungsZeile>> rows;  // per tab page
    std::vector<int> pages;
    std::string lastDoppel;
    std::function<void(int)> openHook;
    bool unscriptedWait = false;
};
// The function-local static is constructed on the first call, so it needs no set-up before a
// script or hook is stored.
State& st() {
    static State s;
    return s;
}

// The main window when there is one; the dialogs stand on their own otherwise.
int dialogParent() {
    const int main = iGetMainPanelHandle();
    return main > 0 && uiPanelExists(main) ? main : 0;
}

// True when Qt runs without a real screen, where nobody could press a button; unscriptedWait
// switches this off so that the loop waits for events there as well.
bool offscreen() { return !st().unscriptedWait && QGuiApplication::platformName() == QLatin1String("offscreen"); }

// Waits for a button of the panel; a scripted answer presses it. Returns the
// control pressed, `closed` for the close box or Escape, or fallback when
// nothing can answer (offscreen, no script, or the program closes).
int waitForButton(int panel, int fallback, int closed) {
    for (;;) {
        UiEvent ev;
        int got = 0;
        // Scripted entries go first, even with a real screen. An entry is removed before it is
        // clicked, so one that names no button of this panel, or whose click yields no event, is
        // dropped and the loop goes on to the next.
        if (!st().script.empty()) {
            const int c = st().script.front();
            st().script.pop_front();
            if (auto* b = dynamic_cast<QAbstractButton*>(uiControlWidget(panel, c))) b->click();
            got = uiPollEvent(&ev);
            if (!got) continue;
        } else if (offscreen()) {
            return fallback;
        } else {
            got = uiWaitEvent(&ev);
        }
        if (!got) return fallback;
        // Events of other panels are taken from the queue and dropped, so while this loop runs
        // only the given panel can end it.
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) return closed;
        if (ev.kind == UI_EVENT_COMMIT) return ev.control;
    }
}
// For dialogs where closing the window means the same as the fallback button.
int waitForButton(int panel, int fallback) { return waitForButton(panel, fallback, fallback); }

// Decides whether a page is shown. The cases follow the order of kTabs, and the default stands for
// index 6, the solenoid outputs.
bool presentOnModule(int tab) {
    switch (tab) {
        case 0: return cGetDigEinAktiv(-1) > 0;
        case 1: return ucGetDigAusAktiv(-1) > 0;
        case 2: return cGetIntSigFlag() != 0;
        case 3: return cGetSensEinAktiv(-1) > 0;
        case 4: return cGetAnaEinAktiv(-1) > 0;
        case 5: return cGetAnaAusAktiv(-1) > 0;
        default: return cGetMagAusAktiv(-1) > 0;
    }
}

// Uses the stored name of channel c, or a numbered one if the read fails or the name is empty: c =
// 0 then gives "Channel 1" in English.
std::string channelName(int c) {
    std::string name;
    int i = 0;
    double d = 0;
    if (cGetParamValue(kKanalNameParam, c, &name, &i, &d) != 0 || name.empty())
        name = sSprachText("Kanal", "Channel", "Canal") + " " + std::to_string(c + 1);
    return name;
}

// Pads on the left with blanks, so 7 with places = 3 becomes "  7". The sort still sees a number,
// because strtol skips leading blanks.
std::string numberText(int n, int places) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", places, n);
    return text;
}

// Builds the rows of one tab in two passes: first the check-list entries of the given channels,
// then the profile sequences if the check list asks for them. The index cell comes from the
// current row count, so skipped entries leave no gaps in the numbering.
std::vector<BelegungsZeile> collectRows(int tab, const std::vector<int>& channels) {
    const int kind = kTabs[tab].kind;
    std::vector<BelegungsZeile> rows;
    bool sequences = false;
    std::string sequenceName;
    for (int c : channels) {
        for (int e = 0;; ++e) {
            std::string name, text;
            int value = 0, dbl = 0;
            // A return of 1 ends the list of this channel. A return of -1 also ends it, but marks
            // the entry as the place of the profile sequences, whose name is kept for the second
            // pass.
            const int r = iGetCheckListenWert(kind, e, c, &name, &text, &value, &dbl);
            if (r == 1) break;
            if (r == -1) {
                // Only a flag is set here, so the sequences are appended once, after the last
                // channel, however many channels report them.
                sequences = true;
                const auto& list = psGetCheckListe(kind, 0);
                if (e < static_cast<int>(list.size())) sequenceName = " " + list[static_cast<std::size_t>(e)].name;
                break;
            }
            if (name.empty()) continue;
            BelegungsZeile z;
            z.cells[0] = numberText(static_cast<int>(rows.size()) + 1, 3);
            z.cells[1] = channelName(c);
            z.cells[2] = name;
            z.cells[3] = text;
            z.dbl = dbl != 0;
            z.value = value;
            rows.push_back(std::move(z));
        }
    }
    if (!sequences) return rows;
    // The profile sequences, each with the output it sets.
    const std::size_t first = rows.size();
    // Last index of the sequence parameter: 1 reads the internal signal, 0 is used for the other
    // kinds.
    const int h = kind == CHECK_INT_SIG ? 1 : 0;
    for (int p = 0; p < kProfile; ++p) {
        for (int s = 0; s < iAnzProfilSequenzen(p); ++s) {
            const int v = iGetListenValue(kSequenzParam, p, s, h);
            // Both values count as no assignment, so the sequence gets no row.
            if (v == -1 || v == 255) continue;
            BelegungsZeile z;
            z.cells[0] = numberText(static_cast<int>(rows.size()) + 1, 2);
            z.cells[1] = "1";
            z.cells[2] = sequenceName + " (" + sSprachText("Profil", "Profile", "Profil") + " " + std::to_string(p + 1) +
                         ", " + sSprachText("Sequenz", "Sequence", "Séquence") + " " + std::to_string(s + 1) + ")";
            z.cells[3] = sGetParamText(kSequenzParam, 0, 0, v);
            z.value = v;
            rows.push_back(std::move(z));
        }
    }
    // Sequence rows bring no duplicate mark from the check list, so it is worked out here against
    // the whole table, while rows before first keep the mark they were given. With first = 2 and
    // the values 4, 7, 4, 9, the third row is marked because it matches the first, and the fourth
    // is not.
    for (std::size_t i = first; i < rows.size(); ++i) {
        bool dbl = false;
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (j != i && rows[j].value == rows[i].value && rows[j].value != 255) dbl = true;
        rows[i].dbl = dbl;
    }
    return rows;
}

// Replaces the whole table content. The old rows go before the test for an empty list, so an empty
// list clears the table. Table rows and columns count from 1, the vector and its cells from 0.
void showRows(int page, int table, const std::vector<BelegungsZeile>& rows) {
    const int n = uiTableRowCount(page, table);
    if (n > 0) uiTableDeleteRows(page, table, 1, n);
    if (rows.empty()) return;
    uiTableInsertRows(page, table, -1, static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        for (int c = 0; c < 4; ++c) uiTableSetCellText(page, table, row, c + 1, rows[r].cells[c]);
        uiTableSetCellColors(page, table, row, 4, 0x000000, rows[r].dbl ? kGelb : kTransparent);
    }
}

std::string columnLabel(int tab, int column) {
    switch (column) {
        case 1: return "Index";
        case 2: return sSprachText("Kanal", "Channel", "Canal");
        case 3: return sSprachText("Funktion", "Function", "Fonction");
        default: return pcSprachText(kTabs[tab].column4);
    }
}

// Writes the complete label again instead of appending to it, so repeated calls never pile up
// asterisks.
void markSortColumn(int page, int table, int tab, int column, bool on) {
    uiTableSetColumnLabel(page, table, column, columnLabel(tab, column) + (on ? " *" : ""));
}

// Gives the 0-based tab of a page handle, or -1 if the page does not belong to the list now held
// in the state.
int tabOfPage(int page) {
    for (std::size_t i = 0; i < st().pages.size(); ++i)
        if (st().pages[i] == page) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Sorts by a 1-based column; a column outside 1 to 4 leaves the rows as they are.
void vSortBelegungsZeilen(std::vector<BelegungsZeile>& rows, int column, bool ascending) {
    if (column < 1 || column > 4) return;
    const std::size_t c = static_cast<std::size_t>(column - 1);
    auto less = [c](const BelegungsZeile& a, const BelegungsZeile& b) {
        const std::string& x = a.cells[c];
        const std::string& y = b.cells[c];
        char* endX = nullptr;
        char* endY = nullptr;
        const long nx = std::strtol(x.c_str(), &endX, 10);
        const long ny = std::strtol(y.c_str(), &endY, 10);
        // A cell counts as a number only if strtol read something and stopped at its very end. So
        // "  9" comes before " 10", but "A 10" comes before "A 2", because those are compared as
        // text. An empty cell is text too.
        const bool numX = endX != x.c_str() && *endX == 0;
        const bool numY = endY != y.c_str() && *endY == 0;
        if (numX && numY) return nx < ny;
        return x < y;
    };
    // Descending order swaps the arguments rather than reversing the result, so rows with equal
    // cells keep their previous order in both directions.
    if (ascending) std::stable_sort(rows.begin(), rows.end(), less);
    else std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return less(b, a); });
}

// Shows the list as a modal dialog and returns after OK or the close box. The tab counts from 1,
// as in kTabOfKind. If the panel cannot be loaded, the shared state stays untouched.
void vShowBelegungsListe(int tab) {
    State& s = st();
    const int panel = uiLoadPanel(dialogParent(), belegungPanelDef());
    if (panel <= 0) return;
    // The handles and rows of a list that may already be open are set aside and put back at the
    // end, because the callback looks them up in the shared state.
    const int outer = s.panel;
    auto outerRows = std::move(s.rows);
    auto outerPages = std::move(s.pages);
    s.panel = panel;
    s.sortColumn = 1;
    s.rows.assign(7, {});
    s.pages.assign(7, 0);
    uiSetPanelTitle(panel, sSprachText(" Belegungsliste", " Allocation list", " Liste d'occupation"));
    uiSetCaption(panel, BELEGUNG_TASTE_OK, "__OK");
    uiSetCaption(panel, BELEGUNG_TASTE_HELP, sSprachText("__Hilfe", "__Help", "__Aide"));
    std::vector<int> channels{0};
    // Without either flag only channel 0 is listed; with one of them, the active channels up to
    // MAX_KANAELE.
    if (cGetMagEinzelFreigabeFlag() || cGetStellgroesse2Flag()) {
        channels.clear();
        for (int c = 0; c < std::min(static_cast<int>(cGetAnzAktKanaele()), MAX_KANAELE); ++c) channels.push_back(c);
    }
    for (int t = 0; t < 7; ++t) {
        const int page = uiTabInsertPage(panel, BELEGUNG_TAB, t, pcSprachText(kTabs[t].label));
        s.pages[static_cast<std::size_t>(t)] = page;
        // A page the module lacks is still inserted and then hidden, so that page index t keeps
        // matching kTabs, s.pages and s.rows. It gets no table, and its rows stay empty.
        if (!presentOnModule(t)) {
            uiTabSetPageVisible(panel, BELEGUNG_TAB, t, false);
            continue;
        }
        const int table = uiNewControl(page, UI_TABLE, "", kBelegungTableTop, kBelegungTableLeft,
                                       kBelegungTableHeight, kBelegungTableWidth);
        uiTableInsertColumns(page, table, -1, 4, UI_CELL_TEXT);
        const int widths[4] = {50, 150, 300, 130};
        for (int c = 1; c <= 4; ++c) {
            uiTableSetColumnWidth(page, table, c, widths[c - 1]);
            // The rows are collected in index order, so column 1 carries the sort mark at the
            // start.
            markSortColumn(page, table, t, c, c == 1);
        }
        uiTableSetScrollBars(page, table, 2);
        uiSetCallback(page, table, iEventTabelle_cb);
        // The rows are kept in the state as well as in the table, because a click on a heading
        // sorts this copy and then writes it out again.
        s.rows[static_cast<std::size_t>(t)] = collectRows(t, channels);
        showRows(page, table, s.rows[static_cast<std::size_t>(t)]);
    }
    // Clamps before converting to the 0-based index: 0 opens the first page, 9 the seventh.
    uiTabSetActivePage(panel, BELEGUNG_TAB, std::clamp(tab, 1, 7) - 1);
    uiInstallPopup(panel);
    // Runs once the panel is shown and before the first wait, so the hook can inspect the finished
    // list or add to the script.
    if (s.openHook) s.openHook(panel);
    for (;;) {
        // OK is also the fallback, so the close box, or having nobody to answer, ends the list.
        // Other controls, such as Help, keep the loop going.
        const int c = waitForButton(panel, BELEGUNG_TASTE_OK);
        if (c == BELEGUNG_TASTE_OK) break;
        if (c == BELEGUNG_TASTE_HELP) iShowHelpNumber(kHelpBelegung);
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    s.panel = outer;
    s.rows = std::move(outerRows);
    s.pages = std::move(outerPages);
}

// Returns the 1-based column whose heading lies under the point, or 0 if the point is outside the
// heading band, the geometry cannot be read or the table has no rows. The point must be in the
// same coordinates as uiGetGeometry returns.
int iGetClickedColumnLable(int panel, int table, int x, int y) {
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetGeometry(panel, table, &top, &left, &h, &w) != UI_OK) return 0;
    int rowLabels = 0, columnLabels = 0;
    uiTableGetLabelSizes(panel, table, &rowLabels, &columnLabels);
    if (uiTableRowCount(panel, table) <= 0) return 0;
    const int bandLeft = left + rowLabels;
    // The band starts to the right of the row labels and is as high as the column labels; its
    // right and lower limits are exclusive.
    if (y < top || y >= top + columnLabels || x < bandLeft || x >= left + w) return 0;
    int edge = bandLeft;
    const int n = uiTableColumnCount(panel, table);
    for (int c = 1; c <= n; ++c) {
        const int width = uiTableGetColumnWidth(panel, table, c);
        // Both edges are inclusive and the search runs from the left, so a shared border belongs
        // to the left column. With bandLeft = 20 and widths 50 and 150, x = 70 gives column 1 and
        // x = 71 gives column 2.
        if (edge <= x && edge + width >= x) return c;
        edge += width;
    }
    return 0;
}

// Handles clicks on the column headings: a click on the current sort column turns the direction
// round, a click on another column moves the mark there and keeps the direction. Clicks elsewhere
// in the table change nothing.
int iEventTabelle_cb(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_LEFT_CLICK) return 0;
    State& s = st();
    // The event carries y in data1 and x in data2, hence the reversed order of the arguments.
    const int column = iGetClickedColumnLable(ev.panel, ev.control, ev.data2, ev.data1);
    if (column == 0) return 0;
    const int tab = tabOfPage(ev.panel);
    if (tab < 0) return 0;
    if (column == s.sortColumn) {
        s.ascending = s.ascending ? 0 : 1;
    } else {
        markSortColumn(ev.panel, ev.control, tab, s.sortColumn, false);
        markSortColumn(ev.panel, ev.control, tab, column, true);
        s.sortColumn = column;
    }
    // Sorts the stored rows in place. As the sort is stable, rows that tie in the new column stay
    // in the order of the previous sort.
    auto& rows = s.rows[static_cast<std::size_t>(tab)];
    vSortBelegungsZeilen(rows, column, s.ascending == 1);
    showRows(ev.panel, ev.control, rows);
    return 0;
}

// Asks whether to go on with an input, output or signal that is already in use. Returns 1 only for
// Yes; No, the close box, a panel that fails to load and the okOnly form all give 0.
int iShowDoppelBelegung(int kind, int okOnly) {
    const int panel = uiLoadPanel(dialogParent(), doppelPanelDef());
    if (panel <= 0) return 0;
    uiSetPanelTitle(panel, sSprachText("Doppelbelegung", "Duplicate ", "Duplicata "));
    uiSetCaption(panel, DOPPEL_TASTE_DETAIL, sSprachText("__Detail", "__Detail", "__Détail"));
    static const SprachText kWort[8] = {
        {{"", "", ""}},
        {{"Digitaleingang", "digital input", "L'entrée digitale"}},
        {{"Analogeingang", "analog input", "L'entrée analogique"}},
        {{"Digitalausgang", "digital output", "La sortie digitale"}},
        {{"Magnetausgang", "solenoid output", "La sortie bobine"}},
        {{"Sensoreingang", "sensor input", "L'entrée capteur"}},
        {{"Analogausgang", "analog output", "La sortie analogique"}},
        {{"interne Signale", "internal signal", "Le signal interne"}},
    };
    // Keeps the kind inside kWort and kTabOfKind, so the empty entry 0 is never picked.
    const int k = std::clamp(kind, 1, 7);
    // Internal signals need their own wording, because the German article and the French
    // participle differ in gender from the other kinds.
    const bool intSig = k == CHECK_INT_SIG;
    std::string text = (intSig ? sSprachText("Das gewählte", "The selected", "") : sSprachText("Der gewählte", "The selected", "")) +
                       " " + pcSprachText(kWort[k]) + " " +
                       (intSig ? sSprachText("wird schon in einer anderen Funktion belegt.", "is used already in another function.",
                                             "choisi est déjà occupé dans une autre fonction.")
                               : sSprachText("wird schon in einer anderen Funktion belegt.", "is used already in another function.",
                                             "choisie est déjà occupée dans une autre fonction."));
    // With nothing to decide, Yes is hidden and the No button is relabelled OK, so the loop below
    // handles it unchanged and the result stays 0.
    if (okOnly == 1) {
        uiSetVisible(panel, DOPPEL_TASTE_JA, false);
        uiSetCaption(panel, DOPPEL_TASTE_NEIN, "__OK");
    } else {
        uiSetCaption(panel, DOPPEL_TASTE_JA, sSprachText("__Ja", "__Yes", "__Oui"));
        uiSetCaption(panel, DOPPEL_TASTE_NEIN, sSprachText("__Nein", "__No", "__Non"));
        text += " " + sSprachText("\n\nWollen Sie trotzdem weiterfahren?", "\n\nWould you continue nevertheless?",
                                  "\n\nVoulez-vous quand même continuer?");
    }
    st().lastDoppel = text;
    uiSetText(panel, DOPPEL_TEXTMSG, text);
    uiInstallPopup(panel);
    int result = 0;
    for (;;) {
        const int c = waitForButton(panel, DOPPEL_TASTE_NEIN);
        // The second condition keeps a scripted press of the hidden Yes button from counting as
        // consent.
        if (c == DOPPEL_TASTE_JA && okOnly != 1) {
            result = 1;
            break;
        }
        if (c == DOPPEL_TASTE_NEIN) break;
        // Opens the list at the tab of this kind and then returns to the question, which still
        // needs an answer. Solenoid outputs, for example, are kind 4 and open tab 7.
        if (c == DOPPEL_TASTE_DETAIL) vShowBelegungsListe(kTabOfKind[k]);
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    return result;
}

// Asks whether the inputs and outputs are set to the standard or to not used, and tells closing
// the window apart from both answers. The caller gets the choice back; nothing is assigned here.
int iShowKVREinAus() {
    const int panel = uiLoadPanel(dialogParent(), kvrEinAusPanelDef());
    if (panel <= 0) return 0;
    uiSetPanelTitle(panel, sSprachText("Ein/Ausgänge nach Kelvarin Standard", "Inputs/outputs according to Kelvarin standard",
                                       "Entrées / sorties selon la norme Kelvarin"));
    uiSetCaption(panel, KVR_IO_TASTE_KVR, sSprachText("Kelvarin Standard", "Kelvarin standard", "__Norme Kelvarin"));
    uiSetCaption(panel, KVR_IO_TASTE_NOT, sSprachText("__nicht benutzt", "__not used", "__pas utilisé"));
    uiSetCaption(panel, KVR_IO_TASTE_HELP, sSprachText("__Hilfe", "__Help", "A__ide"));
    uiSetShortcutKey(panel, KVR_IO_TASTE_HELP, UI_KEY_F1);
    uiSetText(panel, KVR_IO_TEXTMSG,
              sSprachText("Sollen die Ein/Ausgänge nach Kelvarin Standard\noder auf 'nicht benutzt' gesetzt werden?",
                          "Should the inputs / outputs set according to the\nKelvarin standard or to 'not used'?",
                          "Voulez-vous définir les entrées / sorties\nselon la norme Kelvarin ou à 'pas utilisé'?"));
    uiInstallPopup(panel);
    // Stands in for a control number when the window is closed, so it must differ from the button
    // constants of this panel.
    constexpr int kGeschlossen = -1;
    int result = KVR_NICHT_BENUTZT;
    for (;;) {
        // If nobody can answer, the fallback is the "not used" button, so such a run ends with
        // KVR_NICHT_BENUTZT and not with KVR_GESCHLOSSEN.
        const int c = waitForButton(panel, KVR_IO_TASTE_NOT, kGeschlossen);
        if (c == KVR_IO_TASTE_KVR) {
            result = KVR_STANDARD;
            break;
        }
        if (c == KVR_IO_TASTE_NOT) break;
        if (c == kGeschlossen) {
            result = KVR_GESCHLOSSEN;
            break;
        }
        if (c == KVR_IO_TASTE_HELP) iShowHelpNumber(kHelpKvrEinAus);
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    return result;
}

void vAssignmentDialogSetUnscriptedWait(bool wait) { st().unscriptedWait = wait; }
// Appends to what is still queued, so unused answers of an earlier script are played first.
void vAssignmentDialogScript(std::vector<int> controls) {
    for (int c : controls) st().script.push_back(c);
}
// Gives 0 while no list is open, since vShowBelegungsListe restores the previous handle when it
// ends.
int iGetBelegungsPanel() { return st().panel; }
// The text outlives its dialog and stays until the next duplicate question replaces it.
std::string sGetLastDoppelText() { return st().lastDoppel; }
int iGetBelegungSortColumn() { return st().sortColumn; }
int iGetBelegungSortAscending() { return st().ascending; }
// The hook stays set for later openings too; an empty function switches it off.
void vSetBelegungOpenHook(std::function<void(int)> hook) { st().openHook = std::move(hook); }
