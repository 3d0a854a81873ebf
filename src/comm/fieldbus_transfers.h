#pragma once
#include <span>
#include <string>
#include <string_view>

#include "comm/value_slots.h"

// The fieldbus configuration lists a module describes itself with (process
// data, state texts, address range, baud rates, telegrams), read into the
// lists of catalogue/bus_config.h for the current bus port.

// Read codes of the lists (also the dispatch codes of cWerteLesen).
inline constexpr int kBusListePzd = 144;
inline constexpr int kBusListeZustand = 145;
inline constexpr int kBusListeAdresse = 146;
inline constexpr int kBusListeBaud = 147;
inline constexpr int kBusListeTelegramm = 148;

// Results of the list readers.
enum : int {
    BUS_LISTE_NICHT_GELESEN = -1,  // mode 0: marked as not read
    BUS_LISTE_TRANSFER = -2,       // the transfer failed
    BUS_LISTE_UNGUELTIG = -3,      // an answer that does not fit
    BUS_LISTE_SPEICHER = -4,       // no room
    BUS_LISTE_INTERN = -5,         // another mode
};

// Reads the list of the code: 0 done (also for another code), 1 failed (the
// invalid-answer, memory and internal errors are shown in a box).
signed char cLeseBusConfigToPc(int code);

// mode 1 reads the list and returns its entry count (0: the module has none);
// mode 0 marks it as not read (-1); other modes -5.
int iBusPzdConfigIndiv(int mode);
int iBusZustandConfigIndiv(int mode);
int iBusAdresseConfigIndiv(int mode);
int iBusBaudrateConfigIndiv(int mode);
int iBusTelegrammConfigIndiv(int mode);

// The live values of the fieldbus diagnosis: `count` process-data values
// (each the module's compressed number times its factor) or state texts, from
// value 1 on. With start set a first-generation module is asked to begin its
// stream. Results: 4 all read, 1 the module ended the values, 3 two attempts
// failed (or a module that answered nothing).
int iBusPzdDataLesen(std::span<double> werte, int start, int count, std::span<const double> faktoren);
int iBusZustandDataLesen(std::span<std::string> texte, int start, int count);

// Ends the live values (first generation): every read asks the module for
// the next pass of `count` values before it returns, so the pass on its way is
// taken off the line (each value up to its ',') and what follows starts on a
// quiet line. Nothing to do in the second generation or off-line.
void vBusDatenAbschliessen(int count);

// The fields of a second-generation list answer (separated by NUL bytes) into
// slots 1 .. werte; slots of fields the answer lacks keep their content.
void vBusListeFelder(std::string_view text, int werte, ValueSlots& slots);
// A compressed live value: '+' or '-' and one to five base-128 digits ('0'
// is 0); false for anything else, which is never decoded.
bool bBusZahlDekomprimieren(std::string_view t, int& wert);
