/*
 * Builds the main window's toolbar from one fixed table and keeps it in step with the menu.
 * iInitToolBar fills the table and creates the bar, iShowToolBar then decides which buttons appear
 * and which are dimmed, and iRefreshToolBar rebuilds the entries in place. All of them share the
 * table and one toolbar handle, where 0 means that no bar exists. Table index i is toolbar
 * position i + 1, separators included, so entries must be inserted without gaps and in table
 * order.
 */
#include "app/toolbar.h"

#include <string>

#include "app/menus.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

// Serves both as the kind of a separator and as the menu item of an entry that has none.
constexpr int kTrenner = -1;
// Menu item of the last table entry; the insert and refresh loops stop there, so that entry never
// reaches the toolbar.
constexpr int kEnde = -2;
constexpr int kKnopf = 0;
constexpr int kMeldungOk = 0;
constexpr int kMeldungFehler = 5;

std::array<ToolbarEintrag, kToolbarEintraege> g_tabelle{};
int g_toolbar = 0;

// Table positions (from 0) that take the twelve menu items, in order; the
// fifth item serves positions 6 and 7 (indices 5 and 6).
constexpr std::array<int, kToolbarBefehle> kPositionen = {0, 1, 2, 3, 5, 8, 10, 11, 12, 13, 15, 17};

// Calls f with a table position and the index of the menu item it takes. Item index 4 comes twice,
// for positions 5 and 6; item index 5 follows at position 8.
template <typename F>
void jedeKnopfPosition(F f) {
    for (size_t k = 0; k < kPositionen.size(); ++k) {
        f(kPositionen[k], k);
        if (kPositionen[k] == 5) f(6, k);
    }
}

// Makes the tooltip from the menu caption: cut to 31 characters first, then the first "__" and the
// first "..." are removed. "__Open..." becomes "Open".
std::string tipp(int menuItem) {
    std::string t = uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(menuItem));
    if (t.size() > 31) t.resize(31);
    if (auto p = t.find("__"); p != std::string::npos) t.erase(p, 2);
    if (auto p = t.find("..."); p != std::string::npos) t.erase(p, 3);
    return t;
}

std::string iconPfad(const char* icon) { return icon && *icon ? uiGetProgramFolder() + "/" + icon : ""; }

// Inserts one entry and passes on the toolbar call's result, negative on failure. A button whose
// menu item is 0 gets its icon but no tooltip and no link to the menu.
int fuegeEin(int position, const ToolbarEintrag& e) {
    if (e.art == kTrenner) return uiToolbarInsertSeparator(g_toolbar, position);
    if (e.menuItem == 0) return uiToolbarInsertButton(g_toolbar, position, iconPfad(e.icon), "", 0, 0);
    return uiToolbarInsertButton(g_toolbar, position, iconPfad(e.icon), tipp(e.menuItem), iGetMenuBar(),
                                 iMenuItemId(e.menuItem));
}

}  // namespace

// An empty icon name makes the entry a separator. Only icon and kind are set here; the menu items
// come from iInitToolBar.
void DefineTollbarValues() {
    static constexpr const char* kIcons[kToolbarEintraege] = {
        "icons/new.svg",   "icons/open.svg",  "icons/save.svg",   "icons/print.svg", "",
        "icons/on.svg",    "icons/off.svg",   "",                 "icons/prof.svg",  "",
        "icons/dat_1.svg", "icons/dat_2.svg", "icons/sigauf.svg", "icons/diag.svg",  "",
        "icons/liste.svg", "",                "icons/help.svg",   ""};
    for (int i = 0; i < kToolbarEintraege; ++i) {
        g_tabelle[i].icon = kIcons[i];
        g_tabelle[i].art = *kIcons[i] ? kKnopf : kTrenner;
    }
}

int iInitToolBar(int panel, std::span<const int, kToolbarBefehle> items) {
    if (panel == 0) return TOOLBAR_KEIN_PANEL;
    DefineTollbarValues();
    for (auto& e : g_tabelle) {
        e.menuItem = kTrenner;
        e.gezeigt = 1;
    }
    jedeKnopfPosition([&](int pos, size_t k) { g_tabelle[pos].menuItem = items[k]; });
    // Must follow the reset loop above, which would overwrite the end mark.
    g_tabelle[kToolbarEintraege - 1].menuItem = kEnde;
    g_tabelle[kToolbarEintraege - 1].art = kTrenner;

    if (g_toolbar) uiDiscardToolbar(g_toolbar);
    // Cleared before the new bar is made, so that a failed creation leaves no handle to the
    // discarded one.
    g_toolbar = 0;
    const int t = uiNewToolbar(panel);
    if (t <= 0) return t == 0 ? UI_ERR_TOOLBAR : t;
    g_toolbar = t;
    for (int i = 0; i < kToolbarEintraege && g_tabelle[i].menuItem != kEnde; ++i) {
        const int r = fuegeEin(-1, g_tabelle[i]);
        // The handle stays set after a failed insert, so iDeleteToolBar can still discard the
        // partly built bar.
        if (r < 0) return r;
    }
    return TOOLBAR_OK;
}

