// Feeds arbitrary bytes to the readers of the fieldbus answers: the fields of
// a second-generation list entry and the compressed live values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "comm/fieldbus_transfers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    ValueSlots slots;
    vWertLoeschen(slots, 1);
    vBusListeFelder(text, data[0] % 8, slots);
    for (int i = 1; i <= 8; ++i) (void)slots.text(i);
    int wert = 0;
    bBusZahlDekomprimieren(text, wert);
    return 0;
}
