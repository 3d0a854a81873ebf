/*
 * Supplies the steps that transfers of a whole data set share: control word handling, module
 * identification, the user's questions and the progress-window loops. Device state decides the
 * form of the control word, which is changed by reading it, altering bits and writing it back. The
 * two group loops work as a pair: the channel part opens the window and hands its result to the
 * solenoid part, which closes it. Results are passed along as int codes, where 0 lets the next
 * step run.
 */
#include "app/roads_common.h"

#include <array>
#include <cstdint>

#include "app/version_check.h"
#include "catalogue/config_string_check.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/shared_texts.h"
#include "core/device_state.h"
#include "ui/message_box.h"

namespace {

constexpr int kSteuerBefehl = 170;      // first generation: write control bytes
constexpr int kSteuerAdresseV1 = 32;    // control byte 1 of channel 0
constexpr int kIdentitaet[] = {10541, 10542, 10543, 10544};

}  // namespace

// The first generation has no single word here, so it is put together from two stored bytes: byte
// 1 = 0x03 and byte 2 = 0x40 give 0x4003.
int iSteuerwort() {
    if (cGetQVLV2Flag() == 1) return iGetIntParamValue(kControlWortParam, 0, 0) & 0xFFFF;
    return cGetControlByte(1, 0) | (cGetControlByte(2, 0) << 8);
}

int iSchreibeSteuerwort(int wort, int kanal) {
    std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(wort & 0xFF),
                                      static_cast<std::uint8_t>((wort >> 8) & 0xFF)};
    const bool v2 = cGetQVLV2Flag() == 1;
    // The first generation has two control bytes per channel, so channel 1 is written at 32 + 2 *
    // 1 = 34. The second generation uses address 1 for every channel and tells them apart by the
    // channel argument alone.
    const int r = iStatusHandling(0, kSteuerBefehl, 2, bytes, v2 ? 1 : kSteuerAdresseV1 + 2 * kanal, kanal, 0);
    if (!v2) {
        // iSteuerwort builds the first-generation word from these bytes, so the next change of
        // single bits on channel 0 starts from what is stored here.
        vSetControlByte(1, kanal, bytes[0]);
        vSetControlByte(2, kanal, bytes[1]);
    }
    return r;
}


int iBusParameterSatz(int richtung) {
    const auto& h = rProgramHooks();
    const std::function<int(int)>* f = nullptr;
    switch (cGetFeldbus()) {
        case 'C': f = &h.canBusParameter; break;
        case 'B': f = &h.profibusParameter; break;
        case 'D': f = &h.j1939Parameter; break;
        case 'E': f = &h.hartParameter; break;
        default: return 0;
    }
    // Calling an empty std::function would throw, so a hook that is not set counts as success.
    return *f ? (*f)(richtung) : 0;
}

bool bVerbindungSteht() { return cGetKomFlag() == 1 && iGetQvlOpenFlag() != 0 && qvlGetConnection() != 0; }

void vSteuerbitsZurueck(int bits) {
    if (!bVerbindungSteht()) return;
    const int wort = iSteuerwort();
    // Nothing is sent when none of the bits is set. With bits 0x4004 and word 0x4003, 0x0003 is
    // written.
    if ((wort & bits) == 0) return;
    iSchreibeSteuerwort(wort & ~bits);
}

