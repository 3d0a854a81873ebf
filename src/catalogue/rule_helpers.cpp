/*
 * Provides the short helpers with which parameter rules read values and pick the scale factor for
 * the current settings. Several come in pairs, where one chooses a parameter number and the other
 * reads that parameter through F. F also notes the number in the thread's active FaktorProtokoll,
 * so a caller can see which factors a result used. The index differs by path: F reads at the
 * selected controller, while Pd and Pi read controller parameters at the channel's number.
 */
#include "catalogue/rule_helpers.h"

#include "catalogue/state_services.h"
#include "catalogue/factors.h"
#include "catalogue/state_params.h"

namespace parrules {

namespace {

// The types PdI reads through the integer output; a type in neither class makes it return 0.0.
bool isIntClass(int type)
{
    switch (type) {
    case 1: case 2: case 4: case 9: case 10: case 15: case 16:
        return true;
    default:
        return false;
    }
}

bool isDoubleClass(int type)
{
    return type == 3 || type == 5 || type == 12 || type == 13;
}

}  // namespace

bool QV2() { return cGetQVLV2Flag() != 0; }
int fam() { return iGetDevice(); }
int card() { return iGetKartentyp(); }
char bus() { return static_cast<char>(cGetFeldbus()); }
bool RF() { return cGetRegFunktVonRegMode() != 0; }
double Lmax() { return static_cast<double>(iGetZahlenLimiten(1)); }
double Lmin() { return static_cast<double>(iGetZahlenLimiten(0)); }

// Differs from cellIndexOf only for array kind 4, where this one takes the selected controller
// instead of the channel number.
int currentIndexOf(int nr)
{
    switch (iGetParamArray(nr)) {
    case 1: return iGetKanalNr();
    case 2: return iGetMagnetIndex();
    case 4: return iGetReglerNr();
    default: return 0;
    }
}

// Reads any numeric parameter as a double. An unknown parameter, a failed read and a non-numeric
// type all give 0.0, which callers cannot tell from a stored zero.
double PdI(int nr, int idx)
{
    int type = -1;
    if (pvGetParamInfo(&type, nr, idx) == nullptr)
        return 0.0;
    int i = 0;
    double d = 0.0;
    if (isIntClass(type)) {
        if (cGetParamValue(nr, idx, nullptr, &i, nullptr) != 0)
            return 0.0;
        return static_cast<double>(i);
    }
    if (isDoubleClass(type)) {
        if (cGetParamValue(nr, idx, nullptr, nullptr, &d) != 0)
            return 0.0;
        return d;
    }
    return 0.0;
}

namespace {

// The cells read other parameters "at the current channel": a parameter held
// per controller is read at the controller of the channel's number as well.
int cellIndexOf(int nr)
{
    switch (iGetParamArray(nr)) {
    case 1:
    case 4:
        return iGetKanalNr();
    case 2:
        return iGetMagnetIndex();
    default:
        return 0;
    }
}

}  // namespace

double Pd(int nr) { return PdI(nr, cellIndexOf(nr)); }
int Pi(int nr) { return iGetIntParamValue(nr, cellIndexOf(nr), 0); }
namespace {
thread_local FaktorProtokoll* t_protokoll = nullptr;
}  // namespace

// Protocols nest: the newest one receives the numbers, and its destructor hands recording back to
// the one before. They must therefore end in reverse order, on the thread that created them.
FaktorProtokoll::FaktorProtokoll() : vorher_(t_protokoll) { t_protokoll = this; }
FaktorProtokoll::~FaktorProtokoll() { t_protokoll = vorher_; }

double F(int nr)
{
    // Noted before the read, so the number is recorded even if the read then yields 0.0.
    if (t_protokoll != nullptr)
        t_protokoll->gelesen_.push_back(nr);
    return PdI(nr, currentIndexOf(nr));
}

double DF()
{
    const int u = Pi(1301);
    if ((u >= 0 && u <= 3) || u == 8)
        return 0.01;
    if (u == 16)
        return 1.0;
    return 0.1;
}

// Must use the same cases as DF, since each factor is ten to the minus these decimals: 0.01 goes
// with 2, 0.1 with 1 and 1.0 with 0.
int DU()
{
    const int u = Pi(1301);
    if ((u >= 0 && u <= 3) || u == 8)
        return 2;
    if (u == 16)
        return 0;
    return 1;
}

int CVn()
{
    if (RF())
        return 11528;
    if (cGetSollwertNeuFlag() != 0) {
        if ((fam() == 3 || fam() == 4) && !QV2())
            return 11531;
        return 11528;
    }
    return 11531;
}
double CV() { return F(CVn()); }

// 0 means that no parameter supplies the factor. That includes selection 2, for which IN computes
// the value from Lmax instead.
int INn(int p)
{
    switch (Pi(p)) {
    case 0: return 11522;
    case 1: return 11523;
    case 3: return 11524;
    case 4: return 11525;
    default: return 0;
    }
}

double IN(int p)
{
    switch (Pi(p)) {
    case 0: return F(11522);
    case 1: return F(11523);
    case 2: return 1.0 / Lmax();
    case 3: return F(11524);
    case 4: return F(11525);
    default: return 1.0;
    }
}

int FBn(int p)
{
    const int t = Pi(p);
    switch (t) {
    case 0: return 11522;
    case 1: return 11523;
    case 2: return 0;
    case 3: return 11524;
    case 4: return 11525;
    // Selections above 4 share one parameter, while negative ones have none and make FB return
    // 1.0.
    default: return t > 4 ? 11553 : 0;
    }
}

double FB(int p)
{
    const int t = Pi(p);
    if (t == 2)
        return 1.0;
    const int n = FBn(p);
    return n > 0 ? F(n) : 1.0;
}

bool msPercent()
{
    const int ch = iGetKanalNrVonMagnetNr(iGetMagnetIndex());
    // A solenoid without a channel counts as not in percent.
    if (ch < 0)
        return false;
    const int type = iGetIntParamValue(803, ch, 0);
    return type == 0 || type == 2;
}

int AOn()
{
    switch (Pi(2005)) {
    case 0: return 11531;
    case 1: return CVn();
    case 2: return 11535;
    case 3: return RF() ? 11535 : 11528;
    case 4: return MS(11521, 11531);
    case 5: return 11549;
    default: return 0;
    }
}

double AO()
{
    const int n = AOn();
    return n > 0 ? F(n) : 1.0;
}

bool AOI() { return cGetAnaAusBereich(0) != 0; }

// Uses the same bus test as IVn, so both give 0 together when it fails. Selection 0 gives 3 on
// card types 1 and 3, and 2 on the others.
int IVd(int s, int m)
{
    if (bus() != 'A' && Pi(m) != 2)
        return 0;
    const bool enhanced = card() == 1 || card() == 3;
    switch (Pi(s)) {
    case 0: return enhanced ? 3 : 2;
    case 1: return enhanced ? 2 : 1;
    case 3: case 4: return 1;
    default: return 0;
    }
}

int IVn(int s, int m)
{
    if (bus() != 'A' && Pi(m) != 2)
        return 0;
    switch (Pi(s)) {
    case 0: return 11522;
    case 1: return 11523;
    case 3: return 11524;
    case 4: return 11525;
    default: return 0;
    }
}

double Fself_of(int nr)
{
    // Remains the result if cGetParamFaktor does not write a factor.
    double f = 1.0;
    cGetParamFaktor(&f, nr);
    return f;
}

}  // namespace parrules
