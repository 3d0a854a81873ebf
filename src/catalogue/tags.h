#pragma once
// Card-type tags (ParamVersion) and window keys (ParamPanel) per parameter.
// A parameter belongs to the module when its tag string holds the module's
// card-type digit, to a category when it holds the category letter, and to a
// window when its key string holds the window's key. "?" for a number the
// catalogue does not list. Both follow the device state at every call.

#include <string>

// The index is accepted for the callers that pass one; no tag depends on it.
void vGetParamVersion(std::string& tags, int paramNr, int index = 0);
void vGetParamPanel(std::string& keys, int paramNr);
