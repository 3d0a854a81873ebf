#pragma once
// Bringing the program's parameter set into a defined state: the start-up read
// (connect, identify, read the module's whole set with progress, retry and
// interrupt questions, fall back to a new off-line set), a new data set, and
// the re-read offered when another participant changed the module's set.
#include <cstdint>
#include <vector>

// Modes of vORVAInit.
enum : int {
    INIT_NEU_LESEN = 0,    // re-read through the open connection
    INIT_START_LESEN = 1,  // preparations, connection test, identification and read
    INIT_OHNE_MODUL = 2,   // preparations only
};

// batch: the batch flag of the command line (a batch read does not force the
// main panel to be rebuilt). unused: 0.
void vORVAInit(int mode, int batch, int unused);

// A new data set. ask: 0 no question, 1 save question Yes/No, 2 Yes/No/Cancel.
// kind: 0 plain defaults, 1 the user picks the function, 2 the same for the
// wizard, 3 keep the card type and configuration string. 1 made, 0 cancelled
// (or the requested save failed).
int iFensterNeu(int ask, int kind);
// The device-type text a new set for that family and card type is checked
// with: the table's text, or card type 0's where the table holds a blank
// (GN6 and BZF, card types 1 to 3).
const char* pcNeuerSatzGeraetetyp(int family, int karte);

// The module reports that another participant changed its set: offers to read
// it again. 0 read again, 1 declined (the change watch then stops until the
// next successful read).
int iMakeParamEqual();

// The recorder's PC buffer reserved at start: 2 while reserved, 0 without
// one. The exit frees it.
int iGetSigAufzZustand();
void vFreeSigAufzPuffer();
