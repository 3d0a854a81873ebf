// Feeds arbitrary bytes to the reader of the update server's file, as the
// answer of a request.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mainwin/update_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UpdateInfo info;
    if (bUpdateDateiLesen(std::string_view(reinterpret_cast<const char*>(data), size), info))
        (void)iUpdateStatusBestimmen("4.0.2.2", info);
    return 0;
}
