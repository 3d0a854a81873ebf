#pragma once
// The dialog "Digitale E/A setzen": which function each digital input, each
// digital output and each internal signal of the module has. A resource panel
// with three tab pages whose rings edit catalogue parameters; every change is
// sent at once, OK makes the module store its set, Cancel puts the values back
// and makes it reload.

#include <array>
#include <functional>
#include <vector>

#include "catalogue/form_descriptors.h"

void vInitDigIO();

// The pages' ring handles: DIGINP, DIGOUT and INTSIG (0 when not shown).
using DigIOSeiten = std::array<int, 3>;
// refresh 0: title, tab, button and ring captions, then the values; any other
// refresh: the values only. A null array shows the out-of-memory message.
void vWriteDigIO(ParArray* array, int refresh, int count, int panel, const DigIOSeiten& seiten);

// Where the parameter of each descriptor is shown: page (DigEaSeite) and ring
// index, or -1 / -1 when its page has no ring left for it.
struct DigIORing {
    int seite = -1;
    int ring = -1;
};
std::vector<DigIORing> vDigIOZuordnung(const std::vector<int>& nummern);

// Tests and screenshots: called with the dialog's panel and its pages once it
// is written; the dialog then runs as usual.
void vSetDigIOOffenHook(std::function<void(int panel, const DigIOSeiten& seiten, const ParArray& array)> hook);
