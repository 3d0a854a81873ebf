/*
 * Turns requests such as start, stop and configure into a run state and a command word for the
 * recorder, and sends recording parameters that were changed. iSigAufzKommando takes the next
 * state and word from uebergang, ends a pending data mode and then sends the word. INIT_SENDEN
 * takes a snapshot of values, and MUTATION_SENDEN later compares the current values with it and
 * sends the runs that differ. The generation flag decides how positions in the group are counted.
 * Run state, snapshot and parameter list belong to the caller.
 */
#include "analysis/recorder_commands.h"

#include <algorithm>

#include "analysis/recorder_samples.h"
#include "catalogue/catalogue.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"

namespace {

constexpr int kAufzGruppeV1 = 128;
constexpr int kPosSignal = 2;
constexpr int kPosTriggerKanal = 6;
constexpr int kPosTriggerLevel = 7;
constexpr int kPosKanalWahl = 1;

bool online() { return cGetKomFlag() == 1; }
bool demo() { return cGetDemoFlag() == 1; }
bool zweiteGeneration() { return cGetQVLV2Flag() == 1; }

bool istDoubleTyp(int t) { return t == 3 || t == 12; }
bool istIntTyp(int t) { return t == 2 || t == 15; }

int typVon(int param) {
    // Stays -1 if the lookup stores nothing; -1 is neither a double nor an integer type, so such a
    // parameter is left out of the snapshot and never counts as changed.
    int typ = -1;
    pvGetParamInfo(&typ, param, 0);
    return typ;
}

// Per-channel values are read at the channel selector.
int indexVon(int param) {
    // The snapshot keeps one slot per parameter and not one per channel, so the selector must name
    // the same channel when INIT_SENDEN takes the values and when MUTATION_SENDEN compares them.
    if (param == kAufzParSignal || param == kAufzParSkalierung || param == kAufzParOffset)
        return std::clamp(iAufzKanalWahl(), 0, kAufzKanaele - 1);
    return 0;
}

AufzSlot aktuell(int param) {
    AufzSlot s;
    cGetParamValue(param, indexVon(param), nullptr, &s.i, &s.d);
    return s;
}

bool verschieden(int typ, const AufzSlot& a, const AufzSlot& b) {
    if (istDoubleTyp(typ)) return a.d != b.d;
    if (istIntTyp(typ)) return a.i != b.i;
    return false;
}

int sendeGruppe(int start, int anzahl) {
    // start counts from 0 at 200101. Start 1 becomes position 2 in the second generation and 33 in
    // the first.
    const int erste = zweiteGeneration() ? start + 1 : start + 32;
    return cWerteSenden(iAufzGruppe(), anzahl, erste, MasterParamTypes(), MasterParamList(), kMasterParamCount);
}

int index200101() {
    const int gruppe = iAufzGruppe();
    // iGetParamGruppeMC counts 200101 as 0 in the second generation, one less than the position
    // sendeGruppe passes for it; in the first generation both are 32.
    const int pos0 = zweiteGeneration() ? 0 : 32;
    const auto liste = MasterParamList();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        int g = 0;
        const int pos = iGetParamGruppeMC(&g, liste[i]);
        if (g == gruppe && pos == pos0) return static_cast<int>(i);
    }
    return -1;
}

// The next state and command word of a request, by the state before it.
struct Uebergang {
    bool gilt;
    int befehl;  // 0: unchanged
    int zustand;
};

