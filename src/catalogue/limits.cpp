#include "catalogue/limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "catalogue/bus_config.h"
#include "catalogue/state_services.h"
#include "catalogue/factors.h"
#include "catalogue/rule_helpers.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/recording_signals.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

// Request kinds of a second-generation write (high nibble of the request code).
constexpr int kPkeZweiBytes = 0x20, kPkeViertBytes = 0x30, kPkeEinByte = 0xA0;
constexpr int kJahrParam = 33009;

// Written to 1501 by the temperature-statistics window: all 32 bits set.
constexpr double kStatistikResetWert = 4294967295.0;

enum class OutKind { None, Int, Double, Text };

OutKind outKindOf(int nr, int index)
{
    int type = -1;
    if (pvGetParamInfo(&type, nr, index) == nullptr && pvGetParamInfo(&type, nr, 0) == nullptr)
        return OutKind::None;
    switch (type) {
    case 0:
        return OutKind::Text;
    case 1: case 2: case 4: case 9: case 10: case 15: case 16:
        return OutKind::Int;
    case 3: case 5: case 12: case 13:
        return OutKind::Double;
    default:
        return OutKind::None;
    }
}

// A table value for an integer parameter. Values above the signed range
// stand for unsigned 32-bit numbers and keep their bit pattern.
std::int32_t toInt32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483648.0 && v <= 4294967295.0)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    if (v > 2147483647.0)
        return INT32_MAX;
    if (v < -2147483648.0)
        return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

bool oneByteLimits(int nr) { return nr == 1003 || nr == 1102; }
bool textLimitsOnly(int nr) { return nr >= 10641 && nr <= 10643; }

// Factor of a channel-indexed factor parameter at the current channel, 1.0
// when the current channel lies beyond the eight channels.
double channelFactor(int factorNr)
{
    const int ch = iGetKanalNr();
    if (ch < 0 || ch > 7)
        return 1.0;
    return parrules::PdI(factorNr, ch);
}

double rangeFactor(int kind)
{
    switch (kind) {
    case 1: return parrules::PdI(11531, 0);
    case 2: return std::fabs(channelFactor(11528));
    case 3: return std::fabs(channelFactor(11535));
    case 4: return parrules::PdI(11549, 0);
    case 5: return std::fabs(channelFactor(11551));
    case 6: return std::fabs(channelFactor(11552));
    case 8: return channelFactor(11535);
    default: return 1.0;
    }
}

// The command value's lower reference (514) at a channel as the module keeps
// it. Without the new command-value function it is a controller's value: a
// channel whose controller the module does not run keeps none there (a send
// leaves it out, a read leaves its default), so the limits of that channel's
// values follow the default, not what a set gives the missing controller.
double referenzMinimum(int ch)
{
    constexpr int kReferenzMin = 514;
    const bool gehalten = iGetParamArray(kReferenzMin) != kArrayController ||
                          (cGetReglerfunktFlag() == 1 && ch < cGetAnzAktRegler());
    if (gehalten)
        return parrules::PdI(kReferenzMin, ch);
    double d = 0.0;
    cGetParamDefVal(&d, kReferenzMin, ch);
    return d;
}

// Pulls a limit or default back into what the module's number range can
// hold, by its range kind.
double rangeCheck(double v, int kind, bool isLimit, bool isMin)
{
    if (kind == 0)
        return v;
    const double lmax = parrules::Lmax();
    const double lmin = parrules::Lmin();
    if (kind == 7 && isLimit) {
        const double s = channelFactor(11528);
        double f508 = 1.0;
        cGetParamFaktor(&f508, 508);
        const int ch = iGetKanalNr();
        const double d = parrules::PdI(508, ch) / f508 - referenzMinimum(ch) / s;
        const double x = std::fabs(v / s);
        if (isMin) {
            if (s > 0 && x > lmax + d)
                v = -(lmax + d) * s;
            else if (s <= 0 && x > lmax - d)
                v = (lmax - d) * s;
        } else {
            if (s > 0 && x > lmax - d)
                v = (lmax - d) * s;
            else if (s <= 0 && x > lmax + d)
                v = -(lmax + d) * s;
        }
        return v;
    }
    const double f = (kind == 7 || (kind == 8 && !isLimit)) ? 1.0 : rangeFactor(kind);
    const double x = v / f;
    if (v < 0 && x < lmin)
        v = lmin * f;
    else if (v >= 0 && x > lmax)
        v = lmax * f;
    return v;
}

