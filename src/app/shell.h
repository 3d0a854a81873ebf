#pragma once
// Puts the main window's shell on a panel: menu bar, toolbar and the program's
// status line, and registers what the windows below call back into.

// Registers what the main panel and the dialogs call back into (before the
// main panel is built).
void vShellAnmelden();
// Builds the shell on the main panel (menus rebuilt, status line written).
void vInitMainWindowShell(int mainPanel);
// Opens the main window as the program shows it after the start-up read: the
// main panel with the channels the module read leaves free (the disabled
// ones given up), and the shell on it. Returns the panel, <= 0 when it could
// not be built.
int iHauptfensterOeffnen();
// A menu refresh asked for by the windows below (mode as vRefreshMenu); when
// the main panel was built anew, the shell is built on the new one first.
void vShellRefresh(int mode);
