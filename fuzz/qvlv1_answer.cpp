// Feeds arbitrary bytes to the first-generation answer readers: value texts,
// write echoes, measured values and the diagnosis answer, all into value slots.
#include <cstddef>
#include <cstdint>
#include <string>

#include "comm/value_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 0;
    ByteQuelle quelle = [&]() -> int {
        if (pos >= size) return -2013;
        return data[pos++];
    };
    ByteSenke senke = [&](std::uint8_t) { return pos < size ? 1 : -2011; };

    static ValueSlots slots;
    vWertLoeschen(slots, 1);
    int index = 1;
    while (pos < size) {
        const std::size_t vorher = pos;
        const int art = data[pos++] % 4;
        switch (art) {
            case 0: iLeseWertText(quelle, slots.slot(index)); break;
            case 1: iLeseMesswertAntwort(quelle, slots.slot(index)); break;
            case 2: iLeseWertEcho(quelle, slots.text(index)); break;
            case 3: iLeseDiagnoseAntwort(quelle, senke, slots, 0xFB); break;
        }
        index = 1 + (index % 119);
        if (pos == vorher) break;
    }
    return 0;
}
