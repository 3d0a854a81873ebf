// Feeds arbitrary bytes to the reader of the individual-data file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/settings_files.h"
#include "core/individual_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Set up once per process, so each input overwrites the same file; if mkdtemp fails, the file
    // goes straight into /tmp.
    static const std::string pfad = [] {
        char muster[] = "/tmp/orva-fuzz-XXXXXX";
        const char* ordner = mkdtemp(muster);
        return std::string(ordner ? ordner : "/tmp") + "/indivDaten.kon";
    }();
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // reader opens it.
        std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The list outlives a call, so it is emptied first and the size check below judges this input
    // alone.
    vLeereIndividuelleDaten();
    vLoadIndivDatenFile(pfad);
    if (indivDatenListe().size() > static_cast<std::size_t>(kMaxIndivDaten)) std::abort();
    return 0;
}
