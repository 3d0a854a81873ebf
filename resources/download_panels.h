#pragma once
// Panel of the firmware download's waiting window.

enum : int {
    DWL_MSG = 1,
};
enum : int {
    DWL_MSG_TEXTMSG = 2,
    DWL_MSG_ABBR = 3,
};

// Loads the panel as a child of parent (0: top level); the panel id, or a
// negative code for an unknown panel constant.
int iLoadDownloadPanel(int parent, int panel);
