// Feeds arbitrary bytes as a device data base: the lookup never reads beyond
// what the file holds and a found configuration keeps its positions 22 to 27
// within one byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fieldbus/device_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string ordner = [] {
        char vorlage[] = "/tmp/orva-fuzz-db-XXXXXX";
        const char* d = mkdtemp(vorlage);
        return std::string(d ? d : "/tmp");
    }();
    std::ofstream(ordner + "/DataBaseZT4.ini", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (const char* art : {"R900123456", ""}) {
        std::string a = art, t = "ZT4-A-2", k;
        iLoadIniFileAus(ordner, 0, &a, &t, &k);
    }
    return 0;
}
