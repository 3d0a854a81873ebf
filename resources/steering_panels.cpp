/*
 * Describes the direct operation panel and the main overview of the steering as constant control
 * tables, and offers one load function for each. The operation panel's table is built by a
 * constexpr function, because its lamps form a regular grid; the overview is written out for a
 * single axle, with positions relative to that axle's row. Both load functions take just the
 * parent and return the result of uiLoadPanel unchanged.
 */
#include "resources/steering_panels.h"

#include <array>

namespace {

// The size is 11 single controls plus 8 pairs of lamps. A single control added below needs the 11
// raised in both places, or the constexpr evaluation for kBed runs past the array and fails to
// compile.
constexpr std::array<UiControlDef, 11 + 16> bed()
{
    std::array<UiControlDef, 11 + 16> a{};
    std::size_t i = 0;
    a[i++] = {BED_TEXT_1, UI_TEXT_MSG, 10, 20, 18, 200, "Bedienung"};
    a[i++] = {BED_B_ENABLE, UI_RING, 50, 20, 24, 200, "__Steuerung"};
    a[i++] = {BED_B_SEAT, UI_RING, 100, 20, 24, 200, "Sitz __Position"};
    a[i++] = {BED_B_MODE, UI_RING, 150, 20, 24, 200, "__Modus"};
    a[i++] = {BED_B_REMOTE, UI_RING, 200, 20, 24, 200, "__Bedienung"};
    a[i++] = {BED_SET_AKTIV, UI_TOGGLE, 260, 20, 28, 200, "__Freigabe"};
    a[i++] = {BED_TEXT_2, UI_TEXT_MSG, 10, 250, 18, 160, "Digitale Eingänge"};
    a[i++] = {BED_TEXT_3, UI_TEXT_MSG, 10, 430, 18, 160, "Digitale Ausgänge"};
    // This line reaches to x = 270, past the input lamps' left edge at 250. It fits because it
    // occupies 310 to 328, between lamp 6, which ends at 308, and lamp 7, which starts at 334.
    a[i++] = {BED_TEXT_MODE, UI_TEXT_MSG, 310, 20, 18, 250, ""};
    a[i++] = {BED_OK_TASTE, UI_COMMAND_BUTTON, 400, 170, 26, 120, "__Schliessen"};
    a[i++] = {BED_HELP_TASTE, UI_COMMAND_BUTTON, 400, 330, 26, 120, "__Hilfe"};
    // Inputs and outputs share a row per k, each under its caption at 250 or 430. The last row
    // lies at 40 + 42 * 7 = 334 and ends at 350, clear of the buttons at 400.
    for (int k = 0; k < 8; ++k) {
        a[i++] = {iBedDigEin(k), UI_LED, 40 + 42 * k, 250, 16, 16, ""};
        a[i++] = {iBedDigAus(k), UI_LED, 40 + 42 * k, 430, 16, 16, ""};
    }
    return a;
}
constexpr auto kBed = bed();
constexpr UiPanelDef kBedPanel = {"Direkte ORVA Bedienung", -1, -1, 440, 640, kBed};

// The first axle's row starts at kZeile; the wheel drawings sit on either
// side of the axle picture, the values outside them.
constexpr int kZeile = 100;
// Each numeric field has a string control with the same rectangle, so the two have to be moved and
// resized together. Across the row the parts adjoin: left drawing 160 to 330, axle picture 330 to
// 400, right drawing 400 to 600, with the lamps just outside the drawings. The drawings are 130
// high and end at 230, and the mode line, front picture and closing buttons follow from 245 on, so
// they have to make way for any further axle.
constexpr UiControlDef kQrnMain[] = {
    {QRN_TEXTMSG, UI_TEXT_MSG, 10, 10, 22, 320, "Straddle Carrier Main Overview"},
    {QRN_PFEIL, UI_PICTURE, 6, 345, 40, 40, ""},
    {QRN_SOLL, UI_NUMERIC, 60, 110, 20, 80, "Sollwert", UI_MODE_INDICATOR},
    {QRN_oSOLL, UI_STRING, 60, 110, 20, 80, "", UI_MODE_INDICATOR},
    {QRN_SOLL_ALLG, UI_NUMERIC, 60, 450, 20, 80, "Sollwert allgemein", UI_MODE_INDICATOR},
    {QRN_oSOLL_ALLG, UI_STRING, 60, 450, 20, 80, "", UI_MODE_INDICATOR},
    {QRN_PICTURE, UI_PICTURE, kZeile + 50, 330, 40, 70, ""},
    {QRN_TXT_RAD_L, UI_TEXT_MSG, kZeile, 10, 18, 150, ""},
    {QRN_W_RAD_L, UI_NUMERIC, kZeile + 26, 30, 20, 70, "W", UI_MODE_INDICATOR},
    {QRN_oW_RAD_L, UI_STRING, kZeile + 26, 30, 20, 70, "", UI_MODE_INDICATOR},
    {QRN_W_RAD_L_ENH, UI_TEXT_MSG, kZeile + 29, 104, 16, 34, "Deg"},
    {QRN_Y_RAD_L, UI_NUMERIC, kZeile + 60, 30, 20, 70, "Y", UI_MODE_INDICATOR},
    {QRN_oY_RAD_L, UI_STRING, kZeile + 60, 30, 20, 70, "", UI_MODE_INDICATOR},
    {QRN_Y_RAD_L_ENH, UI_TEXT_MSG, kZeile + 63, 104, 16, 34, "Deg"},
    {QRN_P_RAD_L, UI_NUMERIC, kZeile + 94, 30, 20, 70, "P", UI_MODE_INDICATOR},
    {QRN_oP_RAD_L, UI_STRING, kZeile + 94, 30, 20, 70, "", UI_MODE_INDICATOR},
    {QRN_P_RAD_L_ENH, UI_TEXT_MSG, kZeile + 97, 104, 16, 34, "bar"},
    {QRN_ERR_RAD_L, UI_LED, kZeile + 28, 142, 16, 16, ""},
    {QRN_STAT_RAD_L, UI_LED, kZeile + 62, 142, 16, 16, ""},
    {QRN_RAD_L, UI_CANVAS, kZeile, 160, 130, 170, ""},
    {QRN_TXT_RAD_R, UI_TEXT_MSG, kZeile, 620, 18, 150, ""},
    {QRN_W_RAD_R, UI_NUMERIC, kZeile + 26, 640, 20, 70, "W", UI_MODE_INDICATOR},
    {QRN_oW_RAD_R, UI_STRING, kZeile + 26, 640, 20, 70, "", UI_MODE_INDICATOR},
    {QRN_W_RAD_R_ENH, UI_TEXT_MSG, kZeile + 29, 714, 16, 34, "Deg"},
    {QRN_Y_RAD_R, UI_NUMERIC, kZeile + 60, 640, 20, 70, "Y", UI_MODE_INDICATOR},
    {QRN_oY_RAD_R, UI_STRING, kZeile + 60, 640, 20, 70, "", UI_MODE_INDICATOR},
    {QRN_Y_RAD_R_ENH, UI_TEXT_MSG, kZeile + 63, 714, 16, 34, "Deg"},
    {QRN_P_RAD_R, UI_NUMERIC, kZeile + 94, 640, 20, 70, "P", UI_MODE_INDICATOR},
    {QRN_oP_RAD_R, UI_STRING, kZeile + 94, 640, 20, 70, "", UI_MODE_INDICATOR},
    {QRN_P_RAD_R_ENH, UI_TEXT_MSG, kZeile + 97, 714, 16, 34, "bar"},
    {QRN_ERR_RAD_R, UI_LED, kZeile + 28, 602, 16, 16, ""},
    {QRN_STAT_RAD_R, UI_LED, kZeile + 62, 602, 16, 16, ""},
    {QRN_RAD_R, UI_CANVAS, kZeile, 400, 130, 200, ""},
    {QRN_MODE, UI_TEXT_MSG, kZeile + 150, 10, 20, 260, ""},
    {QRN_FRONT, UI_PICTURE, kZeile + 145, 345, 50, 60, "Front"},
    {QRN_ORVA_MODE, UI_TEXT_MSG, kZeile + 150, 620, 20, 110, "OFF-Line"},
    {QRN_TASTE_ENDE, UI_COMMAND_BUTTON, kZeile + 200, 560, 26, 100, "__Schliessen"},
    {QRN_TASTE_HELP, UI_COMMAND_BUTTON, kZeile + 200, 670, 26, 100, "__Hilfe"},
    {QRN_PICTURE_3, UI_PICTURE, 8, 790, 40, 40, ""},
    {QRN_COMMANDBUTTON, UI_COMMAND_BUTTON, 52, 775, 24, 90, "Steering Unit"},
    {QRN_BEDIENUNG, UI_PICTURE_BUTTON, 90, 785, 48, 48, ""},
    {QRN_EINST, UI_COMMAND_BUTTON, 8, 775, 24, 90, "Einstellungen"},
};
// One axle; every further axle makes it 130 pixels higher.
constexpr UiPanelDef kQrnMainPanel = {" QRN Hauptfenster", -1, -1, kZeile + 240, 880, kQrnMain};

}  // namespace

int iLoadQrnMainPanel(int parent) { return uiLoadPanel(parent, kQrnMainPanel); }

// Takes no panel constant, unlike the loaders with a panel argument, so there is no unknown panel
// to reject here.
int iLoadBedPanel(int parent) { return uiLoadPanel(parent, kBedPanel); }
