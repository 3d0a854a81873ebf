#pragma once
// What the tests that record through the window share: the windows they wait
// for, and waits that end however the recording ends, so a failed recording
// fails its test at once instead of leaving it waiting for the watchdog.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QTest>

#include "analysis/recorder_state.h"
#include "analysis/recorder_window.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "ui/ui_qt.h"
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

// A recording that failed fails the test (with the messages shown) and
// closes the window; false when the recording did not fail.
inline bool fehlschlagMelden(int panel, const std::string& meldungen) {
    if (!aufnahmeFehlgeschlagen()) return false;
    ADD_FAILURE() << "the recording failed: " << meldungen;
    QTest::mouseClick(uiControlWidget(panel, SIGAUFZ_SCHL_TASTE), Qt::LeftButton);
    return true;
}

// Export clicked, its choice confirmed and the file the test scripted taken;
// then Close, once the export is done.
inline void exportierenUndSchliessen(int panel) {
    orva_test::whenOpen(auswahlPanel, [](int a) { QTest::mouseClick(uiControlWidget(a, AUSWAHL_OK), Qt::LeftButton); });
    QTest::mouseClick(uiControlWidget(panel, SIGAUFZ_EXPORT_TASTE), Qt::LeftButton);
    orva_test::whenOpen(aufzPanel,
                        [](int z) { QTest::mouseClick(uiControlWidget(z, SIGAUFZ_SCHL_TASTE), Qt::LeftButton); },
                        [] { return ruhig() && auswahlPanel() == 0 && uiPendingFileSelectionAnswers() == 0; });
}

// Notes in `gedimmt` which channel boxes of the open recorder window and
// which signals of its signal assignment are dimmed: the assignment opened
// with the mouse and cancelled, then the window closed.
inline void gedimmtInZuordnung(int panel, std::vector<std::string>& gedimmt) {
    for (int k = 0; k < iAufzAnzKanaele(); ++k)
        if (uiGetDimmed(panel, iSigAufzKan(k))) gedimmt.push_back("box " + std::to_string(k));
    orva_test::whenOpen([] { return iGetSigZuordPanel() == uiTopPopup() ? iGetSigZuordPanel() : 0; },
                        [&gedimmt](int z) {
                            for (int k = 0; k < iAufzAnzKanaele(); ++k)
                                if (uiGetDimmed(z, iSigZuordSignal(k))) gedimmt.push_back("signal " + std::to_string(k));
                            QTest::mouseClick(uiControlWidget(z, SIGZUORD_ABBR_TASTE), Qt::LeftButton);
                            orva_test::whenOpen(
                                aufzPanel,
                                [](int r) { QTest::mouseClick(uiControlWidget(r, SIGAUFZ_SCHL_TASTE), Qt::LeftButton); },
                                [] { return ruhig() && uiTopPopup() == iGetSigAufzPanel(); });
                        },
                        ruhig);
    QTest::mouseClick(uiControlWidget(panel, SIGAUFZ_SIGZUORD), Qt::LeftButton);
}

}  // namespace rec_test
