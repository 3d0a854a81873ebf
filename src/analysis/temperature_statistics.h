#pragma once
// The windows of the counters the module keeps about its own life: the
// temperature statistics (window key 'W') and the operating hours ('l'). Both
// read the statistics group, and in service mode offer a Reset that clears
// the module's counters by writing the reset guard value to parameter 1501.

// Run the windows to their end.
void vInitTempMessungStat();
void vInitBetriebsStunden();

// The open window's panel, else 0 (tests); its first and second button.
int iGetZaehlerPanel();
int iGetZaehlerResetTaste();
int iGetZaehlerSchliessTaste();
