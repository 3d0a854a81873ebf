#include "comm/profile_transfers.h"

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

// The module's transfer record: seven values from value number 3 of the
// sequence group; its storage is the temporary sequence of the profile store.
constexpr int kSequenzCode = 207;
constexpr int kRecordWerte = 7;
constexpr int kRecordErsterWert = 3;

enum : int { FORTSCHRITT_KEIN = 0, FORTSCHRITT_FENSTER = 1, FORTSCHRITT_CURSOR = 2 };
constexpr int kMeldungOk = 0, kMeldungNachricht = 0;  // button set OK, a plain message

int sequenzGruppe() { return iGetGruppenNr(kSequenzCode); }

signed char sendeInt(int param, int profil, int wert) {
    cSetParamValue(param, profil, nullptr, wert, 0.0);
    return cSendAutoSingleValue(param, profil, nullptr);
}

// The progress window: the profile on the outer bar, the sequence on the inner.
class Fortschritt {
public:
    Fortschritt(int art, bool lesen, int profile) : art_(art) {
        if (art_ == FORTSCHRITT_CURSOR) uiSetWaitCursor(true);
        if (art_ != FORTSCHRITT_FENSTER) return;
        static constexpr SprachText kLesen{{"Lesen Profile", "Reading Profiles", "Lecture des Profils"}};
        static constexpr SprachText kSenden{{"Senden Profile", "Transmitting Profiles", "Transmettre Profils"}};
        const std::string label = sSprachText(lesen ? kLesen : kSenden);
        iShowKanalTransmitStatus(1, label.c_str(), "", 0, profile, 0);
    }
    ~Fortschritt() { ende(1); }
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    // false when the user pressed Cancel.
    bool zeige(int schritt, int profil, int sequenz, int prozent) {
        if (art_ != FORTSCHRITT_FENSTER) return true;
        const std::string text = sSprachText({{"Profil Nr. ", "Profile Nr. ", "No. Profil "}}) +
                                 std::to_string(profil + 1) + "   " +
                                 sSprachText({{"Sequenz Nr. ", "Sequence Nr. ", "No. Séquence "}}) +
                                 std::to_string(sequenz + 1);
        iShowKanalTransmitStatus(6, nullptr, text.c_str(), 0, 0, 0);
        if (iShowKanalTransmitStatus(2, nullptr, nullptr, 0, schritt, 0) != 0) return false;
        return iShowKanalTransmitStatus(3, nullptr, nullptr, prozent, 0, 0) == 0;
    }
    void ende(int ergebnis) {
        if (art_ == FORTSCHRITT_CURSOR) uiSetWaitCursor(false);
        if (art_ == FORTSCHRITT_FENSTER) iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, ergebnis);
        art_ = FORTSCHRITT_KEIN;
    }

private:
    int art_;
};

int lesen(int erstes, int anzahl, Fortschritt& f) {
    iSequenzLoeschen();
    for (int p = erstes; p < erstes + anzahl; ++p) {
        cSetProfilNr(p);
        signed char r = cReadAutoSingleValue(kProfilAnzahl, p, nullptr);
        if (r != 0) return r;
        const int n = iGetIntParamValue(kProfilAnzahl, p, 0);
        if (n < 1) continue;
        // The module's count decides how many records follow: no more than
        // the store can ever hold.
        if (n > kMaxSequenzen) {
            vKomAbbruch();  // an answer no module gives: the link is not trusted
            return PROFIL_FEHLERHAFT;
        }
        if (iAnzSequenzen(0, 0) + n > kMaxSequenzen) return PROFIL_SPEICHER_VOLL;
        r = cReadAutoSingleValue(kProfilDaten, p, nullptr);
        if (r != 0) return r;
        for (int s = 0; s < n; ++s) {
            if (!f.zeige(p - erstes, p, s, s * 100 / n)) return PROFIL_ABGEBROCHEN;
            r = sendeInt(kProfilLeseSequenz, p, s);
            if (r == 0)
                r = cWerteLesen(sequenzGruppe(), kRecordWerte, kRecordErsterWert, MasterParamTypes(), MasterParamList());
            if (r != 0) return r;
            int ende = iAnzSequenzen(p, 1);
            if (!tsSequenzUebernehmen(tsSequenzAdr(p, &ende))) return PROFIL_SPEICHER_VOLL;
        }
    }
    iTestProfilGrenzwerte(1);
    return 0;
}

// The sequences of a chain, followed by its links; past the limit the count
// stops at kMaxSequenzen + 1 (a broken chain cannot keep the walk going).
int kettenLaenge(int p) {
    int n = 0;
    for (const tsSequenz* s = tsProfilAnfang(p); s && s->tsNext && s->tsNext != s; s = s->tsNext)
        if (++n > kMaxSequenzen) break;
    return n;
}

