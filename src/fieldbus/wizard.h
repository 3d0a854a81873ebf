#pragma once
// The device configurator: sets up a new data set for a device chosen from the
// device data base by part number or card type (or by the function selection),
// then asks page by page how the valve is driven and writes every answer into
// the data set at once. It sends nothing to the module. Cancel puts the data
// set back as it was when the configurator opened.

#include <string>
#include <vector>

// Results of iInitGeraeteKonfigurator.
enum : int {
    WIZARD_FERTIG = 0,
    WIZARD_ABGEBROCHEN = 1,
};

// Runs the configurator in a language (0 German, 1 English, 2 French; any
// other value gives English) until Finish or Cancel.
int iInitGeraeteKonfigurator(int sprache);

// A choice page (P_AUSWAHL) inside `parent`: the first `count` (1 to 8)
// radio buttons labelled with `texts` (a button whose text is empty is
// hidden), shown. Returns the page's handle.
int vWriteAuswahlFenster(int parent, int count, const std::vector<std::string>& texts);
// Clears every radio button of a choice page except `control`.
void vSetSelectionAuswahlFenster(int page, int control);
// Clears every valve type of the valve page except `control`; the option box
// of the first type is dimmed when that type is among the cleared ones.
void vSetSelectionValveType(int page, int control);

// The temporary parameter file the configurator writes the data set to at
// its start: tmpOrva.par in the local application-data folder.
std::string sWizardTempDatei();

// For tests and pictures: the frame, the page shown and its number while the
// configurator runs (0 otherwise).
int iGetWizardPanel();
int iGetWizardSeitenPanel();
int iGetWizardSeite();
