#pragma once
// Changing between off-line and on-line, and programming a module with the
// program's data set: the menu's switch (off-line after a question, or connect
// and then read or send as the user chooses) and the command line's sends.

// Modes of iChangeOnOffLine.
enum : int {
    ONOFF_MENU = 0,          // the menu's switch
    ONOFF_SENDEN = 2,        // send the data set in memory
    ONOFF_NEU_KVR = 3,       // a new set for the module with the maker's presets, sent
    ONOFF_NEU_STANDARD = 4,  // a new set for the module with default values, sent
};

// Results of iChangeOnOffLine.
enum : int {
    ONOFF_NICHTS = 0,    // nothing done: cancelled, no connection, refused
    ONOFF_OFFLINE = 1,   // the program went off-line
    ONOFF_GELESEN = 2,   // the module's set was read (the read decides whether it worked)
    ONOFF_GESENDET = 3,  // a send was carried out, successfully or not
};

// batch: the command line's batch flag (0 from the menu).
int iChangeOnOffLine(int mode, char batch);
