#pragma once
// The Profibus parameter window (key "3"): per channel the DP telegram type
// with which the module starts when the DP master sends no configuration.

#include "parwin/parameter_window.h"

void vInitProfiParameter();
const ParamFensterArt& sProfiParameterArt();
