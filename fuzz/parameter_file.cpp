// Feeds arbitrary bytes to the parameter file reader: the line cutting, the
// header lines, and the data lines and profile section taken into the data set
// (the path every loaded file takes after its header was accepted).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/profile_store.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "files/parameter_file_format.h"
#include "files/parameter_load.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool bereit = [] {
        cSetParamValue(100105, 0, nullptr, 0, 0.0);  // no boxes: information and
        cSetParamValue(100106, 0, nullptr, 0, 0.0);  // warnings answer by themselves
        vSetAnzAktKanaele(8);
        vInitProfile();
        return true;
    }();
    (void)bereit;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto zeilen = vDateiZeilen(bytes);
    int zt4ac = 0;
    if (!zeilen.empty()) iFamilieAusZeile(zeilen[0], &zt4ac);
    vSetProfGenFlag(size % 2);
    vSetProfSeqAktivFlag((size / 2) % 2);
    std::string alt;
    const std::size_t kopf = zeilen.size() < 4 ? zeilen.size() : 4;
    bDateiZeilenUebernehmen(std::span<const std::string_view>(zeilen).subspan(kopf), "3", "probe.par", &alt);
    iSequenzLoeschen();
    return 0;
}
