#pragma once
// Panels of the selection dialogs: USB module list, RS-232 port list, the
// send-or-read choice, the hidden-parameter and valve-specific selections.

// Panel constants.
enum : int {
    P_USB = 1,
    P_RS232 = 2,
    P_ON_OFF = 3,
    SEND_HID_P = 4,
    PARAM_SEND = 5,
    P_APPLY = 6,
};

enum : int {
    P_USB_SELECTION = 2,
    P_USB_CHANGE_TASTE = 3,
    P_USB_INFO_TASTE = 4,
    P_USB_NEW_TASTE = 5,
    P_USB_ONLINE_TASTE = 6,
    P_USB_OK_TASTE = 7,
    P_USB_ABBR_TASTE = 8,
    P_USB_HELP_TASTE = 9,
    P_USB_PICTURE = 10,
    P_USB_T_TITEL = 11,
    P_USB_T_STATUS = 12,
    P_USB_T_SNR = 13,
    P_USB_T_BESCHR = 14,
};

enum : int {
    P_RS232_OK_TASTE = 2,
    P_RS232_ABBR_TASTE = 3,
    P_RS232_HELP_TASTE = 4,
    P_RS232_PICTURE = 5,
    P_RS232_WAHL = 6,
    P_RS232_T_TITEL = 7,
};

enum : int {
    P_ON_OFF_PICTURE_2 = 2,
    P_ON_OFF_PICTURE_3 = 3,
    P_ON_OFF_TEXTMSG = 4,
    P_ON_OFF_DOWN = 5,
    P_ON_OFF_UP = 6,
    P_ON_OFF_ABBR = 7,
    P_ON_OFF_HELP = 8,
};

enum : int {
    SEND_HID_P_OK_TASTE = 2,
    SEND_HID_P_WAHL_J1939 = 3,
    SEND_HID_P_WAHL_HART = 4,
    SEND_HID_P_WAHL_LVDT = 5,
    SEND_HID_P_ABBR_TASTE = 6,
    SEND_HID_P_TEXT1 = 7,
};

enum : int {
    PARAM_SEND_PICTURE = 2,
    PARAM_SEND_SEND_NOT_ALL = 3,
    PARAM_SEND_SEND_ALL = 4,
    PARAM_SEND_HELP_TASTE = 5,
    PARAM_SEND_ABBR_TASTE = 6,
    PARAM_SEND_OK_TASTE = 7,
    PARAM_SEND_TEXTMSG = 8,
};

enum : int {
    P_APPLY_PARAM = 2,
    P_APPLY_KANAELE = 3,
    P_APPLY_APPLY_TASTE = 4,
    P_APPLY_P_ALLE = 5,
    P_APPLY_P_KEINE = 6,
    P_APPLY_K_ALLE = 7,
    P_APPLY_K_KEINE = 8,
    P_APPLY_OK_TASTE = 9,
    P_APPLY_HELP_TASTE = 10,
    P_APPLY_ERR_DETAIL = 11,
    P_APPLY_RESULT = 12,
};

// Loads one panel as a child of parent (0: top level). Returns the panel id,
// or a negative code for an unknown panel constant.
int iLoadAuswahlPanel(int parent, int panel);
