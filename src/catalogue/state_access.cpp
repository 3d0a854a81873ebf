/*
 * Reads parameter values and limits as doubles, whatever type they are stored in. Both functions
 * ask for the parameter's type code and use the double form only for type class 2; a lookup that
 * fails gives 0.0.
 */
#include "catalogue/state_access.h"

#include <cstdint>
#include <cstring>

double dGetParamDouble(int nr) {
    int index = 0;
    switch (iGetParamArray(nr)) {
        case kArrayChannel: index = iGetKanalNr(); break;
        case kArrayController: index = iGetReglerNr(); break;
        case kArraySolenoid: index = iGetMagnetIndex(); break;
        // Every other kind, telegrams and PDOs included, is read at index 0.
        default: break;
    }
    int i = 0;
    double d = 0.0;
    if (cGetParamValue(nr, index, nullptr, &i, &d) != 0) return 0.0;
    int type = -1;
    pvGetParamInfo(&type, nr, index);
    return iGetParamTypeClass(type) == 2 ? d : static_cast<double>(i);
}

double dGetParamLimit(int nr, int index, bool max) {
    // The lookups write an int for integer parameters, a double for double
    // ones and one byte for the bit lists 1003 and 1102.
    alignas(double) unsigned char out[sizeof(double)] = {};
    const char held = max ? cGetParamMaxVal(out, nr, index) : cGetParamMinVal(out, nr, index);
    // A returned 0.0 can therefore also be a real limit of zero.
    if (held != 1) return 0.0;
    if (nr == 1003 || nr == 1102) return static_cast<double>(out[0]);
    int type = -1;
    pvGetParamInfo(&type, nr, index < 0 ? 0 : index);
    if (iGetParamTypeClass(type) == 2) {
        double d = 0.0;
        std::memcpy(&d, out, sizeof d);
        return d;
    }
    std::int32_t i = 0;
    std::memcpy(&i, out, sizeof i);
    return static_cast<double>(i);
}
