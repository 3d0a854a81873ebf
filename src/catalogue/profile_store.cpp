/*
 * Keeps the motion profiles as one linked list of sequences per profile, each list closed by a
 * sentinel record that is not counted as a sequence. Callers walk a profile through tsNext from
 * tsProfilAnfang until a record points to itself. Values are edited in one shared temporary
 * record, and inserting or storing copies that record into a list, after which the chain is
 * rebuilt. The limit on sequences applies to all profiles together. Backup, deletion and the limit
 * checks run on the same lists, and several of these functions move the selected profile as a side
 * effect. vInitProfile must run before the assignment lookups can ask which output a sequence
 * switches.
 */
#include "catalogue/profile_store.h"

#include "catalogue/limits.h"
#include "catalogue/names.h"
#include "catalogue/print_mode.h"
#include "catalogue/selection.h"
#include "core/device_state.h"
#include "ui/message_box.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

namespace {

enum : int {
    kParSollPos = 185,
    kParGeschw = 186,
    kParBeschl = 187,
    kParVerzoeg = 188,
    kParStopZeit = 189,
    kParAktivAusgang = 190,
    kParSollDruck = 1085,
    kParSeqFlags = 1086,
};

using Liste = std::list<tsSequenz>;

// The one editing record shared by the field lookup, tsSequenzEinfuegen and tsSequenzUebernehmen.
// It starts zeroed, not with the catalogue defaults, and is in none of the lists.
constinit tsSequenz g_temp{};
std::array<Liste, kAnzProfile> g_profile;
unsigned char g_quelle = 0;

bool gueltigesProfil(int profile) { return profile >= 0 && profile < kAnzProfile; }

// The chain of a list: each record links to the next, the sentinel to itself.
void verketten(Liste& l)
{
    // tsNext duplicates the order of the std::list, so this must follow every insertion, removal
    // or copy. Otherwise a walk through tsNext would skip records or reach freed ones.
    for (auto it = l.begin(); it != l.end(); ++it) {
        auto next = std::next(it);
        it->tsNext = next == l.end() ? &*it : &*next;
    }
}

tsSequenz neuerSatz()
{
    // vSequenzReset leaves tsNext alone, so the link is unset until the caller sets it or runs
    // verketten.
    tsSequenz s;
    vSequenzReset(&s);
    return s;
}

// A list always ends in its sentinel.
Liste& liste(int profile)
{
    // The index is not checked here: callers test it with gueltigesProfil or loop below
    // kAnzProfile.
    Liste& l = g_profile[static_cast<std::size_t>(profile)];
    // Creating the sentinel on demand lets callers use front() and std::prev(end()) without
    // testing for an empty list, even after vFreeProfile.
    if (l.empty()) {
        l.push_back(neuerSatz());
        verketten(l);
    }
    return l;
}

int anzahl(int profile) { return static_cast<int>(liste(profile).size()) - 1; }

int anzahlAlle()
{
    int n = 0;
    for (int p = 0; p < kAnzProfile; ++p) n += anzahl(p);
    return n;
}

// The list holding rec and the record's place in it.
bool finde(const tsSequenz* rec, int* profile, Liste::iterator* where)
{
    // The search compares addresses, not contents, so equal records stay distinct and a sentinel
    // can be found too.
    for (int p = 0; p < kAnzProfile; ++p) {
        Liste& l = liste(p);
        for (auto it = l.begin(); it != l.end(); ++it) {
            if (&*it != rec) continue;
            if (profile) *profile = p;
            if (where) *where = it;
            return true;
        }
    }
    return false;
}

// Room for one more sequence; shows the warning when there is none.
bool platzFuerSequenz()
{
    if (anzahlAlle() < kMaxSequenzen) return true;
    iShowMeldung(0, 4, 1, "",
                 sSprachText("Die maximale Anzahl Sequenzen ist überschritten !",
                             "Maximum number of sequences has been passed !",
                             "Le nombre maximal de séquences est dépassé !"),
                 -1);
    return false;
}

void kopiereWerte(tsSequenz& ziel, const tsSequenz& quelle)
{
    // Plain assignment would also overwrite the link, so the target's place in the chain is saved
    // and restored around it.
    tsSequenz* link = ziel.tsNext;
    ziel = quelle;
    ziel.tsNext = link;
}

double maximum(int paramNr)
{
    double d = 0.0;
    cGetParamMaxVal(&d, paramNr, 0);
    return d;
}

int seqAusgangFuerListe(int profile, int sequence)
{
    // The negative codes -3, -2 and -1 become the single -1 that the handler uses for no output.
    const int v = iGetSeqAktivAusgang(profile, sequence);
    return v < 0 ? -1 : v;
}

} // namespace

tsSequenz& tsSequenzTemp() { return g_temp; }

