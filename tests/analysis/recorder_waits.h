#pragma once
// The waits of the tests that record through the window: each ends however
// the recording ends, so a failed recording fails its test at once instead of
// leaving it waiting for the watchdog.
#include "analysis/recorder_state.h"
#include "analysis/recorder_window.h"
#include "core/device_state.h"
#include "resources/recorder_panels.h"
#include "ui/ui.h"

namespace rec_test {

// The recording failed: the recorder said so and the program went off-line.
inline bool aufnahmeFehlgeschlagen() { return cGetKomFlag() != 1; }

// The recording in the open window is over: finished, once the module left
// its data mode (the first generation does after a pause) and Export is
// usable; or failed.
inline bool aufnahmeVorbei() {
    if (uiPendingUserEvents() != 0) return false;
    if (aufnahmeFehlgeschlagen()) return true;
    return iGetSigAufzLauf() == AUFZ_LAUF_FERTIG && !uiGetDimmed(iGetSigAufzPanel(), SIGAUFZ_EXPORT_TASTE);
}

}  // namespace rec_test
