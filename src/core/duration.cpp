// Module duration: stopwatch over the steady clock.
#include "core/duration.h"

#include <chrono>
#include <ratio>
#include <thread>

namespace {
// Times spans in nanosecond ticks: Duration_Init must run first to set the tick rate and measure
// the reading cost, which Duration_GetDuration subtracts from each later start/stop pair.
std::int64_t iCounter() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void Duration_Init(DurationRecord* d) {
    if (d == nullptr) return;
    d->frequency = std::nano::den;
    // Yielding first makes a preemption between the two readings, which would inflate overhead,
    // less likely.
    std::this_thread::yield();
    d->start = iCounter();
    d->stop = iCounter();
    d->overhead = d->stop - d->start;
}

void Duration_Start(DurationRecord* d) {
    if (d == nullptr) return;
    std::this_thread::yield();
    d->start = iCounter();
}

void Duration_Stop(DurationRecord* d) {
    if (d == nullptr) return;
    d->stop = iCounter();
}

double Duration_GetDuration(const DurationRecord* d) {
    if (d == nullptr || d->frequency <= 0) return 0.0;
    // Readings 5000 ticks apart with overhead 50 give 4950 * 1000000 / 1000000000 = 4.95
    // microseconds.
    return static_cast<double>(d->stop - d->start - d->overhead) * 1000000.0 /
           static_cast<double>(d->frequency);
}
