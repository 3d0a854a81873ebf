/*
 * Keeps one process-wide table of transfer functions and forwards each request to the matching
 * entry. An empty entry gives kParKommNichtVerbunden, or no action for the abort, so requests made
 * before vSetParKomm has run fail in a defined way. There is no locking, so the table must not be
 * replaced while another thread calls through it.
 */
#include "catalogue/module_requests.h"

#include <utility>

namespace {

// Starts with every member empty, which is the unwired state.
ParKomm g_komm;

} // namespace

// The whole table is exchanged, not merged. To change one function, copy parKomm(), alter the copy
// and pass it back, or the other entries are lost.
void vSetParKomm(ParKomm komm) { g_komm = std::move(komm); }
// Refers to the live table, so a reference that is kept shows the new functions after the next
// vSetParKomm; take a copy to restore the old ones later.
const ParKomm& parKomm() { return g_komm; }

int iParKommSendeWert(int nr, int index, const void* wert)
{
    // The test is needed because calling an empty std::function throws std::bad_function_call. A
    // wired function's result is passed on unchanged, so if it returns 255 itself the caller
    // cannot tell that from an unwired entry.
    return g_komm.sendAutoSingleValue ? g_komm.sendAutoSingleValue(nr, index, wert) : kParKommNichtVerbunden;
}

int iParKommBefehl(int befehl)
{
    return g_komm.befehlSenden ? g_komm.befehlSenden(befehl) : kParKommNichtVerbunden;
}

int iParKommCanBus(int richtung)
{
    return g_komm.canBusParameterUebertragen ? g_komm.canBusParameterUebertragen(richtung)
                                             : kParKommNichtVerbunden;
}

int iParKommVariableFaktoren(int flag, int kanal)
{
    return g_komm.readVariableFaktor ? g_komm.readVariableFaktor(flag, kanal) : kParKommNichtVerbunden;
}

void vParKommAbbruch()
{
    // There is no result to carry a failure, so the caller does not learn whether an abort
    // function was wired.
    if (g_komm.komAbbruch)
        g_komm.komAbbruch();
}
