#include "fieldbus/bus_settings_window.h"

#include <memory>

#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/connection_test.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/service_password.h"
#include "ui/message_box.h"

namespace {

enum : int { kKnopfOK = 0, kArtInfo = 3 };
constexpr int kKonfigParam = 10544;
constexpr int kKanalAuswahl = 101;

bool g_gespeichert = false;  // OK sent the store command

ParamFensterArt einstellungenArt() {
    ParamFensterArt a;
    a.key = '1';
    a.version = 'g';
    a.kapazitaet = 3;
    a.hilfe = -1;
    a.name = "Feldbus_Parameter";
    a.nachStatus = false;
    a.liveImmer = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.vorAufbau = [](ParamFenster& f) {
        g_gespeichert = false;
        // Each value fresh from the module at the window's channel (a first-
        // generation module is told that channel first, as the edits go there
        // too); a failed read does not stop the others.
        int kanal = iGetFensterKanal();
        cSendAutoSingleValue(kKanalAuswahl, 0, &kanal);
        for (int i = 0; i < f.n; ++i) {
            const int nr = f.array[static_cast<std::size_t>(i)].iParamNr;
            cReadAutoSingleValue(nr, iGetParamArray(nr) == kArrayChannel ? kanal : 0, nullptr);
        }
    };
    a.vorSpeichern = [](ParamFenster&) {
        g_gespeichert = true;
        return OK_WEITER;
    };
    a.beiOK = [](ParamFenster& f) {
        if (!g_gespeichert || f.befehl > 0) return;
        iShowMeldung(kKnopfOK, kArtInfo, 1, "",
                     "Damit die Änderungen wirksam werden, bitte noch die Baudrate prüfen\n"
                     "(im Menu 'Feldbus_Feldbus-Info') und anschliessend das Gerät neu starten.",
                     -1);
    };
    return a;
}

}  // namespace

const ParamFensterArt& sBusEinstellungenArt() {
    static const ParamFensterArt art = einstellungenArt();
    return art;
}

void vInitBusEinstellungen() {
    const int online = cGetKomFlag();
    if (iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_KEINS, 0, iGetSprache()) == 0) return;
    // Opened off-line, the program connects for the window's life and leaves
    // the data set as it was when the window closes.
    std::unique_ptr<ParamSpeicherSicherung> sicherung;
    if (!online) sicherung = std::make_unique<ParamSpeicherSicherung>();
    struct Zurueck {
        int online;
        std::unique_ptr<ParamSpeicherSicherung>& sicherung;
        ~Zurueck() {
            if (online) return;
            vSetKomFlag(0);
            if (sicherung) sicherung->vZurueck();
        }
    } zurueck{online, sicherung};
    if (!online) {
        vSetKomFlag(1);
        if (cKommunikationTest(1, 1, 0, 0, 1) != kKomTestVerbunden) return;
    }
    if (cReadAutoSingleValue(kKonfigParam, 0, nullptr) != 0) return;
    if (cGetFeldbus() == 0) {
        iShowMeldung(kKnopfOK, kArtInfo, 1, "",
                     "Die angeschlossene Kelvarin-Elektronik verfügt über keinen externen Busknoten", -1);
        return;
    }
    iParamFensterZeigen(sBusEinstellungenArt());
}
