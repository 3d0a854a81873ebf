#pragma once
// Callbacks behind the main panel: function blocks open their windows (the
// table in block_windows.cpp), indicators show their tips, a channel tab makes
// its channel the current one, a right click on a live value offers it to the
// individual data, and two status fields open the update information and the
// diagnosis.

#include <string>
#include <vector>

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

// The channel tabs. ev.kind: the tab control's event (tab change, double or
// right click), or UI_EVENT_VON_CODE from the program with the wanted page in
// data2. data1 >= 0 refreshes the page, the live values and the status line
// after the change. Returns 1.
inline constexpr int UI_EVENT_VON_CODE = -1;
int iChangeKanalNr_cb(const UiEvent& ev);

// A right click on a live value or name that carries parameter `data` (with
// an output or signal number in bits 16 to 19): under the second protocol
// generation a pop-up offers to add it to the individual data. Returns 1.
int iSetDataValue_cb(int panel, int control, int data, const UiEvent& ev);
// The pop-up's items for a parameter, the current channel's first.
struct DatenWertEintrag {
    std::string text;
    bool aktuellerKanal;
};
std::vector<DatenWertEintrag> vDatenWertEintraege(int data);
// Adds the value of a pop-up item: `aktuellerKanal` for the item of the
// current channel, else the item of all channels.
void vAddDataValue_cb(int data, bool aktuellerKanal);
