#pragma once
// For a test whose point is only that a wait runs out (a silent module, a dead
// link, a port unplugged): while the object lives the port waits at most a
// second per read or write, however long the program's own
// time-out is. The program still sees its own time-outs, so it repeats, asks
// and gives up as it would. A test that checks how long a time-out lasts does
// not use it.
#include "comm/connection.h"

namespace orva_test {

class KurzeLeitungsZeiten {
public:
    // Long enough for the simulated module's answers on a busy machine:
    // only a wait for an answer that never comes is cut short.
    static constexpr int kGrenzeMs = 1000;
    KurzeLeitungsZeiten() { vSetTimeoutGrenzeFuerTests(kGrenzeMs); }
    ~KurzeLeitungsZeiten() { vSetTimeoutGrenzeFuerTests(0); }
    KurzeLeitungsZeiten(const KurzeLeitungsZeiten&) = delete;
    KurzeLeitungsZeiten& operator=(const KurzeLeitungsZeiten&) = delete;
};

}  // namespace orva_test
