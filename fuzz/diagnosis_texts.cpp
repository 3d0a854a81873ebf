// Feeds arbitrary bytes to the reader of the diagnosis text files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "analysis/diagnosis_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int code : {-2, -1, 0, 17, 999}) {
        std::istringstream in(bytes);
        const DiagEintrag e = diagEintragLesen(in, code);
        for (const std::string& z : e.zeilen)
            if (z.size() > kDiagZeileMax) std::abort();
    }
    return 0;
}
