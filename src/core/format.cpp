// Module Format: string, date and number routines, rounding and conversion.
#include "core/format.h"

#include "core/device_state.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

namespace {

// The dither-frequency limits (parameter 909, "Dither Frequenz").
constexpr double DITHER_MIN_HZ = 4.0;
constexpr double DITHER_MAX_HZ = 500.0;

// trunc(x) as a 64-bit integer; NaN gives 0 and values beyond the range are
// held at its ends, so no conversion is undefined.
long long llTrunc(double x) {
    if (std::isnan(x)) return 0;
    constexpr double LIM = 9.2e18;
    if (x >= LIM) return static_cast<long long>(LIM);
    if (x <= -LIM) return -static_cast<long long>(LIM);
    return static_cast<long long>(std::trunc(x));
}

// Codes 124..255 of the module's character set in Windows-1252.
constexpr std::array<unsigned char, 132> ANSI_AB_124 = {
    0xA6, 0x7D, 0x7E, 0x23, 0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF,  // 124-139
    0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2,  // 140-155
    0xA3, 0xA5, 0x23, 0x83, 0xE1, 0xED, 0x23, 0xFA, 0xF1, 0xD1, 0x23, 0x23, 0xBF, 0x23, 0xAC, 0xBD,  // 156-171
    0xBC, 0xA1, 0xAB, 0xBB, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23,  // 172-187
    0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x96, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23,  // 188-203
    0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23,  // 204-219
    0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0xB5, 0x23, 0x23, 0x23, 0x23, 0x23,  // 220-235
    0x23, 0xF8, 0x23, 0x23, 0x23, 0xB1, 0x23, 0x23, 0x23, 0x23, 0xF7, 0x23, 0xBA, 0xB7, 0x23, 0x23,  // 236-251
    0x23, 0x94, 0x23, 0x23,                                                                          // 252-255
};
static_assert(ANSI_AB_124.size() == 256 - 124);

// Cuts text to at most limit characters (a negative limit counts as 0).
void vCut(std::string& text, int limit) {
    std::size_t lim = limit < 0 ? 0 : static_cast<std::size_t>(limit);
    if (text.size() > lim) text.resize(lim);
}

// Cuts a fixed-point text keep characters behind its first '.' and reads it back.
double dCutDecimals(double value, int keep) {
    std::string s = sFormatFixed(value, 11);
    std::size_t dot = s.find('.');
    if (dot != std::string::npos) s.resize(dot + 1 + static_cast<std::size_t>(keep < 0 ? 0 : keep));
    return dParseDouble(s);
}

// The multiple of s nearest to value. Decimal steps (0.1, 0.01, 0.05, 0.25 ...)
// have a whole inverse: multiplying by it and dividing the rounded quotient
// by it gives the double nearest the decimal result (3 / 10 is 0.3), where
// 3 * 0.1 lands one bit above it, and an exact half of the step stays a half.
double dNearestMultiple(double value, double s) {
    if (s < 1.0) {
        const double inv = std::round(1.0 / s);
        if (inv >= 1.0 && inv < 9.0e15 && std::fabs(inv * s - 1.0) < 1e-12)
            return std::round(value * inv) / inv;
    }
    return s * std::round(value / s);
}

}  // namespace

// ============================================================ memory blocks
char* pcMakeString(int size) { return static_cast<char*>(myMalloc(size)); }

void* myMalloc(int size) {
    if (size < 0) return nullptr;
    // calloc hands out zero-filled memory; a block of 0 bytes still gets one
    // byte so that the result is a valid, releasable block.
    return std::calloc(size == 0 ? 1 : static_cast<std::size_t>(size), 1);
}

void vDeleteString(void* block) { std::free(block); }

// ============================================================ filling arrays
void vInitArray(void* array, int count, int mode, double value) {
    if (array == nullptr || count <= 0) return;
    const std::size_t n = static_cast<std::size_t>(count);
    if (mode == 1) {
        const auto v = static_cast<std::int32_t>(llTrunc(value));
        auto* p = static_cast<std::int32_t*>(array);
        for (std::size_t i = 0; i < n; ++i) p[i] = v;
    } else if (mode == 2) {
        auto* p = static_cast<double*>(array);
        for (std::size_t i = 0; i < n; ++i) p[i] = value;
    } else {
        const auto v16 = static_cast<std::int16_t>(llTrunc(value));
        std::memset(array, static_cast<unsigned char>(v16 & 0xFF), n);
    }
}