// The lower limit as the catalogue gives it, before the write field is
// taken into account.
bool catalogueMin(int nr, int index, double& v)
{
    const parrules::RV r = parrules::minRule(nr, index);
    if (!r.has || r.isText)
        return false;
    v = rangeCheck(r.v, r.kind, true, true);
    return true;
}

// A type-12 value that can be negative travels signed.
bool wireSigned(int nr, int type)
{
    if (type != 12)
        return false;
    double lo = 0.0;
    if (!catalogueMin(nr, 0, lo))
        return false;
    // The catalogue's "no lower limit" lies far below any wire value.
    return lo < 0.0 && lo >= static_cast<double>(std::numeric_limits<std::int32_t>::min());
}

bool writtenInSecondGeneration(int nr)
{
    int group = 0;
    if (iGetParamGruppeMC(&group, nr) < 0)
        return false;
    char access[4] = {};
    vGetParameterWRStatus(nr, access);
    return std::strchr(access, 'w') != nullptr;
}

// What a second-generation module holds of nr, in program units: the range
// of the field its write request carries (16 bits on a family whose numbers
// are that wide, one byte for a flag word ...), through the parameter's
// factor. False when the field takes every value of the limits' type, when
// the conversion is not linear, or when the factor is the module's own and
// not known off-line.
bool wireRange(int nr, int index, double& lo, double& hi)
{
    if (cGetQVLV2Flag() != 1 || oneByteLimits(nr) || cGetParamUnsignedLimits(nr) || !writtenInSecondGeneration(nr))
        return false;
    int idx = std::max(index, 0), type = 0, length = 0;
    unsigned char pke = 0;
    if (!ucGetPKEWert(nr, 1, &idx, &pke, &type, &length))
        return false;
    const int kind = pke & 0xF0;
    const OutKind out = outKindOf(nr, idx);
    double devLo = 0.0, devHi = 0.0;
    if (out == OutKind::Int) {
        // The year travels less 1900; an integer of four bytes fits whole.
        if (nr == kJahrParam || kind == kPkeViertBytes)
            return false;
        if (kind == kPkeZweiBytes) {
            devLo = -32768.0;
            devHi = 65535.0;
        } else if (kind == kPkeEinByte) {
            devLo = -128.0;
            devHi = 255.0;
        } else {
            return false;
        }
        double f = 1.0;
        if (cGetParamFaktor(&f, nr) != 0)
            return false;
        lo = devLo;
        hi = devHi;
        return true;
    }
    if (out != OutKind::Double)
        return false;
    const bool signedField = type == 3 || type == 5 || wireSigned(nr, type);
    if (kind == kPkeZweiBytes) {
        devLo = signedField ? -32768.0 : 0.0;
        devHi = signedField ? 32767.0 : 65535.0;
    } else if (kind == kPkeViertBytes) {
        devLo = signedField ? static_cast<double>(std::numeric_limits<std::int32_t>::min()) : 0.0;
        devHi = signedField ? static_cast<double>(std::numeric_limits<std::int32_t>::max())
                            : static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    } else if (kind == kPkeEinByte) {
        devLo = 0.0;
        devHi = 255.0;
    } else {
        return false;
    }
    double f = 1.0;
    const signed char code = cGetParamFaktor(&f, nr);
    if (code == 0)
        f = 1.0;
    else if (code != 1 || f == 0.0 || std::isnan(f))
        return false;
    if (iGetParamFaktorNr(nr, idx) > 0 && cGetKomFlag() != 1)
        return false;
    lo = std::min(devLo * f, devHi * f);
    hi = std::max(devLo * f, devHi * f);
    return true;
}

char writeLimit(void* out, int nr, int index, bool isMin)
{
    if (textLimitsOnly(nr))
        return 1;
    const parrules::RV r = isMin ? parrules::minRule(nr, index) : parrules::maxRule(nr, index);
    if (!r.has || r.isText)
        return 0;
    if (out == nullptr)
        return 1;
    double v = rangeCheck(r.v, r.kind, true, isMin);
    // A limit never lets through a value the module's field cannot hold.
    double lo = 0.0, hi = 0.0;
    if (wireRange(nr, index, lo, hi))
        v = std::clamp(v, lo, hi);
    if (oneByteLimits(nr)) {
        *static_cast<unsigned char*>(out) = static_cast<unsigned char>(toInt32(v));
        return 1;
    }
    switch (outKindOf(nr, index)) {
    case OutKind::Int:
        *static_cast<std::int32_t*>(out) = toInt32(v);
        return 1;
    case OutKind::Double:
        *static_cast<double*>(out) = v;
        return 1;
    default:
        // No storage to tell the output's type: nothing can be written safely.
        return 0;
    }
}

