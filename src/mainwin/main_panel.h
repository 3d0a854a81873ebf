#pragma once
// The main panel: one tab page per channel, each a block diagram of the
// channel's signal chain with the names of the assigned inputs and outputs,
// enable pictures, live values and status lamps.
//
// The program's top floor owns the window frame (menus, toolbar, status lines,
// the callbacks of blocks, tabs and timer); it registers its handlers through
// the hooks below. Without them the panel still builds, refreshes and shows
// live values, and a click on a block does nothing.

#include <functional>
#include <span>

#include "core/menu_refresh.h"
#include "ui/ui.h"

// ------------------------------------------------------------------ build
// Builds (or, for the same layout, solenoid count and card type, re-initialises)
// the main panel and returns its handle. freieKanaeleInit != 0 asks the next
// refresh for the disabled-channel reset.
int iInitMainPanel(int panel, char freieKanaeleInit);
// The layout of the loaded panel (LAYOUT_*), -1 before the first build.
int iGetMainPanelLayout();
// The layout the current device state asks for.
int iGetLayoutVariant();
// The page panel of a channel (0..7) of the loaded panel, 0 when none.
int iGetKanalPage(int channel);

// Window geometry store: op 0 read from the panel, 1 apply to the panel, 2 store
// value at index (0 top, 1 left, 2 width, 3 height, 4 zoom), 3 return it.
int iORVAFensterAttribute(int op, int index, int value);
// Fits the main panel to the screen; 1 when scroll bars were switched on.
char cCheckPanelSize(char apply);
void vSetTabHandle(int panel);
int iGetTabHandle();
void vSetKanalHandle(int page);
void vSetTabColor();
void vSetErrorFrame(char show, int channel);
void vSetPanelPosition(int panel);
void vSetFreieKanaeleInitFlag(char flag);
char cGetFreieKanaeleInitFlag();
void vSetSaveToEepromFlag(char flag);
char cGetSaveToEepromFlag();
// Channel-tab changes are acted on only while permitted (not while a build runs).
char vSetTabChangeFreigabe(char flag);
char cGetTabChangeFreigabe();

// ------------------------------------------------------------------ refresh
// 0 current channel, block states; 1 current channel, captions too; 2 all
// active channels with layout, captions and block states.
void vRefreshMainPanel(char mode);
// The build sets controls of the pages itself (the output lamps, the internal
// signals ...): the next refresh applies its whole state again, as on a new
// panel, instead of only what changed since it last ran.
void vRefreshAllesNeu();
// The error number a channel page shows beside a monitored signal (its error
// text control: ERR_SK, ERR_VT1_KS ...), by the family of the set held:
// "E-1", "E-2", "E-4" ..., on GN6 and BZF "E-23", "E-24", "E-26" for the
// command value and solenoid driver 1. Empty for another control.
const char* pcFehlerCode(int control);
// The disabled-channel reset (run by the refresh while the flag is set).
void vFreieKanaeleInit();

// ------------------------------------------------------------------ hooks
// Events of the main panel that the window frame handles: the panel's own
// events (close, resize), the tab control, the timer, the timer-enable and
// hidden buttons, and the blocks and names of the channel pages (clicks,
// mouse moves for the tips). channel is the page's channel, -1 for the panel.
using MainPanelEventHandler = std::function<int(const UiEvent& ev, int channel)>;
void vSetMainPanelEventHandler(MainPanelEventHandler handler);
// A right click on a name or value that carries a parameter (the individual
// data selection); data is the parameter, with a member number in its upper
// 16 bits for outputs and internal signals.
using DataValueHandler = std::function<int(int panel, int control, int data, const UiEvent& ev)>;
void vSetDataValueHandler(DataValueHandler handler);
// The channel-tab change (page 0 selected at the end of a build). Without a
// handler the panel selects the channel and refreshes the page itself.
using TabChangeHandler = std::function<int(int oldPage, int newPage)>;
void vSetTabChangeHandler(TabChangeHandler handler);
// Status lines: row 0 the main window, row n+1 the page of channel n.
using StatusLineBuilder = std::function<void(int panel, int row, std::span<const int> widths, int rgb)>;
void vSetStatusLineBuilder(StatusLineBuilder builder);
// The menu bar rebuild after a new panel (mode 1) and after a failed live read
// goes through vCallMenuRefresh (core/menu_refresh.h).

// Enable pictures: a block off, on, switched by a digital input, or switched
// by it inverted.
enum : int {
    AKTIV_NO = 0,
    AKTIV_YES = 1,
    AKTIV_EXT = 2,
    AKTIV_EXT_INV = 3,
};
void vSetAktivPicture(int page, int control, int picture);
// The picture shown (AKTIV_*), -1 when none was set since the page was loaded.
int iGetAktivPicture(int page, int control);

// The data a name or value carries for the right-click handler, 0 none (tests).
int iGetDataHandlerData(int page, int control);
// Sets it (0 takes it away); used by the refresh and the live values.
void vSetDataHandlerData(int page, int control, int data);
