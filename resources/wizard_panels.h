#pragma once
// Panels of the device configurator: the frame with its help text and the four
// buttons, and the pages shown inside it one at a time (start, device, valve
// type, choice, the two pages the form builder fills, finish).

#include "ui/ui.h"

// P_WIZARD, the frame.
enum : int {
    WIZARD_HELP_TEXT = 1,
    WIZARD_HELP_TASTE = 2,
    WIZARD_ABBR_TASTE = 3,
    WIZARD_BACK_TASTE = 4,
    WIZARD_NEXT_TASTE = 5,
};
// P_START and P_FERTIG.
enum : int {
    START_TEXT = 1,
    START_HINWEIS = 2,
    FERTIG_TEXT = 1,
    FERTIG_HINWEIS = 2,
};
// P_DEV_SEL.
enum : int {
    DEV_SEL_ARTNUMMER = 1,
    DEV_SEL_TYPCODE = 2,
    DEV_SEL_MANUEL = 3,
};
// P_VALVE: WAHL_1 .. WAHL_8, the option box WAHL_1_1 of WAHL_1, the series
// designations TYP_1 .. TYP_6 beside the first six types, and MANUEL.
enum : int {
    VALVE_WAHL_1 = 1,  // .. VALVE_WAHL_1 + 7
    VALVE_WAHL_1_1 = 9,
    VALVE_TYP_1 = 10,  // .. VALVE_TYP_1 + 5
    VALVE_MANUEL = 16,
};
inline constexpr int kVentilTypen = 8;
inline constexpr int iValveWahl(int i) { return VALVE_WAHL_1 + i; }  // i = 0 .. 7
// P_AUSWAHL: WAHL_1 .. WAHL_8.
enum : int { AUSWAHL_WAHL_1 = 1 };
inline constexpr int kAuswahlOptionen = 8;
inline constexpr int iAuswahlWahl(int i) { return AUSWAHL_WAHL_1 + i; }  // i = 0 .. 7
// P_INT_REF: the placeholders the built controls take the places of, the
// unit placeholders EH_1 .. EH_6, the two captions and the picture.
enum : int {
    INT_REF_KBRUCH = 1,
    INT_REF_MIN_KBRUCH = 2,
    INT_REF_MAX_KBRUCH = 3,
    INT_REF_MIN_INT = 4,
    INT_REF_MAX_INT = 5,
    INT_REF_MIN_REF = 6,
    INT_REF_MAX_REF = 7,
    INT_REF_EH_1 = 8,  // .. INT_REF_EH_1 + 5
    INT_REF_TXT_INT = 14,
    INT_REF_TXT_REF = 15,
    INT_REF_PICTURE = 16,
};

// Page places inside the frame: page 0 at the top, the others below the help text.
inline constexpr int kWizardStartOben = 20;
inline constexpr int kWizardSeiteOben = 140;
inline constexpr int kWizardSeiteLinks = 20;

int iLoadWizardPanel(int parent);
int iLoadStartPage(int parent);
int iLoadDevSelPage(int parent);
int iLoadValvePage(int parent);
int iLoadAuswahlPage(int parent);
int iLoadParAllgPage(int parent);
int iLoadIntRefPage(int parent);
int iLoadFertigPage(int parent);
