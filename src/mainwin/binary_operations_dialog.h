#pragma once
// The dialog "Signal Verknüpfung": the module's eight binary operations as
// rows of rings and check boxes over their packed words; every change is sent
// at once, OK makes the module store its set, Cancel puts the words back and
// makes it reload.

#include <functional>

#include "catalogue/form_descriptors.h"

void vInitBinOperationen();

// refresh 0: title, labels, button captions and ring items first; then (any
// refresh) the words of the first n descriptors into their rows, with the
// dimming; rows without a descriptor are hidden.
void vWriteBinOperationen(ParArray* array, int n, int refresh, int panel);

// Tests and screenshots: called with the panel once it is written.
void vSetBinOperationenOffenHook(std::function<void(int panel, const ParArray& array, int n)> hook);
