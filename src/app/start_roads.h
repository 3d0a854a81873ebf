#pragma once
// The roads of the program's start: after the command line and the settings
// file, a firmware download that ends the run, an off-line start with a
// parameter file or a new data set (sent to the module on "send"), or an
// on-line start that reads the module (and saves the set on "save"; a file
// that cannot be written is refused before the read). A batch
// run ("noshow") ends with the program error code; one whose command line
// names no file it can use for "save", "load" or "download" says why on the
// error output and ends with that word's code without reading the module.
// Otherwise the interactive road follows in main.

#include <functional>
#include <string>

#include "app/command_line.h"

// The program's name and version, as written into parameter files.
inline constexpr const char* kProgrammName = "ORVA";

// What the roads call in the modules beside them; main wires each one that
// exists. A service nobody wired fails with its road's error code, so that a
// batch run never reports a step it did not make as done.
struct StartDienste {
    std::function<void(int mode, int batch)> orvaInit;        // the start-up read (vORVAInit)
    std::function<int(int mode, int batch)> changeOnOffLine;  // going on-line to send (iChangeOnOffLine)
    std::function<int(const std::string& file)> werteLaden;     // 1 loaded (cWerteLaden)
    std::function<int(const std::string& file)> werteSpeichern; // 1 saved (cWerteSpeichern)
    // 1 when a save could write the file; otherwise the refusal was shown.
    // Not wired: the save alone judges.
    std::function<int(const std::string& file)> speicherZielPruefen;
    std::function<int(const std::string& hexFile)> firmwareDownload;  // 0 done
};

// Modes of the start-up read and of the on-line switch that the roads use.
enum : int {
    START_INIT_LESEN = 1,      // connect, identify and read the module
    START_INIT_OHNE_MODUL = 2, // off-line preparations only
    START_SENDEN = 2,          // send the loaded set
    START_NEU_KVR = 3,         // a new set with the maker's presets, sent
    START_NEU_STANDARD = 4,    // a new set with default values, sent
};

// Puts the command line's wishes into the device state: demo mode, port or
// USB device, the transfer-include flags.
void vUebernehmeKommandozeile(const Kommandozeile& k);

// The result of the start's roads.
struct StartErgebnis {
    bool beenden = false;  // the run ends here with `code`
    int code = 0;
};

// Runs the download, off-line or on-line road for the parsed command line
// (the settings file has been read). Ends the run for a download and for a
// batch run.
StartErgebnis eStartWege(const Kommandozeile& k, const StartDienste& d);
