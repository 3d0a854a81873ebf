// Feeds arbitrary identity texts to the version check, as a module sends them:
// device type, software version, firmware version and configuration string,
// separated by zero bytes after a first byte that picks the family, the
// protocol generation, on-line or off-line and the mode (the modes that read
// nothing more from the module). Every window the check opens ends at once.
#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/lower_floor_hooks.h"
#include "app/version_check.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "ui/ui.h"

// Font lookups of the windows keep what the font library allocates for the
// life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char muster[] = "/tmp/orva-fuzz-XXXXXX";
    if (const char* ordner = mkdtemp(muster)) setenv("XDG_DATA_HOME", ordner, 1);
    // Never destroyed: a window the run opened leaves Qt state that its
    // teardown at exit trips over.
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    vConnectLowerFloors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned wahl = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> texte;
    while (texte.size() < 4) {
        const std::size_t null = rest.find('\0');
        texte.emplace_back(rest.substr(0, null));
        if (null == std::string_view::npos) break;
        rest.remove_prefix(null + 1);
    }
    texte.resize(4);
    vResetOrvadefState();
    vSetDevice(static_cast<int>(wahl % ANZ_DEVICES));
    vSetDefinedQVLFlag((wahl >> 3) & 1);
    cSetParamValue(10542, 0, texte[1].c_str(), 0, 0.0);
    cSetParamValue(10543, 0, texte[2].c_str(), 0, 0.0);
    vSetKonfigByte(texte[3]);
    vSetKartentyp(pucGetKonfigByte().c_str());
    vSetKomFlag((wahl >> 4) & 1);
    uiSetCloseFlag(true);
    iCheckVersion(texte[0].c_str(), (wahl >> 5) & 1 ? VERSION_MODE_DEFAULT : VERSION_MODE_GESPEICHERT);
    uiSetCloseFlag(false);
    vSetKomFlag(0);
    return 0;
}