bool inSet(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (v == s)
            return true;
    return false;
}

// Number of solenoid drivers the current channel's function uses.
int solenoidDrivers()
{
    if (cGetAlleKanaeleFreiFlag() != 0)
        return 2;
    const int mode = parrules::Pi(201);
    if (cGetReglerfunktFlag() != 0 && parrules::RF())
        return (mode == 4 || mode == -6) ? 1 : 2;
    return parrules::Pi(801) == 0 ? 1 : 2;
}

// Default of an interface minimum (x-min) by the signal type of its input.
parrules::RV inputMinDefault(int typeParam)
{
    switch (parrules::Pi(typeParam)) {
    case 1: return parrules::LV(3.5, 0);
    case 3: return parrules::LV(5.0, 0);
    case 4: return parrules::LV(3.0, 0);
    default: return parrules::LV(0.5, 0);
    }
}

// Default of the reference x-min of a command input (508, 10507).
parrules::RV commandXMinDefault(int typeParam)
{
    const int t = parrules::Pi(typeParam);
    if (t == 3 || t == 4)
        return parrules::LV(10.0, 0);
    if (parrules::Pi(801) == 2)
        return parrules::LV(parrules::Lmin(), 0);
    return parrules::LV(0.0, 0);
}

// Default of an x-max (509, 10508, 1209, 101208, 111208) by signal type.
parrules::RV xMaxDefault(int typeParam, bool familyFive, bool encoderTypes)
{
    switch (parrules::Pi(typeParam)) {
    case 1: return parrules::LV(20.0, 0);
    case 2: return parrules::LV(1.0, 0);
    case 3: return parrules::LV(5000.0, 0);
    case 4: return parrules::LV(95.0, 0);
    case 5: case 6: case 7:
        if (encoderTypes)
            return parrules::LV(100.0, 0);
        break;
    default:
        break;
    }
    const int f = parrules::fam();
    return parrules::LV((familyFive && (f == 3 || f == 4)) ? 5.0 : 10.0, 0);
}

// Default of a feedback x-min (1208, 101207, 111207) by signal type.
parrules::RV feedbackXMinDefault(int typeParam)
{
    switch (parrules::Pi(typeParam)) {
    case 3: return parrules::LV(10.0, 0);
    case 4: return parrules::LV(5.0, 0);
    default: return parrules::LV(0.0, 0);
    }
}

// A ramp or speed default that scales with the full device range while the
// controller function is active.
parrules::RV fullRangeDefault(int nr, double withController, double without)
{
    if (parrules::RF())
        return parrules::LV(withController * parrules::Lmax() * parrules::Fself_of(nr), 0);
    return parrules::LV(without, 0);
}

// Default double word of a channel's J1939 name (the low one for 32002, the
// high one from the identity "000000" for 32003).
double j1939NameWord(int channel, int part)
{
    double d = 0.0;
    vSetDefaultJ1939DWord(&d, channel, part, "000000");
    return d;
}

// The default of 1413 / 1418: the value of the parameter the signal
// selection names, at the same index.
parrules::RV thresholdDefault(int selectionParam, int index)
{
    if (index < 0 || index > 7)
        return parrules::NONE();
    static constexpr std::array<int, 6> kSource = {514, 1210, 508, 10507, 1208, 101207};
    const int sel = iGetIntParamValue(selectionParam, index, 0);
    if (sel < 0 || sel >= static_cast<int>(kSource.size()))
        return parrules::LV(0.0, 0);
    return parrules::LV(parrules::PdI(kSource[static_cast<std::size_t>(sel)], index), 0);
}

