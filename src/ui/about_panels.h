#pragma once
// Panels of the help resource: the about box (also the start-up splash).

enum : int { P_INFO = 1 };

enum : int {
    P_INFO_PICTURE = 2,
    P_INFO_TEXT1 = 3,    // program name
    P_INFO_TEXT2 = 4,    // description
    P_INFO_TEXT3a = 5,   // company
    P_INFO_TEXT3b = 6,   // tag line
    P_INFO_TEXT3c = 7,   // address, e-mail, web
    P_INFO_TEXT4 = 8,    // "Software Version "
    P_INFO_TEXT5 = 9,
    P_INFO_TEXT6 = 10,   // "Firmware Version "
    P_INFO_TEXT7 = 11,
    P_INFO_TEXT8 = 12,   // rights notice
};

int iLoadHilfePanel(int parent, int panel);
