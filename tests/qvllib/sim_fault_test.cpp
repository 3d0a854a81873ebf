// Faults the simulated module injects, seen through the real library, and
// its pacing at the line speed.
#include "qvllib/sim_client.h"

#include <gtest/gtest.h>

#include "common/test_env.h"

#include <chrono>

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::WireValue;
using orva_test::Bytes;
using orva_test::request;
using orva_test::SimClient;
using Clock = std::chrono::steady_clock;

// The cast drops fractions of a millisecond, so 129.9 ms counts as 129: a result can be slightly
// below the real time, never above it.
long msSince(Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// Reads a reply of the known length 9 (a 16-bit value) the way a program would.
int readReply(SimClient& c, Bytes& reply) {
    // The vector's size is the number of bytes asked for, so an empty one must be sized before the
    // read. The raw result code is returned because SimClient::read() would turn a timeout into an
    // empty vector.
    reply.assign(9, 0);
    return qvl_Conn_Read(c.handle, reply);
}

TEST(SimFaults, EachFaultShowsOnTheLineAsItShould) {
    const Bytes req = request(1, 0x10, 1);
    // LEN 7 counts what follows it: four header bytes, two data bytes (42 as 0x2A 0x00, low byte
    // first) and the check byte, here 0x3C. With the start byte and LEN that makes 9.
    Bytes good{0x02, 0x07, 0x01, 0x01, 0x10, 0x01, 0x2A, 0x00};
    good.push_back(orva_test::bcc(good));

    struct Case {
        const char* name;
        Fault fault;
        int rc;                               // result of reading 9 bytes within 250 ms
        // A plain function pointer, so the lambdas in the table must stay without captures. It
        // runs only when all 9 bytes came, so it may index into the reply.
        bool (*check)(const Bytes& good, const Bytes& got);
    };
    auto same = [](const Bytes& g, const Bytes& r) { return g == r; };
    auto any = [](const Bytes&, const Bytes&) { return true; };
    // The waits are set against the 250 ms read limit: a delay of 60 ms still gives the full
    // reply, one of 500 ms is a timeout. The error reply has one data byte instead of two, so a
    // read of 9 runs out of time one byte short.
    const Case cases[] = {
        {"silence", {FaultKind::Silence}, QVL_ERR_READ_TIMEOUT, any},
        {"delay", {FaultKind::Delay, 0, 1, 60}, 9, same},
        {"late reply", {FaultKind::LateReply, 0, 1, 500}, QVL_ERR_READ_TIMEOUT, any},
        {"wrong check", {FaultKind::WrongCheck}, 9,
         [](const Bytes& g, const Bytes& r) { return r.back() == static_cast<std::uint8_t>(g.back() ^ 0xFF) &&
                                                     Bytes(r.begin(), r.end() - 1) == Bytes(g.begin(), g.end() - 1); }},
        {"garbage", {FaultKind::Garbage}, 9,
         [](const Bytes& g, const Bytes& r) { return r != g && r[0] != 0x02; }},
        {"noise before", {FaultKind::NoiseBefore}, 9, [](const Bytes& g, const Bytes& r) { return r[0] != g[0]; }},
        {"error reply", {FaultKind::ErrorReply, 0, 1, 0, 2}, QVL_ERR_READ_TIMEOUT, any},  // 8 bytes only
        {"skips one", {FaultKind::Silence, 1}, 9, same},
    };
    for (const Case& k : cases) {
        // A new module and connection per case, so that neither a pending fault nor leftover bytes
        // reach the next one.
        SimClient c(orva_sim::makeProfile(Family::ZT4, 2), 250);
        ASSERT_TRUE(c.ok());
        c.sim.setV2(1, 1, 0, WireValue::u16(42));
        c.sim.injectFault(k.fault);
        c.send(req);
        Bytes got;
        auto t = Clock::now();
        EXPECT_EQ(readReply(c, got), k.rc) << k.name;
        EXPECT_LT(msSince(t), orva_test::kHangMs) << k.name;
        if (k.rc == 9) {
            EXPECT_TRUE(k.check(good, got)) << k.name;
        }
        // Later requests are answered normally (after the program flushed its input).
        ASSERT_TRUE(c.sim.settled()) << k.name;
        // With one request let through, the silence is still waiting for the next one, and the
        // exchange below would run into it.
        if (k.fault.skip > 0) continue;
        // exchange() flushes the input first; otherwise the rest of a late or shifted reply would
        // be read as the head of this one.
        EXPECT_EQ(c.exchange(req), good) << k.name;
    }
}

TEST(SimFaults, ErrorReplyCarriesTheNumber) {
    SimClient c(orva_sim::makeProfile(Family::RLQ, 2));
    ASSERT_TRUE(c.ok());
    c.sim.setV2(1, 1, 0, WireValue::u16(42));
    c.sim.injectFault({FaultKind::ErrorReply, 0, 1, 0, 202});
    Bytes r = c.exchange(request(1, 0x10, 1));
    // Six header bytes, one data byte and the check byte. The number is that data byte, at index
    // 6, and index 4 is where a request carries its pke.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[4], 0x70);
    EXPECT_EQ(r[6], 202);
}

TEST(SimFaults, LinkThatDiesMidAnswerStaysDeadUntilRevived) {
    SimClient c(orva_sim::makeProfile(Family::ZT4, 2), 120);
    ASSERT_TRUE(c.ok());
    c.sim.setV2(13, 4, 0, WireValue::txt(std::string(40, 'z')));
    c.sim.injectFault({FaultKind::DieMidAnswer});
    c.send(request(4, 0x10, 13));
    Bytes reply(47);
    EXPECT_EQ(qvl_Conn_Read(c.handle, reply), QVL_ERR_READ_TIMEOUT);
    EXPECT_TRUE(c.sim.dead());
    // The full reply is 6 + 40 + 1 = 47 bytes; integer division makes the half 23.
    EXPECT_EQ(c.sim.sent().size(), 47u / 2);
    c.send(request(4, 0x10, 13));
    EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT);

    // Both ends have to come back: the module by revive(), the program's handle by the reconnect.
    // The 40-character text must have survived, as the reply is 47 bytes again.
    c.sim.revive();
    EXPECT_EQ(qvl_Conn_Reconnect(c.handle, 0), QVL_OK);
    qvl_Conn_SetTimeouts(c.handle, 300, 300);
    EXPECT_EQ(c.exchange(request(4, 0x10, 13)).size(), 47u);
}