// The pointer carries no type, so the caller must read or write it with the type of the member
// belonging to paramNr. Other numbers give null.
void* pvGetSequenzTempFeld(int paramNr)
{
    switch (paramNr) {
    case kParSollPos: return &g_temp.dSollPos;
    case kParSollDruck: return &g_temp.dSollDruck;
    case kParGeschw: return &g_temp.dGeschw;
    case kParBeschl: return &g_temp.dBeschl;
    case kParVerzoeg: return &g_temp.dVerzoeg;
    case kParStopZeit: return &g_temp.dStopZeit;
    case kParAktivAusgang: return &g_temp.iAktivAusgang;
    case kParSeqFlags: return &g_temp.iSeqFlags;
    default: return nullptr;
    }
}

void vInitProfile()
{
    // Clearing frees every record, so pointers handed out earlier are dead from here on.
    for (Liste& l : g_profile) l.clear();
    for (int p = 0; p < kAnzProfile; ++p) liste(p);
    vSetSeqAktivAusgangHandler(&seqAusgangFuerListe);
}

void vFreeProfile()
{
    for (Liste& l : g_profile) l.clear();
}

void vSequenzReset(tsSequenz* rec)
{
    if (!rec) return;
    cGetParamDefVal(&rec->dSollPos, kParSollPos, 0);
    cGetParamDefVal(&rec->dSollDruck, kParSollDruck, 0);
    cGetParamDefVal(&rec->dGeschw, kParGeschw, 0);
    // This field starts at a fixed 0, while the other values come from the catalogue defaults.
    rec->dBeschl = 0.0;
    cGetParamDefVal(&rec->dVerzoeg, kParVerzoeg, 0);
    cGetParamDefVal(&rec->dStopZeit, kParStopZeit, 0);
    cGetParamDefVal(&rec->iAktivAusgang, kParAktivAusgang, 0);
    cGetParamDefVal(&rec->iSeqFlags, kParSeqFlags, 0);
}

// For a profile without sequences this is the sentinel, so a non-null result does not mean that a
// sequence exists.
tsSequenz* tsProfilAnfang(int profile)
{
    if (!gueltigesProfil(profile)) return nullptr;
    return &liste(profile).front();
}

tsSequenz* tsSequenzAdr(int profile, int* n)
{
    // With 3 sequences, n = 3 gives the sentinel, while n = 5 gives null and is set back to 3. A
    // negative n gives the first record and stays unchanged.
    if (!gueltigesProfil(profile) || !n) return nullptr;
    Liste& l = liste(profile);
    const int count = anzahl(profile);
    if (*n > count) {
        *n = count;
        return nullptr;
    }
    auto it = l.begin();
    if (*n > 0) std::advance(it, *n);
    return &*it;
}

// Mode 0 counts all profiles, mode 1 just the given one, and other modes count from the given one
// to the last.
int iAnzSequenzen(int profile, int mode)
{
    if (mode == 0) return std::min(anzahlAlle(), kMaxSequenzen);
    if (!gueltigesProfil(profile)) return 0;
    if (mode == 1) return anzahl(profile);
    int n = 0;
    for (int p = profile; p < kAnzProfile; ++p) n += anzahl(p);
    return std::min(n, kMaxSequenzen);
}

int iGetSeqAktivAusgang(int profile, int n)
{
    if (!gueltigesProfil(profile)) return -3;
    // tsSequenzAdr may write to its argument, so it gets a copy. An n equal to the count reads the
    // sentinel's flags, and -2 appears only beyond that.
    int pos = n;
    const tsSequenz* rec = tsSequenzAdr(profile, &pos);
    if (!rec) return -2;
    return (rec->iSeqFlags & SEQ_FLAG_AKTIV) ? rec->iAktivAusgang : -1;
}

unsigned char ucGetSequenzQuelle() { return g_quelle; }
void vSetSequenzQuelle(unsigned char v) { g_quelle = v ? 1 : 0; }

int iSequenzVergleichen(const tsSequenz* a, const tsSequenz* b)
{
    // Two null pointers count as equal, one null as different.
    if (!a || !b) return a != b ? 1 : 0;
    // The values are compared exactly, without tolerance. The link counts as well, so records with
    // equal values but different successors are reported as different.
    const bool gleich = a->dSollPos == b->dSollPos && a->dSollDruck == b->dSollDruck &&
                        a->dGeschw == b->dGeschw && a->dBeschl == b->dBeschl && a->dVerzoeg == b->dVerzoeg &&
                        a->dStopZeit == b->dStopZeit && a->iAktivAusgang == b->iAktivAusgang &&
                        a->iSeqFlags == b->iSeqFlags && a->tsNext == b->tsNext;
    return gleich ? 0 : 1;
}

