// The simulated module's second-generation side, with hand-made telegrams.
#include "comm/command_guards.h"
#include "qvllib/sim_client.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <thread>

namespace {

using orva_sim::Family;
using orva_sim::WireValue;
using orva_test::Bytes;
using orva_test::request;
using orva_test::SimClient;

// Checks byte by byte how a simulated second-generation module answers telegrams. The tests put
// values straight into the module's store with setV2, send a request through SimClient, then
// compare the reply bytes or read the store back with v2. Mind the argument order: setV2 and v2
// take group, position, instance, while request takes position, then the kind with the instance in
// its low four bits, then the group. A reply has six bytes before its data and one check byte
// after it, hence the sizes of 7 plus data and the ranges from begin() + 6 to end() - 1.
TEST(SimV2, ReadsAValueWithTheReplyKindOfItsSize) {
    SimClient c(orva_sim::makeProfile(Family::ZT4, 2));
    ASSERT_TRUE(c.ok());
    c.sim.setV2(4, 7, 1, WireValue::u16(0x1234));
    // 02 05 01 PNU 1i IND BCC
    Bytes req = request(7, 0x11, 4);
    // The length byte counts what follows it: address, position, kind, index and check byte make
    // 5, so the whole telegram is 7 bytes. The expected check byte is the XOR from the length byte
    // on, without the STX, here 0x16.
    EXPECT_EQ(req, (Bytes{0x02, 0x05, 0x01, 0x07, 0x11, 0x04, 0x05 ^ 0x01 ^ 0x07 ^ 0x11 ^ 0x04}));
    Bytes reply = c.exchange(req);
    Bytes want{0x02, 0x07, 0x01, 0x07, 0x11, 0x04, 0x34, 0x12};
    want.push_back(orva_test::bcc(want));
    EXPECT_EQ(reply, want);
    // The module saw exactly one copy of the request, so the reply did not come from a repeat.
    EXPECT_EQ(c.sim.received(), req);

    struct Case { WireValue v; int kind; Bytes data; };
    for (const Case& k : {Case{WireValue::u8(0xFE), 0xB0, {0xFE}},
                          Case{WireValue::u32(0x01020304), 0x20, {4, 3, 2, 1}},
                          Case{WireValue::txt("2.1.0.4"), 0x30, {'2', '.', '1', '.', '0', '.', '4'}}}) {
        c.sim.setV2(1, 9, 0, k.v);
        Bytes r = c.exchange(request(9, 0x10, 1));
        // Stops the test on a short reply, since the index and the iterator range below would run
        // past its end.
        ASSERT_EQ(r.size(), 7 + k.data.size());
        EXPECT_EQ(r[4], k.kind);
        EXPECT_EQ(Bytes(r.begin() + 6, r.end() - 1), k.data);
    }
}

TEST(SimV2, WritesAreAcknowledgedWithTheShiftedKind) {
    SimClient c(orva_sim::makeProfile(Family::RLQ, 2));
    ASSERT_TRUE(c.ok());
    struct Case { int kind; Bytes data; int ack; WireValue stored; };
    for (const Case& k : {Case{0x20, {0x34, 0x12}, 0x10, WireValue::u16(0x1234)},
                          Case{0x30, {1, 2, 3, 4}, 0x20, WireValue::u32(0x04030201)},
                          Case{0x50, {'A', 'x', '1'}, 0x30, WireValue::txt("Ax1")},
                          Case{0xA0, {0x7F}, 0xB0, WireValue::u8(0x7F)}}) {
        // The position first holds a value of the same sort, text or number, because text into a
        // number is refused. The numeric cases all start as 16 bits, so the stored u32 and u8
        // expected below show that the write's kind sets the stored size.
        c.sim.setV2(4, 20, 1, k.stored.kind == WireValue::Kind::Text ? WireValue::txt("") : WireValue::u16(0));
        // The low bit addresses instance 1: kind 0x20 goes out as 0x21 and its acknowledgement
        // comes back as 0x11.
        Bytes r = c.exchange(request(20, k.kind | 1, 4, k.data));
        ASSERT_GE(r.size(), 7u) << k.kind;
        EXPECT_EQ(r[4], k.ack | 1) << k.kind;
        EXPECT_EQ(Bytes(r.begin() + 6, r.end() - 1), k.data);
        EXPECT_EQ(c.sim.v2(4, 20, 1), k.stored) << k.kind;
    }
}

TEST(SimV2, RefusalsComeAsErrorReplies) {
    SimClient c(orva_sim::makeProfile(Family::HX5, 2));
    ASSERT_TRUE(c.ok());
    c.sim.setV2(4, 30, 0, WireValue::u16(5));
    // Instances count from 0, so the channel count itself is the first one too high.
    const int channels = c.sim.profile().channels;
    struct Case { Bytes req; int n; };
    for (const Case& k : {
             Case{request(150, 0x10, 4), 0},                                      // unknown position
             Case{request(150, 0x20, 4, {1, 0}), 0},                              // write to it
             Case{request(30, 0x10 | channels, 4), 203},                          // instance too high
             Case{request(0, 0x50, 51, {'X'}), 1},                               // identity is read only
             Case{request(30, 0x50, 4, {'X'}), 5},                               // text into a number
             Case{request(30, 0x20, 4, {1, 2, 3}), 5},                           // three bytes for 16 bits
             Case{request(0, 0x30, 52, {1, 0, 0, 0}), 2},                        // wrong guard word
         }) {
        Bytes r = c.exchange(k.req);
        ASSERT_EQ(r.size(), 8u);
        // The low four bits are masked off because the requests do not all address the same
        // instance; 0x70 marks the error reply.
        EXPECT_EQ(r[4] & 0xF0, 0x70);
        // The error number is a single data byte, which makes the reply 8 bytes long; 203 arrives
        // as 0xCB.
        EXPECT_EQ(r[6], static_cast<std::uint8_t>(k.n));
    }
    // The refused text and the refused three bytes were aimed at this position and must leave its
    // value alone.
    EXPECT_EQ(c.sim.v2(4, 30, 0), WireValue::u16(5));
}

TEST(SimV2, GroupReadListsTheItemsOfTheGroupAndInstance) {
    SimClient c(orva_sim::makeProfile(Family::ZT4, 2));
    ASSERT_TRUE(c.ok());
    const int g = 40;  // a group of no parameter: only what the test puts there
    c.sim.setV2(g, 0, 1, WireValue::u16(0x0102));
    c.sim.setV2(g, 5, 1, WireValue::txt("abc"));
    c.sim.setV2(g, 7, 1, WireValue::u32(7));
    c.sim.setV2(g, 8, 0, WireValue::u8(9));    // other instance
    c.sim.setV2(g, 200, 1, WireValue::u8(1));  // a live value
    // Kind 0x90 with instance 1; the position is where the listing starts.
    Bytes r = c.exchange(request(0, 0x91, g));
    // Each item is its position, a size byte and the data, low byte first. Text sets the top bit
    // of the size byte, so "abc" has 0x83. The three items take 4 + 5 + 6 = 15 bytes; the item of
    // instance 0 and position 200 stay out.
    Bytes items{0, 2, 0x02, 0x01, 5, 0x83, 'a', 'b', 'c', 7, 4, 7, 0, 0, 0};
    ASSERT_EQ(r.size(), 7 + items.size());
    EXPECT_EQ(r[4], 0x31);
    EXPECT_EQ(Bytes(r.begin() + 6, r.end() - 1), items);

    // Position 200 is listed only when the read starts there, and the lower positions are then
    // left out.
    Bytes live = c.exchange(request(200, 0x91, g));
    EXPECT_EQ(Bytes(live.begin() + 6, live.end() - 1), (Bytes{200, 1, 1}));
}

TEST(SimV2, LongRepliesCarryTheUpperLengthBitsInTheAddressByte) {
    SimClient c(orva_sim::makeProfile(Family::ZT4, 2));
    ASSERT_TRUE(c.ok());
    std::string text(300, 'q');
    c.sim.setV2(13, 4, 0, WireValue::txt(text));
    Bytes r = c.exchange(request(4, 0x10, 13));
    ASSERT_EQ(r.size(), 307u);
    // The length is 300 data bytes plus address, position, kind, index and check byte: 305, or
    // 0x131. Its low byte 0x31 stands in the usual place.
    EXPECT_EQ(r[1], (305 & 0xFF));
    // The remaining 1 of 0x131 goes in from bit 5 up, beside address 1, which gives 0x21.
    EXPECT_EQ(r[2], 0x01 | (1 << 5));
    // A long text has its own reply kind, 0xD0, where a short one has 0x30.
    EXPECT_EQ(r[4], 0xD0);
    EXPECT_EQ(r.back(), orva_test::bcc(Bytes(r.begin(), r.end() - 1)));
}

TEST(SimV2, CommandGroupStoresReloadsAndGuardsTheFactorySet) {
    SimClient c(orva_sim::makeProfile(Family::GN6, 2));
    ASSERT_TRUE(c.ok());
    auto u32le = [](std::uint32_t v) { return Bytes{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)}; };
    auto write = [&](int pnu, int group, Bytes data, int kind = 0x20) { return c.exchange(request(pnu, kind, group, data)); };

