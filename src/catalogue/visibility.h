#pragma once
// Whether a parameter's control is shown in a window and whether it can be
// edited, and which items of the menu bar are shown and dimmed. Every answer
// follows from the device state and the parameter values at the moment of
// the call; nothing is remembered between calls.

#include <string_view>

// 1 when the control of parameter nr (element index for 1003, 1102 and 10018)
// is shown in the window with that key; the key is read only for 201.
char cSelectVisibleCtrl(int nr, int index, std::string_view windowKey = {});
// 1 when the control is dimmed (greyed out).
char cSelectDimmedCtrl(int nr, int index);
// Menu bar items by their number in the menu resource (menu bar 1).
char cSelectVisibleMenu(int item);
char cSelectDimmedMenu(int item);
