#pragma once
// The four dialogs of the Configuration menu that the form builder makes from
// the catalogue: the analog-input filter, the general errors, the
// manual-operation parameters and the temperature-measurement settings. All
// run on the parameter-window loop (parwin/parameter_window.h).

#include "parwin/parameter_window.h"

void vInitAnaEinFilter();
void vInitFehler();
void vInitHandbedParam();
void vInitTempMessungEinst();

// The window kinds behind them (tests).
const ParamFensterArt& sAnaEinFilterArt();
const ParamFensterArt& sFehlerArt();
const ParamFensterArt& sHandbedParamArt();
const ParamFensterArt& sTempMessungEinstArt();

// The filter window's group captions for the pairs present: pair k (0..3) is
// present when its first parameter is in the window; the captions of the
// present pairs come first, in order. `eigene` are the frame's four captions.
std::vector<std::string> vFilterGruppenNamen(const std::vector<int>& nummern, const std::vector<std::string>& eigene);