    write(3, 1, {0x11, 0x00});
    write(1, 52, u32le(0), 0x30);           // 164: store
    write(3, 1, {0x22, 0x00});
    write(0, 52, u32le(0), 0x30);           // 165: reload the stored set
    // The stored 0x11 replaces the unsaved 0x22, so the reload did take place.
    EXPECT_EQ(c.sim.v2(1, 3, 0), WireValue::u16(0x11));
    // The same position as the plain store; the guard word in the data selects the factory set,
    // which now takes the 0x11.
    write(1, 52, u32le(kGuardWordFactoryStore), 0x30);  // 169
    write(3, 1, {0x33, 0x00});
    Bytes refused = write(0, 52, u32le(kGuardWordFactoryStore), 0x30);  // the other guard word
    EXPECT_EQ(refused[4] & 0xF0, 0x70);
    // A refused command must not touch the working value, so the 0x33 is still there.
    EXPECT_EQ(c.sim.v2(1, 3, 0), WireValue::u16(0x33));
    write(0, 52, u32le(kGuardWordFactoryLoad), 0x30);   // 166
    EXPECT_EQ(c.sim.v2(1, 3, 0), WireValue::u16(0x11));
    // Commands are listed in the order they ran, and the refused one leaves no entry.
    EXPECT_EQ(c.sim.commandsDone(), (std::vector<int>{164, 165, 169, 166}));
}

