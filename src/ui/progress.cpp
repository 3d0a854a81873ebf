// Progress windows: one bar for a whole job, two bars for step and percent.
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/dialogs_internal.h"
#include "ui/message_panels.h"
#include "ui/text1252.h"
#include "ui/ui.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr size_t kMaxNameChars = 50;
constexpr size_t kCutNameChars = 47;

const SprachText kTitel = {{" ORVA Mitteilung", " ORVA Message", " ORVA Information"}};
const SprachText kAbbrechen = {{"__Abbrechen", "__Cancel", "__Annuler"}};
const SprachText kVerbinden = {{"Verbinden mit:\n", "Connect to:\n", "Connecter avec:\n"}};

int g_status = 0;       // one-bar window
int g_kanal = 0;        // two-bar window
bool g_kanalOpen = false;
int g_kanalMax = 0;
int g_pauseMs = 500;
// A closed window is kept hidden and shown again by the next opening, so a
// read that opens and closes its windows pass after pass loads each once.
int g_statusKept = 0;
int g_kanalKept = 0;

// Cancel is looked for at most this often: each look processes the window
// system's events and paints the bars and labels that changed since the
// last, which costs more than a telegram on a fast line. Ten looks a second
// move the bars as often as they are painted and answer a press at once.
constexpr auto kCancelPollInterval = std::chrono::milliseconds(100);
std::chrono::steady_clock::time_point g_lastPoll{};

}  // namespace

namespace {

// The connected module's name, never more than 50 characters of it.
std::string sModulName() {
    const auto source = rDialogSources().moduleName;
    std::string raw = source ? source() : std::string();
    // A text value ends at its terminator.
    raw = raw.substr(0, raw.find('\0'));
    if (raw.size() > kMaxNameChars) raw = raw.substr(0, kCutNameChars) + "...";
    return sFrom1252(raw);
}

// The wait cursor is off while a progress window is up; a closing call puts
// it back when it was on at its start.
bool bCursorOff() {
    const bool on = uiGetWaitCursor();
    if (on) uiSetWaitCursor(false);
    return on;
}

// The closing pause, which shows the full bars. The other progress window
// is loaded during it when none is kept yet (hidden, for its next opening):
// a read closes its connection window and opens the two-bar window right
// after, and loading it then would hold up the next exchange on the line.
void vPause(int andererPanel, int anderesOffen, int& andererKept) {
    // The full bars are shown for the user; a batch run without a display
    // shows them to nobody and goes on at once.
    if (g_pauseMs <= 0 || uiWindowsUnseen()) return;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_pauseMs);
    if (!uiPanelExists(anderesOffen) && (andererKept <= 0 || !uiPanelExists(andererKept))) {
        const int p = iLoadMeldungPanel(0, andererPanel);
        andererKept = p > 0 ? p : 0;
    }
    const auto rest = std::chrono::floor<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now()).count();
    if (rest > 0) uiDelay(static_cast<int>(rest));
    std::this_thread::sleep_until(ende);
}

// The window of resPanel, the one kept from its last closing when it is still
// there, else a new one.
int iLoad(int resPanel, int cancel, int& kept) {
    int p = kept;
    kept = 0;
    if (p <= 0 || !uiPanelExists(p)) {
        p = iLoadMeldungPanel(0, resPanel);
        if (p <= 0) return 0;
    }
    uiCentrePanel(p);
    // A batch run without a display moves its bars for nobody: painting them
    // would cost a third of the processor time its read takes.
    uiSetPanelPainted(p, !uiWindowsUnseen());
    uiSetPanelTitle(p, pcSprachText(kTitel));
    uiSetCaption(p, cancel, pcSprachText(kAbbrechen));
    uiSetDimmed(p, cancel, false);
    g_lastPoll = {};
    return p;
}

// Takes a window down and keeps it for the next opening.
void vKeep(int panel, int& kept) {
    uiRemovePopup(panel);
    if (kept > 0 && kept != panel && uiPanelExists(kept)) uiDiscardPanel(kept);
    kept = panel;
}

// One look at the event queue, at most every kCancelPollInterval: 1 when
// Cancel of the window was pressed, or the window was closed with Escape or
// its close box while Cancel is offered. Any other user event is taken and
// ignored.
int iPollCancel(int panel, int cancel) {
    const auto now = std::chrono::steady_clock::now();
    if (now - g_lastPoll < kCancelPollInterval) return 0;
    g_lastPoll = now;
    UiEvent ev;
    if (!uiPollEvent(&ev) || ev.panel != panel) return 0;
    if (ev.kind == UI_EVENT_COMMIT && ev.control == cancel) return 1;
    return ev.kind == UI_EVENT_CLOSE && !uiGetDimmed(panel, cancel) ? 1 : 0;
}

// The label above a bar, centred on it. It keeps its place: a read relabels
// its bar for every group, and only the text changes; the label is placed
// once, not laid out again for every new text.
void vCentreLabel(int panel, int bar, const std::string& text) {
    if (uiGetCaption(panel, bar) == text) return;
    uiSetCaption(panel, bar, text);
    if (!uiGetLabelCentredAbove(panel, bar)) uiSetLabelCentredAbove(panel, bar, 2);
}

