// Feeds arbitrary bytes as a whole parameter file to the load, as the command
// line gives it: the family and header lines, the mark of a whole file and the
// closing line, the data lines, the profile section, and files of the previous
// generation, which the load hands to the import. The first byte answers the
// questions a load or an import asks and chooses a batch run or not; the rest
// is the file.
#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/file_services_wiring.h"
#include "app/lower_floor_hooks.h"
#include "catalogue/profile_store.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "files/parameter_load.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {
std::string g_pfad;
}

// Font lookups of the windows keep what the font library allocates for the
// life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char muster[] = "/tmp/orva-fuzz-XXXXXX";
    if (const char* ordner = mkdtemp(muster)) {
        setenv("XDG_DATA_HOME", ordner, 1);
        g_pfad = std::string(ordner) + "/probe.par";
    }
    // Never destroyed: a window the run opened leaves Qt state that its
    // teardown at exit trips over.
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    vConnectLowerFloors();
    vParamDateiDiensteAnmelden();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || g_pfad.empty()) return 0;
    {
        std::ofstream out(g_pfad, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
    }
    const unsigned wahl = data[0];
    vResetOrvadefState();
    vResetParamStore();
    vInitProfile();
    cSetParamValue(100105, 0, nullptr, 0, 0.0);  // information boxes and warnings
    cSetParamValue(100106, 0, nullptr, 0, 0.0);  // answer by themselves
    // Yes or No to the first three questions, No to any after them; a file
    // dialog (the import's offer to save) is cancelled.
    vMeldungScriptClear();
    std::vector<int> antworten;
    for (int i = 0; i < 3; ++i) antworten.push_back((wahl >> i) & 1 ? MELDUNG_PRESS_1 : MELDUNG_PRESS_2);
    antworten.insert(antworten.end(), 4, MELDUNG_PRESS_2);
    vMeldungScript(antworten);
    uiScriptFileSelectionClear();
    uiScriptFileSelection({""});
    vSetBatchFlag((wahl >> 3) & 1);
    cWerteLaden(g_pfad.c_str(), "ORVA", "4.0.2.2", 1);
    vSetBatchFlag(0);
    iSequenzLoeschen();
    return 0;
}
