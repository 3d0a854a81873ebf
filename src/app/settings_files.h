#pragma once
// The user's settings between runs, in the application-data folder:
// konfig.kon (language, serial port, configuration string, family, message
// switches, active channels, main window geometry) and indivDaten.kon (the
// selection of individual live values).
//
// konfig.kon, eight lines:
//   1 language 0..2          5 interface (written, not applied)
//   2 serial port            6 device family 0..5 (5 is read as 0)
//   3 configuration string   7 flags: on-line, active channels, info messages,
//     (bytes, as stored)        warnings, then '?' (such as 1211?)
//   4 controller flag        8 geometry top!left!width!height!state?
//     (written, not applied)
// Both files are outside input: every field is range-checked and a bad line
// falls back to its default while the rest of the file still counts; a file
// larger than the program ever writes it is refused unread. Both are written
// to a temporary file that then replaces the old one; a write that fails
// leaves the old file and tells the user (a batch run: on the error output).

#include <array>
#include <functional>
#include <string>

inline constexpr const char* kKonfigDatei = "konfig.kon";
inline constexpr const char* kIndivDatei = "indivDaten.kon";
inline constexpr const char* kIndivKopf = "ORVA Individuelle Daten";

// Results of iLoadKonfigFile.
enum : int {
    KONFIG_DEFAULTS = 0,  // the file was missing or incomplete: the defaults apply
    KONFIG_GELESEN = 1,   // all eight lines were read
};

int iLoadKonfigFile();
// 1 when the file was written; callers may ignore it.
int iSaveKonfigFile();
// The default file when path is empty. A save that cannot write the file
// tells the user.
void vLoadIndivDatenFile(const std::string& path = {});
void vSaveIndivDatenFile(const std::string& path = {});

std::string sKonfigPfad();
std::string sIndivPfad();

// The main window's geometry store: top, left, width, height and window state
// (-1: not set, the window is centred at its design size). The main window
// registers how it takes its current geometry before the file is written;
// until then the stored values are written as they are.
inline constexpr int kGeometrieWerte = 5;
int iGetFensterGeometrie(int index);
void vSetFensterGeometrie(int index, int value);
void vSetFensterGeometrieQuelle(std::function<void()> nimmGeometrie);
// Gives the main window the stored geometry (when all four sizes are set; a
// stored window state too) and makes it the source of what is written.
void vBindeHauptfensterGeometrie(int panel);