TEST(SimV2, DamagedOrForeignRequestsGetNoAnswerAndTheNextOneDoes) {
    SimClient c(orva_sim::makeProfile(Family::ZT4, 2), 150);
    ASSERT_TRUE(c.ok());
    c.sim.setV2(1, 1, 0, WireValue::u16(42));
    Bytes bad = request(1, 0x10, 1);
    // One flipped bit in the check byte is enough to make the telegram invalid.
    bad.back() ^= 0x01;
    for (const Bytes& req : {bad, request(1, 0x10, 1, {}, 2)}) {
        c.send(req);
        EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT);
    }
    // A telegram cut short (its length promises more than comes) is dropped
    // after a pause; the next request is answered.
    Bytes cut{0x02, 0x40, 0x01, 0x01};
    // Length 0x40 promises 66 bytes in all, but only four are sent.
    c.send(cut);
    EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT);
    ASSERT_TRUE(c.allTaken());
    // Without the pause the next request could be taken as the rest of the cut telegram, which
    // still waits for 62 bytes.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(c.exchange(request(1, 0x10, 1)).size(), 9u);
    // Noise before a request is skipped up to the STX.
    Bytes noisy{0x00, 0xFF, 0x13};
    Bytes good = request(1, 0x10, 1);
    // The noise holds no 0x02, so the first STX the module meets is the real one.
    noisy.insert(noisy.end(), good.begin(), good.end());
    Bytes r = c.exchange(noisy);
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[6], 42);
}

