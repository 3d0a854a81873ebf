#pragma once
// The signal assignment dialog: which channels record which signal with
// which scale and offset, the trigger and the sample time. OK sends only the
// values that changed and lets the module store its set; Cancel puts every
// value back and lets the module reload its stored set.

#include <array>

#include "analysis/recorder_labels.h"
#include "analysis/recorder_state.h"

// Results of iInitSignalZuordnung.
enum : int {
    ZUORD_UNVERAENDERT = 0,   // cancelled or nothing changed
    ZUORD_NEU = 1,            // a change that makes the held samples worthless was taken
    ZUORD_SKALIERUNG = 2,     // only scales or offsets changed
};

// Runs the dialog (the assignment panel as a modal pop-up over the recording
// window) and returns the class of the change taken.
int iInitSignalZuordnung(int zuordPanel, int aufzPanel, const AufzRinge& ringe, const AufzTypen& table);
