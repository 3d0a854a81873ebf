#pragma once
// Pieces the start-up read, the on-line switch and the exit share: the control
// word of channel 0 as the program writes it around a transfer of the whole
// set, the identification of the module, and the questions they ask.
#include <functional>
#include <span>
#include <string>

#include "app/program_hooks.h"

// Bits of the control word (both generations; in the first one the high byte
// is control byte 2 of channel 0).
enum : int {
    STEUER_REMOTE = 0x0001,
    STEUER_FREIGABE = 0x0002,
    STEUER_SENDEN = 0x0004,    // a set is being sent
    STEUER_UEBERTRAG = 0x4000, // a whole set is being transferred
    STEUER_FERTIG = 0x8000,    // the transfer of the whole set is complete
};

// Results of a read or send attempt beside the communication layer's codes.
enum : int {
    ROAD_OK = 0,
    ROAD_ABBRUCH = -1,             // cancelled by the user
    ROAD_VERBINDUNG = 1,           // the link failed; never taken for the user's Cancel
    ROAD_ABGELEHNT = 2,            // refused or cancelled
    ROAD_VERSION = 4,              // refused by the version check; on a send: invalid scaling constants
    ROAD_LIMIT = 5,                // the first-generation configuration values break their limits
    ROAD_KONFIG_UNGUELTIG = 10,    // the module's configuration string or controller mode is invalid
};

// The control word of channel 0 as last written, and writing the control
// word of a channel (stored first). 0 when written, else the transfer's code.
int iSteuerwort();
int iSchreibeSteuerwort(int wort, int kanal = 0);
// True while the program is on-line and the link is open.
bool bVerbindungSteht();
// After a transfer that ended early: clears the given bits on the module when
// the link still works.
void vSteuerbitsZurueck(int bits);
// The end of a complete transfer of the whole set: bit 15 once (with the bits
// `weg` cleared), then both transfer bits clear. 0 when written.
int iSteuerwortAbschluss(int weg);
// Without a fieldbus transfer: bus address 0 and the standard baud rate.
void vBusStandardWerte();

// The solenoid part of a first-generation read or send in the open two-bar
// progress window: each solenoid is selected and its group moved by
// `gruppe` (read or sent); the window is closed afterwards. Nothing is moved
// unless r, the result so far, is 0; the result, ROAD_ABBRUCH on Cancel.
int iMagnetGruppenUebertragen(int r, int magnete, const std::function<int()>& gruppe);
// The general and channel part of a first-generation read or send: opens the
// two-bar progress window with `titel`, moves group `allgemein`, then for each
// of the first `kanaele` channels selects the channel (and its controller)
// and moves its `gruppen` in order, each an equal step of the bar; the group
// `reglerGruppe` only for channels with a controller. The first failure ends
// it; the result, ROAD_ABBRUCH on Cancel. The window stays open for the
// solenoid part.
int iKanalGruppenUebertragen(const std::string& titel, int allgemein, int kanaele, std::span<const int> gruppen,
                             int reglerGruppe, const std::function<int(int gruppe)>& uebertragen);
// A channel with its own controller (the controller function on, and the
// channel among the active controllers).
bool bKanalMitRegler(int kanal);

// The fieldbus parameter set of the module's fieldbus (0 send, 1 read, 2
// prepare a read-back); 0 without a fieldbus or while its transfer is not wired.
int iBusParameterSatz(int richtung);

// Reads the module's identity (10541 to 10544) and runs the version check. A
// configuration string the hardware test rejects is reported, the data set's
// string `kopie` is stored again and the flags are decoded from the family's
// default string. Result: 0 done; ROAD_KONFIG_UNGUELTIG; the failing read's
// code; ROAD_VERBINDUNG when the check could not read the module's string;
// or, with `version` set to the check's result, ROAD_VERSION.
int iIdentifiziereModul(const std::string& kopie, int& version);

// The questions and messages of the roads, in the user's language.
bool bFrageWiederholen();       // "Communication error! Do you want to repeat the process?" Yes
bool bFrageKommAbbrechen();     // "Would you interrupt the communication ...?" Yes
void vMeldeKeineKommunikation(bool offlineZeile);
// "Your actual data will be overwritten. Do you want to save them?" with
// Yes/No (cancel false) or Yes/No/Cancel. Result: 1 go on, 0 cancelled or not saved.
int iDatenSichernVorLesen(bool mitAbbrechen);

// The module-side files and the program version given to parameter files.
int iWerteSpeichern(int mode, const std::string& file);
const char* pcProgrammName();
