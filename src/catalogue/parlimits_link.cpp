#include "catalogue/parlimits_link.h"

#include <cstdint>
#include <limits>

#include "catalogue/parlimits.h"

namespace parlimits_link {

void readIntLimits(int paramNr, int index, int& lo, int& hi)
{
    lo = 0;
    hi = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;
    cGetParamMinVal(&min, paramNr, index);
    cGetParamMaxVal(&max, paramNr, index);
    if (cGetParamUnsignedLimits(paramNr) != 0 && min == 0) {
        // The range spans every unsigned 32-bit number: compared as unsigned,
        // every stored bit pattern lies inside it.
        lo = std::numeric_limits<int>::min();
        hi = std::numeric_limits<int>::max();
        return;
    }
    lo = min;
    hi = max;
}

} // namespace parlimits_link
