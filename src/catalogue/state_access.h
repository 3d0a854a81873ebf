#pragma once
// What the window rules of the catalogue read: the device state, the value
// storage and the other catalogue lookups, with small helpers that give their
// answers in the form the rules use (texts as std::string).

#include <span>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/value_texts.h"
#include "core/device_state.h"

// The configuration string (parameter 10544).
inline std::string sGetKonfigString() { return pucGetKonfigByte(); }

inline std::span<const int> masterParamList() { return MasterParamList(); }

// The value type code of a parameter; -1 when it has no storage.
inline int iGetParamTypeOf(int nr) {
    int type = -1;
    pvGetParamInfo(&type, nr, 0);
    return type;
}

// Tag string and window-key string of a parameter.
inline std::string sGetParamVersion(int nr) {
    std::string s;
    vGetParamVersion(s, nr);
    return s;
}
inline std::string sGetParamPanel(int nr) {
    std::string s;
    vGetParamPanel(s, nr);
    return s;
}

// The value of a double or integer parameter at its current selection.
double dGetParamDouble(int nr);

// The minimum (max false) or maximum of a parameter element as a double; 0
// when the catalogue holds no limit for it.
double dGetParamLimit(int nr, int index, bool max);

// The name of a parameter element in the current language; false when it has none.
inline bool sGetParamName(std::string& name, int nr, int index) { return cGetParamName(name, nr, index, 0) == 1; }

inline std::string sGetOKByte() { return vGetOKByte(); }

inline void vSetParamInt(int nr, int index, int value) { cSetParamValue(nr, index, nullptr, value, 0.0); }