int iAnzProfilRichtungswechsel(int profile)
{
    if (!gueltigesProfil(profile) || anzahl(profile) < 2) return 0;
    const Liste& l = liste(profile);
    int richtung = 0;  // 1 up, -1 down, 0 none yet
    int wechsel = 0;
    auto vorher = l.begin();
    // The loop stops before the sentinel, whose position is not part of the motion. Positions 0,
    // 10, 10, 5, 8 give 2: the first rise only sets the direction, the equal step keeps it, then
    // the fall and the new rise count one each.
    for (auto it = std::next(vorher); it != std::prev(l.end()); vorher = it, ++it) {
        int neu = richtung;
        if (it->dSollPos > vorher->dSollPos) neu = 1;
        else if (it->dSollPos < vorher->dSollPos) neu = -1;
        if (neu != richtung) {
            if (richtung != 0) ++wechsel;
            richtung = neu;
        }
    }
    return wechsel;
}

std::unique_ptr<tsSequenz> tsSequenzNeu(int* err)
{
    if (!platzFuerSequenz()) {
        if (err) *err = SEQUENZ_ZU_VIELE;
        return nullptr;
    }
    auto rec = std::make_unique<tsSequenz>(neuerSatz());
    // The record belongs to the caller and is in no list, so it points to itself as the end of its
    // own chain. It does not raise the sequence count.
    rec->tsNext = rec.get();
    if (err) *err = SEQUENZ_OK;
    return rec;
}

tsSequenz* tsSequenzEinfuegen(int profile, tsSequenz* before)
{
    if (!gueltigesProfil(profile)) return nullptr;
    Liste& l = liste(profile);
    auto where = l.end();
    for (auto it = l.begin(); it != l.end(); ++it)
        if (&*it == before) where = it;
    // An unknown record is rejected before the room check, so it shows no warning. The sentinel is
    // accepted as the place and then appends.
    if (where == l.end() || !platzFuerSequenz()) return nullptr;
    auto neu = l.insert(where, g_temp);
    verketten(l);
    return &*neu;
}

tsSequenz* tsSequenzUebernehmen(tsSequenz* rec)
{
    int profile = 0;
    Liste::iterator where;
    if (!rec || !finde(rec, &profile, &where)) return nullptr;
    Liste& l = liste(profile);
    if (std::next(where) == l.end()) {
        // Storing into the sentinel appends a sequence behind which a new sentinel waits.
        if (!platzFuerSequenz()) return nullptr;
        l.push_back(neuerSatz());
    }
    // The record is overwritten in place, so rec stays valid. With 2 sequences, storing into the
    // sentinel makes it the third, and the record just added ends the list.
    kopiereWerte(*where, g_temp);
    verketten(l);
    return rec;
}

tsSequenz* tsSequenzLoeschen(int profile, tsSequenz* rec)
{
    if (!gueltigesProfil(profile)) return nullptr;
    Liste& l = liste(profile);
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (&*it != rec) continue;
        // The sentinel is not removed but returned as it is. For a real sequence the result is its
        // successor, and the pointer passed in is dead.
        if (std::next(it) == l.end()) return rec;
        auto next = l.erase(it);
        verketten(l);
        return &*next;
    }
    return nullptr;
}

int iProfilLoeschen()
{
    const int profile = iGetProfilNr();
    if (!gueltigesProfil(profile)) return 0;
    Liste& l = liste(profile);
    const int n = anzahl(profile);
    // Everything up to the sentinel goes, which keeps the list in its valid empty form and
    // pointers to the sentinel usable.
    l.erase(l.begin(), std::prev(l.end()));
    verketten(l);
    return n;
}

int iSequenzLoeschen()
{
    int n = 0;
    for (int p = 0; p < kAnzProfile; ++p) {
        // iProfilLoeschen works on the selected profile, so each one is selected in turn. The
        // earlier selection is lost.
        cSetProfilNr(p);
        n += iProfilLoeschen();
    }
    cSetProfilNr(0);
    cSetSequenzNr(0);
    return n;
}

int iProfilBackUp(ProfilSicherung& backup, int mode)
{
    switch (mode) {
    case 1:
        for (int p = 0; p < kAnzProfile; ++p) {
            cSetProfilNr(p);
            cSetSequenzNr(0);
            Liste& kopie = backup.listen[static_cast<std::size_t>(p)];
            kopie = liste(p);
            // The copied links still point into the live list, so the copy must be chained anew to
            // stand on its own.
            verketten(kopie);
        }
        backup.gueltig = true;
        break;
    case 0:
        if (backup.gueltig) {
            for (int p = 0; p < kAnzProfile; ++p) {
                // Restoring consumes the backup and replaces the live records, so pointers to them
                // must be fetched again.
                g_profile[static_cast<std::size_t>(p)] = std::move(backup.listen[static_cast<std::size_t>(p)]);
                verketten(liste(p));
            }
        }
        backup = ProfilSicherung{};
        break;
    case -1: backup = ProfilSicherung{}; break;
    default: break;
    }
    // Profile 0 is selected after every mode, even when nothing was restored.
    cSetProfilNr(0);
    return 0;
}

