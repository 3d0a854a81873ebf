// The valve-specific and current-controller reads and the status-counter check:
// single-value reads that walk the master list for parameters of one kind.
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/limit_test.h"
#include "catalogue/scaling.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "comm/data_reads.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers_internal.h"
#include "comm/read_snapshot.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "comm/transfer_windows.h"

namespace {

constexpr int kKeinMagnet = 255;

std::string fortschrittText() {
    return sSprachText({"Aktualisieren Parameterwerte", "Adapting parameters", "Adapter valeurs de paramètres"});
}

// Advances the progress bar; true when the user pressed Cancel and confirmed
// that the communication is to be broken off (the warning has been shown).
bool bAbbruchBestaetigt(int k) {
    if (iShowTransmitStatus(2, nullptr, k * 100 / kMasterParamCount, 0) == 0) return false;
    if (iShowMeldung(2, 1, 0, "",
                     sSprachText({"Wollen Sie die Kommunikation zur angeschlossenen Kelvarin-Elektronik abbrechen?",
                                  "Would you interrupt the communication to the connected Kelvarin-Electronic?",
                                  "Voulez-vous interrompre la communication avec l'appareil connectée?"}),
                     -1) != 2)
        return false;
    iShowMeldung(0, 4, 0, "",
                 sSprachText({"Die Kommunikation wurde abgebrochen!\nDie Kelvarin-Elektronik ist möglicherweise\nunvollständig programmiert!",
                              "Communication was stopped!\nThe Kelvarin-Electronic is probably programmed incorrectly!",
                              "La communication est annulée!\nLa Kelvarin-Éléctronique est probablement mal programmé!"}),
                 -1);
    return true;
}

// The group and the place of one value for cWerteLesen: the first generation
// counts values by their number, the second by their entry in the group's
// table (from 1). False when the value has no place in this generation.
bool bWertPlatz(int param, int& gruppe, int& platz) {
    gruppe = 0;
    const int nr = iGetParamGruppePC(&gruppe, param);
    if (nr < 0 || gruppe < 0) return false;
    if (cGetQVLV2Flag() != 1) {
        platz = nr;
        return true;
    }
    const QvlV2Gruppe* g = psGetGruppe(iGetGruppenIdx(gruppe));
    if (!g) return false;
    for (int i = 0; i < g->ucAnzahl; ++i) {
        const auto& e = g->eintrag[static_cast<std::size_t>(i)];
        if (e.iPnu == nr && e.iParamNr == param) {
            platz = i + 1;
            return true;
        }
    }
    return false;
}

}  // namespace

signed char cReadVentSpezParam(int progress, int noQuestion) {
    const int gemerkt = iGetKanalNr();
    if (noQuestion == 0) {
        const int antwort = iFrageParamSendAuswahl();
        if (antwort != 1) return static_cast<signed char>(antwort);
    }
    if (cGetKomFlag() != 1) return -1;
    const std::string ok = vGetOKByte();
    const auto liste = MasterParamList();
    // A read that fails or is cancelled leaves the values as they were.
    WerteSchnappschuss vorher;
    for (int p : liste)
        if (cSelectVentSpezParam(p) == 1) vorher.merke(p);
    if (progress) iShowTransmitStatus(1, fortschrittText().c_str(), 0, 0);
    int r = 0;
    for (int k = 0; k < kMasterParamCount && r == 0; ++k) {
        const int p = liste[static_cast<std::size_t>(k)];
        if (cSelectVentSpezParam(p) == 1 && bParamAufKarte(p, ok)) {
            const int art = iGetParamArray(p);
            if (art == kArraySolenoid) {
                for (int s = 0; s < cGetAnzahlMagnete() && r == 0; ++s) {
                    vSetMagnetIndex(s);
                    int wahl = s;
                    r = cSendAutoSingleValue(102, 0, &wahl);
                    if (r == 0) r = cReadAutoSingleValue(p, s, nullptr);
                }
            } else if (art == kArrayChannel) {
                for (int c = 0; c < cGetAnzParamKanaele() && r == 0; ++c) {
                    cSetKanalNr(c);
                    int wahl = c;
                    r = cSendAutoSingleValue(101, 0, &wahl);
                    if (r == 0) r = cReadAutoSingleValue(p, c, nullptr);
                }
            } else {
                r = cReadAutoSingleValue(p, 0, nullptr);
            }
        }
        if (r == 0 && progress && bAbbruchBestaetigt(k)) r = 2;
    }
    if (progress) iShowTransmitStatus(3, nullptr, 0, 1);
    if (r != 0) {
        vorher.zurueck();
        cSetKanalNr(gemerkt);
        // A failed single read may have left the link open; the set is now
        // incomplete, so the program goes off-line either way.
        if (cGetKomFlag() == 1) vKomAbbruch();
        return static_cast<signed char>(r == -1 ? 1 : r);
    }
    cSetKanalNr(gemerkt);
    int wahl = gemerkt;
    cSendAutoSingleValue(101, 0, &wahl);
    return 0;
}

