// How much travels per transfer: first-generation command sizes, which groups
// are transferred for the connected device, which parameters a group send leaves
// out, and the byte size of a parameter's values.
#pragma once

// Number of values a first-generation command carries for the connected card type.
// *groesse is set to 0 first. Result 1 for a known command code (also where the
// size is 0), 0 for any other code and always 0 in the second generation.
unsigned char cGetParamGruppeSize(unsigned char* groesse, int code);

// 1 when the group (first-generation command code or second-generation group
// number, matching the current generation) is transferred for this device.
unsigned char cGetParamGruppeOK(int gruppe);

// 1 when the parameter is sent together with its group, 0 when left out.
unsigned char cGetParamSendGrpOK(int nr);

// Companion test of cGetParamSendGrpOK: 1 for the parameters a module keeps to
// itself (identity, LVDT set while its transfer is off, J1939 node address).
unsigned char cGetLVDTParameter(int nr);

// Byte count of a parameter's values (4 per integer, 8 per double, 1 for a text,
// per recording channel for the recording arrays); 0 when it has no size.
int iGetParamSize(int typ, int nr);
