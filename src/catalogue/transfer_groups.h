// Where each parameter travels on the wire: transfer group and position per
// protocol generation, for writing (device side) and reading (program side).
#pragma once

// Device-side map: writes the group of parameter `nr` into *gruppe (when given)
// and returns its position, for the protocol generation of the current device.
// First generation: group = write command code, position = item number (from 32).
// Second generation: group 0..105 and position 0..255, for reading and writing.
// A number without an entry gives group 0 and position -1. Numbers compare unsigned.
int iGetParamGruppeMC(int* gruppe, int nr);

// Program-side map: as iGetParamGruppeMC, but in the first generation the read
// command code and item number; in the second generation identical to the device side.
int iGetParamGruppePC(int* gruppe, int nr);

// The group number a first-generation command code stands for in the current
// generation (first generation: the code unchanged).
int iGetGruppenNr(int code);
