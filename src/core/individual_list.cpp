// The list of individual live values.
#include "core/individual_list.h"

#include <algorithm>
#include <utility>

namespace {

// The lists whose entries carry an input, output or signal number instead of
// a channel; their value is read at index 0.
constexpr int kDigEinListe = 10016;
constexpr int kDigAusListe = 10017;
constexpr int kIntSigListe = 10107;

std::vector<IndivDatenEintrag> g_liste;
std::function<void()> g_pruefen;

// Gives the index stored with an entry: parameter 10017 with number 3 yields 0, an ordinary
// parameter on channel 3 yields 3, and a negative channel yields 0.
int iWertIndex(int nr, int kanal) {
    if (nr == kDigEinListe || nr == kDigAusListe || nr == kIntSigListe || kanal < 0) return 0;
    return kanal;
}

}  // namespace

// Each array needs room for the whole list, up to kMaxIndivDaten elements. Passing a null pointer
// is a way to ask for the count alone.
int iGetParamNrIndividuelleDaten(int* nr, int* index, int* kanal) {
    if (nr && index && kanal) {
        for (std::size_t i = 0; i < g_liste.size(); ++i) {
            nr[i] = g_liste[i].nr;
            index[i] = g_liste[i].index;
            kanal[i] = g_liste[i].kanal;
        }
    }
    return static_cast<int>(g_liste.size());
}

// Refers to the live list, so later additions, removals or swaps show through it and can
// invalidate iterators.
const std::vector<IndivDatenEintrag>& indivDatenListe() { return g_liste; }

void vSetParamNrIndividuelleDaten(int anzahl, const int* nr, const int* kanal) {
    if (!nr || !kanal) return;
    for (int i = 0; i < anzahl; ++i) {
        // Searches the list as it grows, so a pair repeated within the same call is also added
        // once.
        const bool da = std::any_of(g_liste.begin(), g_liste.end(), [&](const IndivDatenEintrag& e) {
            return e.nr == nr[i] && e.kanal == kanal[i];
        });
        // With 18 entries present and five new pairs, the first two are added and the rest are
        // dropped silently.
        if (da || static_cast<int>(g_liste.size()) >= kMaxIndivDaten) continue;
        g_liste.push_back({nr[i], iWertIndex(nr[i], kanal[i]), kanal[i]});
    }
}

void vLeereIndividuelleDaten() { g_liste.clear(); }

void vEntferneIndividuellenEintrag(int i) {
    if (i < 0 || i >= static_cast<int>(g_liste.size())) return;
    g_liste.erase(g_liste.begin() + i);
}

void vTauscheIndividuelleDaten(int a, int b) {
    const int n = static_cast<int>(g_liste.size());
    if (a < 0 || b < 0 || a >= n || b >= n) return;
    std::swap(g_liste[static_cast<std::size_t>(a)], g_liste[static_cast<std::size_t>(b)]);
}

void vSetIndivDatenPruefung(std::function<void()> pruefen) { g_pruefen = std::move(pruefen); }
void vCheckIndividuelleDatenListe() {
    if (g_pruefen) g_pruefen();
}