void vSetBar(int panel, int bar, int value) {
    double mn = 0, mx = 100;
    uiGetRange(panel, bar, &mn, &mx);
    uiSetInt(panel, bar, std::clamp(value, static_cast<int>(mn), static_cast<int>(mx)));
}

}  // namespace

void vSetTransmitStatusPause(int ms) { g_pauseMs = std::max(0, ms); }
int iGetTransmitStatusPanel() { return uiPanelExists(g_status) ? g_status : 0; }
int iGetKanalTransmitStatusPanel() { return g_kanalOpen && uiPanelExists(g_kanal) ? g_kanal : 0; }

int iShowTransmitStatus(int mode, const char* text, int percent, int noPause) {
    const bool cursorWasOn = bCursorOff();
    switch (mode) {
    case 1:
        if (uiPanelExists(g_status)) uiDiscardPanel(g_status);
        g_status = iLoad(P_STATUS, P_STATUS_ABBR, g_statusKept);
        if (!g_status) return 0;
        uiSetRange(g_status, P_STATUS_PROZENT, 0, 100);
        uiSetInt(g_status, P_STATUS_PROZENT, 0);
        vCentreLabel(g_status, P_STATUS_PROZENT, text ? text : "");
        uiInstallPopup(g_status);
        uiSetActiveControl(g_status, P_STATUS_ABBR);
        uiProcessSystemEvents();
        return 0;
    case 2:
        if (!uiPanelExists(g_status)) return 0;
        if (iPollCancel(g_status, P_STATUS_ABBR)) return 1;
        vSetBar(g_status, P_STATUS_PROZENT, percent);
        return 0;
    case 3:
        if (uiPanelExists(g_status)) {
            if (noPause == 0) {
                uiSetInt(g_status, P_STATUS_PROZENT, 100);
                vPause(P_STAT_KAN, g_kanal, g_kanalKept);
            }
            vKeep(g_status, g_statusKept);
        }
        g_status = 0;
        if (cursorWasOn) uiSetWaitCursor(true);
        return 0;
    default:
        return 0;
    }
}

int iShowKanalTransmitStatus(int mode, const char* label, const char* subText, int percent, int step, int noPause) {
    const bool cursorWasOn = bCursorOff();
    auto relabel = [&](bool newMax) {
        if (label) vCentreLabel(g_kanal, P_STAT_KAN_KANAL, label);
        if (newMax) {
            g_kanalMax = std::max(0, step);
            uiSetRange(g_kanal, P_STAT_KAN_KANAL, 0, g_kanalMax);
            uiSetRange(g_kanal, P_STAT_KAN_PROZENT, 0, 100);
            uiSetDimmed(g_kanal, P_STAT_KAN_ABBR, false);
        }
        if (subText) uiSetText(g_kanal, P_STAT_KAN_TEXTMSG_2, subText);
    };
    switch (mode) {
    case 1:
        if (uiPanelExists(g_kanal)) uiDiscardPanel(g_kanal);
        g_kanal = iLoad(P_STAT_KAN, P_STAT_KAN_ABBR, g_kanalKept);
        if (!g_kanal) return 0;
        uiSetInt(g_kanal, P_STAT_KAN_KANAL, 0);
        uiSetInt(g_kanal, P_STAT_KAN_PROZENT, 0);
        uiSetText(g_kanal, P_STAT_KAN_TEXTMSG_1, std::string(pcSprachText(kVerbinden)) + sModulName());
        step = std::abs(step);
        relabel(true);
        uiInstallPopup(g_kanal);
        uiSetActiveControl(g_kanal, P_STAT_KAN_ABBR);
        g_kanalOpen = true;
        uiProcessSystemEvents();
        return 0;
    case 5:
        if (!iGetKanalTransmitStatusPanel()) return 0;
        relabel(true);
        return 0;
    case 6:
        if (!iGetKanalTransmitStatusPanel()) return 0;
        relabel(false);
        return 0;
    case 2:
        if (!iGetKanalTransmitStatusPanel()) return 0;
        if (iPollCancel(g_kanal, P_STAT_KAN_ABBR)) return 1;
        vSetBar(g_kanal, P_STAT_KAN_KANAL, step);
        return 0;
    case 3:
        if (!iGetKanalTransmitStatusPanel()) return 0;
        if (iPollCancel(g_kanal, P_STAT_KAN_ABBR)) return 1;
        vSetBar(g_kanal, P_STAT_KAN_PROZENT, percent);
        return 0;
    case 4:
        if (uiPanelExists(g_kanal)) {
            if (noPause == 0) {
                uiSetInt(g_kanal, P_STAT_KAN_KANAL, g_kanalMax);
                uiSetInt(g_kanal, P_STAT_KAN_PROZENT, 100);
                vPause(P_STATUS, g_status, g_statusKept);
            }
            vKeep(g_kanal, g_kanalKept);
        }
        g_kanal = 0;
        g_kanalOpen = false;
        if (cursorWasOn) uiSetWaitCursor(true);
        return 0;
    default:
        return 0;
    }
}
