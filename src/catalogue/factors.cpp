#include "catalogue/factors.h"

#include "catalogue/state_services.h"
#include "catalogue/rule_helpers.h"
#include "catalogue/recording_signals.h"

namespace parrules {

namespace {

// A live command input in digital form read over a fieldbus (the mode
// parameter says "bus") has no input factor: the module sends it as is.
Fk busInputFactor(int signalType, int modeParam)
{
    if (Pi(signalType) == 2 && bus() != 'A' && Pi(modeParam) != 2)
        return lin(1.0);
    return lin(IN(signalType));
}

// The factor of the live value behind the signal that the trigger channel
// records.
Fk triggerFactor()
{
    const int trigger = Pi(200107);
    if (trigger < 0 || trigger > 5)
        return lin(1.0);
    const int signal = iGetIntParamValue(200103, trigger, 0);
    int param = 0;
    iGetAufzsignalEintrag(&param, iGetKartentyp(), signal);
    if (param <= 0)
        return lin(1.0);
    double f = 1.0;
    cGetParamFaktor(&f, param);
    return lin(f);
}

}  // namespace

Fk facHand(int nr)
{
    switch (nr) {
    case 10006: return busInputFactor(501, 203);
    case 10034: return busInputFactor(10501, 207);
    case 200104: return lin(dGetFaktTransAufl(-1));
    case 200105: return lin(dGetFaktTransOffset(-1));
    case 200108: return triggerFactor();
    default: return Fk{0, 1.0};
    }
}

int decHand(int nr)
{
    if (nr == 200112)
        return Pi(11543) < 4 ? 1 : 0;
    return 0;
}

int fnrHand(int nr)
{
    switch (nr) {
    case 2003:
    case 2004:
    case 10105:
        return Pi(2005) == 1 ? 11528 : AOn();
    default:
        return 0;
    }
}

}  // namespace parrules

signed char cGetParamFaktor(double* factor, int nr)
{
    bool held = false;
    const parrules::Fk fk = parrules::factorRule(nr, held);
    if (factor != nullptr)
        *factor = held ? fk.f : 1.0;
    return static_cast<signed char>(held ? fk.code : 0);
}

char cGetParamKomma(int* decimals, int nr)
{
    bool held = false;
    const int d = parrules::decimalsRule(nr, held);
    if (decimals != nullptr)
        *decimals = held ? d : 0;
    return held ? 1 : 0;
}

int iGetParamFaktorNr(int nr, int index)
{
    (void)index;
    return parrules::factorParamRule(nr);
}
