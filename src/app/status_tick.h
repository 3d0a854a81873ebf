#pragma once
// The main panel's status tick (every 0.5 s: the current channel's status word,
// the live-value windows, control bits the module dropped, changes by another
// participant, a link that no longer answers, the update check) and the other
// callbacks of the main panel that are not menu or channel commands.
#include "ui/ui.h"

// Event kind of a call from code: checks the control bits and the change watch
// against the last stored status bytes without reading the module.
inline constexpr int kStatusVonCode = -1;

// The status tick; ev.kind UI_EVENT_TIMER_TICK or kStatusVonCode. Returns 0.
// A timer tick reads the status word at once; the live-value windows' reads
// follow in steps from the event loop, one exchange each, so that the window
// takes input between them. A timer tick while one is under way starts the
// next one when it ends.
int iGetKartenStatus_cb(const UiEvent& ev);
// A timer tick's steps are still to come.
bool bStatusTickUnterwegs();
// Commit toggles polling (and suspends or resumes the timer callbacks).
int TimerEnable(const UiEvent& ev);
// Commit unlocks the hidden service items of the menu.
int HWEnable(const UiEvent& ev);
// The main panel's own events: close starts the exit, resize lays it out again.
int PanelCallback(const UiEvent& ev);

// The main panel's timer control (by default the timer of the loaded main
// panel), so that a re-read can stop the ticks while it runs.
void vSetStatusTimer(int panel, int control);
void vSetStatusTimerEnabled(bool enabled);
// After a read or send the next tick refreshes the menu whatever it showed.
void vSetStatusMenuVeraltet();
// The menu refresh tells that menus and status line now show the current
// channel's state: the tick refreshes them again only when that changes, so
// that they follow the status it reads whoever refreshed them last (a
// command window that set and gave back the channel's control bits).
void vStatusMenuGezeigt();
// Main sets it while it builds the main panel: the panel is not laid out then.
void vSetMainPanelBuilding(bool building);