parrules::RV pdoDefault(int nr)
{
    const int pdo = iGetIntParamValue(30001, 0, 0);
    const bool valid = pdo >= 1 && pdo <= 4;
    switch (nr) {
    case 30003: return parrules::LV(pdo == 1 ? 6307840.0 : (valid ? 1536.0 : 0.0), 0);
    case 30004: return parrules::LV(pdo == 1 ? 6520833.0 : (valid ? 1536.0 : 0.0), 0);
    case 30005: case 30006: return parrules::LV(valid ? 1536.0 : 0.0, 0);
    case 30012: return parrules::LV(valid ? 256.0 + 256.0 * pdo : -2147483648.0, 0);
    case 30015: return parrules::LV(valid ? 128.0 + 256.0 * pdo : -2147483648.0, 0);
    default: return parrules::LV(valid ? 6308096.0 : 0.0, 0);  // 30008 to 30011
    }
}

// Resets what the mode of operation of a channel decides before its default
// is given: the command minima and the reference minimum.
void resetForOperatingMode(int index)
{
    if (index < 0 || index > 7)
        return;
    for (int p : {508, 10507, 514}) {
        double d = 0.0;
        std::int32_t i = 0;
        if (outKindOf(p, index) == OutKind::Int) {
            cGetParamDefVal(&i, p, index);
            d = i;
        } else {
            cGetParamDefVal(&d, p, index);
        }
        cSetParamValue(p, index, nullptr, static_cast<int>(i), d);
    }
}

}  // namespace

