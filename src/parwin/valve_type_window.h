#pragma once
// The valve type window: how the channel drives its valve (mode of operation,
// the digital input that selects solenoid 2, solenoid type, valve type and,
// on amplifier cards, the controller mode). These settings pull others along:
// command-value limits, the second solenoid, the mode of operation or the
// controller mode and the solenoid currents are adapted, sent and told; Cancel
// undoes them (on-line by reading them back from the reloaded module). On
// channel 0 of modules with an LVDT it opens the LVDT configuration window.

void vShowVentiltypFunktion();

// The unlock of solenoid type and valve type by the service password: 0
// locked, 1 unlocked for the rest of the program run.
int iGetVentiltypFreigabe();
void vSetVentiltypFreigabe(int v);  // tests
