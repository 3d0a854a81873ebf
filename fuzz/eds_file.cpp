// Feeds arbitrary bytes to the device description reader as the text of a
// file named TEST.eds.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fieldbus/eds_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<EdsEintrag> eintraege;
    iParseEDSText(text, "TEST.eds", eintraege);
    if (eintraege.size() > static_cast<std::size_t>(kEdsKapazitaet)) __builtin_trap();
    for (const EdsEintrag& e : eintraege)
        if (e.text.size() > kEdsTextMax) __builtin_trap();
    return 0;
}
