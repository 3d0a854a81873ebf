#pragma once
// The calculations behind the recording graph: the cursor's time basis and
// sample, the values at the cursor, the auto-scale of scales and offsets.
// The window (recorder_window.cpp) puts them on its controls.

#include <array>

#include "analysis/recorder_state.h"

// The cursor's time basis, taken from the slide's maximum M: seconds per
// sample M / N, samples per second N / M.
struct AufzZeitBasis {
    double maximum = 0.0;
    double proSample = 0.0;
    double samplesProSekunde = 0.0;
};
AufzZeitBasis aufzZeitBasis(double maximum, int N);

// Where the cursor lands for a slide value t in [a, b] with the sample time T:
// held one sample time before the maximum and not below the minimum, snapped
// to a sample. x is the cursor's place on the 0..1000 axis of the visible
// window.
struct AufzCursor {
    double t = 0.0;   // the slide's value after snapping
    int index = 0;    // the cursor sample
    double x = 0.0;
};
AufzCursor aufzCursor(double t, double a, double b, double T, const AufzZeitBasis& basis);

// The slide's range when the chart's view lies `offset` points behind its
// newest point: [max(N*T, e*T) - N*T (not below 0), max(N*T, e*T)].
void aufzScrollBereich(int offset, int N, double T, double* min, double* max);

// The values at the cursor: the display offsets of the traces and the factor
// 3 * scale per active channel (mode 1 of vAufzMesswerte).
struct AufzMesswerte {
    std::array<double, kAufzKanaele> offset{};
    std::array<double, kAufzKanaele> faktor{};
};
AufzMesswerte& rAufzMesswerte();
void vAufzMesswerteSetzen(const std::array<double, kAufzKanaele>& offsets);
// The value of channel k at sample i; false when the display keeps what it
// shows (beyond the buffer's last usable sample). 0.0 before the sample is
// drawn (a recording that has not wrapped).
bool bAufzMesswert(int k, int i, double* value);

// Fits scale and offset of every active channel whose flag is set to its
// held samples.
void vAufzAutoSkalierung(const std::array<int, kAufzKanaele>& visible, int n);
