#pragma once
// The user's list of individual live values (at most 20 entries): which
// parameter on which channel, input, output or signal. The settings files
// keep it between runs; the individual-data window shows it and registers
// how it re-validates the list against the connected device.

#include <functional>
#include <vector>

inline constexpr int kMaxIndivDaten = 20;

struct IndivDatenEintrag {
    int nr = 0;      // parameter number
    int index = 0;   // the index under which the value is read
    int kanal = 0;   // channel, or input, output or signal number for the lists
};

// Copies parameter numbers, value indices and channels of every entry into
// the three arrays (nothing when any is missing); returns the number of entries.
int iGetParamNrIndividuelleDaten(int* nr, int* index, int* kanal);
const std::vector<IndivDatenEintrag>& indivDatenListe();

// Adds each (parameter, channel); an entry already in the list stays once,
// and the list takes at most 20.
void vSetParamNrIndividuelleDaten(int anzahl, const int* nr, const int* kanal);

// Removes the entry at place i (the others keep their order); swaps the
// entries at places a and b. Places outside the list do nothing.
void vEntferneIndividuellenEintrag(int i);
void vTauscheIndividuelleDaten(int a, int b);

// Empties the list.
void vLeereIndividuelleDaten();

// The window's re-validation after the list was loaded (nothing until the
// window registers).
void vSetIndivDatenPruefung(std::function<void()> pruefen);
void vCheckIndividuelleDatenListe();
