#pragma once
// What the tests that record through the window share: the windows they wait
// for, and waits that end however the recording ends, so a failed recording
// fails its test at once instead of leaving it waiting for the watchdog.
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/recorder_state.h"
#include "analysis/recorder_window.h"
#include "core/device_state.h"
#include "resources/recorder_panels.h"
#include "ui/ui.h"

namespace rec_test {

// The recorder window, and a selection window opened over it.
inline int aufzPanel() { return iGetSigAufzPanel(); }
inline int auswahlPanel() {
    const int top = uiTopPopup();
    return top != 0 && top != iGetSigAufzPanel() ? top : 0;
}
// The window's queued events are handled.
inline bool ruhig() { return uiPendingUserEvents() == 0; }

// A file's whole text (an exported recording).
inline std::string lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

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
