#pragma once
// Scale factors, conversion codes and decimals of the catalogue.
//
// Conversion codes: 0 none, 1 linear (device value = program value / factor),
// 2 dither frequency held as a period, 3 integer offset, 4 recording-signal
// number, 5 and 6 factor parameters read in the second protocol generation.

// Writes the factor of nr and returns its conversion code; a number the
// catalogue does not hold gives factor 1.0 and code 0.
signed char cGetParamFaktor(double* factor, int nr);

// Writes the number of decimals a window shows for nr; 1 when held, else 0
// with 0 decimals written.
char cGetParamKomma(int* decimals, int nr);

// The factor parameter whose value nr's factor is taken from, or 0.
int iGetParamFaktorNr(int nr, int index);
