// Feeds arbitrary bytes to the readers of previous-generation parameter files:
// the line cutting, the data lines split from the right and the conversion of
// the old configuration string (line 4) for both families.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/device_state.h"
#include "files/parameter_file_format.h"
#include "files/parameter_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto zeilen = vDateiZeilen(bytes);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view z = zeilen[i].substr(0, 99);
        AlteDatenZeile d;
        if (bLeseAlteDatenZeile(z, &d) && d.wert.size() > 49) std::abort();
        int nr = d.nr, s3 = 0, s4 = 0, s5 = 0;
        cConvertParamInfo(&nr, &s3, &s4, &s5);
        int typ = d.unter;
        cConvertSigAufzTyp(&typ);
        if (i == 3) {
            for (int familie : {0, 1}) {
                vSetDevice(familie);
                std::string neu;
                int geaendert = 0;
                cConvertConfigByte(z.substr(0, 64), &neu, &geaendert);
            }
        }
    }
    return 0;
}
