// Feeds arbitrary text to the firmware file reader and the checks made for a
// module, for every family and for none.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qvllib/hex_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const char* const kFamilies[] = {"", "ZT4", "GN6", "QRN", "XYZ"};
    std::vector<qvlhex::Block> blocks;
    qvlhex::Report report;
    const std::string family = kFamilies[size % 5];
    if (qvlhex::check(text, family, blocks, report)) {
        std::size_t bytes = 0;
        for (const auto& b : blocks) {
            if (b.data.empty() || b.data.size() > qvlhex::kMaxBlockBytes) __builtin_trap();
            bytes += b.data.size();
        }
        if (bytes != report.bytes || report.lowest > report.highest) __builtin_trap();
    } else if (!blocks.empty() || report.fault == qvlhex::Fault::None) {
        __builtin_trap();
    }
    return 0;
}
