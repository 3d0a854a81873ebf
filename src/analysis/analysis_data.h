#pragma once
// The analysis data window: the module's analysis values of the current
// channel live while it is open (numbers, and one lamp per bit of the digital
// inputs, outputs and internal signals), built from the catalogue (key 'V').
// With the first protocol generation the module stays in its data mode while
// the window is open; the window keeps the status tick off the link.
#include "catalogue/form_descriptors.h"

// Runs the window until OK or a failed read, and releases everything.
void vInitDaten();
// One drawing pass over the first n descriptors (first: the pass right after
// the window was built). Talks to the module only to follow a foreign change
// flagged in status byte 2.
void vWriteDaten(unsigned char first, ParArray& array, int n);

// The open window's panel and OK button, else 0 (tests).
int iGetDatenPanel();
int iGetDatenOkTaste();
// Drawing passes since the program started (tests wait on it).
long lGetDatenDurchlaeufe();
// The open window's descriptors and their count, else nullptr (tests).
const ParArray* pGetDatenDeskriptoren(int* n);
