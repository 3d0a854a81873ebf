#pragma once
// Panel of the service-password dialog.

enum : int {
    P_KENNW = 1,
};
enum : int {
    P_KENNW_KENNWORT = 3,     // the entry (shows nothing of what is typed)
    P_KENNW_OK_TASTE = 4,
    P_KENNW_ABBR_TASTE = 5,
    P_KENNW_WARTEN = 6,       // "please wait" line of the back-off
};

int iLoadPasswortPanel(int parent, int panel);
