// The valve-specific and current-controller reads and the status-counter check:
// single-value reads that walk the master list for parameters of one kind.
#include <string>

#include "catalogue/parinfo.h"
#include "catalogue/partest.h"
#include "catalogue/parscale.h"
#include "catalogue/partags.h"
#include "catalogue/pargruppen.h"
#include "comm/daten.h"
#include "comm/kommunikation.h"
#include "comm/werte.h"
#include "comm/werte_intern.h"
#include "core/orvadef.h"
#include "mainwin/meld.h"
#include "mainwin/partestbericht.h"
#include "mainwin/sendwahl.h"

namespace {

// When iGetMagnetNr gives this for a side, iReadStromregParameter sends no solenoid selection and
// still reads the value group.
constexpr int kKeinMagnet = 255;

std::string fortschrittText() {
    return sSprachText({"Aktualisieren Parameterwerte", "Adapting parameters", "Adapter valeurs de paramètres"});
}

// Advances the progress bar; true when the user pressed Cancel and confirmed
// that the communication is to be broken off (the warning has been shown).
bool bAbbruchBestaetigt(int k) {
    // k is the position in the master list, turned into whole percent; a result of 0 means the
    // walk goes on without a question.
    if (iShowTransmitStatus(2, nullptr, k * 100 / kMasterParamCount, 0) == 0) return false;
    // Only answer 2 breaks off; with another answer the callers carry on with the next parameter.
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

}  // namespace

// Reads the valve-specific parameters one by one in master-list order. With noQuestion 0, an
// answer other than 1 from the selection window is returned at once; without a connection the
// result is -1. After that, 0 means the whole walk went through, 2 a confirmed cancel, and other
// codes come from the failed send or read.
signed char cReadVentSpezParam(int progress, int noQuestion) {
    // The channel loop below moves the current channel, so the one in use is kept for the end of
    // the walk.
    const int gemerkt = iGetKanalNr();
    if (noQuestion == 0) {
        const int antwort = cShowParamSendSelection();
        if (antwort != 1) return static_cast<signed char>(antwort);
    }
    if (cGetKomFlag() != 1) return -1;
    if (progress) iShowTransmitStatus(1, fortschrittText().c_str(), 0, 0);
    const std::string ok = vGetOKByte();
    const auto liste = MasterParamList();
    int r = 0;
    for (int k = 0; k < kMasterParamCount && r == 0; ++k) {
        const int p = liste[static_cast<std::size_t>(k)];
        if (cSelectVentSpezParam(p) == 1 && bParamAufKarte(p, ok)) {
            const int art = iGetParamArray(p);
            if (art == kArraySolenoid) {
                // An element of an array parameter is read in two steps: parameter 102 first tells
                // the module which solenoid is meant, then the value is read. The read is skipped
                // when the selection fails, as it could concern another solenoid. Channels work
                // the same way with parameter 101.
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
        // Asked after each list entry, also for those not read, so the bar keeps moving and Cancel
        // is noticed; 2 then ends the loop through its r == 0 condition.
        if (r == 0 && progress && bAbbruchBestaetigt(k)) r = 2;
    }
    if (progress) iShowTransmitStatus(3, nullptr, 0, 1);
    if (r != 0) {
        // A failed single read may have left the link open; the set is now
        // incomplete, so the program goes off-line either way.
        if (cGetKomFlag() == 1) vKomAbbruch();
        // -1 comes out as 1, which keeps a failed transfer apart from the -1 given above when
        // there is no connection.
        return static_cast<signed char>(r == -1 ? 1 : r);
    }
    // Both sides go back to the remembered channel: the program's own setting and, through
    // parameter 101, the module's.
    cSetKanalNr(gemerkt);
    int wahl = gemerkt;
    cSendAutoSingleValue(101, 0, &wahl);
    return 0;
}

// Reads the current-controller parameters in groups through cWerteLesen, for two sides each. The
// result is -1 without a connection and 2 after a confirmed cancel. The parameter test runs only
// after a walk that ended without an error, while an error takes a link that is still open
// off-line.
int iReadStromregParameter() {
    if (cGetKomFlag() != 1) return -1;
    iShowTransmitStatus(1, fortschrittText().c_str(), 0, 0);
    const std::string ok = vGetOKByte();
    const auto liste = MasterParamList();
    const auto typen = MasterParamTypes();
    int r = 0;
    for (int k = 0; k < kMasterParamCount && r == 0; ++k) {
        const int p = liste[static_cast<std::size_t>(k)];
        if (cGetStromregParam(p) == 1 && bParamAufKarte(p, ok)) {
            int gruppe = 0;
            const int wertNr = iGetParamGruppePC(&gruppe, p);
            for (int seite = 0; seite < 2; ++seite) {
                const int magnet = iGetMagnetNr(seite);
                vSetMagnetIndex(magnet);
                if (magnet != kKeinMagnet) {
                    int wahl = magnet;
                    r = cSendAutoSingleValue(102, 0, &wahl);
                    if (r != 0) break;
                }
                r = cWerteLesen(gruppe, 1, wertNr, typen, liste);
            }
        }
        if (r == 0 && bAbbruchBestaetigt(k)) {
            iShowTransmitStatus(3, nullptr, 0, 1);
            vKomAbbruch();
            return 2;
        }
    }
    iShowTransmitStatus(3, nullptr, 0, 1);
    if (r == 0) {
        if (cTestPar(0, "p", 0, 0) != 0) cShowTestParError(0);
    } else if (cGetKomFlag() == 1) {
        vKomAbbruch();
    }
    return r;
}

void vReadStatusCounter() {
    if (cGetKomFlag() != 1) return;
    // Must be taken before the read, which replaces the stored counter. With 41 stored, 42 from
    // the module is accepted silently, while 0 brings the message.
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
