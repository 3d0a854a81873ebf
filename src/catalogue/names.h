#pragma once
// Parameter names in the current language (parameter 100003).

#include <string>

// Writes the name of `paramNr` for `index` and `variant` (0 long name, 1 short
// label; 1086, 1087 and 1602 have more) into `name` and returns 1; returns 0
// and leaves `name` unchanged when the number has no name. Names follow the
// device state and the language at every call.
unsigned char cGetParamName(std::string& name, int paramNr, int index, int variant);
