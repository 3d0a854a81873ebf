// How the port waits for an answer: whole, slow, cut short or on a line that
// marks bad bytes, and what the waiting costs in wake-ups, counted by the
// port itself. (A pseudo-terminal cannot bring a marked byte: the decoding
// of marks is tested on its own.)
#include "qvllib/qvllib.h"
#include "qvllib/serial_port.h"
#include "sim/pty.h"

#include <gtest/gtest.h>

#include "common/test_env.h"

#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A port on a fresh pseudo-terminal, with a request written, as before an
// answer: the next read waits for the answer's first byte.
struct Leitung {
    orva_sim::Pty pty;
    qvlport::Port port;
    bool ok = false;
    Leitung(int parity, int readMs) {
        ok = pty.ok() && port.open(pty.path()) == QVL_OK && port.configure(57600, parity, 8, 1) == QVL_OK;
        port.setTimeouts(readMs, 1000);
        const Bytes anfrage{0x02, 0x05, 0x01};
        ok = ok && port.write(anfrage) == 3 && pty.receiveExactly(anfrage.size(), 1000) == anfrage;
    }
};

// A port open on a fresh pseudo-terminal at `baud` without parity, waiting
// for an answer as long as a test may.
struct OffenerPort {
    orva_sim::Pty pty;
    qvlport::Port port;
    bool ok = false;
    explicit OffenerPort(int baud) {
        ok = pty.ok() && port.open(pty.path()) == QVL_OK && port.configure(baud, 0, 8, 1) == QVL_OK;
        port.setTimeouts(orva_test::kHangMs, 1000);
    }
    // The module takes the request just written and answers it with `laenge`
    // bytes at once; the port reads the answer's start and then its rest,
    // as the link does, and gets it whole.
    void beantworten(const Bytes& anfrage, std::size_t laenge) {
        ASSERT_EQ(pty.receiveExactly(anfrage.size(), orva_test::kHangMs), anfrage);
        Bytes antwort(laenge);
        for (std::size_t i = 0; i < antwort.size(); ++i) antwort[i] = static_cast<std::uint8_t>(0x40 + i);
        ASSERT_TRUE(pty.send(antwort));
        std::array<std::uint8_t, 3> kopf{};
        ASSERT_EQ(port.read(kopf), 3);
        std::vector<std::uint8_t> rest(laenge - 3);
        ASSERT_EQ(port.read(rest), static_cast<int>(rest.size()));
        EXPECT_EQ(rest.back(), antwort.back());
    }
};

// The answer's bytes come one at a time with pauses far longer than a
// character: whichever the machine's pace, the port reads each byte it finds.
void einzeln(orva_sim::Pty& pty, const Bytes& bytes, std::chrono::milliseconds pause) {
    for (std::uint8_t b : bytes) {
        std::this_thread::sleep_for(pause);
        pty.send(Bytes{b});
    }
}

