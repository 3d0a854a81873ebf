#pragma once
// Making a stored parameter respect its minimum, maximum or default value.

// Make the stored value of parameter nr (at valueIndex) respect its minimum,
// its maximum or its default (read at limitIndex): -1 when the limit or the
// value cannot be read, 0 when nothing had to change, 1 when the value was
// adapted (the user is told; the limit is rounded to the parameter's step, the
// default to its rounding increment). *value receives the value now stored.
signed char cCheckMinValue(int nr, int limitIndex, int valueIndex, double* value);
signed char cCheckMaxValue(int nr, int limitIndex, int valueIndex, double* value);
signed char cCheckDefValue(int nr, int limitIndex, int valueIndex, double* value);
