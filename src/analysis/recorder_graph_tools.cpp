/*
 * Does the arithmetic between the slide's time, sample numbers, chart position and signal values,
 * without touching any control. vAufzMesswerteSetzen stores offsets and factors in one static
 * record that bAufzMesswert reads, so it has to run again whenever offsets, scales or active
 * channels change. The auto-scale writes new scales and offsets to the recorder state and does not
 * refresh that record.
 */
#include "analysis/recorder_graph_tools.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"

namespace {

constexpr double kMaxSkalierung = 21474836.47;
constexpr double kMinSkalierung = 0.01;
constexpr double kMaxOffset = 429496729.5;
constexpr int kLetzterAnzeigeSample = 20000;

// The trace of channel k: its place among the active channels, -1 inactive.
int spurVon(int k) {
    const auto& s = rSigAufz();
    if (k < 0 || k >= iAufzAnzKanaele() || s.aiKanalAktiv[static_cast<std::size_t>(k)] == 0) return -1;
    int j = 0;
    for (int c = 0; c < k; ++c)
        if (s.aiKanalAktiv[static_cast<std::size_t>(c)] != 0) ++j;
    return j;
}

}  // namespace

AufzZeitBasis aufzZeitBasis(double maximum, int N) {
    AufzZeitBasis b;
    b.maximum = maximum;
    // Maximum 10 s and N 5000 give 0.002 s per sample and 500 samples per second. A zero N or
    // maximum gives factors of 0 instead of a division by zero.
    if (N > 0) b.proSample = maximum / N;
    if (maximum > 0.0) b.samplesProSekunde = N / maximum;
    return b;
}

AufzCursor aufzCursor(double t, double a, double b, double T, const AufzZeitBasis& basis) {
    AufzCursor c;
    if (t > b - T) t = b - T;
    if (t < a) t = a;
    const double sps = basis.samplesProSekunde;
    const double N = basis.maximum * sps;  // the samples of the time basis
    c.x = N > 0.0 ? (t * sps - a * sps) * 1000.0 / N : 0.0;
    const double idx = std::round(t * sps);
    // Clamped before the cast, since converting a double outside the range of int is undefined;
    // infinities and NaN give 0.
    c.index = std::isfinite(idx) ? static_cast<int>(std::clamp(idx, 0.0, 2147483647.0)) : 0;
    c.t = c.index * basis.proSample;
    return c;
}

void aufzScrollBereich(int offset, int N, double T, double* min, double* max) {
    const auto& s = rSigAufz();
    // Signed arithmetic, because uiPCSamples is unsigned and would wrap below zero. With N 1000, T
    // 0.01, 1501 samples and offset 200, e is 1300 and the range is 3 to 13.
    const long long e = std::max<long long>(0, static_cast<long long>(s.uiPCSamples) - 1 - offset);
    const double spanne = N * T;
    const double hoch = std::max(spanne, static_cast<double>(e) * T);
    if (max) *max = hoch;
    if (min) *min = std::max(0.0, hoch - spanne);
}

AufzMesswerte& rAufzMesswerte() {
    static AufzMesswerte m;
    return m;
}

void vAufzMesswerteSetzen(const std::array<double, kAufzKanaele>& offsets) {
    auto& m = rAufzMesswerte();
    m.offset = offsets;
    m.faktor.fill(0.0);
    for (int k = 0; k < kAufzKanaele; ++k) {
        const int j = spurVon(k);
        if (j >= 0) m.faktor[static_cast<std::size_t>(j)] = dAufzSkalierungGezeichnet(k) * 3.0;
    }
}

bool bAufzMesswert(int k, int i, double* value) {
    const auto& s = rSigAufz();
    const int j = spurVon(k);
    if (j < 0 || value == nullptr) return false;
    if (s.cUmlauf == 0 && i >= s.iLetzterPlot) {
        *value = 0.0;
        return true;
    }
    if (i < 0 || i > kLetzterAnzeigeSample) return false;
    const auto& m = rAufzMesswerte();
    *value = (dAufzWert(i, j) - m.offset[static_cast<std::size_t>(j)]) * m.faktor[static_cast<std::size_t>(j)];
    return true;
}

void vAufzAutoSkalierung(const std::array<int, kAufzKanaele>& visible, int n) {
    const auto& s = rSigAufz();
    const int N = iAufzSpeicherTiefe();
    int j = 0;
    for (int k = 0; k < iAufzAnzKanaele() && j < n; ++k) {
        if (s.aiKanalAktiv[static_cast<std::size_t>(k)] == 0) continue;
        const int spur = j++;
        if (visible[static_cast<std::size_t>(k)] == 0) continue;
        int ende = s.cUmlauf != 0 ? N : std::max(1, s.iLetzterPlot);
        ende = std::min({ende, N, kAufzPufferZeilen});
        if (ende < 1) continue;
        double hi = dAufzWert(0, spur);
        double lo = hi;
        for (int i = 1; i < ende; ++i) {
            hi = std::max(hi, dAufzWert(i, spur));
            lo = std::min(lo, dAufzWert(i, spur));
        }
        const double s0 = dAufzSkalierungGezeichnet(k);
        const double r = hi - lo;
        if (r > 0.001) {
            // x is the scale at which the range just fills the chart's six divisions: s0 2 and r
            // 0.5 span 3 units, which is six times 0.5. A nearly flat trace keeps its scale and is
            // only centred.
            const double x = s0 * r * 0.5;
            double stelle = 1.0;
            double neu = dMSDigit(x, &stelle) + stelle;
            neu = std::clamp(neu, kMinSkalierung, kMaxSkalierung);
            vSetAufzSkalierung(k, neu);
        }
        // s0 was read before the new scale was set, so it still fits the samples. hi 0.6, lo 0.2
        // and s0 2 put the middle at 0.4 * 2 * 3 = 2.4, which is taken off the offset.
        const double offset = dAufzOffset(k) - (hi + lo) / 2.0 * s0 * 3.0;
        vSetAufzOffset(k, std::clamp(offset, -kMaxOffset, kMaxOffset));
    }
}
