#pragma once
// The fieldbus parameter sets (CANopen PDOs, Profibus telegrams, J1939 and
// HART settings), moved one bus index at a time: the index selector is written
// to the module, then the fieldbus group is read or sent. Results: -2 mode out
// of range, -1 not on-line, 0 done, 2 cancelled, otherwise the failing
// transfer's result (a failure or a cancel ends the communication).

#include <string>

// Modes: 1 read, 0 send; J1939 also 2, the index settings only.
enum : int {
    BUS_SET_SENDEN = 0,
    BUS_SET_LESEN = 1,
    BUS_SET_J1939_EINSTELLUNGEN = 2,
};

signed char cCanBusParameterUebertragen(int mode);
signed char cProfibusParameterUebertragen(int mode);
signed char cJ1939ParameterUebertragen(int mode);
signed char cHARTParameterUebertragen(int mode);

// The identity keys made of the module's serial number: J1939 its first two
// and last four characters (more than 5 characters), HART its first two and
// last five (more than 6); "" when it is too short.
std::string sJ1939SerienSchluessel(const std::string& serial);
std::string sHARTSerienSchluessel(const std::string& serial);
