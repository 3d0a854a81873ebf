#include "catalogue/derived_values.h"

#include "catalogue/value_store.h"
#include "core/device_state.h"

#include <array>
#include <cstdint>

namespace {

unsigned char g_hx5AAParamFrei = 0;

} // namespace

int iGetLinkedStellgroesse(int channel, std::vector<int>* linked)
{
    int found = 0;
    const int last = static_cast<int>(cGetAnzFreiKanaele());
    for (int k = 0; k <= last && k <= 7; ++k) {
        if (k == channel) continue;
        if (iGetIntParamValue(805, k, 0) != 0 && iGetIntParamValue(806, k, 0) == channel) {
            found = 1;
            if (linked) linked->push_back(k);
        }
    }
    return found;
}

int iGetDefaultCobId(int paramNr, int pdo)
{
    static constexpr std::array<int, 4> kTpdoBase{0x180, 0x280, 0x380, 0x480};
    static constexpr std::array<int, 4> kRpdoBase{0x200, 0x300, 0x400, 0x500};
    constexpr int kInvalid = static_cast<int>(UINT32_C(0x80000000));
    if (pdo < 1 || pdo > 4) return kInvalid;
    // The node address is read as stored (a loaded set may hold any value); the
    // COB-ID is a 32-bit word, so the sum wraps like one instead of overflowing.
    const auto node = static_cast<std::uint32_t>(iGetIntParamValue(10583, 0, 0));
    const auto cobId = [node](int base) { return static_cast<int>(static_cast<std::uint32_t>(base) + node); };
    if (paramNr == 30015) return cobId(kTpdoBase[static_cast<unsigned>(pdo - 1)]);
    if (paramNr == 30012) return cobId(kRpdoBase[static_cast<unsigned>(pdo - 1)]);
    return kInvalid;
}

signed char cGetHX5AAParamFrei()
{
    return static_cast<signed char>(g_hx5AAParamFrei);
}

void vSetHX5AAParamFrei(unsigned char value)
{
    g_hx5AAParamFrei = value;
}
