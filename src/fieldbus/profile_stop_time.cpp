/*
 * Keeps the list of parameters tagged for the profile generator and uses it to send a profile's
 * first sequence with a stop time that is not written to the stored record. The list has to be
 * built before a send, since until then its places hold -1. The send borrows the shared temporary
 * record and the current sequence number and puts both back.
 */
#include "fieldbus/profile_stop_time.h"

#include <string>

#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/value_store.h"
#include "comm/transfers.h"
#include "core/device_state.h"

namespace {

constexpr int kSequenzCode = 207;  // the sequence group's command code
constexpr char kProfGenTag = 'r';
constexpr double kStopZeitKurz = 0.1;

ProfGenParamListe g_liste = [] {
    ProfGenParamListe l;
    l.params.fill(-1);
    return l;
}();

}  // namespace

void vBaueProfGenParamListe() {
    ProfGenParamListe l;
    l.params.fill(-1);
    std::size_t n = 0;
    for (int nr : MasterParamList()) {
        // Tagged parameters beyond the list's 18 places are dropped.
        if (n >= l.params.size()) break;
        std::string tags;
        vGetParamVersion(tags, nr);
        if (tags.find(kProfGenTag) == std::string::npos) continue;
        int typ = 0;
        pvGetParamInfo(&typ, nr, 0);
        l.params[n] = nr;
        l.types[n] = typ;
        ++n;
    }
    g_liste = l;
}

const ProfGenParamListe& sGetProfGenParamListe() { return g_liste; }

int iSeq1StopTemp(int mode, int* state) {
    if (!cGetKomFlag() || !state) return SEQ1_STOP_NICHTS;
    int erste = 0;
    const tsSequenz* s = tsSequenzAdr(iGetProfilNr(), &erste);
    // An empty profile has no first sequence to hold.
    if (!s || s->tsNext == s || s->dStopZeit != 0.0) return SEQ1_STOP_NICHTS;
    double stop = 0.0;
    if (mode == 1) {
        if (*state != 0) return SEQ1_STOP_NICHTS;
        *state = 1;
        stop = kStopZeitKurz;
    } else if (mode == 0) {
        if (*state != 1) return SEQ1_STOP_NICHTS;
        *state = 0;
    }
    // cWerteSenden is given no record, so the first sequence is placed in the shared one under
    // sequence number 0. Both are restored even when the send fails.
    tsSequenz& temp = tsSequenzTemp();
    const tsSequenz gemerkt = temp;
    const int seq = iGetSequenzNr();
    temp = *s;
    temp.tsNext = gemerkt.tsNext;
    temp.dStopZeit = stop;
    cSetSequenzNr(0);
    unsigned char groesse = 0;
    cGetParamGruppeSize(&groesse, kSequenzCode);
    const signed char r =
        cWerteSenden(iGetGruppenNr(kSequenzCode), groesse, 0, g_liste.types, g_liste.params, kProfGenListePlaetze);
    temp = gemerkt;
    cSetSequenzNr(seq);
    return r == 0 ? SEQ1_STOP_GESENDET : SEQ1_STOP_FEHLER;
}