TEST(SimFaults, LostEchoHitsOnlyAnEcho) {
    SimClient c(orva_sim::makeProfile(Family::RLQ, 1), 100);
    ASSERT_TRUE(c.ok());
    c.sim.injectFault({FaultKind::LostEcho, 1});  // let the first echo pass
    EXPECT_EQ(c.step(178), Bytes{178});
    // Sent without step(), which would hide the read's result code; the timeout itself is what is
    // checked.
    c.send(Bytes{0xF1});
    EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT);
    EXPECT_EQ(c.step(32), Bytes{32});  // the module went on: item selected
}

TEST(SimFaults, PacingTakesTheTimeTheBytesNeedOnTheLine) {
    SimClient c(orva_sim::makeProfile(Family::GN6, 2), 2000);
    ASSERT_TRUE(c.ok());
    // Sets the speed explicitly, because the time expected below is worked out for 9600 baud.
    ASSERT_EQ(qvl_Conn_Configure(c.handle, 9600, 2, 8, 1), QVL_OK);
    c.sim.setV2(13, 4, 0, WireValue::txt(std::string(100, 'p')));
    const Bytes req = request(4, 0x10, 13);
    auto t = Clock::now();
    ASSERT_EQ(c.exchange(req).size(), 107u);
    long fast = msSince(t);
    c.sim.setPacing(true);
    t = Clock::now();
    ASSERT_EQ(c.exchange(req).size(), 107u);
    long paced = msSince(t);
    // 7 + 107 characters of 11 bits at 9600 baud: 130 ms on the wire.
    EXPECT_GE(paced, 125);
    EXPECT_LT(fast, paced);
}

}  // namespace
