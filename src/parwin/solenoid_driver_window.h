#pragma once
// The solenoid driver window: everything about the solenoid one side of the
// channel drives (output, enable, currents, dither, thresholds, reduction,
// inversion, the characteristic optimisation and, with enhanced current
// control, the current controller), and on modules with the curve correction
// the solenoid's characteristic curve on a page of its own.
//
// The window is addressed by the solenoid the side uses, not by the channel: a
// change of the side's output, enable or dither function re-targets it to the
// solenoid the side now uses (a side without solenoid keeps the driver number
// as its index, so the catalogue is never asked for element 255).
//
// Cancel puts back every value the window may have changed, into the solenoid
// it was taken from, and on-line reads the current parameters of each
// solenoid the window defaulted again after the module reloaded its set.

// Opens the window of driver 0 (side A) or 1 (side B); any other number opens
// nothing.
void vShowMagnetTreiberFunktion(char treiber);

// The unlock of the protected current parameters by the service password:
// 0 locked, 1 unlocked, 2 unlocked and applied in the open window. Kept for
// the whole program run.
int iGetMagnetTreiberFreigabe();
void vSetMagnetTreiberFreigabe(int v);  // tests
