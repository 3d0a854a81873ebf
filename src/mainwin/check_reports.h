// Report windows of the catalogue's checks: the limit-error report with its
// write-back, and the report of analog inputs that do not fit their signal type.
#pragma once

#include "catalogue/hardware_checks.h"
#include "catalogue/limit_test.h"

#include <string>
#include <vector>

// Shows the findings of the last limit test (cTestPar) and, by mode, writes the
// reset values to the module: 0 report only, 1 report and ask, 2 report and
// write. Result 1 when the list is empty, when the values were written and
// stored, or when mode 1 found only protected values; 0 otherwise.
unsigned char cShowTestParError(int mode);

// Checks the analog inputs against the signal types (clearing those that do not
// fit) and, unless mode is 0, shows the findings. Result 1 when an input was
// cleared, else 0.
int cTestAnaEinSigTypBenEing(int mode);

// Building blocks, also used by the tests: the report panels filled with their
// rows, and the modal wait until OK or the close box ends it (the panel is then
// discarded).
struct BerichtPanel {
    int panel = 0;    // 0 when it could not be built
    int tabelle = 0;  // control id of the table
};
BerichtPanel sBaueGrenzwertBericht(const std::vector<sTestParError>& fehler);
BerichtPanel sBaueAnaEinBericht(const std::vector<AnaEinBefund>& befunde);
void vWarteAufBerichtOK(const BerichtPanel& bericht, int hilfeKontext);
// A batch run ("noshow", cGetBatchFlag) has nobody to press OK: the reports
// then go to the error output as these texts (title, text, one line per row
// with the column labels) and the run goes on.
std::string sGrenzwertBerichtText(const std::vector<sTestParError>& fehler);
std::string sAnaEinBerichtText(const std::vector<AnaEinBefund>& befunde);

// Control ids of the report panel (as in the message resources).
enum : int {
    P_ERROR_OK = 2,
    P_ERROR_HELP = 3,
    P_ERROR_TEXTMSG = 4,
};
