#pragma once
// The LVDT configuration window (opened from the valve type window of channel
// 0 on modules with an LVDT): the factory settings of the position loop on the
// valve spool. Its parameters stay dimmed until the service password unlocks
// them for the rest of the program run; then "Send all parameters" writes the
// LVDT set and the current parameters of the channel's solenoids in one go.

void vShowLVDTFunktion();

// The unlock of the LVDT set: 0 locked, 1 unlocked (kept for the program run).
int iGetLVDTFreigabe();
void vSetLVDTFreigabeZustand(int v);  // tests

// True when the last LVDT window ended with Cancel and made the module reload
// its stored set (command 165).
bool bLVDTHatNeuGeladen();
