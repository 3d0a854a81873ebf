/*
 * Holds the layout of the configurator's frame and pages as constant tables and turns each into a
 * panel through uiLoadPanel. Nothing here reacts to input or keeps state: the caller loads the
 * frame, then the pages as its children, and reaches the controls by the ids from the header.
 * Positions are derived from a few shared constants, so the page area, the button row and the
 * frame height change together.
 */
#include "resources/wizard_panels.h"

namespace {

// Outer width in pixels; a margin of 20 on both sides leaves the pages 680 - 2 * 20 = 640.
constexpr int kBreite = 680;
constexpr int kSeiteBreite = kBreite - 2 * kWizardSeiteLinks;
// The lowest control of a page has to end within this height: the eighth choice of P_AUSWAHL ends
// at 10 + 7 * 40 + 36 = 326 of 330.
constexpr int kSeiteHoehe = 330;
// 140 + 330 + 16 = 486, so a taller page area pushes the buttons down and, through kHoehe, makes
// the frame taller.
constexpr int kKnopfOben = kWizardSeiteOben + kSeiteHoehe + 16;
constexpr int kHoehe = kKnopfOben + 44;

// ---- P_WIZARD
constexpr UiControlDef kFrame[] = {
    {WIZARD_HELP_TEXT, UI_TEXT_BOX, 20, kWizardSeiteLinks, 100, kSeiteBreite, "", UI_MODE_INDICATOR},
    {WIZARD_HELP_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 20, 26, 100, "__Help"},
    {WIZARD_ABBR_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 240, 26, 100, "__Cancel"},
    {WIZARD_BACK_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 440, 26, 100, "<  __Back"},
    {WIZARD_NEXT_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 550, 26, 110, "__Next  >"},
};
constexpr UiPanelDef kFramePanel = {"ORVA Konfigurator", -1, -1, kHoehe, kBreite, kFrame};

// ---- P_START and P_FERTIG (page 0 sits higher, where the help text would be)
constexpr UiControlDef kStart[] = {
    {START_TEXT, UI_TEXT_MSG, 30, 20, 0, 0, "START"},
    {START_HINWEIS, UI_TEXT_MSG, 80, 20, 200, kSeiteBreite - 40, ""},
};
// Starts at 20 instead of 140 and is 120 taller, so it takes in the help text's place and still
// ends at 470 like the other pages.
constexpr UiPanelDef kStartPanel = {"P_START", kWizardStartOben, kWizardSeiteLinks, kSeiteHoehe + 120, kSeiteBreite,
                                    kStart};
// Uses ids 1 and 2 just as the start page does; ids need to differ only within one panel.
constexpr UiControlDef kFertig[] = {
    {FERTIG_TEXT, UI_TEXT_MSG, 20, 20, 0, 0, "FERTIG"},
    {FERTIG_HINWEIS, UI_TEXT_MSG, 70, 20, 200, kSeiteBreite - 40, ""},
};
constexpr UiPanelDef kFertigPanel = {"P_FERTIG", kWizardSeiteOben, kWizardSeiteLinks, kSeiteHoehe, kSeiteBreite,
                                     kFertig};

// ---- P_DEV_SEL
constexpr UiControlDef kDevSel[] = {
    {DEV_SEL_ARTNUMMER, UI_STRING, 50, 40, 24, 240, "Part number"},
    {DEV_SEL_TYPCODE, UI_STRING, 50, 340, 24, 240, "Cardtype"},
    {DEV_SEL_MANUEL, UI_COMMAND_BUTTON, 130, 40, 26, 140, "Manual"},
};
constexpr UiPanelDef kDevSelPanel = {"P_DEV_SEL", kWizardSeiteOben, kWizardSeiteLinks, kSeiteHoehe, kSeiteBreite,
                                     kDevSel};

// ---- P_VALVE
constexpr int kVentilOben = 16;
constexpr int kVentilAbstand = 34;
// Eight type rows, the first six with an indicator field beside them; the T209 box shares the top
// of the first row. Ids 1 to 8 are the radio buttons, 9 the box, 10 to 15 the fields and 16 the
// button, so a ninth type would collide with VALVE_WAHL_1_1.
constexpr UiControlDef kValve[] = {
    {iValveWahl(0), UI_RADIO_BUTTON, kVentilOben + 0 * kVentilAbstand, 20, 22, 280, ""},
    {iValveWahl(1), UI_RADIO_BUTTON, kVentilOben + 1 * kVentilAbstand, 20, 22, 280, ""},
    {iValveWahl(2), UI_RADIO_BUTTON, kVentilOben + 2 * kVentilAbstand, 20, 22, 280, ""},
    {iValveWahl(3), UI_RADIO_BUTTON, kVentilOben + 3 * kVentilAbstand, 20, 22, 280, ""},
    {iValveWahl(4), UI_RADIO_BUTTON, kVentilOben + 4 * kVentilAbstand, 20, 22, 280, ""},
    {iValveWahl(5), UI_RADIO_BUTTON, kVentilOben + 5 * kVentilAbstand, 20, 22, 280, ""},
    {iValveWahl(6), UI_RADIO_BUTTON, kVentilOben + 6 * kVentilAbstand, 20, 22, 280, ""},
    {iValveWahl(7), UI_RADIO_BUTTON, kVentilOben + 7 * kVentilAbstand, 20, 22, 280, ""},
    {VALVE_WAHL_1_1, UI_CHECK_BOX, kVentilOben, 480, 22, 120, "T209"},
    {VALVE_TYP_1 + 0, UI_STRING, kVentilOben + 0 * kVentilAbstand, 310, 22, 150, "", UI_MODE_INDICATOR},
    {VALVE_TYP_1 + 1, UI_STRING, kVentilOben + 1 * kVentilAbstand, 310, 22, 150, "", UI_MODE_INDICATOR},
    {VALVE_TYP_1 + 2, UI_STRING, kVentilOben + 2 * kVentilAbstand, 310, 22, 150, "", UI_MODE_INDICATOR},
    {VALVE_TYP_1 + 3, UI_STRING, kVentilOben + 3 * kVentilAbstand, 310, 22, 150, "", UI_MODE_INDICATOR},
    {VALVE_TYP_1 + 4, UI_STRING, kVentilOben + 4 * kVentilAbstand, 310, 22, 150, "", UI_MODE_INDICATOR},
    {VALVE_TYP_1 + 5, UI_STRING, kVentilOben + 5 * kVentilAbstand, 310, 22, 150, "", UI_MODE_INDICATOR},
    {VALVE_MANUEL, UI_COMMAND_BUTTON, kVentilOben + 7 * kVentilAbstand - 2, 480, 26, 140, "Manual"},
};
constexpr UiPanelDef kValvePanel = {"P_VALVE", kWizardSeiteOben, kWizardSeiteLinks, kSeiteHoehe, kSeiteBreite, kValve};

// ---- P_AUSWAHL: room for three two-line texts or eight short ones
constexpr int kAuswahlAbstand = 40;
// A height of 36 in a pitch of 40 leaves a gap of 4 between neighbours. The width of 640 - 30 =
// 610 from left 20 stops 10 short of the page edge.
constexpr UiControlDef kAuswahl[] = {
    {iAuswahlWahl(0), UI_RADIO_BUTTON, 10 + 0 * kAuswahlAbstand, 20, 36, kSeiteBreite - 30, ""},
    {iAuswahlWahl(1), UI_RADIO_BUTTON, 10 + 1 * kAuswahlAbstand, 20, 36, kSeiteBreite - 30, ""},
    {iAuswahlWahl(2), UI_RADIO_BUTTON, 10 + 2 * kAuswahlAbstand, 20, 36, kSeiteBreite - 30, ""},
    {iAuswahlWahl(3), UI_RADIO_BUTTON, 10 + 3 * kAuswahlAbstand, 20, 36, kSeiteBreite - 30, ""},
    {iAuswahlWahl(4), UI_RADIO_BUTTON, 10 + 4 * kAuswahlAbstand, 20, 36, kSeiteBreite - 30, ""},
    {iAuswahlWahl(5), UI_RADIO_BUTTON, 10 + 5 * kAuswahlAbstand, 20, 36, kSeiteBreite - 30, ""},
    {iAuswahlWahl(6), UI_RADIO_BUTTON, 10 + 6 * kAuswahlAbstand, 20, 36, kSeiteBreite - 30, ""},
    {iAuswahlWahl(7), UI_RADIO_BUTTON, 10 + 7 * kAuswahlAbstand, 20, 36, kSeiteBreite - 30, ""},
};
constexpr UiPanelDef kAuswahlPanel = {"P_AUSWAHL", kWizardSeiteOben, kWizardSeiteLinks, kSeiteHoehe, kSeiteBreite,
                                      kAuswahl};

// ---- P_PAR_ALLG: the form builder fills it
constexpr UiControlDef kParAllg[] = {
    {1, UI_TEXT_MSG, 0, 0, 0, 0, "", UI_MODE_NORMAL, 0.0, false},
};
// Its table has a single empty text of zero size, since a C++ array needs at least one element.
constexpr UiPanelDef kParAllgPanel = {"P_PAR_ALLG", kWizardSeiteOben, kWizardSeiteLinks, kSeiteHoehe, kSeiteBreite,
                                      kParAllg};

// ---- P_INT_REF: two columns (signal range, command value) under the cable break
constexpr int kSpalte1 = 40;
constexpr int kSpalte2 = 330;
// Units stand 130 right of their field's left edge, 10 beyond its width of 120.
constexpr int kEinheitAbstand = 130;
// INT_REF_EH_1 + k belongs to the field with id 2 + k and sits 3 lower: k = 3 goes with
// INT_REF_MAX_INT, id 5, at top 220. INT_REF_KBRUCH has no unit.
constexpr UiControlDef kIntRef[] = {
    {INT_REF_KBRUCH, UI_NUMERIC, 30, kSpalte1, 22, 120, ""},
    {INT_REF_MIN_KBRUCH, UI_NUMERIC, 30, kSpalte2, 22, 120, ""},
    {INT_REF_MAX_KBRUCH, UI_NUMERIC, 80, kSpalte2, 22, 120, ""},
    {INT_REF_MIN_INT, UI_NUMERIC, 170, kSpalte1, 22, 120, ""},
    {INT_REF_MAX_INT, UI_NUMERIC, 220, kSpalte1, 22, 120, ""},
    {INT_REF_MIN_REF, UI_NUMERIC, 170, kSpalte2, 22, 120, ""},
    {INT_REF_MAX_REF, UI_NUMERIC, 220, kSpalte2, 22, 120, ""},
    {INT_REF_EH_1 + 0, UI_TEXT_MSG, 33, kSpalte2 + kEinheitAbstand, 0, 0, ""},
    {INT_REF_EH_1 + 1, UI_TEXT_MSG, 83, kSpalte2 + kEinheitAbstand, 0, 0, ""},
    {INT_REF_EH_1 + 2, UI_TEXT_MSG, 173, kSpalte1 + kEinheitAbstand, 0, 0, ""},
    {INT_REF_EH_1 + 3, UI_TEXT_MSG, 223, kSpalte1 + kEinheitAbstand, 0, 0, ""},
    {INT_REF_EH_1 + 4, UI_TEXT_MSG, 173, kSpalte2 + kEinheitAbstand, 0, 0, ""},
    {INT_REF_EH_1 + 5, UI_TEXT_MSG, 223, kSpalte2 + kEinheitAbstand, 0, 0, ""},
    {INT_REF_TXT_INT, UI_TEXT_MSG, 120, kSpalte1, 0, 0, "Signal range"},
    {INT_REF_TXT_REF, UI_TEXT_MSG, 120, kSpalte2, 0, 0, "Command value"},
    {INT_REF_PICTURE, UI_PICTURE, 260, kSpalte1, 60, 540, ""},
};
constexpr UiPanelDef kIntRefPanel = {"P_INT_REF", kWizardSeiteOben, kWizardSeiteLinks, kSeiteHoehe, kSeiteBreite,
                                     kIntRef};

}  // namespace

// The loaders pass on uiLoadPanel's result unchanged, so checking it is left to the caller.
int iLoadWizardPanel(int parent) { return uiLoadPanel(parent, kFramePanel); }
int iLoadStartPage(int parent) { return uiLoadPanel(parent, kStartPanel); }
int iLoadDevSelPage(int parent) { return uiLoadPanel(parent, kDevSelPanel); }
int iLoadValvePage(int parent) { return uiLoadPanel(parent, kValvePanel); }
int iLoadAuswahlPage(int parent) { return uiLoadPanel(parent, kAuswahlPanel); }
int iLoadParAllgPage(int parent) { return uiLoadPanel(parent, kParAllgPanel); }
int iLoadIntRefPage(int parent) { return uiLoadPanel(parent, kIntRefPanel); }
int iLoadFertigPage(int parent) { return uiLoadPanel(parent, kFertigPanel); }
