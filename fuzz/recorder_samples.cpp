// Feeds arbitrary sample lines to the recorder's sample reader: the first byte
// picks the trace count, the module's memory depth, the recording kind and
// whether a block starts; the rest are lines separated by NUL, taken sample by
// sample into the PC buffer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/recorder_samples.h"
#include "analysis/recorder_state.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    static bool bereit = [] {
        vSetAnzAufzKanaele(6);
        return bSigAufzPufferAnlegen();
    }();
    if (!bereit) return 0;
    auto& s = rSigAufz();
    const int n = data[0] % 7;
    const int tiefen[] = {0, 1, 100, 20002, 30000, 2147483647};
    cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, tiefen[data[1] % 6], 0.0);
    s.cScroll = (data[1] >> 4) & 1;
    s.iSampleIndex = data[2];
    s.uiPCSamples = (data[2] & 0x80) ? 20001u + data[2] % 4 : data[2];
    s.cPCVoll = 0;
    AufzAnzeige anzeige;
    anzeige.n = n;
    anzeige.faktor.fill(0.5);
    anzeige.offset.fill(-1.0);
    std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
    bool block = (data[0] & 0x80) != 0;
    while (!rest.empty()) {
        AufzProbeLeser leser(n, anzeige, block);
        int r = 0;
        while (r == 0 && !rest.empty()) {
            const auto nul = rest.find('\0');
            r = leser.feed(rest.substr(0, nul));
            rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
        }
        block = !block;
    }
    (void)aufzZeileDekodieren(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
