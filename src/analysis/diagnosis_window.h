#pragma once
// The diagnosis window: reads the module's list of diagnosis codes and shows
// them one at a time in the words of the diagnosis text file of the user's
// language; Back and Next page through the list.

// Runs the window until it is closed.
void vInitDiagnose();
// Appends the text lines of `code` to the window's list; 0 when the file was
// read (its text or the no-entry line shown), 2 when it could not be opened
// or read (the message has been shown).
int iDiagnoseText(int code, int panel);

// The window's panel while it is open, else 0 (tests and screenshots).
int iGetDiagnosePanel();
