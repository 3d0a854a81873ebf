/*
 * Holds the layouts of six selection dialogs as constant tables and loads one of them by number.
 * Every dialog has its own control table, and kPanels joins these tables to the window sizes in
 * the order of the panel constants. The loader checks the number against that array and uses it as
 * an index, so the order of the constants and of the array must stay the same.
 */
#include "resources/selection_panels.h"

#include <iterator>

#include "ui/ui.h"

namespace {

// The list starts one line high; the window grows with its lines.
constexpr UiControlDef kUsb[] = {
    {P_USB_T_TITEL, UI_TEXT_MSG, 12, 80, 0, 0, ""},
    {P_USB_PICTURE, UI_PICTURE, 12, 20, 48, 48, ""},
    {P_USB_T_BESCHR, UI_TEXT_MSG, 72, 24, 0, 0, ""},
    {P_USB_T_SNR, UI_TEXT_MSG, 72, 292, 0, 0, ""},
    {P_USB_T_STATUS, UI_TEXT_MSG, 72, 542, 0, 0, ""},
    {P_USB_SELECTION, UI_CHECK_LIST, 92, 20, 24, 680, ""},
    // One row of buttons: "Activate On Line" (overview) and OK (selection)
    // share the place before Cancel/Close.
    {P_USB_CHANGE_TASTE, UI_COMMAND_BUTTON, 132, 20, 24, 160, ""},
    {P_USB_INFO_TASTE, UI_COMMAND_BUTTON, 132, 188, 24, 105, ""},
    {P_USB_NEW_TASTE, UI_COMMAND_BUTTON, 132, 300, 24, 100, ""},
    {P_USB_ONLINE_TASTE, UI_COMMAND_BUTTON, 132, 407, 24, 138, ""},
    {P_USB_OK_TASTE, UI_COMMAND_BUTTON, 132, 465, 24, 80, "__OK"},
    {P_USB_ABBR_TASTE, UI_COMMAND_BUTTON, 132, 552, 24, 72, ""},
    {P_USB_HELP_TASTE, UI_COMMAND_BUTTON, 132, 630, 24, 70, ""},
};

// The port choice is a single radio button control at 70 to 90, with the buttons from 110 on;
// further choices would need the buttons and the window height of 150 moved down.
constexpr UiControlDef kRs232[] = {
    {P_RS232_PICTURE, UI_PICTURE, 12, 20, 48, 48, ""},
    {P_RS232_T_TITEL, UI_TEXT_MSG, 12, 80, 0, 0, ""},
    {P_RS232_WAHL, UI_RADIO_BUTTON, 70, 30, 20, 380, ""},
    {P_RS232_OK_TASTE, UI_COMMAND_BUTTON, 110, 120, 24, 80, "__OK"},
    {P_RS232_ABBR_TASTE, UI_COMMAND_BUTTON, 110, 210, 24, 80, ""},
    {P_RS232_HELP_TASTE, UI_COMMAND_BUTTON, 110, 300, 24, 80, ""},
};

constexpr UiControlDef kOnOff[] = {
    {P_ON_OFF_PICTURE_2, UI_PICTURE, 20, 20, 48, 48, ""},
    {P_ON_OFF_PICTURE_3, UI_PICTURE, 20, 452, 48, 48, ""},
    {P_ON_OFF_TEXTMSG, UI_TEXT_MSG, 20, 80, 80, 360, ""},
    {P_ON_OFF_DOWN, UI_PICTURE_BUTTON, 120, 40, 40, 200, "UPLOAD PARAMETERS"},
    {P_ON_OFF_UP, UI_PICTURE_BUTTON, 120, 280, 40, 200, "DOWNLOAD PARAMETERS"},
    {P_ON_OFF_ABBR, UI_COMMAND_BUTTON, 180, 330, 24, 80, ""},
    {P_ON_OFF_HELP, UI_COMMAND_BUTTON, 180, 420, 24, 80, ""},
};

constexpr UiControlDef kSendHid[] = {
    {SEND_HID_P_TEXT1, UI_TEXT_MSG, 15, 20, 0, 0, ""},
    {SEND_HID_P_WAHL_LVDT, UI_CHECK_BOX, 45, 30, 20, 260, ""},
    {SEND_HID_P_WAHL_HART, UI_CHECK_BOX, 75, 30, 20, 260, ""},
    {SEND_HID_P_WAHL_J1939, UI_CHECK_BOX, 105, 30, 20, 260, ""},
    {SEND_HID_P_OK_TASTE, UI_COMMAND_BUTTON, 145, 60, 24, 80, "__OK"},
    {SEND_HID_P_ABBR_TASTE, UI_COMMAND_BUTTON, 145, 160, 24, 80, ""},
};

// The message has the space from 15 down to the first radio button at 125. The two radio buttons
// are separate controls with ids of their own, so neither table nor id ties them together as one
// choice.
constexpr UiControlDef kParamSend[] = {
    {PARAM_SEND_PICTURE, UI_PICTURE, 15, 20, 48, 48, ""},
    {PARAM_SEND_TEXTMSG, UI_TEXT_MSG, 15, 80, 0, 0, ""},
    {PARAM_SEND_SEND_ALL, UI_RADIO_BUTTON, 125, 80, 20, 520, ""},
    {PARAM_SEND_SEND_NOT_ALL, UI_RADIO_BUTTON, 150, 80, 20, 520, ""},
    {PARAM_SEND_OK_TASTE, UI_COMMAND_BUTTON, 190, 330, 24, 80, "__OK"},
    {PARAM_SEND_ABBR_TASTE, UI_COMMAND_BUTTON, 190, 420, 24, 80, ""},
    {PARAM_SEND_HELP_TASTE, UI_COMMAND_BUTTON, 190, 510, 24, 80, ""},
};

// Two lists flank the apply button: 20 to 280, button 295 to 405, 420 to 620. Each list has its
// own Alle and Keine button beneath it, told apart by P_ and K_ in the constant. The error detail
// button starts hidden beside the result line.
constexpr UiControlDef kApply[] = {
    {P_APPLY_PARAM, UI_CHECK_LIST, 30, 20, 260, 260, ""},
    {P_APPLY_APPLY_TASTE, UI_COMMAND_BUTTON, 140, 295, 24, 110, ""},
    {P_APPLY_KANAELE, UI_CHECK_LIST, 30, 420, 260, 200, ""},
    {P_APPLY_P_ALLE, UI_COMMAND_BUTTON, 300, 20, 24, 80, ""},
    {P_APPLY_P_KEINE, UI_COMMAND_BUTTON, 300, 110, 24, 80, ""},
    {P_APPLY_K_ALLE, UI_COMMAND_BUTTON, 300, 420, 24, 80, ""},
    {P_APPLY_K_KEINE, UI_COMMAND_BUTTON, 300, 510, 24, 80, ""},
    {P_APPLY_RESULT, UI_STRING, 345, 20, 22, 300, "", UI_MODE_INDICATOR},
    {P_APPLY_ERR_DETAIL, UI_COMMAND_BUTTON, 345, 330, 24, 80, "", UI_MODE_NORMAL, 0, false},
    {P_APPLY_OK_TASTE, UI_COMMAND_BUTTON, 345, 450, 24, 80, ""},
    {P_APPLY_HELP_TASTE, UI_COMMAND_BUTTON, 345, 540, 24, 80, ""},
};

// Entry n belongs to panel constant n + 1: P_USB (1) is entry 0, P_APPLY (6) is entry 5. A new
// panel has to be added at the end here and in the header together.
constexpr UiPanelDef kPanels[] = {
    {"", -1, -1, 170, 720, kUsb},
    {"", -1, -1, 150, 420, kRs232},
    {"", -1, -1, 220, 520, kOnOff},
    {"", -1, -1, 185, 300, kSendHid},
    {"", -1, -1, 230, 620, kParamSend},
    {"", -1, -1, 385, 640, kApply},
};

}  // namespace

int iLoadAuswahlPanel(int parent, int panel) {
    // With six entries the valid range is 1 to 6. The cast keeps the comparison signed, as
    // std::size yields an unsigned type.
    if (panel < P_USB || panel > static_cast<int>(std::size(kPanels))) return UI_ERR_ARG;
    return uiLoadPanel(parent, kPanels[panel - 1]);
}