// ============================================================ date and time
std::string vMakeDate(std::string_view date) {
    if (date.size() < 10) return std::string(date);
    std::string s;
    s.append(date.substr(3, 2));
    s += '.';
    s.append(date.substr(0, 2));
    s += '.';
    s.append(date.substr(6, 4));
    return s;
}

namespace {
void vReadClock(std::string* date, std::string* time) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    if (date) {
        std::strftime(buf, sizeof buf, "%m-%d-%Y", &tm);
        *date = buf;
    }
    if (time) {
        std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
        *time = buf;
    }
}
}  // namespace

void vDateTime(std::string& date, std::string& time) {
    std::string prev;
    vReadClock(nullptr, &prev);
    // Date and time are read one after the other; reading again until the
    // seconds stay the same keeps a date from one day with a time of the next.
    for (;;) {
        vReadClock(&date, nullptr);
        vReadClock(nullptr, &time);
        if (!time.empty() && !prev.empty() && time.back() == prev.back()) break;
        prev = time;
    }
    date = vMakeDate(date);
}

// ============================================================ trimming texts
void vDelTrailingSpace(std::string& text, int limit) {
    vCut(text, limit);
    std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
}

int iDelTrailingZero(std::string& text, int limit) {
    if (text.empty()) return -1;
    vCut(text, limit);
    std::size_t dot = text.find('.');
    if (dot == std::string::npos) return 0;
    while (text.size() > dot + 1 && text.back() == '0') text.pop_back();
    if (text.size() > dot + 1) return 1;
    text.resize(dot);
    if (dot == 0) text.push_back('0');
    return 0;
}

// ====================================================== decimals and digits
int iSelectKommaFromDouble(double x) {
    double d = std::fabs(x);
    if (d == 0.0 || std::isnan(d)) return 1;
    int n = 0;
    while (d < 1.0) {
        d *= 10.0;
        ++n;
    }
    return n;
}

int iAnzDezStellen(double x) {
    std::string s = sFormatFixed(x - std::trunc(x), 10);
    iDelTrailingZero(s, 29);
    std::size_t dot = s.find('.');
    if (dot == std::string::npos || dot > 2) return 0;
    return static_cast<int>(s.size() - dot - 1);
}

double dMSDigit(double x, double* power) {
    double dummy = 0.0;
    double& e_out = power ? *power : dummy;
    e_out = 1.0;
    // Infinity would never leave the scaling loops below.
    if (!std::isfinite(x)) return x;
    if (std::fabs(x) < 1e-15) {
        e_out = 0.0;
        return 0.0;
    }
    double d = std::fabs(x);
    double e = 1.0;
    while (d < 1.0) {
        d *= 10.0;
        e *= 0.1;
    }
    while (d > 10.0) {
        d *= 0.1;
        e *= 10.0;
    }
    e_out = e;
    return std::copysign(std::trunc(d) * e, x);
}

// ====================================================== digit conversions
std::string vConvertDezToBin(int value, int count) {
    int n = count > 20 ? 20 : count;
    std::string s;
    const auto u = static_cast<unsigned>(value);
    for (int i = n - 1; i >= 0; --i) s += ((u >> i) & 1u) ? '1' : '0';
    return s;
}

int iZahlDekomprimieren(std::string_view text) {
    if (text.size() < 2) return 0;
    std::uint32_t v = 0;
    for (std::size_t i = text.size() - 1; i >= 1; --i)
        v = v * 128u + static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]) - 48);
    auto r = static_cast<std::int32_t>(v);
    if (text[0] == '-') r = static_cast<std::int32_t>(0u - v);
    return r;
}

unsigned char ucASCIItoANSI(unsigned char c) {
    if (c == 20) return 0xB6;
    if (c == 21) return 0xA7;
    if (c <= 123) return c;
    return ANSI_AB_124[static_cast<std::size_t>(c - 124)];
}

// ================================================= rounding and conversion
double dParamRunden(double value, double step, int keepInRange, double min, double max) {
    double s = std::fabs(step);
    // A step of 0 has no multiples to round to.
    if (s == 0.0 || !std::isfinite(s)) return value;
    for (int i = 0; i < 10; ++i) {
        double q = std::trunc(std::fabs(std::trunc(value)) / s);
        if (q <= static_cast<double>(std::numeric_limits<std::int32_t>::max())) break;
        s *= 10.0;
    }
    if (value < 2147483647.0) value = dNearestMultiple(value, s);
    if (keepInRange) {
        // A limit that is itself a multiple of the step can miss the rounded
        // value by the last bit of a double; that is no step outside.
        const double tol = s * 1e-9;
        if (value < min - tol)
            value += s;
        else if (value > max + tol)
            value -= s;
    }
    return value;
}

