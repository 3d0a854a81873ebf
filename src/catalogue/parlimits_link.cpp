#include "catalogue/parlimits_link.h"

#include <limits>

namespace parlimits_link {

void readIntLimits(int /*paramNr*/, int /*index*/, int& lo, int& hi)
{
    // Interim: until the limit table is linked in, every value passes.
    lo = std::numeric_limits<int>::min();
    hi = std::numeric_limits<int>::max();
}

} // namespace parlimits_link
