#pragma once
// Module duration: a high-resolution stopwatch over a monotonic counter.

#include <cstdint>

struct DurationRecord {
    std::int64_t start = 0;      // counter value at the start
    std::int64_t stop = 0;       // counter value at the stop
    std::int64_t frequency = 0;  // counter ticks per second
    std::int64_t overhead = 0;   // ticks between two back-to-back readings
};

void Duration_Init(DurationRecord* d);
void Duration_Start(DurationRecord* d);
void Duration_Stop(DurationRecord* d);
// The time from start to stop in microseconds, less the overhead of reading
// the counter; 0 for a record that was never initialised.
double Duration_GetDuration(const DurationRecord* d);