double dProfMaxGeschw() { return maximum(kParGeschw); }
double dProfMaxBeschl() { return maximum(kParBeschl); }

int iTestProfilBegrenzungen(int profile, int* seq, int* which)
{
    if (!gueltigesProfil(profile)) return 0;
    const double maxGeschw = maximum(kParGeschw);
    const double maxBeschl = maximum(kParBeschl);
    const auto ausserhalb = [](double v, double max) { return v > max || v < 0.0; };
    // The command value has limits of its own (on some families the module
    // holds no more than 16 bits of it): one beyond them would reach the
    // module as its limit, not as the profile holds it.
    double minSoll = 0.0, maxSoll = 0.0;
    // Without both limits the command value goes unchecked, as 0 to 0 would reject nearly every
    // position.
    const bool sollGrenzen =
        cGetParamMinVal(&minSoll, kParSollPos, 0) == 1 && cGetParamMaxVal(&maxSoll, kParSollPos, 0) == 1;
    const Liste& l = liste(profile);
    int n = 0;
    // The sentinel is skipped. The search ends at the first violation, giving the sequence counted
    // from 0 and a code from 1 to 4.
    for (auto it = l.begin(); std::next(it) != l.end(); ++it, ++n) {
        int fehler = 0;
        if (ausserhalb(it->dGeschw, maxGeschw)) fehler = 1;
        else if (ausserhalb(it->dBeschl, maxBeschl)) fehler = 2;
        else if (ausserhalb(it->dVerzoeg, maxBeschl)) fehler = 3;
        else if (sollGrenzen && (it->dSollPos < minSoll || it->dSollPos > maxSoll)) fehler = 4;
        if (fehler) {
            if (seq) *seq = n;
            if (which) *which = fehler;
            return 1;
        }
    }
    return 0;
}

int iTestProfilGrenzwerte(int mode)
{
    const std::string warnung =
        sSprachText("ACHTUNG: Die Parameter eines oder mehrerer Profile\nliegen ausserhalb der festgelegten Grenzwerte !",
                    "WARNING: One or more profile parameters are\nout of the range of drive parameter limits !",
                    "ATTENTION: Les paramètres d'un ou de plusieurs\nprofils sont hors de la gamme des valeurs limites !");
    const auto detail = [](int profile, int seq, int which) {
        // The order must match those codes: code 3, for example, picks index 2, kParVerzoeg.
        static constexpr int kPar[] = {kParGeschw, kParBeschl, kParVerzoeg, kParSollPos};
        std::string name;
        cGetParamName(name, kPar[std::clamp(which, 1, 4) - 1], 0, 0);
        const std::string text = sSprachText("Profilnummer: ", "Profile number: ", "Profil no.: ") +
                                 std::to_string(profile) + "   " +
                                 sSprachText("Sequenznummer: ", "Sequence number: ", "Séquence no.: ") +
                                 std::to_string(seq) + "\n" + name + "\n" +
                                 sSprachText("Parameter ausserhalb des festgelegten Grenzwertes !",
                                             "Parameter out of range of drive parameter limits",
                                             "Paramètre hors de la gamme des valeurs limites !");
        iShowMeldung(0, 4, 1, "", text, -1);
    };
    int ergebnis = 0;
    for (int p = 0; p < kAnzProfile; ++p) {
        int seq = 0;
        int which = 0;
        if (!iTestProfilBegrenzungen(p, &seq, &which)) continue;
        // Modes 0 to 3 stop at the first faulty profile. Mode 4 goes on and shows one message per
        // faulty profile, naming just its first violation. In mode 2 the answer decides: 2 returns
        // 1, any other returns 2.
        switch (mode) {
        case 0: return 1;
        case 1: iShowMeldung(0, 4, 1, "", warnung, -1); return 1;
        case 2: return iShowMeldung(1, 4, 1, "", warnung, -1) == 2 ? 1 : 2;
        case 3: detail(p, seq, which); return 1;
        case 4: detail(p, seq, which); ergebnis = 1; break;
        default: break;
        }
    }
    return ergebnis;
}

void vMeldungSaveToEEPROM(int show)
{
    if (show)
        iShowMeldung(-1, 3, 0, "",
                     sSprachText("Bitte etwas Geduld. Die Profile werden aktualisiert",
                                 "Please wait. The profiles will be updated",
                                 "Veuillez patienter. Les profils sont actualisés"),
                     -1);
    else
        iShowMeldung(-2, 3, 0, "", "", -1);
}
