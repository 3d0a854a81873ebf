// Feeds arbitrary settings text to the reader of the stored service passwords:
// whatever it holds, every password keeps a well-formed hash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "mainwin/password_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vLesePasswortText(std::string(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < PASSWORT_ANZAHL; ++i)
        if (!bPasswortHashGueltig(sGetPasswortHash(i))) std::abort();
    return 0;
}
