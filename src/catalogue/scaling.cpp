#include "catalogue/scaling.h"
#include "catalogue/number_sets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "catalogue/state_services.h"
#include "catalogue/value_store.h"
#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/rule_helpers.h"
#include "catalogue/recording_signals.h"

namespace {

struct FaktEntry {
    int nr = 0;
    int element = 0;
    int group = -1;
    int position = -1;
    unsigned char ready = 0;
};

constexpr std::size_t kFaktCapacity = 647;

std::vector<FaktEntry>& faktList()
{
    static std::vector<FaktEntry> list;
    return list;
}

bool isDoubleType(int type) { return type == 3 || type == 5 || type == 12 || type == 13; }
bool isIntType(int type)
{
    return type == 1 || type == 2 || type == 4 || type == 9 || type == 10 || type == 15 || type == 16;
}

int typeOf(int nr, int index)
{
    int type = -1;
    if (pvGetParamInfo(&type, nr, index) == nullptr)
        return -1;
    return type;
}

FaktReadyFn& faktReadyHandler()
{
    static FaktReadyFn fn = nullptr;
    return fn;
}

// The element a factor parameter is kept at for a value of element `index`.
int faktorElement(int n, int index) { return iGetParamArray(n) == kArrayNone ? 0 : index; }

// How many elements of a factor parameter's index kind the module has.
int faktorElemente(int n)
{
    switch (iGetParamArray(n)) {
    case 1: return cGetAnzParamKanaele();
    case 2: return cGetAnzahlMagnete();
    case 3: return iGetMaxAnzPDO(-1) - 1;
    case 4: return cGetAnzAktRegler();
    default: return 1;
    }
}

// Whether the connected module keeps factor parameter n for the element, as
// the factor list counts the module's factors: one its card type carries (its
// tags name the card type), for each element the module has. A factor it
// lacks (the feedback factor of an amplifier card, a controller's factor past
// the module's controllers) is never asked for: the program's own value
// stands for it.
bool modulHatFaktor(int n, int index)
{
    std::string tags;
    vGetParamVersion(tags, n);
    if (tags.find('f') == std::string::npos || tags.find(vGetOKByte()) == std::string::npos)
        return false;
    const int element = faktorElement(n, index);
    return element >= 0 && element < faktorElemente(n);
}

// Whether the module's factor parameter n is known for the element `index`;
// the communication reads it from the module when it is not.
int faktReady(int n, int index)
{
    if (FaktReadyFn fn = faktReadyHandler())
        return fn(n, index, 1);
    // Without the communication wired in nothing can be read: known or not.
    if (iGetParamArray(n) == kArrayNone)
        index = 0;
    return ucGetFaktorReady(n, index) ? 1 : 0;
}

// Restores every selection a conversion may switch (channel, controller,
// solenoid, PDO, telegram, J1939 entry and their coupled save parameters)
// exactly as it found them. Each scaled value of a live-value refresh passes
// through two of these, so each selection value is looked up once, kept
// where it is stored, and written back only when it changed.
class SelectionGuard {
public:
    SelectionGuard()
    {
        for (std::size_t i = 0; i < kParams.size(); ++i) {
            int type = -1;
            void* p = pvGetParamInfo(&type, kParams[i], 0);
            if (p && iGetParamTypeClass(type) == 1) {
                ort_[i] = p;
                std::memcpy(&saved_[i], p, sizeof saved_[i]);
            } else {
                saved_[i] = iGetIntParamValue(kParams[i], 0, 0);
            }
        }
        solenoid_ = iGetMagnetIndex();
    }
    ~SelectionGuard()
    {
        // In their order: a number that selects where a later one is stored
        // (the PDO's, the telegram's, the J1939 entry's) is back before it.
        for (std::size_t i = 0; i < kParams.size(); ++i) {
            if (!ort_[i])
                cSetParamValue(kParams[i], 0, nullptr, saved_[i], 0.0);
            else if (std::memcmp(ort_[i], &saved_[i], sizeof saved_[i]) != 0)
                std::memcpy(ort_[i], &saved_[i], sizeof saved_[i]);
        }
        vSetMagnetIndex(solenoid_);
    }
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

private:
    static constexpr std::array<int, 8> kParams = {101, 103, 30001, 30024, 31001, 31003, 32001, 32006};
    std::array<std::int32_t, 8> saved_{};
    std::array<void*, 8> ort_{};  // where an integer one is stored
    int solenoid_ = 0;
};

// Makes `index` the current element of nr's index kind.
void selectIndexOf(int nr, int index)
{
    switch (iGetParamArray(nr)) {
    case 1:
        if (index < 9)
            cSetKanalNr(index);
        break;
    case 2: vSetMagnetIndex(index); break;
    case 3: cSetPdoNr(index); break;
    case 4: cSetReglerNr(index); break;
    case 5: cSetTgIndex(index); break;
    case 6: cSetJ1939Index(index); break;
    default: break;
    }
}

// The factor parameters a value of nr at `index` is converted with, and
// whether they are known (read from the module where the module keeps them
// and they have not been read yet). The variants of the factor are judged at
// the value's own element (its channel's controller mode, say), in both
// directions alike. The factor parameter the catalogue names for the value
// stands for its factor; where it names none, or one the factor is not made
// of (a switching threshold's level in the units of the input it watches),
// the module's resolutions the factor is made of stand for it, so that a
// read and a send convert with the module's own. False when the module keeps
// such a factor and it cannot be read.
bool faktorBekannt(int nr, int index)
{
    int n = 0;
    std::vector<int> faktoren;
    {
        SelectionGuard guard;
        selectIndexOf(nr, index);
        n = iGetParamFaktorNr(nr, index);
        const parrules::FaktorProtokoll protokoll;
        double f = 1.0;
        cGetParamFaktor(&f, nr);
        faktoren = protokoll.gelesen();
    }
    if (n > 0 && std::find(faktoren.begin(), faktoren.end(), n) != faktoren.end())
        faktoren.assign(1, n);
    else if (n > 0)
        faktoren.push_back(n);
    std::sort(faktoren.begin(), faktoren.end());
    faktoren.erase(std::unique(faktoren.begin(), faktoren.end()), faktoren.end());
    for (int k : faktoren)
        if (modulHatFaktor(k, index) && faktReady(k, index) < 1)
            return false;
    return true;
}

bool fieldbusTextPair(int nr)
{
    return nr == 20587 || nr == 20589 || nr == 20594 || nr == 20596;
}

// Splits a second-generation text answer into its zero-separated fields,
// scanning at most 50 bytes and never past the fields asked for.
std::vector<std::string> splitFields(const char* text, std::size_t fields)
{
    std::vector<std::string> out;
    if (text == nullptr)
        return out;
    std::string cur;
    for (std::size_t i = 0; i < 50 && out.size() < fields; ++i) {
        const char c = text[i];
        if (c == '\0') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (out.size() < fields && !cur.empty())
        out.push_back(cur);
    return out;
}

}  // namespace

void vSetFaktReadyHandler(FaktReadyFn fn) { faktReadyHandler() = fn; }

signed char cGetParamFaktorBei(double* factor, int nr, int index)
{
    double f = 1.0;
    signed char code = 0;
    {
        SelectionGuard guard;
        const int art = iGetParamArray(nr);
        if (art == 1 || art == 4)
            selectIndexOf(nr, index);
        code = cGetParamFaktor(&f, nr);
    }
    if (factor != nullptr)
        *factor = f;
    return code;
}

signed char cGetSkalParamValue(int nr, int index, std::string* text, int* iValue, double* dValue)
{
    // A caller may ask for the one output it uses (the text of a byte row,
    // say); the others land in local cells.
    std::string textCell;
    int intCell = 0;
    double doubleCell = 0.0;
    if (text == nullptr)
        text = &textCell;
    if (iValue == nullptr)
        iValue = &intCell;
    if (dValue == nullptr)
        dValue = &doubleCell;
    const unsigned char r = cGetParamValue(nr, index, text, iValue, dValue);
    if (r != 0)
        return static_cast<signed char>(r);
    const int type = typeOf(nr, index);
    if (isDoubleType(type)) {
        if (cGetQVLV2Flag() != 0 && !faktorBekannt(nr, index))
            return kFaktorNichtVerfuegbar;
        double factor = 1.0;
        signed char code = 0;
        double v = *dValue;
        {
            SelectionGuard guard;
            selectIndexOf(nr, index);
            code = cGetParamFaktor(&factor, nr);
            double lo = 0.0;
            double hi = 0.0;
            const bool hasLo = cGetParamMinVal(&lo, nr, index) == 1;
            const bool hasHi = cGetParamMaxVal(&hi, nr, index) == 1;
            if (code == 1 && factor == 0.0)
                return kFaktorNichtVerfuegbar;
            // A value outside its limits goes to the module as the limit.
            if (hasLo && v < lo)
                v = lo;
            if (hasHi && v > hi)
                v = hi;
            if (factor != 0.0)
                v = dParamRunden(v, factor, (hasLo && hasHi) ? 1 : 0, lo, hi);
        }
        if (code == 1) {
            *dValue = v / factor;
        } else {
            std::string buf;
            vFaktorRechnen(buf, &v, code, static_cast<int>(factor), 0);
            *dValue = v;
            if (text != nullptr && cGetQVLV2Flag() == 0)
                *text = buf;
        }
        return 0;
    }
    if (nr >= 1103 && nr <= 1116) {
        std::string bytes;
        int previous = 0;
        for (int p = 1103; p <= 1116; ++p) {
            if (isIntType(typeOf(p, index)))
                previous = iGetIntParamValue(p, index, 0);
            bytes += static_cast<char>(previous);
        }
        if (text != nullptr)
            *text = bytes;
        return 0;
    }
    if (nr == 33009) {
        if (iValue != nullptr)
            *iValue -= 1900;
        return 0;
    }
    if (nr >= 10110 && nr <= 10117) {
        std::string chars;
        const bool first = cGetQVLV2Flag() == 0;
        for (int p = 10110; p <= 10117; ++p) {
            const int v = iGetIntParamValue(p, index, 0);
            chars += static_cast<char>(first ? v + '0' : v);
        }
        if (text != nullptr)
            *text = chars;
        return 0;
    }
    double f = 1.0;
    if (cGetParamFaktor(&f, nr) == 4 && iValue != nullptr)
        *iValue = iTransformAufzTyp(*iValue, 1);
    return 0;
}

signed char cSetSkalParamValue(int nr, int index, const char* text, int iValue, double dValue)
{
    const int type = typeOf(nr, index);
    int storeIndex = index;
    double v = dValue;
    if (isDoubleType(type)) {
        if (cGetQVLV2Flag() != 0) {
            if (!faktorBekannt(nr, index))
                return kFaktorNichtVerfuegbar;
            if (nr == 10032 || nr == 10033)
                storeIndex = iGetKanalNr();
        }
        double factor = 1.0;
        signed char code = 0;
        {
            SelectionGuard guard;
            selectIndexOf(nr, index);
            code = cGetParamFaktor(&factor, nr);
        }
        if (code == 1) {
            if (factor == 0.0)
                return kFaktorNichtVerfuegbar;
            v = dValue * factor;
        } else {
            std::string buf = text != nullptr ? std::string(text) : std::string();
            vFaktorRechnen(buf, &v, code, static_cast<int>(factor), 1);
        }
        return static_cast<signed char>(cSetParamValue(nr, storeIndex, text, iValue, v));
    }
    if (nr == 33009)
        return static_cast<signed char>(cSetParamValue(nr, index, text, iValue + 1900, dValue));
    if (nr >= 1103 && nr <= 1116) {
        if (text == nullptr)
            return 2;
        for (int i = 0; i < 14; ++i) {
            const int p = 1103 + i;
            const auto b = static_cast<signed char>(text[i]);
            if (isDoubleType(typeOf(p, index))) {
                cSetParamValue(p, index, nullptr, 0, 0.0);
                continue;
            }
            // Bytes from 128 up (internal signals, 255 "not used") are kept
            // as the byte they are, never sign-extended past the limits.
            int value = static_cast<unsigned char>(text[i]);
            if (b >= 0 && ucGetDigAusAktiv(b) == 0)
                value = 255;
            cSetParamValue(p, index, nullptr, value, 0.0);
        }
        return 0;
    }
    if (nr >= 10110 && nr <= 10117) {
        if (text == nullptr)
            return 2;
        const bool first = cGetQVLV2Flag() == 0;
        // First-generation digits are never a zero byte: an answer that ends
        // before its eighth digit is incomplete and must not be read past.
        if (first && strnlen(text, 8) < 8)
            return 2;
        for (int i = 0; i < 8; ++i) {
            const int c = static_cast<unsigned char>(text[i]);
            cSetParamValue(10110 + i, index, nullptr, first ? c - '0' : c, 0.0);
        }
        return 0;
    }
    if (fieldbusTextPair(nr) || nr == 20591) {
        const std::size_t fields = nr == 20591 ? 3 : 2;
        const std::vector<std::string> f = splitFields(text, fields);
        const bool second = cGetQVLV2Flag() != 0;
        const int numberParam = nr == 20591 ? 20590 : nr - 1;
        if (second && !f.empty())
            cSetParamValue(numberParam, index, nullptr, std::atoi(f[0].c_str()), 0.0);
        const std::string t = f.size() > 1 ? f[1] : std::string();
        const unsigned char r = cSetParamValue(nr, index, t.c_str(), 0, 0.0);
        if (nr == 20591) {
            const std::string t3 = f.size() > 2 ? f[2] : std::string();
            if (cSetParamValue(20592, index, t3.c_str(), 0, 0.0) == 3)
                return kFaktorNichtVerfuegbar;
        }
        return static_cast<signed char>(r);
    }
    double f = 1.0;
    if (cGetParamFaktor(&f, nr) == 4)
        iValue = iTransformAufzTyp(iValue, 0);
    return static_cast<signed char>(cSetParamValue(nr, storeIndex, text, iValue, v));
}

namespace {

struct ScalingSet {
    int mode, xMin, xMax, xMinBus, xMaxBus, yMin, yMax;
};

constexpr std::array<ScalingSet, 5> kScalingSets = {{
    {203, 508, 509, 512, 513, 514, 515},
    {204, 1208, 1209, 1212, 1213, 1210, 1211},
    {207, 10507, 10508, 10509, 10510, 10511, 10512},
    {208, 101207, 101208, 101211, 101212, 101209, 101210},
    {209, 111207, 111208, 111211, 111212, 111209, 111210},
}};

double byOwnFactor(int nr, int index)
{
    double f = 1.0;
    cGetParamFaktor(&f, nr);
    return parrules::PdI(nr, index) / f;
}

// The values of a controller its feedback resolutions are worked out from
// (its feedback scalings, signal types, SSI resolutions and displayed unit)
// at their defaults while it lives, put back afterwards. A controller the
// module does not run keeps none of them: a read leaves them at their
// defaults and a send leaves them out, so a value of its channel that
// travels in its units (a switching threshold watching the feedback) must
// not convert by what a set gives them.
class ReglerVorgaben {
public:
    explicit ReglerVorgaben(int regler)
    {
        std::vector<int> params{1201, 1217, 1301, 101201, 101215, 111201};
        for (const ScalingSet& s : {kScalingSets[1], kScalingSets[3], kScalingSets[4]})
            params.insert(params.end(), {s.mode, s.xMin, s.xMax, s.xMinBus, s.xMaxBus, s.yMin, s.yMax});
        for (int nr : params) {
            const int type = typeOf(nr, regler);
            if (!isIntType(type) && !isDoubleType(type))
                continue;
            Alt a{nr, 0, 0.0};
            cGetParamValue(nr, regler, nullptr, &a.i, &a.d);
            alt_.push_back(a);
            if (isIntType(type)) {
                std::int32_t v = a.i;
                cGetParamDefVal(&v, nr, regler);
                cSetParamValue(nr, regler, nullptr, v, 0.0);
            } else {
                double v = a.d;
                cGetParamDefVal(&v, nr, regler);
                cSetParamValue(nr, regler, nullptr, 0, v);
            }
        }
        regler_ = regler;
    }
    ~ReglerVorgaben()
    {
        for (auto it = alt_.rbegin(); it != alt_.rend(); ++it)
            cSetParamValue(it->nr, regler_, nullptr, it->i, it->d);
    }
    ReglerVorgaben(const ReglerVorgaben&) = delete;
    ReglerVorgaben& operator=(const ReglerVorgaben&) = delete;

private:
    struct Alt {
        int nr;
        int i;
        double d;
    };
    std::vector<Alt> alt_;
    int regler_ = 0;
};

}  // namespace

double fFaktorBerechnung(int set, int channel)
{
    if (set < 0 || set >= static_cast<int>(kScalingSets.size()))
        return 1.0;
    const ScalingSet& s = kScalingSets[static_cast<std::size_t>(set)];
    float x1 = 0.0f;
    float x2 = 0.0f;
    if (isIntType(typeOf(s.mode, channel)) && iGetIntParamValue(s.mode, channel, 0) == 1) {
        x1 = static_cast<float>(parrules::PdI(s.xMinBus, channel));
        x2 = static_cast<float>(parrules::PdI(s.xMaxBus, channel));
    } else {
        x1 = static_cast<float>(byOwnFactor(s.xMin, channel));
        x2 = static_cast<float>(byOwnFactor(s.xMax, channel));
    }
    const float y1 = static_cast<float>(byOwnFactor(s.yMin, channel));
    const float y2 = static_cast<float>(byOwnFactor(s.yMax, channel));
    const float dx = x2 - x1;
    if (dx == 0.0f)
        return 1.0;
    const float gain = (y2 - y1) / dx;
    // A limit whose own factor is 0 makes the gain undefined; such a gain
    // would spoil every value scaled with it.
    if (!std::isfinite(gain))
        return 1.0;
    // Equal output limits (as a fresh module holds them) give no resolution:
    // a factor of 0 would turn every value scaled by it into 0 and every
    // device value into a division by zero, so they count as equal input
    // limits do.
    if (gain == 0.0f)
        return 1.0;
    return gain;
}

double dFaktorRechnen(int nr, unsigned char store)
{
    const int c = iGetKanalNr();
    const bool amplifier = parrules::card() == 0 || parrules::card() == 1;
    // The feedback resolutions of a channel whose controller the module does
    // not run follow that controller's defaults, as a read leaves them.
    std::optional<ReglerVorgaben> ohneRegler;
    if (!amplifier && (nr == 11535 || nr == 11547 || nr == 11552) && c >= cGetAnzAktRegler())
        ohneRegler.emplace(c);
    const double fixedGain = static_cast<float>(100.0 / 65535.0);
    double gain = 1.0;
    auto resolutionOr = [c](int typeParam, int resolutionParam, int set) {
        const int t = iGetIntParamValue(typeParam, c, 0);
        if (t == 5 || t == 6) {
            const double r = parrules::PdI(resolutionParam, c);
            return r == 0.0 ? 1.0 : r;
        }
        return fFaktorBerechnung(set, c);
    };
    switch (nr) {
    case 11528:
        if (cGetSollwertNeuFlag() != 0)
            gain = fFaktorBerechnung(0, c);
        else if (amplifier)
            gain = fixedGain;
        else
            gain = parrules::RF() ? fFaktorBerechnung(0, c) : fixedGain;
        break;
    case 11535:
        gain = amplifier ? 1.0 : resolutionOr(1201, 1217, 1);
        break;
    case 11547:
        gain = amplifier ? 1.0 : fFaktorBerechnung(4, c);
        break;
    case 11551:
        gain = fFaktorBerechnung(2, c);
        break;
    case 11552:
        gain = amplifier ? 1.0 : resolutionOr(101201, 101215, 3);
        break;
    default:
        return 1.0;
    }
    double f = 1.0;
    cGetParamFaktor(&f, nr);
    const double result = gain * std::fabs(f);
    if (store != 0) {
        if (isDoubleType(typeOf(nr, c)))
            cSetParamValue(nr, c, nullptr, 0, result);
        else
            cSetParamValue(nr, c, nullptr, 0, 0.0);
    }
    return result;
}

void vDeleteFaktStruct() { faktList().clear(); }

int iGetFaktorenAnzahl() { return static_cast<int>(faktList().size()); }

void vInitFaktStruct(const char* deviceVersion)
{
    auto& list = faktList();
    list.clear();
    const std::string version = deviceVersion != nullptr ? deviceVersion : "";
    for (const int nr : MasterParamList()) {
        std::string tags;
        vGetParamVersion(tags, nr);
        if (tags.find(version) == std::string::npos || tags.find('f') == std::string::npos)
            continue;
        int group = 0;
        const int position = iGetParamGruppeMC(&group, nr);
        if (group < 0 || position < 0)
            continue;
        const int elements = faktorElemente(nr);
        for (int e = 0; e < elements && list.size() < kFaktCapacity; ++e)
            list.push_back(FaktEntry{nr, e, group, position, 0});
    }
}

unsigned char ucSetFaktorReady(int nr, int element, unsigned char ready)
{
    for (auto& e : faktList()) {
        if (e.nr == nr && e.element == element) {
            e.ready = ready;
            return 0;
        }
    }
    return 1;
}

unsigned char ucGetFaktorReady(int nr, int element)
{
    for (const auto& e : faktList())
        if (e.nr == nr && e.element == element)
            return e.ready;
    return 0;
}

namespace {


}  // namespace

char cGetSkalierteParam(int nr, int kind)
{
    if (kind == 1)
        return inList(nr, {514, 515, 1210, 1211, 1215, 10511, 10512, 101209, 101210}) ? 1 : 0;
    if (kind != 0 && kind != 2)
        return 0;
    if (inRange(nr, 707, 712) || inRange(nr, 1215, 1217) || inRange(nr, 1309, 1312) ||
        inRange(nr, 1319, 1322) || inRange(nr, 101901, 101907) ||
        inList(nr, {1302, 1303, 1402, 1405, 1408, 1413, 1418, 1706, 1707, 2003, 2004, 101214, 101215,
                    101918, 210033}))
        return 1;
    if (inRange(nr, 605, 611) || inList(nr, {206, 1901, 1902, 1904, 210028, 210029}))
        return parrules::RF() ? 1 : 0;
    return 0;
}

char cGetStromregParam(int nr)
{
    return inList(nr, {906, 907, 910, 917, 918, 1617, 210027}) ? 1 : 0;
}

char cSelectVentSpezParam(int nr)
{
    return (inList(nr, {510, 511, 917, 918}) || inRange(nr, 906, 910) || inRange(nr, 10901, 10904)) ? 1 : 0;
}

char cGetIOParam(int nr)
{
    if (inRange(nr, 1103, 1116) || inRange(nr, 1702, 1705) ||
        inList(nr, {190, 402, 502, 503, 517, 602, 603, 604, 628, 629, 630, 702, 802, 807, 901, 902, 904,
                    1001, 1101, 1223, 2006, 10502, 10503, 101220, 101919}))
        return 1;
    if (inList(nr, {1202, 1203, 1214, 101202, 101203, 101213, 111202, 111203, 210030, 210031}))
        return iGetKanalNr() == iGetIntParamValue(103, 0, 1) ? 1 : 0;
    return 0;
}

int iSelectStepPrec(int unused, int* decimals, int nr)
{
    (void)unused;
    int d = -1;
    if (inRange(nr, 185, 188))
        d = 6;
    else if (nr == 189)
        d = 2;
    else if (nr == 1085)
        d = 5;
    if (d < 0)
        return 0;
    if (decimals != nullptr)
        *decimals = d;
    return 1;
}
