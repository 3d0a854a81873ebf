#pragma once
// Conversion between program values (stored, shown, saved) and device values
// (held by the module), the two-point scalings and the factor list of the
// connected module.
#include <string>

// Result of the conversions: 0 done, 3 the module's factor is not available,
// otherwise the result of the value storage.
inline constexpr signed char kFaktorNichtVerfuegbar = 3;

// Stored program value -> device value. The outputs hold the device value.
signed char cGetSkalParamValue(int nr, int index, std::string* text, int* iValue, double* dValue);

// Device value -> program value, stored.
signed char cSetSkalParamValue(int nr, int index, const char* text, int iValue, double dValue);

// The conversion code and factor (cGetParamFaktor) of nr for its value at
// `index`: for a channel's or a controller's value judged at that channel or
// controller (its controller mode, its scaling), as the two conversions above
// judge it; other values at the current selection. The selection is left as
// it was.
signed char cGetParamFaktorBei(double* factor, int nr, int index);

// Gain of two-point scaling set 0..4 (command, feedback, command 2, feedback
// 2, feedback 3) for a channel.
double fFaktorBerechnung(int set, int channel);

// Total factor of 11528, 11535, 11547, 11551 or 11552 at the current channel;
// with store set also written into that parameter.
double dFaktorRechnen(int nr, unsigned char store);

// The factor list of the connected module (second protocol generation).
void vInitFaktStruct(const char* deviceVersion);
void vDeleteFaktStruct();
int iGetFaktorenAnzahl();
unsigned char ucSetFaktorReady(int nr, int element, unsigned char ready);
unsigned char ucGetFaktorReady(int nr, int element);

// Membership tests.
char cGetSkalierteParam(int nr, int kind);
char cGetStromregParam(int nr);
char cGetIOParam(int nr);
char cSelectVentSpezParam(int nr);

// How a conversion asks whether a factor parameter of the module is known,
// reading it from the module when it is not (result below 1: not available).
// Without a handler installed the communication's cGetFaktReady answers.
using FaktReadyFn = int (*)(int factorNr, int index, int readIfMissing);
void vSetFaktReadyHandler(FaktReadyFn fn);

// Decimals the profile generator uses for a field; 1 when held, else 0.
int iSelectStepPrec(int unused, int* decimals, int nr);