namespace parrules {

RV negMax(int nr, int idx)
{
    RV r = maxRule(nr, idx);
    if (r.has)
        r.v = -r.v;
    return r;
}

RV minHand(int nr, int idx)
{
    if (nr >= 921 && nr <= 928)
        return LV(PdI(nr - 1, idx), 0);
    switch (nr) {
    case 1003:
    case 1102:
        return LV(0.0, 0);
    case 200104:
        return LV(dGetFaktTransAufl(idx), 0);
    case 200105:
        return LV(-4294967295.0 * dGetFaktTransOffset(idx), 0);
    default:
        return NONE();
    }
}

RV maxHand(int nr, int idx)
{
    if (nr >= 920 && nr <= 927)
        return LV(std::fmin(PdI(nr + 1, idx), 100.0), 0);
    switch (nr) {
    case 1003:
    case 1102:
        return LV(255.0, 0);
    case 1501:
        return LV(kStatistikResetWert, 0);
    case 200104:
        return LV(2147483647.0 * dGetFaktTransAufl(idx), 0);
    case 200105:
        return LV(4294967295.0 * dGetFaktTransOffset(idx), 0);
    default:
        return NONE();
    }
}

RV defHand(int nr, int idx)
{
    switch (nr) {
    case 201:
        if (cGetLPHFlag() != 0)
            return LV(9.0, 0);
        return LV(solenoidDrivers() == 2 ? 6.0 : 3.0, 0);
    case 206:
    case 605: case 606: case 607: case 608: case 609: case 610: case 611:
        if (RF()) {
            const double v = PdI(514, iGetKanalNr());
            return LV(v < 0 ? 0.0 : v, 2);
        }
        return LV(0.0, 1);
    case 301: {
        static constexpr std::array<const char*, 3> kWord = {"Kanal", "Channel", "Canal"};
        int lang = iGetSprache();
        if (lang < 0 || lang > 2)
            lang = 0;
        RV r = TXT(kWord[static_cast<std::size_t>(lang)]);
        r.text += ' ';
        r.text += std::to_string(idx + 1);
        return r;
    }
    case 302:
        return TXT(" ");
    case 506: return inputMinDefault(501);
    case 1206: return inputMinDefault(1201);
    case 10505: return inputMinDefault(10501);
    case 101205: return inputMinDefault(101201);
    case 111205: return inputMinDefault(111201);
    case 507:
    case 10506:
        return LV(Lmax() * Fself_of(nr), 0);
    case 508: return commandXMinDefault(501);
    case 10507: return commandXMinDefault(10501);
    case 509: return xMaxDefault(501, true, false);
    case 10508: return xMaxDefault(10501, true, false);
    case 1209: return xMaxDefault(1201, false, true);
    case 101208: return xMaxDefault(101201, false, true);
    case 111208: return xMaxDefault(111201, false, false);
    case 1208: return feedbackXMinDefault(1201);
    case 101207: return feedbackXMinDefault(101201);
    case 111207: return feedbackXMinDefault(111201);
    case 707: case 708: case 709: case 710: case 711: case 712:
    case 1706: case 1904: case 101918:
        return fullRangeDefault(nr, 10.0, 10.0);
    case 1707:
        return fullRangeDefault(nr, 40.0, 100.0);
    case 801:
        resetForOperatingMode(idx);
        return LV(cGetAnzParamKanaele() >= 2 ? 1.0 : 0.0, 0);
    case 906: case 917: return LV(MS(150.0, 10.0), 0);
    case 907: return LV(MS(700.0, 90.0), 0);
    case 918: return LV(MS(400.0, 40.0), 0);
    case 910: return LV(MS(100.0, (fam() == 3 || fam() == 4) ? 8.0 : 5.0), 0);
    case 210027: return LV(MS(175.0, 22.5), 0);
    case 1102: return LV(0.0, 0);
    case 1221:
    case 101219:
        return LV(cGetLPHFlag() != 0 ? 7.0 : 0.0, 0);
    case 1301:
        switch (Pi(201)) {
        case -3: return LV(14.0, 0);
        case 7: return LV(8.0, 0);
        case 9: return LV(1.0, 0);
        default: return LV(4.0, 0);
        }
    case 1413: return thresholdDefault(1411, idx);
    case 1418: return thresholdDefault(1416, idx);
    case 2004: return LV(Pi(2005) == 5 ? 0.0 : 100.0, 0);
    case 10641: return NONE();
    case 10642: case 10644: case 10645: case 10646: case 10647: case 10648:
        return TXT("");
    case 11521:
        switch (fam()) {
        case 1: return LV(1534.5 / 32767.0, 0);
        case 2: return LV(0.03223019843881132, 0);
        case 3: return LV(2500.0 / 4095.0, 0);
        case 4: return LV(0.1271876271062271, 0);
        case 5: return LV(1.0, 0);
        default: return LV(cGetVCC(0) != 0 ? 0.00013988602692513327 : 0.00011190886228547169, 0);
        }
    case 11523:
        switch (fam()) {
        case 0: return LV(cGetQ620Flag() != 0 ? 2.1877432512846477e-06 : 1.1943323700250095e-06, 0);
        case 1: return LV(0.0006248664931629299, 0);
        case 2: return LV(20.0 / 65535.0, 0);
        case 5: return LV(20.0 / 16777215.0, 0);
        default: return LV(0.004923391749716213, 0);
        }
    case 11530:
        switch (fam()) {
        case 3: case 4: return LV(0.9169812175671551, 0);
        case 1: return LV(0.11459816540841396, 0);
        case 2: return LV(0.057298208376249334, 0);
        default: return LV(cGetVCC(0) != 0 ? 0.00027977205385026655 : 0.00022381772457094338, 0);
        }
    case 11528: case 11535: case 11547: case 11551: case 11552:
        return LV(dFaktorRechnen(nr, 0), 0);
    case 30003: case 30004: case 30005: case 30006:
    case 30008: case 30009: case 30010: case 30011:
    case 30012: case 30015:
        return pdoDefault(nr);
    case 32002:
        return LV(fam() == 0 ? j1939NameWord(idx, 0) : 0.0, 0);
    case 32003:
        return LV(fam() == 0 ? j1939NameWord(idx, 1) : 0.0, 0);
    case 200106:
        return LV(0.01 * Pd(11543), 0);
    default:
        return NONE();
    }
}

}  // namespace parrules

char cGetParamMinVal(void* out, int nr, int index) { return writeLimit(out, nr, index, true); }
char cGetParamMaxVal(void* out, int nr, int index) { return writeLimit(out, nr, index, false); }

bool bGetParamLimit(int nr, int index, bool max, double* out)
{
    alignas(double) unsigned char buf[sizeof(double)] = {};
    if (writeLimit(buf, nr, index, !max) != 1)
        return false;
    double v = 0.0;
    if (oneByteLimits(nr)) {
        v = buf[0];
    } else if (outKindOf(nr, index) == OutKind::Double) {
        std::memcpy(&v, buf, sizeof v);
    } else if (outKindOf(nr, index) == OutKind::Int) {
        std::int32_t i = 0;
        std::memcpy(&i, buf, sizeof i);
        v = cGetParamUnsignedLimits(nr) != 0 ? static_cast<double>(static_cast<std::uint32_t>(i)) : i;
    } else {
        // A parameter whose limits are texts has no number to give.
        return false;
    }
    if (out != nullptr)
        *out = v;
    return true;
}

