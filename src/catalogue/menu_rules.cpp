/*
 * Decides from the current program state whether a menu item is dimmed: 1 for dimmed, 0 for
 * selectable. The item number picks one rule, and the rules differ in how they combine an open
 * input or output panel with the communication flag, the file flag, the interface or the fieldbus.
 * Nothing is stored, so each answer holds only for the state at the time of the call.
 */
#include "catalogue/visibility.h"

#include <initializer_list>

#include "catalogue/state_access.h"
#include "core/window_registry.h"

namespace {

bool in(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}

}  // namespace

char cSelectDimmedMenu(int item) {
    // 3 and 69 are the lowest and highest numbers that any rule below lists, so a rule for an item
    // outside them also needs this range widened.
    if (item < 3 || item > 69) return 0;
    const bool busy = cCheckEinPanelOpen() != 0 || cCheckAnaPanelOpen() != 0;
    const bool on = cGetKomFlag() != 0;
    // The device configurator makes a new data set as New does: not while
    // the set is the module's.
    if (in(item, {3, 4, 5, 22})) return busy || on;
    // An open panel alone dims these; the communication flag plays no part.
    if (in(item, {6, 7, 8, 13, 14, 16, 20, 24, 25, 26, 27, 28, 33, 50, 51, 53, 55, 56, 57, 58, 59, 60, 61,
                  62, 65, 67, 68, 69}))
        return busy;
    // Only the exact value 1 enables item 9, so a flag of 2 leaves it dimmed, unlike the
    // communication flag, where any nonzero value counts as on.
    if (item == 9) return busy || cGetDateiFlag() != 1;
    if (item == 18) return busy || cGetInterface() != 1;
    // The flag works the other way round here than for items 3, 4, 5 and 22: with no panel open
    // and the flag at 0, item 3 is selectable and item 19 is dimmed.
    if (in(item, {19, 30, 31, 35, 36, 37, 43, 44, 47, 49})) return busy || !on;
    if (item == 38) return busy || !on || cGetReglerfunktFlag() == 0;
    if (item == 40 || item == 41) return busy || cGetFeldbus() == 'A';
    // Numbers within the range that no rule lists, such as 10 or 21, stay selectable even while a
    // panel is open.
    return 0;
}
