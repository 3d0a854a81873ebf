#pragma once
// The LPH data window: up to eight additional live values of a module with
// the LPH function, a modeless window built from the catalogue (key 'u').
// It never talks to the module itself: the status tick refreshes it from the
// parameter storage.
#include "ui/ui.h"

// 1 open (or bring to the front), 3 close, 5 refresh; other modes do nothing.
void vInitLPHDaten(int mode);
// The OK button: a commit closes the window while it is open. Returns 0.
int iCloseLPHDaten(const UiEvent& ev);

// The window's panel while it is open, else 0; how many windows were built
// since the program started (tests).
int iGetLPHDatenPanel();