// Records the wanted visibility even when no toolbar exists yet. Mode 0 applies it to all entries;
// other modes touch just the on/off pair, the dimming and the bar's own visibility.
int iShowToolBar(int online, int mode, std::span<const int, kToolbarBefehle> visible) {
    for (auto& e : g_tabelle)
        if (e.art == kTrenner) e.gezeigt = 1;
    jedeKnopfPosition([&](int pos, size_t k) { g_tabelle[pos].gezeigt = visible[k]; });
    if (!g_toolbar) return TOOLBAR_FEHLT;
    const int n = uiToolbarCount(g_toolbar);
    if (mode == 0) {
        for (int i = 0; i < n && i < kToolbarEintraege; ++i) {
            const int r = uiToolbarSetActive(g_toolbar, i + 1, g_tabelle[i].gezeigt != 0);
            if (r < 0) return r;
        }
    }
    // The two buttons share one menu item, so the loop above would show both. Off-line position 6
    // (on) stays, on-line position 7 (off). This has to come after that loop.
    if (visible[4] == 1) {
        int r = uiToolbarSetActive(g_toolbar, 6, online == 0);
        if (r >= 0) r = uiToolbarSetActive(g_toolbar, 7, online != 0);
        if (r < 0) return r;
    }
    uiToolbarSetVisible(g_toolbar, true);
    for (int i = 0; i < n && i < kToolbarEintraege; ++i) {
        const auto& e = g_tabelle[i];
        // A button whose menu item is dimmed or absent from the menu is dimmed too.
        if (e.art == kKnopf && e.gezeigt && e.menuItem > 0)
            uiToolbarSetDimmed(g_toolbar, i + 1, bMenuItemDimmed(e.menuItem) || !bMenuItemPresent(e.menuItem));
    }
    return TOOLBAR_OK;
}

// Replaces each entry at its own position, so the others keep theirs, and tooltips are taken
// afresh from the menu captions. A failure does not stop the loop; the first error is returned.
// The bar stays hidden until iShowToolBar shows it.
int iRefreshToolBar() {
    if (!g_toolbar) return TOOLBAR_FEHLT;
    uiToolbarSetVisible(g_toolbar, false);
    int erster = 0;
    for (int i = 0; i < kToolbarEintraege && g_tabelle[i].menuItem != kEnde; ++i) {
        uiToolbarRemove(g_toolbar, i + 1);
        const int r = fuegeEin(i + 1, g_tabelle[i]);
        if (r < 0 && erster == 0) erster = r;
    }
    return erster;
}

// Without a toolbar this does nothing and returns 0. The handle is forgotten even if discarding
// fails.
int iDeleteToolBar() {
    if (!g_toolbar) return 0;
    const int r = uiDiscardToolbar(g_toolbar);
    g_toolbar = 0;
    return r < 0 ? r : 0;
}

void vShowToolBarError(int code) {
    std::string text = "Fehler " + std::to_string(code) + "\n\n";
    if (code == TOOLBAR_OK) text += "Es ist kein Toolbar Fehler vorhanden!";
    else if (code == TOOLBAR_FEHLT)
        text += "Toolbar wurde noch nicht Initialisiert!\nBitte zuerst die Funktion 'InitToolbar' aufrufen!";
    else if (code == TOOLBAR_SCHON_DA)
        text += "Toolbar wurde schon Initialisiert!\nBitte zuerst die Funktion 'DeleteToolbar' aufrufen!";
    else text += "Fehler der Bedienoberfläche";
    iShowMeldung(kMeldungOk, kMeldungFehler, 0, " Interner Toolbar Fehler", text, -1);
}

int iGetToolBar() { return g_toolbar; }
const std::array<ToolbarEintrag, kToolbarEintraege>& tGetToolbarTabelle() { return g_tabelle; }
