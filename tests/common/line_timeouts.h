#pragma once
// For a test whose point is only that a wait runs out (a silent module, a dead
// link, a port unplugged): while the object lives the port waits at most a
// second per read or write (or the limit given), however long the program's own
// time-out is. The program still sees its own time-outs, so it repeats, asks
// and gives up as it would. A test that checks how long a time-out lasts does
// not use it. Objects nest: the limit an object replaced comes back when it ends.
#include "comm/connection.h"

namespace orva_test {

class KurzeLeitungsZeiten {
public:
    // Long enough for the simulated module's answers on a busy machine:
    // only a wait for an answer that never comes is cut short.
    static constexpr int kGrenzeMs = 1000;
    // For a stretch in which the test lets the module answer nothing more, so
    // that only the program's giving up counts, not which answer it was that
    // timed out: then a wait need not outlast a slow answer.
    static constexpr int kStummGrenzeMs = 150;
    explicit KurzeLeitungsZeiten(int grenzeMs = kGrenzeMs) : vorher_(aktuell()) { setze(grenzeMs); }
    ~KurzeLeitungsZeiten() { setze(vorher_); }
    KurzeLeitungsZeiten(const KurzeLeitungsZeiten&) = delete;
    KurzeLeitungsZeiten& operator=(const KurzeLeitungsZeiten&) = delete;

private:
    static int& aktuell() {
        static int ms = 0;
        return ms;
    }
    static void setze(int ms) {
        aktuell() = ms;
        vSetTimeoutGrenzeFuerTests(ms);
    }
    int vorher_;
};

}  // namespace orva_test
