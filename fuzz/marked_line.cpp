// Feeds arbitrary line bytes to the decoder of a parity-checking port: it
// never hands out more bytes than came, and a stream of good bytes (0xFF
// doubled, as the line sends it) comes back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "qvllib/serial_port.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qvlport::MarkDecoder d;
    std::size_t heraus = 0;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint8_t b = 0;
        if (d.feed(data[i], b) == qvlport::MarkDecoder::Result::Byte) ++heraus;
    }
    if (heraus > size) std::abort();

    qvlport::MarkDecoder gut;
    std::vector<std::uint8_t> zurueck;
    for (std::size_t i = 0; i < size; ++i) {
        const int mal = data[i] == 0xFF ? 2 : 1;
        for (int k = 0; k < mal; ++k) {
            std::uint8_t b = 0;
            const auto r = gut.feed(data[i], b);
            if (r == qvlport::MarkDecoder::Result::Marked) std::abort();
            if (r == qvlport::MarkDecoder::Result::Byte) zurueck.push_back(b);
        }
    }
    if (zurueck != std::vector<std::uint8_t>(data, data + size)) std::abort();
    return 0;
}
