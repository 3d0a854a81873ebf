// Making a stored parameter respect its minimum, maximum or default value.
#include "catalogue/limit_checks.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/limits.h"
#include "core/device_state.h"
#include "core/format.h"
#include "ui/message_box.h"

namespace {

constexpr SprachText TXT_PARAMETER_VOR = {{"Der Parameter '", "The parameter '", "Le paramètre '"}};
constexpr SprachText TXT_PARAMETER_NACH = {{"' wird angepasst!", "' will be adapted!", "' sera adapté!"}};

enum class Grenze { Min, Max, Def };

// A limit or default of the catalogue, read through its untyped output as the
// parameter's value class gives it.
struct Wert {
    bool ok = false;
    double d = 0.0;
};

// The catalogue writes a 32-bit integer for integer parameters, a double for
// double parameters and one byte for 1003 and 1102.
Wert wLeseGrenze(Grenze g, int nr, int index, int klasse) {
    alignas(double) unsigned char buf[16];
    std::memset(buf, 0xA5, sizeof buf);
    unsigned char leer[16];
    std::memcpy(leer, buf, sizeof leer);
    Wert w;
    switch (g) {
    case Grenze::Min: w.ok = cGetParamMinVal(buf, nr, index) == 1; break;
    case Grenze::Max: w.ok = cGetParamMaxVal(buf, nr, index) == 1; break;
    case Grenze::Def:
        // The default lookup answers 0 whether it holds one or not: an
        // untouched output means it holds none.
        cGetParamDefVal(buf, nr, index);
        w.ok = std::memcmp(buf, leer, sizeof buf) != 0;
        break;
    }
    if (!w.ok) return w;
    if ((nr == 1003 || nr == 1102) && g != Grenze::Def) {
        w.d = buf[0];
    } else if (klasse == 1) {
        std::int32_t i;
        std::memcpy(&i, buf, sizeof i);
        w.d = i;
    } else if (klasse == 2) {
        std::memcpy(&w.d, buf, sizeof w.d);
    } else {
        w.ok = false;
    }
    return w;
}

signed char cCheck(Grenze g, int nr, int limitIndex, int valueIndex, double* value) {
    int type = -1;
    pvGetParamInfo(&type, nr, valueIndex);
    const int klasse = iGetParamTypeClass(type);
    const Wert grenze = wLeseGrenze(g, nr, limitIndex, klasse);
    if (!grenze.ok) return -1;

    int iv = 0;
    double dv = 0.0;
    std::string text;
    if (cGetParamValue(nr, valueIndex, &text, &iv, &dv) != 0) return -1;
    const double v = klasse == 1 ? static_cast<double>(iv) : dv;

    bool falsch = false;
    switch (g) {
    case Grenze::Min: falsch = v < grenze.d; break;
    case Grenze::Max: falsch = v > grenze.d; break;
    case Grenze::Def: falsch = v != grenze.d; break;
    }
    if (!falsch) {
        if (value) *value = v;
        return 0;
    }

    std::string name;
    cGetParamName(name, nr, valueIndex, 0);
    std::string meldung = std::string(pcSprachText(TXT_PARAMETER_VOR)) + name + pcSprachText(TXT_PARAMETER_NACH);
    iShowMeldung(0, 3, g == Grenze::Def ? 1 : 0, "", meldung, 0);

    double schritt = 0.0;
    if (g == Grenze::Def)
        cGetParamRunden(&schritt, nr);
    else
        cGetParamSchritt(&schritt, nr);
    double neu = dParamRunden(grenze.d, schritt, 0, 0.0, 0.0);
    // A limit that is no multiple of the step may round past itself; the
    // adapted value is kept on the allowed side by one step.
    // A miss by the last bit of a double is no step outside.
    const double s = std::fabs(schritt);
    const double tol = s * 1e-9;
    if (g == Grenze::Min && neu < grenze.d - tol && s > 0.0 && std::isfinite(s)) neu += s;
    if (g == Grenze::Max && neu > grenze.d + tol && s > 0.0 && std::isfinite(s)) neu -= s;
    const double ganz = std::isfinite(neu) ? std::round(neu) : 0.0;
    const int ineu = ganz >= 2147483647.0 ? 2147483647 : ganz <= -2147483648.0 ? -2147483647 - 1 : static_cast<int>(ganz);
    cSetParamValue(nr, valueIndex, nullptr, ineu, neu);
    if (value) *value = klasse == 1 ? static_cast<double>(ineu) : neu;
    return 1;
}

}  // namespace

signed char cCheckMinValue(int nr, int limitIndex, int valueIndex, double* value) {
    return cCheck(Grenze::Min, nr, limitIndex, valueIndex, value);
}
signed char cCheckMaxValue(int nr, int limitIndex, int valueIndex, double* value) {
    return cCheck(Grenze::Max, nr, limitIndex, valueIndex, value);
}
signed char cCheckDefValue(int nr, int limitIndex, int valueIndex, double* value) {
    return cCheck(Grenze::Def, nr, limitIndex, valueIndex, value);
}