TEST(SimV2, StoreHoldsEveryPositionOfTheCatalogueMap) {
    SimClient c(orva_sim::makeProfile(Family::RLQ, 2, 2));
    ASSERT_TRUE(c.ok());
    auto p = c.sim.profile();
    // 201 at group 4 position 0, for each channel and no further.
    EXPECT_TRUE(c.sim.v2(4, 0, p.channels - 1).has_value());
    EXPECT_FALSE(c.sim.v2(4, 0, p.channels).has_value());
    // A factor the module keeps travels as an IEEE single (11521: group 1
    // position 220), the resolution of an RLQ's solenoid current.
    Bytes r = c.exchange(request(220, 0x10, 1));
    ASSERT_EQ(r.size(), 11u);
    EXPECT_EQ(r[4], 0x20);
    // The reply kind is the one a 32-bit integer has, so the test compares the bit pattern of the
    // single, low byte first.
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(1534.5 / 32767));
    EXPECT_EQ(Bytes(r.begin() + 6, r.end() - 1),
              (Bytes{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                     static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)}));
    // The direct values share group 5 position 200: one per solenoid.
    EXPECT_TRUE(c.sim.v2(5, 200, p.solenoids - 1).has_value());
    // A whole-group read of group 4 answers every setting position of the channel.
    Bytes g = c.exchange(request(0, 0x90, 4));
    ASSERT_GT(g.size(), 7u);
    EXPECT_EQ(g[6], 0);  // first item: position 0
}

TEST(SimV2, AtAnotherLineSpeedTheModuleTakesNothing) {
    // A second-generation RLQ listens at 57600 baud; the first generation's
    // 9600 does not reach it, so a probe at that speed stays unanswered.
    SimClient c(orva_sim::makeProfile(Family::RLQ, 2), 100);
    ASSERT_TRUE(c.ok());
    ASSERT_EQ(qvl_Conn_Configure(c.handle, 9600, 2, 8, 1), QVL_OK);
    c.send(request(1, 0x10, 51));
    EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT);
    // The same module answers once the speed is right, which shows that the silence before came
    // from the speed alone.
    ASSERT_EQ(qvl_Conn_Configure(c.handle, 57600, 2, 8, 1), QVL_OK);
    EXPECT_GT(c.exchange(request(1, 0x10, 51)).size(), 7u);
    // GN6 talks at 9600 in either generation.
    EXPECT_EQ(orva_sim::makeProfile(Family::GN6, 2).baud, 9600);
    EXPECT_EQ(orva_sim::makeProfile(Family::BZF, 1).bootBaud, 9600);
}

TEST(SimV2, IdentityOfEveryFamilyIsInGroup51) {
    for (int f = 0; f < 6; ++f) {
        auto p = orva_sim::makeProfile(static_cast<Family>(f), 2);
        SimClient c(p);
        ASSERT_TRUE(c.ok());
        Bytes r = c.exchange(request(0, 0x10, 51));
        ASSERT_GT(r.size(), 7u);
        std::string type(r.begin() + 6, r.end() - 1);
        EXPECT_EQ(type, p.deviceType);
        // The order must follow the Family values, as f indexes this array and is also cast to
        // Family.
        const char* names[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
        // The type text has to begin with the family name, not merely contain it.
        EXPECT_EQ(type.find(names[f]), 0u);
        if (f == 3) {
            EXPECT_EQ(type.find("BZF"), std::string::npos);
        }
        Bytes k = c.exchange(request(3, 0x10, 51));
        EXPECT_EQ(std::string(k.begin() + 6, k.end() - 1).size(), 64u);
        EXPECT_EQ(p.vendorId, QVL_USB_VENDOR_ID);
        EXPECT_EQ(qvlIsModuleProductId(p.productId), f != 5);  // the steering controller has no USB link
    }
}

}  // namespace
