#pragma once
// The integer limits of a parameter as the limit check of iGetIntParamValue
// reads them. Kept in one place so the storage does not depend on how the
// limit lookups write their results.

namespace parlimits_link {

struct IntLimits {
    int lo = 0;
    int hi = 0;
    bool isUnsigned = false;  // compare values and limits as unsigned 32-bit numbers
};

// The minimum and maximum of `paramNr` read as integers; both 0 when the
// catalogue holds no limits for it.
IntLimits readIntLimits(int paramNr, int index);

// Whether `value` passes the limits.
bool withinLimits(int value, const IntLimits& limits);

} // namespace parlimits_link
