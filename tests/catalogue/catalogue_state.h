#pragma once
// Helpers that put the device state into a wanted shape for catalogue tests.
#include "core/device_state.h"

#include <string>

namespace catalogue_test {

// A configuration string with the card-type digit and fieldbus letter set.
inline std::string konfig(int kartentyp, char feldbus, char fill = 'X')
{
    std::string k(64, fill);
    k[KONFIG_POS_KARTENTYP] = static_cast<char>('0' + kartentyp);
    k[KONFIG_POS_FELDBUS] = feldbus;
    return k;
}

inline void setCard(int kartentyp, char feldbus = 'A')
{
    const std::string k = konfig(kartentyp, feldbus);
    vSetKartentyp(k.c_str());
    vSetFeldbus(k.c_str());
}

inline void setFeldbus(char feldbus)
{
    const std::string k = konfig(iGetKartentyp(), feldbus);
    vSetFeldbus(k.c_str());
}

} // namespace catalogue_test
