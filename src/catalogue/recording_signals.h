#pragma once
// The catalogue of the 243 signals the module can record.

#include <string>

// Applies the enabling rules, writes the live-value parameter of signal
// (0..242) and returns its availability for cardType; -1 and 0 otherwise.
int iGetAufzsignalEintrag(int* parameter, int cardType, int signal);

// Field 0 text type, 1 number, 2 kind, 4 factor kind of a signal; field 5 the
// decimals of text type `signal`; -1 for anything else.
int iGetAufzPar(int signal, int field);

// Short type text in the user's language; empty for a type outside 0..39.
const char* pcGetSigAuswahlText(int type);

// The name of a recorded live value in the user's language: the catalogue's
// name of the parameter, and for the digital inputs, digital outputs and
// internal signals (10016, 10017, 10107), which have none, the signal's own.
std::string sGetAufzSignalName(int param);

// Selection text of a signal (" " when unavailable on the current card).
void vGetAufzAuswahlText(char* text, int signal);

// Scale factor of recording channel 0..5; with compute set computes all six
// (channels[r] is the channel of recording channel r) and returns 1.0.
double dGetAufzSkalFaktor(int recChannel, int compute, const int* channels);

// Resolution / offset factors of 200104 and 200105 for a recording channel
// (-1 the active one).
double dGetFaktTransAufl(int recChannel);
double dGetFaktTransOffset(int recChannel);

// get 0 stores the active recording channel; any other get reads it.
int iActiveSigAufzKanalNr(int get, int channel);

// Signal index <-> the module's signal code (direction non-zero: index to
// code, -2 above 242; direction 0: the first index with that code, 0 when
// none).
int iTransformAufzTyp(int value, int direction);

// Variable factor n (0..8) of the module, table by kind; 1.0 otherwise.
double dGetSigAufzVariableFakt(int index, int kind);

// Stores a variable factor of the module (filled when they are read).
void vSetSigAufzVariableFakt(int index, int kind, double value);
