// Feeds arbitrary argument lists to the command-line parser: the input is
// split into arguments at zero bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    const Kommandozeile k = kParseKommandozeile(args);
    // A file name is never a word, and no value is taken from past the list.
    if (k.parDatei.size() > size || k.saveDatei.size() > size || k.firmwareDatei.size() > size) std::abort();
    if (k.download && !k.firmwareDatei.empty()) {
        bool gefunden = false;
        for (const auto& a : args) gefunden = gefunden || a == k.firmwareDatei;
        if (!gefunden) std::abort();
    }
    return 0;
}
