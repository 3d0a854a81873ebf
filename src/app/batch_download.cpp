// The command line's firmware download.
#include "app/batch_download.h"

#include <chrono>
#include <string>

#include "comm/connection.h"
#include "comm/connection_test.h"
#include "core/device_state.h"
#include "qvllib/qvllib.h"
#include "ui/message_box.h"

namespace {

constexpr int kLeitungDownload = 1;  // line settings of the download
constexpr int kPruefungOhneFragen = 0;
int g_wartezeitMs = 120000;

enum : int { DOWNLOAD_OK = 0, DOWNLOAD_KEIN_MODUL = 1, DOWNLOAD_DATEI = 2, DOWNLOAD_ABBRUCH = 3 };

// Frees the transfer and the connection however the download ends.
struct DownloadLauf {
    int handle = 0;
    ~DownloadLauf() {
        if (handle) qvl_Download_Free(handle);
        qvlClose();
        iShowTransmitStatus(3, nullptr, 0, 1);
    }
};

}  // namespace

void vSetDownloadWartezeit(int ms) { g_wartezeitMs = ms; }

int iBatchFirmwareDownload(const std::string& hexFile) {
    if (cKommunikationTest(2, kPruefungOhneFragen, 1, 0, 0) != kKomTestVerbunden) return DOWNLOAD_KEIN_MODUL;
    DownloadLauf lauf;
    if (qvlOpen(cGetInterface(), "", kLeitungDownload) != 0) return DOWNLOAD_KEIN_MODUL;
    if (qvl_Download_HexFile_Init(lauf.handle, qvlGetConnection(), hexFile) != 0) return DOWNLOAD_DATEI;
    iShowTransmitStatus(1, sSprachText("Firmware Download", "Firmware download", "Téléchargement du firmware").c_str(), 0, 1);
    const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_wartezeitMs);
    int zustand = 0;
    for (;;) {
        const int r = qvl_Download_Process(lauf.handle, zustand);
        if (r == 0) return DOWNLOAD_OK;
        if (r != QVL_DOWNLOAD_RUNNING) return DOWNLOAD_ABBRUCH;
        // Waiting for the power cycle is bounded; a running transfer is not
        // (each step has its own time-out).
        if (zustand == 0 && std::chrono::steady_clock::now() > bis) return DOWNLOAD_ABBRUCH;
        if (iShowTransmitStatus(2, nullptr, zustand, 1) == 1) return DOWNLOAD_ABBRUCH;
    }
}
