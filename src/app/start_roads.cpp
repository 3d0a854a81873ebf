// The download, off-line and on-line roads of the program's start.
#include "app/start_roads.h"

#include "app/version_check.h"
#include "comm/error_routine.h"
#include "core/device_state.h"

namespace {

bool bPfadZuLang(const std::string& pfad) { return pfad.size() > kMaxPfadLaenge; }

// A parameter file that cannot be loaded: the loader usually records the
// code itself, and an over-long name never reaches it.
int iLadeDatei(const std::string& datei, const StartDienste& d) {
    const bool geladen = !bPfadZuLang(datei) && d.werteLaden && d.werteLaden(datei) == 1;
    if (!geladen) vSetOrvaError(ORVA_ERR_LADEN);
    return geladen ? START_SENDEN : 0;
}

void vOfflineWeg(const Kommandozeile& k, const StartDienste& d) {
    if (d.orvaInit) d.orvaInit(START_INIT_OHNE_MODUL, k.noshow ? 1 : 0);
    iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT);
    vKomAbbruch();
    int modus = 0;
    if (k.parDatei == kNeuKVR)
        modus = START_NEU_KVR;
    else if (k.parDatei == kNeuNotUsed)
        modus = START_NEU_STANDARD;
    else
        modus = iLadeDatei(k.parDatei, d);
    iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT);
    if (k.send && modus != 0) {
        if (d.changeOnOffLine)
            d.changeOnOffLine(modus, k.noshow ? 1 : 0);
        else
            vSetOrvaError(ORVA_ERR_SENDEN);
        vSetEnableLVDTKom(0);
    }
}

// "save" needs a file name; a name the system cannot take is refused whole,
// never cut to another file's name; a file that could not be written (its
// folder missing or closed to the user) is refused with the save's message.
bool bSpeicherbar(const std::string& datei, const StartDienste& d) {
    if (datei.empty() || bPfadZuLang(datei)) return false;
    return !d.speicherZielPruefen || d.speicherZielPruefen(datei) == 1;
}

void vOnlineWeg(const Kommandozeile& k, const StartDienste& d) {
    // A file "save" cannot write is refused before the module is read: a
    // batch run ends there, an interactive one reads the module and saves nothing.
    bool speichern = k.save;
    if (speichern && !bSpeicherbar(k.saveDatei, d)) {
        vSetOrvaError(ORVA_ERR_SPEICHERN);
        if (k.noshow) return;
        speichern = false;
    }
    if (d.orvaInit)
        d.orvaInit(START_INIT_LESEN, k.noshow ? 1 : 0);
    else
        vSetOrvaError(ORVA_ERR_LESEN);
    vSetEnableLVDTKom(0);
    if (!speichern || iGetOrvaError() == ORVA_ERR_LESEN) return;
    const bool gespeichert = d.werteSpeichern && d.werteSpeichern(k.saveDatei) == 1;
    if (!gespeichert) vSetOrvaError(ORVA_ERR_SPEICHERN);
}

}  // namespace

void vUebernehmeKommandozeile(const Kommandozeile& k) {
    if (!k.worte) return;
    vSetEnableHARTSendKom(0);
    vSetEnableJ1939SendKom(0);
    if (k.demo) vSetDemoFlag(1);
    if (k.noshow) vSetBatchFlag(1);
    if (k.rs232) {
        vSetInterface(0);
        vSetDesiredRS232Port(k.port.c_str());
        vSetSessionRS232Port(k.port.c_str());
    }
    if (k.usb && !k.usbGeraet.empty()) vSetDesiredUSBDevice(k.usbGeraet.c_str());
    if (k.lvdt) vSetEnableLVDTKom(1);
    if (k.hart) vSetEnableHARTSendKom(1);
    if (k.j1939) vSetEnableJ1939SendKom(1);
}

StartErgebnis eStartWege(const Kommandozeile& k, const StartDienste& d) {
    if (k.download) {
        const bool ok = !k.firmwareDatei.empty() && !bPfadZuLang(k.firmwareDatei) && d.firmwareDownload &&
                        d.firmwareDownload(k.firmwareDatei) == 0;
        return {true, ok ? 0 : -1};
    }
    if (!k.parDatei.empty())
        vOfflineWeg(k, d);
    else
        vOnlineWeg(k, d);
    vSetSpeichernFlag(0);
    vSetUngesichertFlag(0);
    if (k.noshow) return {true, iGetOrvaError()};
    return {};
}
