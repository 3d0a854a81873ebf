#pragma once
// The profile generator's parameter list (the parameters a module with the
// profile generator keeps in its sequence group) and the temporary stop time
// of a profile's first sequence.

#include <array>

inline constexpr int kProfGenListePlaetze = 18;

struct ProfGenParamListe {
    std::array<int, kProfGenListePlaetze> params{};  // -1 for an unused place
    std::array<int, kProfGenListePlaetze> types{};   // 0 for an unused place
};

// Builds the list from the master list: every parameter tagged as a profile
// generator parameter, in list order, with its value type.
void vBaueProfGenParamListe();
const ProfGenParamListe& sGetProfGenParamListe();

// Results of iSeq1StopTemp.
enum : int {
    SEQ1_STOP_NICHTS = 0,
    SEQ1_STOP_GESENDET = 1,
    SEQ1_STOP_FEHLER = -1,
};

// Sends the current profile's first sequence with a temporary stop time when
// its own stop time is 0 and the program is on-line: mode 1 (state 0 -> 1)
// with 0.1 s, mode 0 (state 1 -> 0) with 0 s, other modes with 0 s leaving the
// state alone. The temporary record and the current sequence number are kept.
int iSeq1StopTemp(int mode, int* state);