int iIdentifiziereModul(const std::string& kopie, int& version) {
    version = VERSION_OK;
    for (int nr : kIdentitaet) {
        // The first failing read ends the identification with version still VERSION_OK, so callers
        // must look at the result before the version.
        const int r = cReadAutoSingleValue(nr, 0, nullptr);
        if (r != 0) return r;
    }
    std::string konfig = pucGetKonfigByte();
    if (cTestHardwareKonfigByte(konfig) != 0) {
        iShowMeldung(0, 5, 0, "",
                     sSprachText("Die Geräte-Konfiguration der angeschlossenen Kelvarin-Elektronik ist fehlerhaft.\n"
                                 "Es ist keine Kommunikation möglich!",
                                 "The device configuration of the connected Kelvarin electronics is incorrect.\n"
                                 "No communication is possible!",
                                 "La configuration de l'appareil sur la Kelvarin-électronique connectée est "
                                 "incorrecte.\nPas de communication possible!"),
                     -1);
        vSetKonfigByte(kopie);
        // The check's result is dropped: version stays VERSION_OK, and the return code alone
        // reports the rejected string.
        iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_DEFAULT);
        return ROAD_KONFIG_UNGUELTIG;
    }
    std::string typ;
    cGetParamValue(10541, 0, &typ, nullptr, nullptr);
    // The type text compared here comes from 10541, which the loop above has just read. A read
    // failure inside the check is reported as a link failure, not as a refused version.
    version = iCheckVersion(typ.c_str(), VERSION_MODE_MODUL);
    if (version == VERSION_LESEFEHLER) return ROAD_VERBINDUNG;
    return version == VERSION_OK ? ROAD_OK : ROAD_VERSION;
}

bool bFrageWiederholen() { return bUebertragungWiederholen(); }

// Only answer 2 means Yes; any other answer keeps the communication.
bool bFrageKommAbbrechen() {
    return iShowMeldung(2, 1, 0, "",
                        sSprachText("Wollen Sie die Kommunikation zur angeschlossenen Kelvarin-Elektronik abbrechen?",
                                    "Would you interrupt the communication to the connected Kelvarin-Electronic?",
                                    "Voulez-vous interrompre la communication avec l'appareil connectée?"),
                        -1) == 2;
}

void vMeldeKeineKommunikation(bool offlineZeile) {
    if (offlineZeile)
        iShowMeldung(0, 4, 0, "",
                     sSprachText("Es ist keine Kommunikation mit der\nangeschlossenen Kelvarin-Elektronik möglich!\n"
                                 "Der OFF-Line Modus ist aktiv.",
                                 "The communication to the connected\nKelvarin-Electronic is not possible!\n"
                                 "The OFF-Line mode is active.",
                                 "Pas de communication possible avec\nla Kelvarin-Éléctronique connectée!\n"
                                 "Le mode OFF-Line est actif."),
                     -1);
    else
        iShowMeldung(4, 4, 0, "",
                     sSprachText("Es ist keine Kommunikation mit der\nangeschlossenen Kelvarin-Elektronik möglich!",
                                 "The communication to the connected\nKelvarin-Electronic is not possible!",
                                 "Pas de communication possible avec\nla Kelvarin-Éléctronique connectée!"),
                     90600);
}

int iDatenSichernVorLesen(bool mitAbbrechen) {
    const std::string frage = sSprachText("Ihre aktuellen Daten werden überschrieben.\nMöchten Sie sie sichern?",
                                          "Your actual data will be overwritten.\nDo you want to save them?",
                                          "Vos données actuelles seront surécrites.\nVoulez-vous les sauvegarder?");
    const int antwort = iShowMeldung(mitAbbrechen ? 3 : 2, 1, 0, "", frage, -1);
    // Yes goes on only if the save returns 1. A failed save, or a save hook that is not set, stops
    // the read so that the data are not overwritten.
    if (antwort == 2) return iWerteSpeichern(0, "") == 1 ? 1 : 0;
    // Without a Cancel button every answer but Yes counts as No. With one, an answer other than 1
    // or 2 returns 0 and leaves both flags as they were.
    if (antwort == 1 || !mitAbbrechen) {
        vSetSpeichernFlag(0);
        vSetUngesichertFlag(0);
        return 1;
    }
    return 0;
}

int iWerteSpeichern(int mode, const std::string& file) {
    const auto& h = rProgramHooks().werteSpeichern;
    return h ? h(mode, file) : 0;
}

const char* pcProgrammName() { return "ORVA"; }

