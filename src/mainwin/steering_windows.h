#pragma once
// The steering controller's setting windows, opened from its main window:
// the steering-unit and straddle-carrier settings (catalogue-built, on the
// parameter-window loop) and the direct operation of the controller's digital
// inputs from the program.

#include <functional>

#include "parwin/parameter_window.h"

void vShowQRNSteeringUnit();
void vShowQRNEinst();
void vShowQRNBedienung();

// The kinds of the two settings windows (tests).
const ParamFensterArt& sQRNSteeringUnitArt();
const ParamFensterArt& sQRNEinstArt();
// Whether editing is locked: off-line, or bit 0 of 10890 set.
bool bQRNBearbeitenGesperrt();

// 1 when an odd number of the inputs 110, 111, 112, 113 and 115 is not 0.
int iGetDigEinParity();
// Every digital input 110 .. 117 to 0 (direct != 0) or back to its external
// source (2), each sent at once; stops at the first failed send and returns
// its result (not on-line counts as done).
int iSetAllDigEin(int direct);

// Tests and screenshots: called once per pass of the direct operation window.
void vSetQRNBedienungHook(std::function<void(int panel)> hook);
// Forgets that the service password was accepted (a new run of the program).
void vQRNBedienungPasswortVergessen();
