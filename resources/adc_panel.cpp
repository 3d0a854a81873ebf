/*
 * Describes the window for scaling an ADC channel as a constant table and hands it to the UI
 * library on request. Each row gives a control's id, kind, top, left, height, width and label, and
 * some rows add a mode, a value and a flag. No input is handled here: the caller gets the result
 * of uiLoadPanel and reaches the controls through the ids in the header.
 */
#include "resources/adc_panel.h"

namespace {

// The rows for P1 to P4 lie 70 pixels apart, at 180, 250, 320 and 390. Those of P3 and P4 end in
// false. The P3 row spans 320 to 344 and so overlaps the buttons at 300 to 326; the two cannot be
// shown together at these positions.
constexpr UiControlDef kAdc[] = {
    {ADC_KANAL, UI_RING, 30, 20, 24, 250, "Kanal"},
    {ADC_OPERATION, UI_RING, 30, 300, 24, 150, "Operationsmodus"},
    {ADC_BETRIEB, UI_RING, 30, 470, 24, 150, "Betriebszustand"},
    {ADC_NX3_WERT, UI_NUMERIC, 110, 20, 24, 130, "Intern gemessener Wert\n(Gerät)", UI_MODE_INDICATOR},
    {ADC_NX3_WERT_EH, UI_TEXT_MSG, 114, 158, 18, 60, ""},
    {ADC_WERT_P1, UI_NUMERIC, 180, 20, 24, 130, "Extern gemessener Wert P1\n(Mulitmeter)"},
    {ADC_WERT_P1_EH, UI_TEXT_MSG, 184, 158, 18, 60, ""},
    {ADC_OK_P1, UI_COMMAND_BUTTON, 179, 220, 26, 90, "Ü__bernehmen"},
    {ADC_WERT_P2, UI_NUMERIC, 250, 20, 24, 130, "Extern gemessener Wert P2\n(Mulitmeter)"},
    {ADC_WERT_P2_EH, UI_TEXT_MSG, 254, 158, 18, 60, ""},
    {ADC_OK_P2, UI_COMMAND_BUTTON, 249, 220, 26, 90, "Ü__bernehmen"},
    {ADC_WERT_P3, UI_NUMERIC, 320, 20, 24, 130, "Extern gemessener Wert P3\n(Mulitmeter)", UI_MODE_NORMAL, 0.0, false},
    {ADC_WERT_P3_EH, UI_TEXT_MSG, 324, 158, 18, 60, "", UI_MODE_NORMAL, 0.0, false},
    {ADC_OK_P3, UI_COMMAND_BUTTON, 319, 220, 26, 90, "Ü__bernehmen", UI_MODE_NORMAL, 0.0, false},
    {ADC_WERT_P4, UI_NUMERIC, 390, 20, 24, 130, "Extern gemessener Wert P4\n(Mulitmeter)", UI_MODE_NORMAL, 0.0, false},
    {ADC_WERT_P4_EH, UI_TEXT_MSG, 394, 158, 18, 60, "", UI_MODE_NORMAL, 0.0, false},
    {ADC_OK_P4, UI_COMMAND_BUTTON, 389, 220, 26, 90, "Ü__bernehmen", UI_MODE_NORMAL, 0.0, false},
    {ADC_BERECHNEN, UI_COMMAND_BUTTON, 300, 20, 26, 130, "__Berechnen"},
    {ADC_RESET, UI_COMMAND_BUTTON, 300, 170, 26, 130, "__Standard"},
    {ADC_TXT_RES_1, UI_TEXT_MSG, 345, 20, 40, 140, ""},
    {ADC_TXT_RES_2, UI_TEXT_MSG, 345, 170, 40, 120, ""},
    {ADC_DECOA_1, UI_DECORATION, 80, 330, 190, 290, ""},
    {ADC_TEXTMSG, UI_TEXT_MSG, 88, 345, 18, 200, "Magnetstrom"},
    {ADC_STROM, UI_SLIDE, 140, 345, 36, 260, "Strom [%]"},
    {ADC_START, UI_TOGGLE, 215, 345, 28, 130, "__Betätigung"},
    {ADC_PICTURE, UI_PICTURE, 285, 330, 150, 290, ""},
    {ADC_OK_TASTE, UI_COMMAND_BUTTON, 460, 170, 26, 120, "__Schliessen"},
    {ADC_HELP_TASTE, UI_COMMAND_BUTTON, 460, 340, 26, 120, "__Hilfe"},
};
constexpr UiPanelDef kAdcPanel = {" ADC Skalierung", -1, -1, 500, 640, kAdc};

}  // namespace

int iLoadAdcPanel(int parent) { return uiLoadPanel(parent, kAdcPanel); }
