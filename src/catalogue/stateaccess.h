#pragma once
// What the window rules of the catalogue read: the device state, the value
// storage and the other catalogue lookups, with small helpers that give their
// answers in the form the rules use (texts as std::string).

#include <span>
#include <string>

#include "catalogue/parinfo.h"
#include "catalogue/partags.h"
#include "catalogue/pargruppen.h"
#include "catalogue/pargruppengroesse.h"
#include "core/orvadef.h"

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
