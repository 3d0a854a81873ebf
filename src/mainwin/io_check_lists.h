#pragma once
// The input/output assignment lists: per kind of resource and per channel,
// which function uses which input, output or internal signal, and which of
// them are used twice. Built from the parameter storage only; no window code.

#include <functional>
#include <string>
#include <vector>

// Kinds of resource.
enum CheckListKind : int {
    CHECK_ALLE = 0,
    CHECK_DIG_EIN = 1,
    CHECK_ANA_EIN = 2,
    CHECK_DIG_AUS = 3,
    CHECK_MAG_AUS = 4,
    CHECK_SENS_EIN = 5,
    CHECK_ANA_AUS = 6,
    CHECK_INT_SIG = 7,
};

// Results of the tests.
enum : int {
    CHECK_NICHT_GEBAUT = -1,   // the lists were never built
    CHECK_KEIN_EINTRAG = -2,   // the parameter has no visible entry on the current channel
    CHECK_FREI = 0,            // no double assignment
    CHECK_NEIN = 1,            // a double assignment, and the user did not go on
    CHECK_DOPPELT = 2,         // a double assignment (mode 0), or the user chose to go on
};

struct CheckListEntry {
    int identity = 0;  // unique per entry and channel, 0 when cleared
    int param = 0;
    int dbl = 0;
    int value = -1;
    int control = 0;   // the name's control on the channel's page
    int sub = 0;
    std::string name;
};

// Number of entries of a kind that take part, for a layout (LAYOUT_*).
int iGetCheckListVisible(int kind, int layout);

int iInitCheckListe(int kind, int mode);
// 1 for a kind outside 1..7 or an entry at or behind the visible size; -1 for
// the profile-sequence entry on channel 0 (1 on the others); else 0 with the
// name (preceded by a blank; empty for an entry not built on this channel),
// the value text, the value (255 for none) and the double flag.
int iGetCheckListenWert(int kind, int entry, int channel, std::string* name, std::string* valueText, int* value,
                        int* dbl);
int iTestCheckListe(int kind, int value, int identity);
int iTestOneCheckListe(int kind, unsigned char mode, int param, int value);
int iTestAllCheckListe(int kind, unsigned char mode, int value);
void vClearListe(int kind, int channel);

// The number of sequences of the profile generator's profile (0..6), which
// the profile-sequence entry stands for; at most 50.
int iAnzProfilSequenzen(int profile);

// The entries of a kind on a channel (tests and the main panel's marking).
const std::vector<CheckListEntry>& psGetCheckListe(int kind, int channel);
// Back to the state before the first build (tests).
void vResetCheckListen();
