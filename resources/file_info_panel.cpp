/*
 * Lays out the file information window and loads it under the given parent; a number other than
 * DATINFO gives -1 and loads nothing.
 */
#include "resources/file_info_panel.h"

#include "ui/ui.h"

namespace {
// The upper group, FELD1 to FELD4, is in indicator mode and is filled by the program. The lower
// group, FELD5 to FELD8, leaves the mode at its default. FELD7 and FELD8 have no label and
// continue the 30 pixel spacing below the remarks.
constexpr UiControlDef kDatInfo[] = {
    {DATINFO_DECORATION1, UI_DECORATION, 20, 10, 150, 570, ""},
    {DATINFO_TEXTMSG1, UI_TEXT_MSG, 12, 20, 16, 200, "Vorgegebene Daten"},
    {DATINFO_FELD1, UI_STRING, 40, 150, 22, 120, "Datum", UI_MODE_INDICATOR},
    {DATINFO_FELD2, UI_STRING, 70, 150, 22, 120, "Zeit", UI_MODE_INDICATOR},
    {DATINFO_FELD3, UI_STRING, 100, 150, 22, 410, "Dateiname", UI_MODE_INDICATOR},
    {DATINFO_FELD4, UI_STRING, 130, 150, 22, 410, "Gerätetyp", UI_MODE_INDICATOR},
    {DATINFO_DECORATION2, UI_DECORATION, 190, 10, 150, 570, ""},
    {DATINFO_TEXTMSG2, UI_TEXT_MSG, 182, 20, 16, 200, "Eigene Daten"},
    {DATINFO_FELD5, UI_STRING, 210, 150, 22, 410, "Bearbeiter"},
    {DATINFO_FELD6, UI_STRING, 240, 150, 22, 410, "Bemerkungen"},
    {DATINFO_FELD7, UI_STRING, 270, 150, 22, 410, ""},
    {DATINFO_FELD8, UI_STRING, 300, 150, 22, 410, ""},
    {DATINFO_OK, UI_COMMAND_BUTTON, 355, 190, 26, 100, "__Speichern"},
    {DATINFO_ABBR, UI_COMMAND_BUTTON, 355, 307, 26, 100, "__Abbrechen"},
};
constexpr UiPanelDef kDatInfoPanel = {" Datei-Info", -1, -1, 395, 590, kDatInfo};
}  // namespace

int iLoadDateiInfoPanel(int parent, int panel) {
    if (panel != DATINFO) return -1;
    return uiLoadPanel(parent, kDatInfoPanel);
}
