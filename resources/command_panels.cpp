/*
 * Lays out the command windows for valves, analog outputs, set-points and manual operation, and
 * loads the one whose number the caller passes. Each table describes a single column, and the
 * panel is as wide as that column needs. The valve table serves two panels, the general valve
 * window and that of the steering controller. Ids are local to a panel: the same number stands for
 * different controls in different tables.
 */
#include "resources/command_panels.h"

#include "ui/ui.h"

namespace {

// One column is 350 pixels wide; the windows place further columns 360
// (valve, analog output), 292 (set-point) or 342 (manual) pixels apart.
constexpr UiControlDef kVentBet[] = {
    {P_VENTBET_DEKO, UI_DECORATION, 8, 6, 330, 344, ""},
    {P_VENTBET_TEXTMSG, UI_TEXT_MSG, 16, 20, 18, 220, ""},
    {P_VENTBET_OPERATION, UI_RING, 58, 20, 22, 120, "Operationsmodus"},
    {P_VENTBET_BETRIEB, UI_RING, 58, 190, 22, 96, "Betriebszustand"},
    {P_VENTBET_STROM1, UI_SLIDE, 112, 20, 30, 150, "Magnet A"},
    {P_VENTBET_STROM2, UI_SLIDE, 112, 190, 30, 150, "Magnet B"},
    {P_VENTBET_WERT_1, UI_TEXT_MSG, 95, 120, 16, 50, ""},
    {P_VENTBET_WERT_2, UI_TEXT_MSG, 95, 290, 16, 50, ""},
    {P_VENTBET_START1, UI_TOGGLE, 168, 20, 26, 70, "__Betätigung"},
    {P_VENTBET_START2, UI_TOGGLE, 168, 190, 26, 70, "__Betätigung"},
    {P_VENTBET_TASTE1, UI_COMMAND_BUTTON, 168, 100, 26, 70, "Taste"},
    {P_VENTBET_TASTE2, UI_COMMAND_BUTTON, 168, 270, 26, 70, "Taste"},
    {P_VENTBET_IMIN_1, UI_NUMERIC, 222, 20, 22, 90, "Imin"},
    {P_VENTBET_IMIN_2, UI_NUMERIC, 222, 190, 22, 90, "Imin"},
    {P_VENTBET_IMIN_1_EH, UI_TEXT_MSG, 225, 115, 16, 50, ""},
    {P_VENTBET_IMIN_2_EH, UI_TEXT_MSG, 225, 285, 16, 50, ""},
    {P_VENTBET_IMAX_1, UI_NUMERIC, 270, 20, 22, 90, "Imax"},
    {P_VENTBET_IMAX_2, UI_NUMERIC, 270, 190, 22, 90, "Imax"},
    {P_VENTBET_IMAX_1_EH, UI_TEXT_MSG, 273, 115, 16, 50, ""},
    {P_VENTBET_IMAX_2_EH, UI_TEXT_MSG, 273, 285, 16, 50, ""},
    {P_VENTBET_OK_TASTE, UI_COMMAND_BUTTON, 350, 60, 26, 90, "__OK"},
    {P_VENTBET_ABBR_TASTE, UI_COMMAND_BUTTON, 350, 160, 26, 90, "__Abbrechen"},
    {P_VENTBET_HELP_TASTE, UI_COMMAND_BUTTON, 350, 260, 26, 90, "__Hilfe"},
};
// In kVentBet the controls for magnet B repeat those for magnet A 170 pixels to the right, for
// example the slides at 20 and 190. A change to one side needs the same change on the other to
// keep them aligned.
constexpr UiPanelDef kVentBetPanel = {" Ventil Betätigung", -1, -1, 390, 360, kVentBet};

// Follows the row positions of the valve table but has one slide and no value text. The ids do not
// match those of the valve table: IMAX_1 is 9 here and 8 there, so code for one window cannot use
// the ids of the other.
constexpr UiControlDef kAnaAusBet[] = {
    {P_ANAUSBET_DEKO, UI_DECORATION, 8, 6, 330, 344, ""},
    {P_ANAUSBET_TEXTMSG, UI_TEXT_MSG, 16, 20, 18, 220, ""},
    {P_ANAUSBET_OPERATION, UI_RING, 58, 20, 22, 120, "Operationsmodus"},
    {P_ANAUSBET_BETRIEB, UI_RING, 58, 190, 22, 96, "Betriebszustand"},
    {P_ANAUSBET_STROM1, UI_SLIDE, 112, 20, 30, 200, "AnaAus1"},
    {P_ANAUSBET_START1, UI_TOGGLE, 168, 20, 26, 70, "__Betätigung"},
    {P_ANAUSBET_TASTE1, UI_COMMAND_BUTTON, 168, 100, 26, 70, "Taste"},
    {P_ANAUSBET_IMIN_1, UI_NUMERIC, 222, 20, 22, 90, "Imin"},
    {P_ANAUSBET_IMIN_1_EH, UI_TEXT_MSG, 225, 115, 16, 50, ""},
    {P_ANAUSBET_IMAX_1, UI_NUMERIC, 270, 20, 22, 90, "Imax"},
    {P_ANAUSBET_IMAX_1_EH, UI_TEXT_MSG, 273, 115, 16, 50, ""},
    {P_ANAUSBET_OK_TASTE, UI_COMMAND_BUTTON, 350, 60, 26, 90, "__OK"},
    {P_ANAUSBET_ABBR_TASTE, UI_COMMAND_BUTTON, 350, 160, 26, 90, "__Abbrechen"},
    {P_ANAUSBET_HELP_TASTE, UI_COMMAND_BUTTON, 350, 260, 26, 90, "__Hilfe"},
};
// The outer frame ends at 6 + 344 = 350. With further columns 360 apart the next frame starts at
// 366, which leaves a gap of 16.
constexpr UiPanelDef kAnaAusBetPanel = {" Analogausgang Betätigung", -1, -1, 390, 360, kAnaAusBet};

// Two inner frames divide the column: the values to be set lie in 96 to 246, the step size with
// its two step buttons in 254 to 358. Both must stay inside the outer frame, which ends at 368.
// The value fields are 42 apart, and each unit text sits 3 pixels below the top of its field.
constexpr UiControlDef kOrvaSoll[] = {
    {P_ORVASOLL_DEKO, UI_DECORATION, 8, 6, 360, 280, ""},
    {P_ORVASOLL_TEXT, UI_TEXT_MSG, 16, 20, 18, 220, ""},
    {P_ORVASOLL_OPERATION, UI_RING, 58, 20, 22, 120, "Operationsmodus"},
    {P_ORVASOLL_BETRIEB, UI_RING, 58, 150, 22, 96, "Betriebszustand"},
    {P_ORVASOLL_DEKO_1, UI_DECORATION, 96, 14, 150, 264, ""},
    {P_ORVASOLL_TEXT_1, UI_TEXT_MSG, 100, 24, 16, 200, "Vorgabe"},
    {P_ORVASOLL_WERT_1, UI_NUMERIC, 138, 24, 22, 110, "Sollwert"},
    {P_ORVASOLL_WERT_1_EH, UI_TEXT_MSG, 141, 140, 16, 60, ""},
    {P_ORVASOLL_WERT_2, UI_NUMERIC, 180, 24, 22, 110, "Geschwindigkeit"},
    {P_ORVASOLL_WERT_2_EH, UI_TEXT_MSG, 183, 140, 16, 60, ""},
    {P_ORVASOLL_WERT_3, UI_NUMERIC, 222, 24, 22, 110, "Rampe"},
    {P_ORVASOLL_WERT_3_EH, UI_TEXT_MSG, 225, 140, 16, 60, ""},
    {P_ORVASOLL_DEKO_2, UI_DECORATION, 254, 14, 104, 264, ""},
    {P_ORVASOLL_TEXT_2, UI_TEXT_MSG, 258, 24, 16, 200, "Schrittweite"},
    {P_ORVASOLL_WERT_4, UI_NUMERIC, 294, 24, 22, 110, "Schrittweite"},
    {P_ORVASOLL_WERT_4_EH, UI_TEXT_MSG, 297, 140, 16, 60, ""},
    {P_ORVASOLL_TASTE_UP, UI_COMMAND_BUTTON, 326, 24, 24, 110, "Schritt Auf"},
    {P_ORVASOLL_TASTE_DOWN, UI_COMMAND_BUTTON, 326, 146, 24, 110, "Schritt Ab"},
    {P_ORVASOLL_OK_TASTE, UI_COMMAND_BUTTON, 380, 10, 26, 84, "__OK"},
    {P_ORVASOLL_ABBR_TASTE, UI_COMMAND_BUTTON, 380, 100, 26, 84, "__Abbrechen"},
    {P_ORVASOLL_HELP_TASTE, UI_COMMAND_BUTTON, 380, 190, 26, 84, "__Hilfe"},
};
// The width equals the column distance of 292, so each added column widens the window by one panel
// width.
constexpr UiPanelDef kOrvaSollPanel = {" Sollwertvorgabe", -1, -1, 420, 292, kOrvaSoll};

// The block for fast travel repeats the creep block 136 pixels lower, for example the speed fields
// at 136 and 272. In START and TASTE the first digit is the block and the second the direction, so
// START2_1 is fast travel forwards. The ids run the other way, from TASTE2_2 = 2 to START1_1 = 9,
// so they cannot be computed from the position in the table.
constexpr UiControlDef kHandBetr[] = {
    {P_HANDBETR_DEKO, UI_DECORATION, 8, 6, 420, 330, ""},
    {P_HANDBETR_TEXT, UI_TEXT_MSG, 16, 20, 18, 220, ""},
    {P_HANDBETR_OPERATION, UI_RING, 58, 20, 22, 120, "Operationsmodus"},
    {P_HANDBETR_BETRIEB, UI_RING, 58, 180, 22, 96, "Betriebszustand"},
    {P_HANDBETR_DEKO_1, UI_DECORATION, 96, 14, 130, 314, ""},
    {P_HANDBETR_TEXT_1, UI_TEXT_MSG, 100, 24, 16, 200, "Schleichgang"},
    {P_HANDBETR_WERT_1, UI_NUMERIC, 136, 24, 22, 100, "Geschwindigkeit"},
    {P_HANDBETR_WERT_1_EH, UI_TEXT_MSG, 139, 130, 16, 50, ""},
    {P_HANDBETR_START1_1, UI_TOGGLE, 180, 24, 26, 70, "Vorwärts"},
    {P_HANDBETR_TASTE1_1, UI_COMMAND_BUTTON, 180, 100, 26, 70, "Taste"},
    {P_HANDBETR_START1_2, UI_TOGGLE, 180, 176, 26, 70, "Rückwärts"},
    {P_HANDBETR_TASTE1_2, UI_COMMAND_BUTTON, 180, 252, 26, 70, "Taste"},
    {P_HANDBETR_DEKO_2, UI_DECORATION, 232, 14, 130, 314, ""},
    {P_HANDBETR_TEXT_2, UI_TEXT_MSG, 236, 24, 16, 200, "Eilgang"},
    {P_HANDBETR_WERT_2, UI_NUMERIC, 272, 24, 22, 100, "Geschwindigkeit"},
    {P_HANDBETR_WERT_2_EH, UI_TEXT_MSG, 275, 130, 16, 50, ""},
    {P_HANDBETR_START2_1, UI_TOGGLE, 316, 24, 26, 70, "Vorwärts"},
    {P_HANDBETR_TASTE2_1, UI_COMMAND_BUTTON, 316, 100, 26, 70, "Taste"},
    {P_HANDBETR_START2_2, UI_TOGGLE, 316, 176, 26, 70, "Rückwärts"},
    {P_HANDBETR_TASTE2_2, UI_COMMAND_BUTTON, 316, 252, 26, 70, "Taste"},
    {P_HANDBETR_SEND, UI_RING, 362, 24, 22, 130, "Senden"},
    {P_HANDBETR_HINWEIS, UI_TEXT_MSG, 392, 14, 32, 314, ""},
    {P_HANDBETR_ALL_SEND, UI_COMMAND_BUTTON, 440, 10, 26, 120, "__Verbund Senden"},
    {P_HANDBETR_ALL_HALT, UI_COMMAND_BUTTON, 440, 140, 26, 120, "Verbund __Stoppen"},
    {P_HANDBETR_OK_TASTE, UI_COMMAND_BUTTON, 480, 40, 26, 84, "__OK"},
    {P_HANDBETR_ABBR_TASTE, UI_COMMAND_BUTTON, 480, 140, 26, 84, "__Abbrechen"},
    {P_HANDBETR_HELP_TASTE, UI_COMMAND_BUTTON, 480, 240, 26, 84, "__Hilfe"},
};
// The height leaves room for two button rows below the frame, which ends at 428: the pair for the
// whole group at 440 and the usual three at 480.
constexpr UiPanelDef kHandBetrPanel = {" Handbetrieb", -1, -1, 520, 342, kHandBetr};

}  // namespace

