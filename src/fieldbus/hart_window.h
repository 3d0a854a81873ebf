#pragma once
// The HART parameter window (key "i"), built by the form builder on the
// common parameter-window loop.

#include "parwin/parameter_window.h"

void vInitHARTParameter();
const ParamFensterArt& sHARTParameterArt();
