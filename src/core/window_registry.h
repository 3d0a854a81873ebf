#pragma once
// Module Fenster: the registry of the command and analysis windows that are
// open (three slots), a one-entry mailbox for a control the user committed or
// changed, and the record of the active window.

#include <functional>

// Window numbers the callers register.
enum : int {
    FENSTER_DIREKT = 32,        // direct valve operation
    FENSTER_SOLLWERT = 33,      // set-point simulation
    FENSTER_HAND = 34,          // manual operation
    FENSTER_SIGAUFZ = 39,       // signal recorder (analysis window, value 2)
    FENSTER_ANALYSE_40 = 40,    // analysis window, value 1
    FENSTER_ANALOGAUS = 45,     // analog-output operation
};
inline constexpr int kFensterSlots = 3;

void vInitPanelListe();
// Registers a window; returns its slot, or -1 when all three slots are taken
// (nothing is registered then).
int iSetOpenPanel(int id);
// Frees every slot holding the id; always 0.
int iSetClosePanel(int id);
int cCheckAnaPanelOpen();     // 0, 1 or 2
int cCheckEinPanelOpen();     // 0 or 1
int cCheckMultiPanelOpen();   // 1 when more than one window is registered
int cGetMultiPanel(int id);   // 1 for 32, 33, 34, 39 and 40
int iGetIndexVonPnlNr(int id);  // the slot holding id, 0 when none does
void vSetEvent(int panel, int control);
// 1 with panel and control written when a posting for `panel` waits, else 0.
int iGetEvent(int* panelOut, int* controlOut, int panel);
void vSetAktivesFenster(int panel);
int iGetAktivesFenster();
void vInitAttribute(int first, int second);
int iGetOKTaste();

// The menus are refreshed (vCallMenuRefresh, mode 0) after every registration
// and deregistration.
