// Device state helpers shared by the transfer-map, group-size and list tests.
#pragma once

#include "core/device_state.h"

#include <string>

namespace geraettest {

// A configuration string with the given card-type digit and fieldbus letter.
inline std::string konfig(int kartentyp, char feldbus)
{
    std::string k(64, 'X');
    k[20] = static_cast<char>('0' + kartentyp);
    k[21] = feldbus;
    return k;
}

inline void setzeKarte(int kartentyp, char feldbus = 'A')
{
    const std::string k = konfig(kartentyp, feldbus);
    vSetKartentyp(k.c_str());
    vSetFeldbus(k.c_str());
}

// Clears every flag the transfer lookups read.
inline void grundzustand()
{
    setzeKarte(0, 'A');
    for (auto* setter : {vSetQVLV2Flag, vSetNotGesoFlag, vSetSollwertNeuFlag, vSetStellgroesse2Flag,
                         vSetReglerfunktFlag, vSetDataRegNeuFlag, vSetCAN_NMTStartUpFlag,
                         vSetSignalLimitFlag, vSetEnhMagStromRegFlag, vSetTempSensorFlag,
                         vSetBetriebsStundenFlag, vSetEnableTempStatKom, vSetLPHFlag, vSetLVDTFlag,
                         vSetEnableLVDTKom, vSetZT4ACTyp, vSetEnableProfilKom, vSetEnableSigAufzKom,
                         vSetEnableBusParamKom, vSetOrvaSollwertFlag, vSetEnableMotorReglerKom,
                         vSetAlleReglerFreiFlag})
        setter(0);
}

} // namespace geraettest