TEST(PortWaits, AnswersAreReadWholeSlowCutOrOnAMarkingLine) {
    struct Fall {
        const char* name;
        int parity;
        Bytes line;        // what the module sends
        bool byteByByte;   // with pauses between the bytes
        std::size_t asked;
        int result;
        Bytes bytes;       // what the read hands out, when it succeeds
    };
    const Fall faelle[] = {
        {"whole answer at once", 0, {0x02, 0x09, 0x01, 0xC8, 0x10, 0x04, 0x20, 0x00, 0xFA}, false, 9, 9,
         {0x02, 0x09, 0x01, 0xC8, 0x10, 0x04, 0x20, 0x00, 0xFA}},
        {"slow answer, byte by byte", 0, {0x02, 0x07, 0x01, 0xC8}, true, 4, 4, {0x02, 0x07, 0x01, 0xC8}},
        {"cut answer times out", 0, {0x02, 0x07}, true, 3, QVL_ERR_READ_TIMEOUT, {}},
        // The line doubles a good 0xFF; the doubled byte may be split over
        // two reads of the port.
        {"a good 0xFF on a marking line", 2, {0x02, 0xFF, 0x01}, false, 3, 3, {0x02, 0xFF, 0x01}},
        {"good 0xFFs arriving slowly", 2, {0xFF, 0x02, 0xFF, 0xFF}, true, 4, 4, {0xFF, 0x02, 0xFF, 0xFF}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A time-out that a busy machine's late writer never reaches, except
        // where the answer is cut: there it must end the read.
        Leitung l(f.parity, f.result == QVL_ERR_READ_TIMEOUT ? 150 : orva_test::kHangMs);
        ASSERT_TRUE(l.ok);
        std::thread modul([&] {
            if (f.byteByByte) einzeln(l.pty, f.line, std::chrono::milliseconds(15));
            else l.pty.send(f.line);
        });
        std::vector<std::uint8_t> got(f.asked);
        EXPECT_EQ(l.port.read(got), f.result);
        modul.join();
        if (f.result > 0) {
            EXPECT_EQ(got, f.bytes);
        }
    }
}

// The rest of an answer behind its first byte is slept through by its line
// time and, once there, taken in one read: one wake-up for the first byte, one
// for all the rest, whatever its length. The module here sends the rest as
// soon as the port sleeps; at 1200 baud the sleep through all but the last
// byte leaves it a third of a second or more for that, which even a busy
// machine's late thread does not need.
TEST(PortWaits, RestOfAnAnswerCostsOneSleepAndOneRead) {
    for (std::size_t laenge : {std::size_t{40}, std::size_t{120}}) {
        SCOPED_TRACE(laenge);
        OffenerPort leitung(1200);
        ASSERT_TRUE(leitung.ok);
        orva_sim::Pty& pty = leitung.pty;
        qvlport::Port& port = leitung.port;
        Bytes antwort(laenge);
        for (std::size_t i = 0; i < laenge; ++i) antwort[i] = static_cast<std::uint8_t>(0x30 + i);
        std::thread modul([&] {
            pty.send(Bytes{antwort[0]});
            while (port.readCalls().sleeps == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
            pty.send(Bytes(antwort.begin() + 1, antwort.end()));
        });
        std::vector<std::uint8_t> got(laenge);
        EXPECT_EQ(port.read(got), static_cast<int>(laenge));
        modul.join();
        EXPECT_EQ(got, antwort);
        const auto c = port.readCalls();
        EXPECT_EQ(c.waits, 1);
        EXPECT_EQ(c.sleeps, 1);
        EXPECT_EQ(c.reads, 2);
    }
}

// An answer already on the line is taken as it is: its first byte is waited
// for once, the rest read at once, without a sleep by its line time.
TEST(PortWaits, AnswerWaitingOnTheLineIsReadWithoutSleeping) {
    Leitung l(0, orva_test::kHangMs);
    ASSERT_TRUE(l.ok);
    Bytes antwort(40);
    for (std::size_t i = 0; i < antwort.size(); ++i) antwort[i] = static_cast<std::uint8_t>(i + 1);
    ASSERT_TRUE(l.pty.send(antwort));
    std::array<std::uint8_t, 3> kopf{};
    ASSERT_EQ(l.port.read(kopf), 3);
    std::vector<std::uint8_t> rest(antwort.size() - 3);
    ASSERT_EQ(l.port.read(rest), static_cast<int>(rest.size()));
    EXPECT_EQ(rest.back(), antwort.back());
    // The first byte is waited for once; the rest was there: read at once.
    const auto c = l.port.readCalls();
    EXPECT_EQ(c.waits, 1);
    EXPECT_EQ(c.reads, 2);
    EXPECT_EQ(c.sleeps, 0);
}

// A request asked again is answered as before: the port notes each answer's
// length when the next request goes out, expects an answer as long as the
// shortest of the request's last two and sleeps through it but its last byte
// before it reads; a request not asked before expects the shortest
// answer of all. Either way the answer's first byte costs no wake-up of its
// own. The answers wait on the line before each read (a module quicker than
// any sleep), so no wait depends on the machine's pace (a late reader may
// find its sleep over before it began); the answers still come whole, also
// one shorter than the one before.
TEST(PortWaits, AnAnswerOfAKnownLengthIsSleptThroughAndReadWithoutWaitingForItsFirstByte) {
    OffenerPort leitung(1200);
    ASSERT_TRUE(leitung.ok);
    qvlport::Port& port = leitung.port;
    const Bytes status{0x02, 0x05, 0x01, 0xC8, 0x10, 0x04, 0xD8};
    const Bytes gruppe{0x02, 0x05, 0x01, 0xC8, 0x90, 0x01, 0x5D};
    struct Austausch {
        const char* name;
        const Bytes& anfrage;
        std::size_t laenge;
        long waits;   // for the answer's first byte
        long sleeps;  // through all but its last
    };
    const Austausch folge[] = {
        {"nothing known yet", status, 9, 1, 0},
        {"the same request", status, 9, 0, 1},
        {"a request not asked before", gruppe, 40, 0, 1},
        {"the same request, a shorter answer", gruppe, 30, 0, 1},
    };
    for (const auto& a : folge) {
        SCOPED_TRACE(a.name);
        ASSERT_EQ(port.write(a.anfrage), static_cast<int>(a.anfrage.size()));
        const auto vorher = port.readCalls();
        ASSERT_NO_FATAL_FAILURE(leitung.beantworten(a.anfrage, a.laenge));
        const auto c = port.readCalls();
        EXPECT_EQ(c.waits - vorher.waits, a.waits);
        EXPECT_LE(c.sleeps - vorher.sleeps, a.sleeps);
        EXPECT_EQ(c.reads - vorher.reads, 2);
    }
}

// What the port expects of an answer before it has seen it: a request asked
// before what its last answers came to; any other one the shortest answer
// of all so far, or the shortest one its caller says it can have where that
// is less. Early in a link the shortest answer so far may be a long one, and
// an answer expected longer than it is would be slept past. Before the first
// answer nothing is expected, whatever the caller says: the line's time is
// not known yet. Each answer still comes whole.
TEST(PortWaits, ARequestNotAskedBeforeIsNotExpectedLongerThanItsCallerSaysItsAnswerCanBe) {
    OffenerPort leitung(57600);
    ASSERT_TRUE(leitung.ok);
    qvlport::Port& port = leitung.port;
    const Bytes kennung{0x02, 0x05, 0x01, 0x00, 0x10, 0x33, 0x27};
    const Bytes version{0x02, 0x05, 0x01, 0x01, 0x10, 0x33, 0x26};
    const Bytes steuerwort{0x02, 0x07, 0x01, 0xC9, 0x20, 0x04, 0x00, 0x40, 0xAB};
    const Bytes status{0x02, 0x05, 0x01, 0x00, 0x10, 0x04, 0x10};
    struct Austausch {
        const char* name;
        const Bytes& anfrage;
        std::size_t kuerzeste;  // what the caller says (0: nothing)
        std::size_t erwartet;
        std::size_t laenge;     // of the answer that comes
    };
    const Austausch folge[] = {
        {"nothing known yet, whatever the caller says", kennung, 7, 0, 16},
        {"not asked before: the caller's shortest, less than the shortest so far", version, 7, 7, 14},
        {"asked before: its answers", version, 7, 14, 14},
        {"not asked before, nothing said: the shortest so far", steuerwort, 0, 14, 9},
        {"not asked before: the shortest so far, less than the caller's", status, 12, 9, 8},
    };
    for (const auto& a : folge) {
        SCOPED_TRACE(a.name);
        ASSERT_EQ(port.write(a.anfrage, a.kuerzeste), static_cast<int>(a.anfrage.size()));
        EXPECT_EQ(port.expectedAnswer(), a.erwartet);
        ASSERT_NO_FATAL_FAILURE(leitung.beantworten(a.anfrage, a.laenge));
    }
}

// When a known answer is read: a short one as its last byte arrives, a long
// one once all of it can be there and as much later as the recent answers
// ended late. The times are made up, so nothing here depends on the
// machine's pace.
TEST(PortWaits, ALongAnswerIsReadWhenTheRecentAnswersEnded) {
    using namespace std::chrono_literals;
    qvlport::AnswerEnd ende;
    const auto frei = qvlport::AnswerEnd::Clock::time_point{} + 10s;
    struct Schritt {
        const char* name;
        std::chrono::microseconds ganz, ohneLetztes;
        std::chrono::microseconds lesenBei;     // the read's moment, from when the line was free
        bool nachgewartet;                      // the rest was waited for after it
        std::chrono::microseconds letzteBytes;  // from when the line was free
    };
    const Schritt folge[] = {
        {"a short answer: at its last byte", 5ms, 4ms, 4ms, true, 9ms},
        {"a short answer's late end teaches nothing", 5ms, 4ms, 4ms, false, 5ms},
        {"a long answer, nothing learned: at its end", 40ms, 39ms, 40ms, true, 43ms},
        {"the last one ended 3 ms late", 40ms, 39ms, 43ms, false, 43ms},
        {"the last one was found whole: an eighth sooner", 40ms, 39ms, 42625us, true, 540ms},
        {"the last one ended far too late: 20 ms at most", 40ms, 39ms, 60ms, false, 60ms},
        {"found whole again", 80ms, 79ms, 97500us, true, 75ms},
        {"the last one ended before its line time: not sooner", 40ms, 39ms, 40ms, true, 43ms},
    };
    for (const auto& s : folge) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(ende.readAt(frei, s.ganz, s.ohneLetztes), frei + s.lesenBei);
        if (s.nachgewartet) ende.wokenAgain();
        ende.ended(frei, s.ganz, frei + s.letzteBytes);
    }
    // An answer that does not come whole, though waited for, leaves what was
    // learned.
    EXPECT_EQ(ende.readAt(frei, 40ms, 39ms), frei + 43ms);
    ende.wokenAgain();
    ende.forget();
    EXPECT_EQ(ende.readAt(frei, 40ms, 39ms), frei + 43ms);
}

}  // namespace
