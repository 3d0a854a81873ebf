#pragma once
// The print-out of the data set: the whole parameter set as a readable list,
// on the printer or in a text file.

#include <string>
#include <vector>

// Results of cDruckenZeile.
enum : char {
    DRUCK_ZEILE_OK = 0,
    DRUCK_ZEILE_FEHLER = 1,
};
// cDruckenParameter with the to-file flag set and no file.
inline constexpr signed char DRUCK_KEINE_DATEI = -1;

// Asks for printer or file, writes the print-out and returns 1; 0 when the
// user cancelled (choice, file or print dialog) or the file could not be
// written. A file is written to a temporary file beside it and renamed.
char cWerteDrucken(const char* programName, const char* programVersion);

// Writes the title and the control labels of the print-choice window in the
// user's language.
void vDruckenBeschreiben(int panel);

// The walk over all parameters. toFile non-zero writes to the file descriptor
// fileHandle (DRUCK_KEINE_DATEI when it is -1); 0 prints to the running print
// job. The result of the last line written.
signed char cDruckenParameter(int fileHandle, int toFile, const char* programName, const char* programVersion);

// Lays out one line (UTF-8; columns count characters) with its first colon in
// column 45 and writes it with CR LF to the file, or prints it after a margin
// of seven blanks. DRUCK_ZEILE_FEHLER when the write or the print failed.
char cDruckenZeile(const std::string& text, int fileHandle, int toFile);

// The laid-out line of cDruckenZeile for a file (width 85) or the printer
// (width 78, margin not included).
std::string sDruckZeileLayout(const std::string& text, bool toFile);

// count blanks into buffer (which holds at least 81 bytes) when count is below
// 81, else an empty string; returns buffer.
char* pcFillSpace(char* buffer, int count);

// The lines of a binary operation (parameters 10300 to 10307) for its 32-bit
// value: one line when its output byte is 0xFF, else its name and seven field lines.
std::vector<std::string> vBinaerOperationZeilen(int nr, int value);

// The print-choice window while cWerteDrucken shows it, else 0.
int iGetDruckenPanel();