int iReadStromregParameter() {
    if (cGetKomFlag() != 1) return -1;
    const std::string ok = vGetOKByte();
    const auto liste = MasterParamList();
    const auto typen = MasterParamTypes();
    // A read that fails or is cancelled leaves the values as they were.
    WerteSchnappschuss vorher;
    for (int p : liste)
        if (cGetStromregParam(p) == 1) vorher.merke(p);
    iShowTransmitStatus(1, fortschrittText().c_str(), 0, 0);
    int r = 0;
    for (int k = 0; k < kMasterParamCount && r == 0; ++k) {
        const int p = liste[static_cast<std::size_t>(k)];
        int gruppe = 0, platz = 0;
        if (cGetStromregParam(p) == 1 && bParamAufKarte(p, ok) && bWertPlatz(p, gruppe, platz)) {
            // Side A, then side B of the current channel; the first failure ends the read.
            for (int seite = 0; seite < 2 && r == 0; ++seite) {
                const int magnet = iGetMagnetNr(seite);
                vSetMagnetIndex(magnet);
                if (magnet != kKeinMagnet) {
                    int wahl = magnet;
                    r = cSendAutoSingleValue(102, 0, &wahl);
                }
                if (r == 0) r = cWerteLesen(gruppe, 1, platz, typen, liste);
            }
        }
        if (r == 0 && bAbbruchBestaetigt(k)) {
            iShowTransmitStatus(3, nullptr, 0, 1);
            vorher.zurueck();
            vKomAbbruch();
            return 2;
        }
    }
    iShowTransmitStatus(3, nullptr, 0, 1);
    if (r == 0) {
        if (cTestPar(0, "p", 0, 0) != 0) cZeigeGrenzwertBericht(0);
        return 0;
    }
    vorher.zurueck();
    if (cGetKomFlag() == 1) vKomAbbruch();
    // Whatever failed, the program is off-line now: not "not on-line from the start".
    return r == -1 ? 1 : r;
}

void vReadStatusCounter() {
    if (cGetKomFlag() != 1) return;
    const int alt = iGetIntParamValue(kStatusZaehlerParam, 0, 0);
    if (cReadAutoSingleValue(kStatusZaehlerParam, 0, nullptr) != 0) return;
    const int neu = iGetIntParamValue(kStatusZaehlerParam, 0, 0);
    // The counter is 16 bits wide: 65535 is followed by 0.
    if (neu != ((alt + 1) & 0xFFFF))
        iShowMeldung(0, 3, 0, "",
                     sSprachText({"Die angeschlossene Kelvarin-Elektronik hat wahrscheinlich neu gestartet!\nDer Status-Zähler wird angepasst.",
                                  "The connected Kelvarin-Electronic has probably restarte!\nThe status counter is adapted.",
                                  "La Kelvarin-éléctronique connectée a probablement redémarré!\nLe compteur d'état est adapté."}),
                     -1);
}
