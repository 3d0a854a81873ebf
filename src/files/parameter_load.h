#pragma once
// Loading a parameter set file into the data set, and the line cutter.

#include <string>

// Results of cWerteLaden.
enum : unsigned char {
    LADEN_NICHT = 0,        // cancelled, the file could not be opened, or the import gave 0
    LADEN_STILL = 1,        // a silent load finished, or the file was refused
    LADEN_INTERAKTIV = 2,   // an interactive load finished, or its configuration was refused
};

// Reads a parameter file into the data set. silent 1 loads `path` without
// questions; 0 asks about unsaved changes and lets the user choose the file.
// A load that is refused (not a parameter file of this program, a
// configuration the program does not take) or fails leaves the data set, the
// device state, the profiles, the file path and the flags exactly as they
// were; only a completed load sets the file-loaded flag. Result 0 records the
// program error code 4.
unsigned char cWerteLaden(const char* path, const char* programName, const char* programVersion, int silent);

// True when the last call of cWerteLaden took the file into the data set.
bool bLetzteLadungErfolgreich();

// Copies source[start .. end) into target at offset, stopping before the
// terminator byte, ends the copy with a zero byte (a last CR is replaced by it)
// and returns the index after the terminator. The target grows as needed.
int iCopyBytes(std::string& target, int offset, const std::string& source, int start, char terminator, int end);
