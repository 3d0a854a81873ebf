#pragma once
// Commands to the module's recorder and the sending of the configuration
// values the assignment dialog changed.

#include <span>

#include "analysis/recorder_state.h"

// Requests of iSigAufzKommando.
enum : int {
    AUFZ_ANF_KEINE = -1,       // only leave the data mode
    AUFZ_ANF_RESET = 0,
    AUFZ_ANF_START = 1,
    AUFZ_ANF_STOP = 2,
    AUFZ_ANF_KONFIG = 3,
    AUFZ_ANF_NICHTS = 4,
    AUFZ_ANF_ABBRUCH = 5,
    AUFZ_ANF_DAUER = 6,
    AUFZ_ANF_DAUER_STOP = 7,
};

// Carries out a request on the run state (see the table of requests): leaves
// the data mode when it is entered, then sends the command word. 0 done, else
// the failing transfer's code; outside demo mode a failure makes the run state
// -2.
int iSigAufzKommando(int* runState, int* dataMode, int* unused, int request);

// One snapshot slot: the value of a double or an integer parameter.
struct AufzSlot {
    double d = 0.0;
    int i = 0;
};

// The master-list index of the recording value at `position` (counted from 1
// at 200101) for the recording group, -1 for any other group.
int GRUPPE_ZU_INDEX(int group, int position, int* reserved);

// Takes up to count values of the recording group from `position` on (never
// beyond 200109) into the snapshot and their numbers into params; the number
// taken. Off-line, for another group or a count below 1: 0.
int INIT_SENDEN(std::span<AufzSlot> snapshot, std::span<int> params, int group, int position, int count);

// Sends the values that differ from the snapshot in runs (a run is widened so
// that the channel selector travels with a channel's values and the trigger
// values with a signal) and brings the snapshot up to date. 0, or the code of
// the first failed transfer. Off-line or count below 1: 0.
int MUTATION_SENDEN(std::span<AufzSlot> snapshot, std::span<const int> params, int group, int position, int count);

// An integer field read while its arrows are held, confined to min..max.
int SIGAUF_iIntEinlesen(int panel, int control, int* outOfRange, int min, int max, int message, int slow);

// The recording group of the connected generation and the position of 200101
// in it as cWerteSenden counts (1 in the second generation, 32 in the first).
int iAufzGruppe();
int iAufzErstePosition();
