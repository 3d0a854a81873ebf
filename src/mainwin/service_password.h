#pragma once
// The service-password dialog and the service key that unlocks a window once.

#include "mainwin/password_store.h"
#include "ui/ui.h"

// The service key: Ctrl+Shift+F12 (Qt's key and modifier codes).
inline constexpr int kServiceTaste = 0x0100003B;
inline constexpr int kServiceModifier = 0x04000000 | 0x02000000;

// Shows the dialog until the entry matches a stored password or the user
// cancels: 1 the first, 2 the second (PASSWORT_KEINS: none), 0 Cancel.
int iPasswortEingabe(int first, int second, int caseSensitive, int language);
// The dialog's panel while it is open (tests), else 0.
int iGetPasswortPanel();

// Installs the service key on a panel: pressed while *unlocked is 0, it asks
// for the service password and sets *unlocked to 1 when it is accepted. The
// flag must live as long as the panel.
int iInstallPasswortFreigabe(int panel, int, int, int* unlocked);
int iEnablePasswort_cb(const UiEvent& ev, int* unlocked);
// The same for a control's commit event (number entry's service key).
int iCheckPasswort_cb(const UiEvent& ev, int* unlocked);
