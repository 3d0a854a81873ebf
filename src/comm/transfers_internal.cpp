/*
 * Decides whether a parameter applies to the card by its version tags or, while signal recording
 * is flagged, by its window keys.
 */
#include "comm/transfers_internal.h"

#include "catalogue/tags.h"
#include "core/device_state.h"

namespace {

// The window key that marks the signal-recording parameters.
constexpr char kAufzSchluessel = '2';

}  // namespace

bool bAufzParam(int param) {
    std::string keys;
    vGetParamPanel(keys, param);
    return keys.find(kAufzSchluessel) != std::string::npos;
}

// Empty okByte is refused first: find would match it at position 0 of any tags, so every parameter
// would pass.
bool bParamAufKarte(int param, const std::string& okByte) {
    if (okByte.empty()) return false;
    std::string tags;
    vGetParamVersion(tags, param);
    if (tags.find(okByte) != std::string::npos) return true;
    return cGetSigAufzFlag() != 0 && bAufzParam(param);
}

bool bParamAufKarte(int param) { return bParamAufKarte(param, vGetOKByte()); }
