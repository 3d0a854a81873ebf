#pragma once
// Callbacks behind the main panel: function blocks open their windows (the
// table in block_windows.cpp), indicators show their tips, a channel tab makes
// its channel the current one, a right click on a live value offers it to the
// individual data, and two status fields open the update information and the
// diagnosis.

#include "ui/ui.h"

// The events of a channel page (channel: the page's channel). A block shows
// its tip on mouse-over and opens its window on commit; an indicator shows its
// tip. Returns 1 when the event was taken, 0 otherwise.
int iKanalSeite_cb(const UiEvent& ev, int channel);
// The tip number of an indicator (input, output or error name), -1 when the
// control is none.
int iIndikatorTipp(int control);

// Status-line fields and small callbacks.
int iActivateUpdate_cb(const UiEvent& ev);
int iActivateDiagnose_cb(const UiEvent& ev);
int iCloseInfo_cb(const UiEvent& ev);
int iKeyPress_cb(const UiEvent& ev);
