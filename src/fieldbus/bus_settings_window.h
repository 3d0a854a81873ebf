#pragma once
// The fieldbus settings window (key "1"): a service function behind the
// service password that shows and changes the module's fieldbus settings, read
// fresh from the module; off-line it connects for the time it is open.

#include "parwin/parameter_window.h"

void vInitBusEinstellungen();
const ParamFensterArt& sBusEinstellungenArt();
