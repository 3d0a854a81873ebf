// The module transfers that the catalogue's checks start: selecting an element
// and writing one value, sending a module command, sending the CANopen set,
// re-reading the variable factors and abandoning the connection.
//
// The checks call these through one table of functions so that the
// communication layer can be wired in at start-up (vSetParKomm, done by
// vWerteKommVerbinden) and tests can record the calls. A transfer that is not
// wired reports a failure (result kParKommNichtVerbunden), so nothing is ever
// taken for sent; without a wired komAbbruch there is no connection to end.
#pragma once

#include <functional>

inline constexpr int kParKommNichtVerbunden = 0xFF;

struct ParKomm {
    // cSendAutoSingleValue (parameter, element index, value or null for the stored one)
    std::function<int(int nr, int index, const void* wert)> sendAutoSingleValue;
    // cBefehlSenden (command, 0)
    std::function<int(int befehl)> befehlSenden;
    // cCanBusParameterUebertragen (0 send / 1 read)
    std::function<int(int richtung)> canBusParameterUebertragen;
    // cReadVariableFaktor (flag, channel)
    std::function<int(int flag, int kanal)> readVariableFaktor;
    // vKomAbbruch
    std::function<void()> komAbbruch;
};

// Replaces the table; members left empty fall back to the unwired behaviour.
void vSetParKomm(ParKomm komm);
const ParKomm& parKomm();

// Calls through the table (every call is safe with an unwired member).
int iParKommSendeWert(int nr, int index, const void* wert = nullptr);
int iParKommBefehl(int befehl);
int iParKommCanBus(int richtung);
int iParKommVariableFaktoren(int flag, int kanal);
void vParKommAbbruch();
