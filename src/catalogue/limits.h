#pragma once
// Limits, default values, step and rounding increment of the catalogue's
// parameters, all in program units.

// Minimum / maximum of nr at index: written through out as a 32-bit integer
// for integer-typed parameters and as a double for double-typed ones (one
// byte for 1003 and 1102). Result 1 when the catalogue holds a limit, else 0
// and nothing written.
char cGetParamMinVal(void* out, int nr, int index);
char cGetParamMaxVal(void* out, int nr, int index);

// The minimum (max false) or maximum of nr at index as a number, whatever
// form the two lookups above write it in: an integer parameter's limit comes
// back as that integer (unsigned where its limits span the unsigned range),
// never as the bits of an integer read as a double. False, and out left as it
// is, when the catalogue holds no such limit.
bool bGetParamLimit(int nr, int index, bool max, double* out);

// Writes the default of nr at index when the catalogue holds one (text
// parameters get a zero-terminated text) and leaves out unchanged otherwise.
// Always returns 0. Asking the default of 801 also resets 508, 10507 and 514
// of that channel to their defaults.
char cGetParamDefVal(void* out, int nr, int index);

// Step of the numeric control of nr; returns the conversion code, 1 for the
// fixed steps or 0 for the recording resolution, offset and trigger level.
signed char cGetParamSchritt(double* step, int nr);

// Increment to which a value of nr is rounded; returns 1, 2 for the dither
// frequency, 0 for the recording resolution, offset and trigger level, or the
// conversion code where the increment is the factor.
signed char cGetParamRunden(double* increment, int nr);

// 1 when the limits of nr span the unsigned 32-bit range (its maximum is the
// top of that range), so that values and limits are compared as unsigned
// numbers; 0 otherwise.
char cGetParamUnsignedLimits(int nr);

// 1 when nr is of value type 12 (a 16-bit number the program keeps as a
// double) and the catalogue holds a lower limit below 0 that a 32-bit number
// can hold: its values travel as two's complement and are read back signed.
// 0 for every other parameter (type 12 without limits or with a lower limit
// of 0 or more stays unsigned).
char cGetParamWireSigned(int nr);

// The value the temperature-statistics window writes to 1501 to make the
// module reset its statistics; it is the maximum of 1501 so that this write
// passes the limit check.
double dGetStatistikResetWert();
