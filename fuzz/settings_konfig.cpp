// Feeds arbitrary bytes to the reader of konfig.kon, as the file the program
// finds in its data folder at start.
#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/settings_files.h"
#include "core/device_state.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char muster[] = "/tmp/orva-fuzz-XXXXXX";
    if (const char* ordner = mkdtemp(muster)) setenv("XDG_DATA_HOME", ordner, 1);
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vResetOrvadefState();
    {
        std::ofstream out(sKonfigPfad(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    iLoadKonfigFile();
    // Whatever was taken is written back and read again without harm.
    iSaveKonfigFile();
    iLoadKonfigFile();
    return 0;
}
