#pragma once
// The device overview of the communication menu (the USB modules on the
// system) and the data-set information window (from which file, on which date
// and at which time the module's data set was last written by the program).

// Over USB: lists the modules and shows the overview until it is closed; a
// failed listing or no module is reported. Returns 1 when the user chose to go
// on-line, else 0 (at once over RS-232).
int iInitGeraeteInfo();

// The data-set information window, built from the catalogue's window "Z",
// shown until any event of the window.
void vInitMCInfo();

// The window's panel while it is shown, 0 otherwise (tests).
int iGetMCInfoPanel();

// The display forms of the window's texts (exposed for tests): the file name
// with ".par" (cut to `limit` characters with "»" before ".par" when longer),
// the date ddmmyyyy as dd.mm.yyyy, the time hhmmss as hh:mm:ss. Texts are in
// the module's character set.
#include <string>
std::string sMCInfoDateiName(const std::string& name, int limit);
std::string sMCInfoDatum(const std::string& ziffern);
std::string sMCInfoZeit(const std::string& ziffern);