Uebergang uebergang(int request, int zustand) {
    const bool laeuft = zustand == AUFZ_LAUF_LAEUFT || zustand == AUFZ_LAUF_WARTET;
    switch (request) {
        case AUFZ_ANF_RESET:
            if (zustand == AUFZ_LAUF_FERTIG || laeuft || zustand == AUFZ_LAUF_PAUSE)
                return {true, AUFZ_BEFEHL_STOP, AUFZ_LAUF_RUHE};
            return {true, 0, AUFZ_LAUF_RUHE};
        case AUFZ_ANF_START:
        case AUFZ_ANF_DAUER:
            if (zustand == AUFZ_LAUF_RUHE)
                return {true, request == AUFZ_ANF_START ? AUFZ_BEFEHL_START : AUFZ_BEFEHL_DAUER, AUFZ_LAUF_LAEUFT};
            if (zustand == AUFZ_LAUF_PAUSE) return {true, AUFZ_BEFEHL_WEITER, AUFZ_LAUF_LAEUFT};
            break;
        case AUFZ_ANF_STOP:
        case AUFZ_ANF_DAUER_STOP:
            if (laeuft) return {true, AUFZ_BEFEHL_STOP, AUFZ_LAUF_PAUSE};
            break;
        case AUFZ_ANF_ABBRUCH:
            if (laeuft) return {true, AUFZ_BEFEHL_ABBRUCH, AUFZ_LAUF_PAUSE};
            break;
        case AUFZ_ANF_KONFIG:
            // The second generation takes the channel mask in the bits above the low byte: mask 5
            // adds 5 * 256 = 1280. The run state stays as it was.
            if (zustand != AUFZ_LAUF_GESPERRT || demo())
                return {true, AUFZ_BEFEHL_KONFIG + iAufzKanalMaske() * (zweiteGeneration() ? 256 : 0), zustand};
            break;
        default: break;
    }
    return {false, 0, zustand};
}

int sendeBefehlswort() {
    const int befehl = iAufzBefehl();
    if (befehl >= AUFZ_BEFEHL_ABBRUCH && befehl <= AUFZ_BEFEHL_WEITER) return sendeGruppe(0, 1);
    if (zweiteGeneration()) {
        int wert = befehl;
        return cSendAutoSingleValue(kAufzParBefehl, 0, &wert);
    }
    // The first generation carries the channel mask in the selector.
    const int vorher = iAufzKanalWahl();
    // The selector is borrowed for one transfer: two values go out, command and selector, and the
    // channel chosen before is put back whatever the transfer returned.
    vSetAufzKanalWahl((befehl & 0xFF) == AUFZ_BEFEHL_KONFIG ? iAufzKanalMaske() : 0);
    const int r = sendeGruppe(0, 2);
    vSetAufzKanalWahl(vorher);
    return r;
}

}  // namespace

int iAufzGruppe() { return iGetGruppenNr(kAufzGruppeV1); }
int iAufzErstePosition() { return zweiteGeneration() ? 1 : 32; }

int iSigAufzKommando(int* runState, int* dataMode, int* /*unused*/, int request) {
    if (request == AUFZ_ANF_NICHTS || runState == nullptr) return 0;
    if (request != AUFZ_ANF_KEINE) {
        const Uebergang u = uebergang(request, *runState);
        if (u.gilt) {
            if (u.befehl != 0) vSetAufzBefehl(u.befehl);
            *runState = u.zustand;
        }
    }
    int r = 0;
    // The data mode ends before the command goes out. With AUFZ_ANF_KEINE no command follows, so
    // the code of this call is the one that counts.
    if (dataMode != nullptr && *dataMode != 0) {
        r = cDatenEinlesenAufz(2, 0);
        *dataMode = 0;
    }
    if (request != AUFZ_ANF_KEINE) r = sendeBefehlswort();
    // A failure overrides the state set from the table above; in demo mode the code is dropped and
    // the new state stands.
    if (r != 0 && !demo()) {
        *runState = AUFZ_LAUF_GESPERRT;
        return r;
    }
    return 0;
}

int GRUPPE_ZU_INDEX(int group, int position, int* reserved) {
    if (reserved) *reserved = 0;
    if (group != iAufzGruppe()) return -1;
    const int i = index200101();
    // Position 1 is 200101 itself: with that at index 40, position 3 gives 42. INIT_SENDEN checks
    // the end of the list in its loop.
    return i < 0 ? -1 : i + position - 1;
}

