#pragma once
// The windows over the assignment lists: the allocation list (every function
// with the input, output or signal it uses, doubles marked, sortable by a
// column), the double-assignment question and the question whether a new data
// set takes the maker's standard inputs and outputs.

#include <functional>
#include <string>
#include <vector>

#include "ui/ui.h"

void vShowBelegungsListe(int tab);
int iEventTabelle_cb(const UiEvent& ev);
int iGetClickedColumnLable(int panel, int table, int x, int y);
// 1 when the user chose to go on (Yes), 0 otherwise (No or OK).
int iShowDoppelBelegung(int kind, int okOnly);
// KVR_STANDARD for the maker's standard, KVR_NICHT_BENUTZT for "not used",
// KVR_GESCHLOSSEN when the question was closed without an answer (Escape, its
// close box).
enum : int { KVR_GESCHLOSSEN = -1, KVR_NICHT_BENUTZT = 0, KVR_STANDARD = 1 };
int iShowKVREinAus();

// One row of the allocation list.
struct BelegungsZeile {
    std::string cells[4];
    bool dbl = false;
    int value = -1;
};
// Sorts rows by a column (1..4), keeping the order of equal keys; numbers
// compare as numbers.
void vSortBelegungsZeilen(std::vector<BelegungsZeile>& rows, int column, bool ascending);

// Tests: the buttons (control ids of the dialog on top) the next waits press,
// one per wait; a wait without an answer under the offscreen platform ends as
// No / OK would.
void vAssignmentDialogScript(std::vector<int> controls);
// Under the offscreen platform (tests) a dialog without a scripted answer ends
// at once; a test that drives it with keys and mouse switches that off.
void vAssignmentDialogSetUnscriptedWait(bool wait);
// The panel of the allocation list while it is open, 0 otherwise (tests).
int iGetBelegungsPanel();
// The text the last double-assignment question showed (tests).
std::string sGetLastDoppelText();
// The sort state of the allocation list: last column and direction (1 ascending).
int iGetBelegungSortColumn();
int iGetBelegungSortAscending();
// Tests only: called while the allocation list is open, so that a test can
// look at it and close it; the program registers none.
void vSetBelegungOpenHook(std::function<void(int panel)> hook);
