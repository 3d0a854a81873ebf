/*
 * Lays out three analysis windows as constant tables and loads the one the caller asks for. The
 * panel number picks a definition in the switch, and the result of uiLoadPanel goes back
 * unchanged. Control ids start at 2 in each of the three tables, so they must be used with the
 * panel they belong to.
 */
#include "resources/analysis_panels.h"

#include "ui/ui.h"

namespace {
// The button row spans the width of the text box: the first starts at 12 and the last ends at 472
// + 100 = 572, the right edge of the box.
constexpr UiControlDef kDiagnose[] = {
    {P_DIAGNOSE_DIAG_TEXT, UI_TEXT_BOX, 28, 12, 220, 560, "Fehlermeldung", UI_MODE_INDICATOR},
    {P_DIAGNOSE_ZURUECK_TASTE, UI_COMMAND_BUTTON, 262, 12, 26, 100, "__Zurück"},
    {P_DIAGNOSE_WEITER_TASTE, UI_COMMAND_BUTTON, 262, 124, 26, 100, "__Weiter"},
    {P_DIAGNOSE_ENDE_TASTE, UI_COMMAND_BUTTON, 262, 360, 26, 100, "__Schliessen"},
    {P_DIAGNOSE_HELP_TASTE, UI_COMMAND_BUTTON, 262, 472, 26, 100, "__Hilfe"},
};
constexpr UiPanelDef kDiagnosePanel = {"Orva Diagnose", -1, -1, 300, 584, kDiagnose};

// The two picture buttons stand to the right of the table, which ends at 570. The row order here
// is free of the id order, since each row names its own id.
constexpr UiControlDef kIndDat[] = {
    {P_IND_DAT_LISTE, UI_TABLE, 10, 10, 330, 560, ""},
    {P_IND_DAT_TASTE_AUF, UI_PICTURE_BUTTON, 10, 580, 32, 32, ""},
    {P_IND_DAT_TASTE_AB, UI_PICTURE_BUTTON, 50, 580, 32, 32, ""},
    {P_IND_DAT_TASTE_ADD, UI_COMMAND_BUTTON, 350, 10, 26, 90, "Hinzufügen"},
    {P_IND_DAT_TASTE_DEL, UI_COMMAND_BUTTON, 350, 106, 26, 90, "Löschen"},
    {P_IND_DAT_TASTE_DEL_ALL, UI_COMMAND_BUTTON, 350, 202, 26, 90, "Alle löschen"},
    {P_IND_DAT_TASTE_SAVE, UI_COMMAND_BUTTON, 386, 10, 26, 90, "Exportieren"},
    {P_IND_DAT_TASTE_OPEN, UI_COMMAND_BUTTON, 386, 106, 26, 90, "Importieren"},
    {P_IND_DAT_TASTE_HELP, UI_COMMAND_BUTTON, 386, 420, 26, 90, "__Hilfe"},
    {P_IND_DAT_TASTE_ENDE, UI_COMMAND_BUTTON, 350, 420, 26, 90, "__Schliessen"},
};
constexpr UiPanelDef kIndDatPanel = {" Individuelle Daten", -1, -1, 424, 624, kIndDat};

// The rings get no entries from this table; they have to be filled once the panel is loaded.
constexpr UiControlDef kSigAusw[] = {
    {P_SIG_AUSW_PAR_NR, UI_RING, 30, 120, 24, 260, "Signal"},
    {P_SIG_AUSW_PAR_IDX, UI_RING, 66, 120, 24, 260, "Zusatzauswahl"},
    {P_SIG_AUSW_OK_TASTE, UI_COMMAND_BUTTON, 110, 20, 26, 100, "__OK"},
    {P_SIG_AUSW_ABBR_TASTE, UI_COMMAND_BUTTON, 110, 146, 26, 100, "__Abbrechen"},
    {P_SIG_AUSW_TASTE_HELP, UI_COMMAND_BUTTON, 110, 272, 26, 100, "__Hilfe"},
};
constexpr UiPanelDef kSigAuswPanel = {" Signalauswahl Individuelle Daten", -1, -1, 150, 400, kSigAusw};
}  // namespace

int iLoadAnalysePanel(int parent, int panel) {
    switch (panel) {
    case P_DIAGNOSE: return uiLoadPanel(parent, kDiagnosePanel);
    case P_IND_DAT: return uiLoadPanel(parent, kIndDatPanel);
    case P_SIG_AUSW: return uiLoadPanel(parent, kSigAuswPanel);
    default: return -1;
    }
}
