#pragma once
// Values derived from stored parameters: channels whose control value 2 is fed
// by a channel, the default CANopen COB-IDs, and the HX5 release flag.

#include <vector>

// Appends (when `linked` is given) every channel 0..highest free channel, other
// than `channel` itself, whose control value 2 function (805) is on and whose
// source (806) is `channel`; returns 1 when at least one channel is linked.
int iGetLinkedStellgroesse(int channel, std::vector<int>* linked);

// The default COB-ID of PDO 1 to 4 for 30015 (TPDO) or 30012 (RPDO) from the
// node address 10583; 0x80000000 (not valid) for anything else.
int iGetDefaultCobId(int paramNr, int pdo);

signed char cGetHX5AAParamFrei();
void vSetHX5AAParamFrei(unsigned char value);
