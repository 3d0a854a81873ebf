// Open-window registry.
#include "core/window_registry.h"

#include "core/menu_refresh.h"

#include "ui/ui.h"

#include <array>
#include <utility>

namespace {

// All state of the registry in one record: slots, window kinds, the mailbox and the active window.
// In aiPanel, -1 marks a free slot.
struct PanelListe {
    std::array<int, kFensterSlots> aiPanel{};   // 0 at start never matches a window
    int iAnzahl = 0;
    int iLetzter = 0;
    signed char cAnalyse = 0;
    unsigned char ucEingabe = 0;
    unsigned char ucEvent = 0;
    int iEventPanel = 0;
    int iEventControl = 0;
    int iAktiv = 0;
    std::array<int, 2> aiAttribut{};
};

PanelListe g_liste;

// Empties the mailbox, so that an old posting cannot be collected after the set of open windows
// has changed.
void vDropEvent() {
    g_liste.ucEvent = 0;
    g_liste.iEventPanel = 0;
    g_liste.iEventControl = 0;
}

void vRefreshMenus() { vCallMenuRefresh(0); }

bool bAnalyse(int id) { return id == FENSTER_SIGAUFZ || id == FENSTER_ANALYSE_40; }

}  // namespace

// Resets the slots and the count; the window kinds, the mailbox and the active window are left as
// they are.
void vInitPanelListe() {
    g_liste.aiPanel.fill(-1);
    g_liste.iAnzahl = 0;
}

int iSetOpenPanel(int id) {
    // Three slots; a fourth window is refused rather than written past them.
    if (g_liste.iAnzahl < 0 || g_liste.iAnzahl >= kFensterSlots) return -1;
    // The count before the increment is the new slot: the first window after vInitPanelListe gets
    // 0.
    const int slot = g_liste.iAnzahl;
    g_liste.aiPanel[static_cast<size_t>(slot)] = id;
    ++g_liste.iAnzahl;
    g_liste.iLetzter = slot;
    // Records the kind that the cCheck functions report; any id other than the two analysis
    // windows counts as an input window.
    if (id == FENSTER_SIGAUFZ) g_liste.cAnalyse = 2;
    else if (id == FENSTER_ANALYSE_40) g_liste.cAnalyse = 1;
    else g_liste.ucEingabe = 1;
    vDropEvent();
    vRefreshMenus();
    return slot;
}

// An id that is not registered changes neither slots nor count, but the menus are still refreshed.
int iSetClosePanel(int id) {
    for (int& slot : g_liste.aiPanel) {
        if (slot != id) continue;
        slot = -1;
        if (g_liste.iAnzahl > 0) --g_liste.iAnzahl;
        if (bAnalyse(id)) g_liste.cAnalyse = 0;
        else g_liste.ucEingabe = 0;
    }
    // With two windows still open a waiting posting survives; with one or none it is dropped.
    if (g_liste.iAnzahl < 2) vDropEvent();
    vRefreshMenus();
    return 0;
}

int cCheckAnaPanelOpen() { return g_liste.cAnalyse; }
int cCheckEinPanelOpen() { return g_liste.ucEingabe; }
int cCheckMultiPanelOpen() { return g_liste.iAnzahl > 1 ? 1 : 0; }

int cGetMultiPanel(int id) {
    switch (id) {
    case FENSTER_DIREKT:
    case FENSTER_SOLLWERT:
    case FENSTER_HAND:
    case FENSTER_SIGAUFZ:
    case FENSTER_ANALYSE_40:
        return 1;
    default:
        return 0;
    }
}

int iGetIndexVonPnlNr(int id) {
    for (int i = 0; i < kFensterSlots; ++i)
        if (g_liste.aiPanel[static_cast<size_t>(i)] == id) return i;
    return 0;
}

// There is room for one posting, so a new one replaces any that was not collected.
void vSetEvent(int panel, int control) {
    g_liste.ucEvent = 1;
    g_liste.iEventPanel = panel;
    g_liste.iEventControl = control;
}

// Collecting empties the mailbox, so a second call gives 0. A posting for another panel stays
// waiting, and either output pointer may be null.
int iGetEvent(int* panelOut, int* controlOut, int panel) {
    if (!g_liste.ucEvent || g_liste.iEventPanel != panel) return 0;
    if (panelOut) *panelOut = g_liste.iEventPanel;
    if (controlOut) *controlOut = g_liste.iEventControl;
    g_liste.ucEvent = 0;
    return 1;
}

// Records the window and also makes it active on the screen.
void vSetAktivesFenster(int panel) {
    g_liste.iAktiv = panel;
    uiSetActivePanel(panel);
}

int iGetAktivesFenster() { return g_liste.iAktiv; }

void vInitAttribute(int first, int second) { g_liste.aiAttribut = {first, second}; }

int iGetOKTaste() { return 0; }
