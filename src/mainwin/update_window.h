#pragma once
// The update window of the Help menu: the installed and the current version,
// what the last check found, and buttons that open the version history and
// the setup download in the browser. Starts a check when none has succeeded
// yet and shows a wait window (with Cancel) while it runs.

#include "ui/ui.h"

void vShowUpdates(const char* installedVersion);
int iShowUpdateToolTip_cb(const UiEvent& ev);

// Controls of the window while it is shown (0 otherwise; tests).
struct UpdateFensterIds {
    int panel = 0;
    int setup = 0, history = 0, error = 0, exit = 0, hilfe = 0;
    int updateTxt = 0, aktuelTxt = 0, aktuelSw = 0, installTxt = 0, installSw = 0, contactTxt = 0;
};
const UpdateFensterIds& rGetUpdateFenster();
int iGetUpdateWartePanel();   // the wait window
int iGetUpdateWarteAbbruch();
int iGetUpdateFehlerPanel();  // the error detail
int iGetUpdateFehlerOk();
