#pragma once
// Saving the data set to a parameter set file.

#include <string>

// Results of cWerteSpeichern.
enum : unsigned char {
    SPEICHERN_NICHT = 0,
    SPEICHERN_OK = 1,
};

// Modes of cWerteSpeichern.
enum : int {
    SPEICHERN_FRAGEN = 0,  // ask for a file name
    SPEICHERN_DATEI = 1,   // the current file when one is loaded, else ask
    SPEICHERN_PFAD = 2,    // the given path
};

// Writes the current data set (values, device state, profiles) to a file.
// 1 saved, 0 not saved (cancelled, or the file could not be written: program
// error code 5). The file is written to a temporary file beside the target and
// renamed over it, so a failed save leaves an existing file as it was.
unsigned char cWerteSpeichern(int mode, const char* path, const char* programName, const char* programVersion);

// Whether a save to path could be written, judged without writing: 0 when
// it could, else the errno the write would fail with (a folder that does not
// exist, a folder or file the user may not write, a folder in the file's
// place). A batch run asks before it reads the module.
int iSpeicherZielGrund(const std::string& path);

// What a failed save tells the user, in the user's language: one warning for
// every file that cannot be written, whatever the cause.
std::string sSpeicherFehlerText();
// Shows that text as a warning (OK); a batch run writes it to the error output.
void vMeldeSpeicherFehler();

// The whole file content for the current data set.
std::string sParameterDateiInhalt(const std::string& programName, const std::string& programVersion);

// Writes bytes to path through a temporary file in the same folder and a
// rename. False when anything failed (nothing is left behind then).
bool bDateiAtomarSchreiben(const std::string& path, const std::string& bytes);

// The name part of a path: the text after the last '/' or '\'.
std::string sDateiName(const std::string& path);