// One sequence into the module's profile: the record, then its number as the
// last sequence written (which stores it there).
signed char sendeSequenz(int p, int s, const tsSequenz& q) {
    tsSequenz& temp = tsSequenzTemp();
    tsSequenz* const link = temp.tsNext;
    temp = q;
    temp.tsNext = link;
    signed char r = cWerteSenden(sequenzGruppe(), kRecordWerte, kRecordErsterWert, MasterParamTypes(), MasterParamList());
    if (r == 0) r = sendeInt(kProfilLetzteSequenz, p, s);
    return r;
}

int senden(int erstes, int anzahl, int fortschritt) {
    if (iTestProfilGrenzwerte(2) == 2) return PROFIL_ABGEBROCHEN;
    int summe = 0;
    for (int p = erstes; p < erstes + anzahl; ++p) summe += kettenLaenge(p);
    if (summe > kMaxSequenzen) return PROFIL_FEHLERHAFT;
    if (summe == 0) {
        for (int p = erstes; p < erstes + anzahl; ++p) {
            cSetProfilNr(p);
            if (const signed char r = sendeInt(kProfilLetzteSequenz, p, kProfilUngueltig); r != 0) return r;
        }
        return PROFIL_NICHTS_ZU_SENDEN;
    }
    Fortschritt f(fortschritt, false, anzahl);
    for (int p = erstes; p < erstes + anzahl; ++p) {
        cSetProfilNr(p);
        signed char r = sendeInt(kProfilLetzteSequenz, p, kProfilUngueltig);
        if (r != 0) return r;
        const int n = kettenLaenge(p);
        int s = 0;
        for (const tsSequenz* q = tsProfilAnfang(p); s < n; q = q->tsNext, ++s) {
            if (!f.zeige(p - erstes, p, s, s * 100 / n)) return PROFIL_ABGEBROCHEN;
            if (s == 0 && (r = cSendAutoSingleValue(kProfilDaten, p, nullptr)) != 0) return r;
            if ((r = sendeSequenz(p, s, *q)) != 0) return r;
        }
    }
    f.ende(0);
    if (cGetKomFlag() == 1) {
        vMeldungSaveToEEPROM(1);
        const signed char r = cBefehlSenden(kBefehlSpeichern, 0);
        vMeldungSaveToEEPROM(0);
        return r;
    }
    return 0;
}

}  // namespace

int iProfilSequenzenAbSenden(int profile, int from) {
    if (cGetKomFlag() != 1 || cGetQVLV2Flag() != 1 || profile < 0 || profile >= kAnzProfile) return 0;
    const tsSequenz gemerkt = tsSequenzTemp();
    const int n = kettenLaenge(profile);
    int s = 0;
    signed char r = 0;
    for (const tsSequenz* q = tsProfilAnfang(profile); s < n && r == 0; q = q->tsNext, ++s)
        if (s >= from) r = sendeSequenz(profile, s, *q);
    tsSequenzTemp() = gemerkt;
    return r;
}

int iProfileUebertragen(int direction, int progress, int first, int count) {
    if (first < 0 || first >= kAnzProfile) first = 0;
    if (count < 0) count = kAnzProfile;
    if (first + count > kAnzProfile) return PROFIL_BEREICH;
    if (cGetProfGenFlag() != 1) return PROFIL_KEIN_GENERATOR;
    if (cGetKomFlag() != 1 || cGetQVLV2Flag() != 1) return 0;
    const int vorher = iGetProfilNr();
    int r = 0;
    if (direction == 0) {
        Fortschritt f(progress, true, count);
        r = lesen(first, count, f);
        f.ende(r);
    } else {
        r = senden(first, count, progress);
    }
    if (r == PROFIL_FEHLERHAFT)
        iShowMeldung(kMeldungOk, kMeldungNachricht, 0, "",
                     sSprachText({{"Profile sind fehlerhaft!", "Error in Profiles!", "Les Profils sont défectueux!"}}), -1);
    else if (r == PROFIL_SPEICHER_VOLL)
        iShowMeldung(kMeldungOk, kMeldungNachricht, 0, "",
                     sSprachText({{"Speicher voll!", "Memory full!", "Mémoire complète!"}}), -1);
    // A transfer that failed on the line leaves the program off-line; a
    // refusal of the program's own (cancel, a chain too long, no room) does not.
    const bool refusal = r == PROFIL_ABGEBROCHEN || r == PROFIL_FEHLERHAFT || r == PROFIL_SPEICHER_VOLL;
    if (r > 0 && !refusal && cGetKomFlag() == 1) vKomAbbruch();
    cSetProfilNr(vorher);
    return r;
}
