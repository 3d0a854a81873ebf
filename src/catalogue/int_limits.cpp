#include "catalogue/int_limits.h"

#include "catalogue/limits.h"

#include <cstdint>
#include <cstring>

namespace parlimits_link {

namespace {

// The limit lookups write a 32-bit integer for integer parameters and a
// single byte for the bit-coded values 1003 and 1102.
int readLimit(char (*lookup)(void*, int, int), int paramNr, int index)
{
    alignas(8) unsigned char buf[16] = {};
    if (lookup(buf, paramNr, index) != 1) return 0;
    if (paramNr == 1003 || paramNr == 1102) return buf[0];
    std::int32_t v = 0;
    std::memcpy(&v, buf, sizeof v);
    return v;
}

} // namespace

IntLimits readIntLimits(int paramNr, int index)
{
    IntLimits l;
    l.lo = readLimit(cGetParamMinVal, paramNr, index);
    l.hi = readLimit(cGetParamMaxVal, paramNr, index);
    l.isUnsigned = cGetParamUnsignedLimits(paramNr) != 0;
    return l;
}

bool withinLimits(int value, const IntLimits& limits)
{
    if (limits.isUnsigned) {
        const auto v = static_cast<std::uint32_t>(value);
        return v >= static_cast<std::uint32_t>(limits.lo) && v <= static_cast<std::uint32_t>(limits.hi);
    }
    return value >= limits.lo && value <= limits.hi;
}

} // namespace parlimits_link