double dFreqRundenWert(double frequency, double* increment) {
    // The period in whole ms, even, at least 2. A frequency of 0 or below (or
    // not a number) takes the shortest period.
    double n = 2.0;
    if (frequency > 0.0) {
        n = std::trunc(1000.0 / frequency);
        if (!(n >= 3.0))
            n = 2.0;
        else if (std::fmod(n, 2.0) == 1.0)
            n -= 1.0;
    }
    double p = 1000.0 / n;
    double k = std::trunc(p);
    if (p < 20.0)
        k -= std::fmod(k, 2.0);
    else
        k -= std::fmod(k, 5.0);
    if (k < DITHER_MIN_HZ) k = DITHER_MIN_HZ;
    if (k > DITHER_MAX_HZ) k = DITHER_MAX_HZ;
    if (increment) {
        double inc;
        if (n > 49)
            inc = 2;
        else if (n > 15)
            inc = 5;
        else if (n > 11)
            inc = 10;
        else if (n > 9)
            inc = 20;
        else if (n > 7)
            inc = 25;
        else if (n > 5)
            inc = 45;
        else if (n > 3)
            inc = 85;
        else
            inc = 250;
        *increment = inc;
    }
    return k;
}

int iDezRunden(std::string& text, double value, int decimals, int limit) {
    text = sFormatFixed(value, (decimals >= 0 && decimals <= 10) ? decimals : 6);
    return iDelTrailingZero(text, limit);
}

double dRoundDouble(double x) {
    if (std::isnan(x) || x == 0.0) return x;
    if (x < 0.0) return -dRoundDouble(-x);
    if (x >= 1.0) return std::round(x);
    int n = 0;
    while (x < 1.0) {
        x *= 10.0;
        ++n;
    }
    x = std::round(x);
    for (int i = 0; i < n; ++i) x /= 10.0;
    return x;
}

void vKillKommaFromDouble(double* values, int count, int decimals) {
    if (values == nullptr || count <= 0) return;
    for (int i = 0; i < count; ++i) values[i] = dCutDecimals(values[i], decimals);
}

void vFaktorRechnen(std::string& text, double* value, int code, int k, int direction) {
    if (value == nullptr) return;
    const bool v2 = cGetQVLV2Flag() != 0;
    switch (code) {
    case 2: {
        const double m = k >= 2 ? static_cast<double>(k / 2) : 1.0;
        if (direction == 0) {
            double f = dFreqRundenWert(*value, nullptr);
            double dev = 0.0;
            if (f != 0.0) {
                double x = 1000.0 / (f * m);
                long long tx = llTrunc(x);
                if (tx < 3)
                    dev = 2.0;
                else if (tx % 2 != 0)
                    dev = x - 1.0;
                else
                    dev = x;
            }
            if (v2)
                *value = dev;
            else
                text = std::to_string(llTrunc(dev));
        } else {
            double p = v2 ? *value : dParseDouble(text);
            double f = (p != 0.0) ? 1000.0 / (p * m) : 0.0;
            *value = dFreqRundenWert(f, nullptr);
        }
        break;
    }
    case 3:
        if (direction == 1) {
            if (v2)
                *value = *value + k;
            else
                *value = static_cast<double>(k) + static_cast<double>(llTrunc(dParseDouble(text)));
        } else {
            if (v2)
                *value = *value - k;
            else
                text = std::to_string(llTrunc(*value) - k);
        }
        break;
    case 5:
        if (direction == 1) {
            double r = dRoundDouble(*value);
            int keep = std::fabs(r) >= 1.0 ? 0 : iSelectKommaFromDouble(r);
            *value = dCutDecimals(r, keep);
        }
        break;
    case 6:
        if (direction == 1) *value = dCutDecimals(*value, 9);
        break;
    default:
        if (v2) break;
        if (direction == 1)
            *value = dParseDouble(text);
        else
            iDezRunden(text, *value, 4, 22);
        break;
    }
}

std::string sFormatFixed(double value, int decimals) {
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return std::string();
    return std::string(buf, res.ptr);
}

double dParseDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    double v = 0.0;
    auto res = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (res.ec != std::errc()) return 0.0;
    return v;
}