// Two writes in fixed order: with `weg` 0x0004, a first-generation word 0x4007 goes out as 0xC003
// and then as 0x0003. If the first write fails, the second is not tried.
int iSteuerwortAbschluss(int weg) {
    int r = iSchreibeSteuerwort((iSteuerwort() & ~weg) | STEUER_FERTIG);
    if (r == 0) r = iSchreibeSteuerwort(iSteuerwort() & ~(STEUER_UEBERTRAG | STEUER_FERTIG));
    return r;
}

void vBusStandardWerte() {
    constexpr int kBusAdresse = 10583;
    constexpr int kBusBaudrate = 10584;
    constexpr int kBaudrateStandard = 9600;
    cSetParamValue(kBusAdresse, 0, nullptr, 0, 0.0);
    cSetParamValue(kBusBaudrate, 0, nullptr, kBaudrateStandard, kBaudrateStandard);
}

// Channels count from 0, so two active controllers cover channels 0 and 1.
bool bKanalMitRegler(int kanal) { return cGetReglerfunktFlag() == 1 && kanal < cGetAnzAktRegler(); }

int iKanalGruppenUebertragen(const std::string& titel, int allgemein, int kanaele, std::span<const int> gruppen,
                             int reglerGruppe, const std::function<int(int)>& uebertragen) {
    iShowKanalTransmitStatus(1, sSprachText("Allgemein", "General", "Générale").c_str(), titel.c_str(), 0, 1, 0);
    int r = uebertragen(allgemein);
    const auto schritt = [&](int modus, int prozent, int n) {
        // Does nothing once r is set, so a Cancel cannot replace an earlier failure code.
        if (r == 0 && iShowKanalTransmitStatus(modus, nullptr, nullptr, prozent, n, 0) != 0) r = ROAD_ABBRUCH;
    };
    if (r == 0)
        iShowKanalTransmitStatus(5, sSprachText("Kanal", "Channel", "Canal").c_str(), nullptr, 0, kanaele, 0);
    const int n = static_cast<int>(gruppen.size());
    for (int c = 0; c < kanaele && r == 0; ++c) {
        schritt(2, 0, c + 1);
        if (r == 0) r = iWaehleKanal(c);
        if (r == 0 && bKanalMitRegler(c)) r = iWaehleRegler();
        for (int k = 0; k < n && r == 0; ++k) {
            const int g = gruppen[static_cast<std::size_t>(k)];
            if (g != reglerGruppe || c < cGetAnzAktRegler()) r = uebertragen(g);
            // The bar also advances for a skipped controller group; three groups give 33, 66 and
            // 100. A Cancel noticed after the last group still turns the result into ROAD_ABBRUCH.
            schritt(3, 100 * (k + 1) / n, 0);
        }
    }
    // The window is still open here, after a failure too, so the caller must pass r on to
    // iMagnetGruppenUebertragen.
    return r;
}

int iMagnetGruppenUebertragen(int r, int magnete, const std::function<int()>& gruppe) {
    const auto schritt = [&](int modus, int prozent, int n) {
        if (r == 0 && iShowKanalTransmitStatus(modus, nullptr, nullptr, prozent, n, 0) != 0) r = ROAD_ABBRUCH;
    };
    if (r == 0)
        iShowKanalTransmitStatus(5, sSprachText("Magnet", "Solenoid", "Bobine").c_str(), nullptr, 0, magnete, 0);
    for (int s = 0; s < magnete && r == 0; ++s) {
        schritt(2, 0, s + 1);
        if (r == 0) r = iWaehleMagnet(s);
        // Selecting the solenoid counts as the first half of the bar, moving its group as the
        // second.
        schritt(3, 50, 0);
        if (r == 0) r = gruppe();
        schritt(3, 100, 0);
    }
    // Runs whatever r is, even with no solenoids, because this call closes the window the channel
    // part opened.
    iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, r);
    return r;
}
