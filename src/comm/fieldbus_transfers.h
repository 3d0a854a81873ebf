#pragma once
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
