#pragma once
// The temporary parameter store: a parameter window saves the values it shows
// when it opens, so that Cancel can put them back and a half-edited control
// can be reset. Row i stands for descriptor i of the window; a window uses one
// slot (parameter windows slot 0, the LVDT window slot 1).
//
// What does not fit is refused rather than cut: more than 100 descriptors, a
// slot outside 0..9, or a text longer than 29 characters (that text is not
// saved, and a later restore leaves its value alone).

#include "parwin/descriptors.h"

inline constexpr int kTempZeilen = 100;
inline constexpr int kTempSlots = 10;       // slots that keep a control id
inline constexpr int kTempWertSlots = 30;   // integer and double cells per row
inline constexpr int kTempTextMax = 29;     // characters of a saved text

enum : int {
    TEMP_PDO_SNAPSHOT = -1,   // count: the PDO parameters of the fieldbus windows
    TEMP_LVDT = -2,           // count: the LVDT descriptors (saved in slot 1)
};

enum : int {
    TEMP_OK = 0,
    TEMP_ZU_VIELE = 1,     // more descriptors than rows
    TEMP_SLOT_FALSCH = 2,  // slot outside 0..9
};

int vSaveTempParameter(const ParArray& descriptors, int count, int slot);
int vLoadTempParameter(ParArray& descriptors, int count, int slot);
// The double saved under slot in the first row whose control cell holds
// control; 0.0 when no row does.
double dReadTempDoubleParameter(int control, int slot);
// Registers the store with the core's number entry (at start).
void vTempStoreAnmelden();
// Empties the store (tests).
void vResetTempStore();