char cGetParamWireSigned(int nr)
{
    int type = -1;
    if (!pvGetParamInfo(&type, nr, 0))
        return 0;
    return wireSigned(nr, type) ? 1 : 0;
}

char cGetParamDefVal(void* out, int nr, int index)
{
    const parrules::RV r = parrules::defRule(nr, index);
    if (!r.has || out == nullptr)
        return 0;
    if (r.isText) {
        // The text never outgrows the parameter's own buffer, and a cut
        // never splits a character.
        std::size_t n = r.text.size();
        const int len = iGetCharTypeLen(nr);
        if (len > 0 && n + 1 > static_cast<std::size_t>(len)) {
            n = static_cast<std::size_t>(len) - 1;
            while (n > 0 && (static_cast<unsigned char>(r.text[n]) & 0xC0) == 0x80)
                --n;
        }
        std::memcpy(out, r.text.data(), n);
        static_cast<char*>(out)[n] = '\0';
        return 0;
    }
    if (nr == 1102) {
        *static_cast<unsigned char*>(out) = 0;
        return 0;
    }
    double v = rangeCheck(r.v, r.kind, false, false);
    switch (outKindOf(nr, index)) {
    case OutKind::Int:
        *static_cast<std::int32_t*>(out) = toInt32(v);
        break;
    case OutKind::Double:
        if (cGetQVLV2Flag() == 0)
            vKillKommaFromDouble(&v, 1, 9);
        *static_cast<double*>(out) = v;
        break;
    default:
        break;
    }
    return 0;
}

signed char cGetParamSchritt(double* step, int nr)
{
    double s = 0.0;
    signed char result = 1;
    const int f = parrules::fam();
    if (nr >= 920 && nr <= 928) {
        s = 1.0;
    } else if (nr == 909 || nr == 913) {
        s = 10.0;
    } else if (nr == 10003) {
        s = 1.0;
    } else if (nr == 10004 || nr == 10005 || nr == 30014 || nr == 30017) {
        s = 0.1;
    } else if (nr == 1217 || nr == 101215) {
        s = 0.001;
    } else if ((f == 3 || f == 4) && inSet(nr, {906, 907, 917, 918})) {
        s = 1.0;
    } else if ((f == 3 || f == 4) && nr == 910) {
        s = 2.0;
    } else if (nr == 200106) {
        s = 0.001 * parrules::Pd(11543);
    } else if (nr == 200112) {
        s = 0.001 * parrules::Pd(11543) * parrules::Pd(11544);
    } else if (nr == 200104 || nr == 200105 || nr == 200108) {
        s = 1.0;
        result = 0;
    } else {
        double factor = 1.0;
        result = cGetParamFaktor(&factor, nr);
        double a = std::fabs(factor);
        int decimals = 0;
        if (result == 1 && a != 0.0 && cGetParamKomma(&decimals, nr) != 0) {
            // The seventh entry repeats the sixth: six or more decimals
            // compare with 0.00001.
            static constexpr std::array<double, 7> kPlaces = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.00001};
            const int k = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
            const double p = kPlaces[static_cast<std::size_t>(k)];
            // Compare with a relative tolerance so that 0.001 * 10 * 10 stops
            // at 0.1 and is not pushed one decade further.
            while (p > a * (1.0 + 1e-9))
                a *= 10.0;
        }
        s = a;
    }
    if (step != nullptr)
        *step = s;
    return result;
}

signed char cGetParamRunden(double* increment, int nr)
{
    double r = 0.0;
    signed char result = 1;
    switch (nr) {
    case 909: r = 0.0; result = 2; break;
    case 913: r = 10.0; break;
    case 1217: case 101215: r = 0.001; break;
    case 200104: case 200105: case 200108: r = 1.0; result = 0; break;
    case 200106: r = 0.001 * parrules::Pd(11543); break;
    case 200112: r = 0.001 * parrules::Pd(11543) * parrules::Pd(11544); break;
    default: result = cGetParamFaktor(&r, nr); break;
    }
    if (increment != nullptr)
        *increment = r;
    return result;
}

char cGetParamUnsignedLimits(int nr)
{
    return inSet(nr, {10300, 10301, 10302, 10303, 10304, 10305, 10306, 10307, 10914,
                      30012, 30015, 30018, 30021, 32004}) ? 1 : 0;
}

double dGetStatistikResetWert() { return kStatistikResetWert; }
