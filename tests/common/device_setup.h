#pragma once
// The device state that the identification derives from a configuration
// string: the string itself, card type, fieldbus, the inputs, outputs and
// solenoids present. For test fixtures and benchmarks (header only).
#include <string>

#include "core/device_state.h"

namespace orva_test {

inline void setzeKonfiguration(const std::string& k) {
    vSetKonfigByte(k);
    vSetKartentyp(k.c_str());
    vSetFeldbus(k.c_str());
    vSetSensEinAktiv(k.c_str());
    vSetMagAusAktiv(k.c_str());
    vSetDigAusAktiv(k.c_str());
    vSetDigEinAktiv(k.c_str());
    vSetAnaEinAktiv(k.c_str());
    vSetAnaAusAktiv(k.c_str());
    vSetAnzahlMagnete(k.c_str());
}

}  // namespace orva_test