int INIT_SENDEN(std::span<AufzSlot> snapshot, std::span<int> params, int group, int position, int count) {
    if (!online() || group != iAufzGruppe() || count < 1) return 0;
    int dummy = 0;
    const int start = GRUPPE_ZU_INDEX(group, position, &dummy);
    if (start < 0) return 0;
    const auto liste = MasterParamList();
    int n = 0;
    for (int i = start; i < start + count && i < static_cast<int>(liste.size()); ++i) {
        const int p = liste[static_cast<std::size_t>(i)];
        if (p < kAufzParBefehl || p > kAufzParTriggerFlanke) break;
        if (n >= static_cast<int>(snapshot.size()) || n >= static_cast<int>(params.size())) break;
        const int typ = typVon(p);
        // Skipped types leave no gap: snapshot and params stay parallel and dense, and the number
        // returned can be lower than count.
        if (!istDoubleTyp(typ) && !istIntTyp(typ)) continue;
        params[static_cast<std::size_t>(n)] = p;
        snapshot[static_cast<std::size_t>(n)] = aktuell(p);
        ++n;
    }
    return n;
}

int MUTATION_SENDEN(std::span<AufzSlot> snapshot, std::span<const int> params, int group, int position, int count) {
    if (!online() || count < 1) return 0;
    const int n = std::min({count, static_cast<int>(snapshot.size()), static_cast<int>(params.size())});
    const int basis = index200101();
    const auto liste = MasterParamList();
    auto positionVon = [&](int param) {
        for (std::size_t i = 0; i < liste.size(); ++i)
            if (liste[i] == param) return static_cast<int>(i) - basis;
        return -1;
    };
    (void)position;
    int e = 0;
    while (e < n) {
        // 1. the first entry that differs from its snapshot
        for (; e < n; ++e) {
            const int p = params[static_cast<std::size_t>(e)];
            if (verschieden(typVon(p), aktuell(p), snapshot[static_cast<std::size_t>(e)])) break;
        }
        if (e >= n) return 0;
        // 2. the run of differing entries
        int anfang = positionVon(params[static_cast<std::size_t>(e)]);
        int ende = anfang;
        for (; e < n; ++e) {
            const int p = params[static_cast<std::size_t>(e)];
            const int typ = typVon(p);
            const AufzSlot jetzt = aktuell(p);
            if (istDoubleTyp(typ) || istIntTyp(typ)) {
                if (!verschieden(typ, jetzt, snapshot[static_cast<std::size_t>(e)])) break;
                snapshot[static_cast<std::size_t>(e)] = jetzt;
            }
            ende = positionVon(p);
        }
        // 3. widened for the recording group
        if (group == iAufzGruppe()) {
            const int gefundenAnfang = anfang;
            // A changed signal pulls in everything up to the trigger level, and a run starting at
            // 2 to 4 is led back to the selector. Only position 3 changed: 1 to 3 is sent. Only
            // position 2 changed: 1 to 7 is sent. Only position 6 changed: 6 to 7 is sent.
            if (anfang <= kPosSignal && ende >= kPosSignal) ende = std::max(ende, kPosTriggerLevel);
            if (anfang <= kPosTriggerKanal && ende >= kPosTriggerKanal) ende = std::max(ende, kPosTriggerLevel);
            if (gefundenAnfang >= 2 && gefundenAnfang <= 4) anfang = kPosKanalWahl;
        }
        // 4. send it
        const int r = sendeGruppe(anfang, ende - anfang + 1);
        if (r != 0) return r;
        // 5. go on after the unchanged entry that ended the run
        ++e;
    }
    return 0;
}

int SIGAUF_iIntEinlesen(int panel, int control, int* outOfRange, int min, int max, int message, int slow) {
    return iIntEinlesen(panel, control, outOfRange, min, max, message, slow, 0);
}
