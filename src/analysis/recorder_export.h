#pragma once
// The export of a recording to a tab-separated text file (Windows-1252, CR LF
// between lines, no line break after the last): six header lines, the column
// titles and one line per held sample with the time and every trace's value
// in the signal's unit.

#include <string>
#include <vector>

#include "analysis/recorder_state.h"

// What the file holds beside the samples.
struct AufzExportKopf {
    std::string geraeteTyp;             // the module's device type (its bytes)
    std::vector<std::string> spalten;   // per active channel: name, blank, unit (UTF-8)
};

// The number format chosen for the run of the program: 0 decimal point,
// 1 decimal comma (anything else counts as 0).
int iAufzExportFormat();
void vSetAufzExportFormat(int format);

// The file's bytes for the held samples (uiPCSamples of them) with the traces'
// display offsets and the channels' scales.
std::string sAufzExportText(const AufzExportKopf& kopf, const std::array<double, kAufzKanaele>& offsets, int n,
                            int format);

// The folder the export's file selection opens in: the folder of the last
// file an export wrote in this run, else the program's data folder (the
// program's own folder only when the data folder cannot be told).
std::string sAufzExportOrdner();

// The whole export with the window's choices: the number format, the file
// (overwrite question), the file written atomically. Cancel writes nothing; a
// file that cannot be written gives the write-protection warning.
void vGraphExport(const AufzExportKopf& kopf, const std::array<double, kAufzKanaele>& offsets, int n);

// The choice dialog: the index of the chosen item (its value stored at
// *value), -1 cancelled (value restored), -2 invalid arguments or a cancel
// whose start value was none of the items. buttonMode 1 OK and Cancel, 0 OK,
// -1 none (the focused item is chosen); closeMode 1 a close box that acts as
// Cancel, 0 no close box, -1 no frame.
int iAuswahlExport(int* value, int buttonMode, int closeMode, const std::string& title, const std::string& message,
                   const std::string& enableMask, const std::vector<std::string>& items,
                   const std::vector<int>& itemValues, int count, int language);

// The file choice: 0 nothing chosen, 1 an existing file (confirmed with the
// overwrite check), 2 a new file. Folder and file name are split from the
// chosen path at its last '/'.
int cDateiAuswahl_1(std::string& folder, std::string& fileName, std::string& path, const std::string& pattern,
                    const std::string& typeList, const std::string& title, int overwriteCheck, int restoreFolder);

// "mm-dd-yyyy" as "dd-mm-yyyy".
std::string vMakeDate1(const std::string& date);
