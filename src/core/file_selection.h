#pragma once
// The file selection of every window (parameter files, print-outs, firmware
// files, error reports, individual-data files) with its checks of the chosen
// path.

#include <string>

// Kinds of cDateiAuswahl; another value counts as DATEI_PAR.
enum : int {
    DATEI_PAR = 0,    // "*.par", only that extension
    DATEI_TXT = 1,    // "*.txt", only that extension
    DATEI_MHX = 2,    // "*.mhx", only that extension
    DATEI_ERR = 3,    // "*.err", only that extension (appended to)
    DATEI_EDS = 4,    // "*.eds; *.dcf"
    DATEI_DAT = 5,    // "*.dat"
};

// A path whose name was typed without an extension gets the extension given
// (".par"); "set1.par", "set1." and ".par" count as having one and stay as
// typed, and so does every path when the extension is empty. Every dialog
// that saves adds the extension of its kind this way.
std::string sMitEndung(const std::string& path, const std::string& extension);

// Lets the user choose a file: 1 with its full path in *path, 0 when the user
// cancelled. saveMode non-zero asks for a file to be written (an existing one
// only after the user agreed, and only when it can be written), 0 for one to
// be read (it must exist). A file name longer than maxLength - 2 characters is
// refused with a message and the dialog comes again.
signed char cDateiAuswahl(std::string* path, const std::string& title, int kind, int saveMode, int maxLength);
