#pragma once
// The J1939 parameter window (key "8"): per channel its J1939 NAME field by
// field, its node address and the source of its command value. Changes are
// sent at once; outside the bus state Wait_Param OK and the node address are
// dimmed.

#include "parwin/parameter_window.h"

void vInitJ1939Parameter();
const ParamFensterArt& sJ1939ParameterArt();
// Wait_Param: off-line, or status byte 2 of the current channel with neither
// bit 2 nor bit 3 set.
bool bJ1939WaitParam();