// The steering controller's valve window drives one wheel with the valve
// window's column.
constexpr UiPanelDef kQrnVentPanel = {" Valve operation", -1, -1, 390, 360, kVentBet};

// Compared with kOrvaSoll, the mode rings and the third value are left out. The step size keeps
// its name WERT_4, so the numbering jumps from 2 to 4. The two start toggles lie inside the outer
// frame, which ends at 358, and the buttons follow at 372.
constexpr UiControlDef kQrnSoll[] = {
    {P_QRN_SOLL_DEKO, UI_DECORATION, 8, 6, 350, 304, ""},
    {P_QRN_SOLL_TEXT, UI_TEXT_MSG, 16, 20, 18, 220, ""},
    {P_QRN_SOLL_DEKO_1, UI_DECORATION, 44, 14, 128, 288, ""},
    {P_QRN_SOLL_TEXT_1, UI_TEXT_MSG, 48, 24, 16, 200, "Vorgabe"},
    {P_QRN_SOLL_WERT_1, UI_NUMERIC, 84, 24, 22, 110, "Sollwert"},
    {P_QRN_SOLL_WERT_1_EH, UI_TEXT_MSG, 87, 140, 16, 60, ""},
    {P_QRN_SOLL_WERT_2, UI_NUMERIC, 132, 24, 22, 110, "Geschwindigkeit"},
    {P_QRN_SOLL_WERT_2_EH, UI_TEXT_MSG, 135, 140, 16, 60, ""},
    {P_QRN_SOLL_DEKO_2, UI_DECORATION, 180, 14, 104, 288, ""},
    {P_QRN_SOLL_TEXT_2, UI_TEXT_MSG, 184, 24, 16, 200, "Schrittweite"},
    {P_QRN_SOLL_WERT_4, UI_NUMERIC, 220, 24, 22, 110, "Schrittweite"},
    {P_QRN_SOLL_WERT_4_EH, UI_TEXT_MSG, 223, 140, 16, 60, ""},
    {P_QRN_SOLL_TASTE_UP, UI_COMMAND_BUTTON, 252, 24, 24, 120, "Schritt Auf"},
    {P_QRN_SOLL_TASTE_DOWN, UI_COMMAND_BUTTON, 252, 156, 24, 120, "Schritt Ab"},
    {P_QRN_SOLL_SINGLE_TASTE, UI_TOGGLE, 298, 14, 30, 140, "Start aktives Rad"},
    {P_QRN_SOLL_ALL_TASTE, UI_TOGGLE, 298, 162, 30, 140, "Start alle Räder"},
    {P_QRN_SOLL_OK_TASTE, UI_COMMAND_BUTTON, 372, 8, 26, 160, "__OK"},
    {P_QRN_SOLL_CLOSE_TASTE, UI_COMMAND_BUTTON, 372, 174, 26, 70, "__Schliessen"},
    {P_QRN_SOLL_HELP_TASTE, UI_COMMAND_BUTTON, 372, 250, 26, 62, "__Hilfe"},
};
// Although it stands after the unnamed namespace, this constant is still local to the file,
// because constexpr at namespace scope gives internal linkage.
constexpr UiPanelDef kQrnSollPanel = {" Direkte Sollwertvorgabe", -1, -1, 410, 320, kQrnSoll};

int iLoadBefehlePanel(int parent, int panel) {
    // The panel numbers have a gap: 6 belongs to no panel and ends in the default branch.
    switch (panel) {
    case P_VENTBET: return uiLoadPanel(parent, kVentBetPanel);
    case P_ANAUSBET: return uiLoadPanel(parent, kAnaAusBetPanel);
    case P_ORVASOLL: return uiLoadPanel(parent, kOrvaSollPanel);
    case P_HANDBETR: return uiLoadPanel(parent, kHandBetrPanel);
    // Uses the same control table as P_VENTBET, so any edit to kVentBet changes this window too.
    // The P_QRN_VENT ids are aliases of the P_VENTBET ids and depend on that sharing.
    case P_QRN_VENT: return uiLoadPanel(parent, kQrnVentPanel);
    case P_QRN_SOLL: return uiLoadPanel(parent, kQrnSollPanel);
    // Nothing is loaded in this case, so the caller must check for a negative result before using
    // it as a panel.
    default: return -1;
    }
}
