#pragma once
// The integer limits of a parameter as the limit check of iGetIntParamValue
// reads them. Kept in one place so the storage does not depend on how the
// limits are held.

namespace parlimits_link {

// Writes the minimum and maximum of `paramNr` read as integers; both 0 when the
// catalogue holds no limits for it.
void readIntLimits(int paramNr, int index, int& lo, int& hi);

} // namespace parlimits_link
