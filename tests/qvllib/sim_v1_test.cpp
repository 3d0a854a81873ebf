// The simulated module's first-generation side: echo rules and their exceptions.
#include "qvllib/sim_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using orva_sim::Family;
using orva_test::Bytes;
using orva_test::SimClient;

// The closing zero is a byte on the line and counts in every length: "12" takes three bytes, an
// empty text one.
Bytes withNul(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.push_back(0);
    return b;
}

TEST(SimV1, ReadOfThreeValuesHasTheDocumentedBytesOnTheWire) {
    SimClient c(orva_sim::makeProfile(Family::RLQ, 1));
    ASSERT_TRUE(c.ok());
    c.sim.setV1(193, 32, 0, "12");
    c.sim.setV1(193, 33, 0, "-3.5");
    c.sim.setV1(193, 34, 0, "");
    // Has to stay a compile-time constant: Bytes{C} narrows an int to a byte, which the language
    // allows only because the value, 209, is known to fit.
    const int C = 193 + 16;  // read command of group 193
    EXPECT_EQ(c.step(C), Bytes{C});
    for (int item = 32; item <= 34; ++item) {
        EXPECT_EQ(c.step(0xF1), Bytes{0xF1});
        EXPECT_EQ(c.step(static_cast<std::uint8_t>(item)), Bytes{static_cast<std::uint8_t>(item)});
        std::string want = *c.sim.v1(193, item, 0);
        // 0xF0 is not echoed but answered with the text and its zero: 3, 5 and 1 bytes for the
        // three items, so the empty value still gives an answer.
        EXPECT_EQ(c.step(0xF0, want.size() + 1), withNul(want));
    }
    EXPECT_EQ(c.step(0xF2), Bytes{0xF2});
    // The whole traffic is compared, so an extra or missing byte in either direction fails the
    // test even if the single steps passed.
    Bytes wire{C, 0xF1, 32, 0xF0, 0xF1, 33, 0xF0, 0xF1, 34, 0xF0, 0xF2};
    EXPECT_EQ(c.sim.received(), wire);
    Bytes answers{C, 0xF1, 32, '1', '2', 0, 0xF1, 33, '-', '3', '.', '5', 0, 0xF1, 34, 0, 0xF2};
    EXPECT_EQ(c.sim.sent(), answers);
}

TEST(SimV1, WriteEchoesTheTextAndStoresIt) {
    SimClient c(orva_sim::makeProfile(Family::HX5, 1));
    ASSERT_TRUE(c.ok());
    // A write opens with the group number itself, without the 16 added for a read. The second
    // 0xF1, after the item, makes the following bytes the value text.
    for (std::uint8_t b : {196, 0xF1, 40, 0xF1}) EXPECT_EQ(c.step(b), Bytes{b});
    c.send(withNul("1.25"));
    EXPECT_EQ(c.read(5), withNul("1.25"));
    EXPECT_EQ(c.step(0xF2), Bytes{0xF2});
    EXPECT_EQ(c.sim.v1(196, 40, 0), "1.25");
}

TEST(SimV1, SelectionParametersChooseTheInstance) {
    SimClient c(orva_sim::makeProfile(Family::ZT4, 1));
    ASSERT_TRUE(c.ok());
    // Echoes are read but not checked here; they must be taken off the line, or the next read
    // would start with them.
    auto write = [&](int code, int item, const std::string& text) {
        for (std::uint8_t b : {std::uint8_t(code), std::uint8_t(0xF1), std::uint8_t(item), std::uint8_t(0xF1)}) c.step(b);
        c.send(withNul(text));
        c.read(text.size() + 1);
        c.step(0xF2);
    };
    const auto kanal0 = c.sim.v1(196, 35, 0);
    ASSERT_TRUE(kanal0.has_value());
    // If channel 0 already held "77", a write that wrongly landed there would leave it unchanged
    // and go unnoticed by the last check.
    ASSERT_NE(*kanal0, "77");
    // The selection is a written parameter of its own and has to come first: the next write
    // carries no channel number and goes to the selected one.
    write(192, 32, "1");  // channel 1
    write(196, 35, "77");
    EXPECT_EQ(c.sim.v1(196, 35, 1), "77");
    EXPECT_EQ(c.sim.v1(196, 35, 0), kanal0);  // channel 0 kept its value
}

TEST(SimV1, StatusAddressesAndDataCodesAreAnsweredNotEchoed) {
    SimClient c(orva_sim::makeProfile(Family::RLQ, 1));
    ASSERT_TRUE(c.ok());
    c.sim.setStatusByte(32, 0x46);
    c.sim.setStatusByte(33, 0x81);
    EXPECT_EQ(c.step(0xA1), Bytes{0xA1});
    // Inside a status read the byte sent is an address, and the module returns the status byte
    // stored there, 0x46, instead of the 32.
    EXPECT_EQ(c.step(32), Bytes{0x46});
    EXPECT_EQ(c.step(33), Bytes{0x81});
    EXPECT_EQ(c.step(0xF2), Bytes{0xF2});

    c.sim.setLiveV1(35, 0, "4.75");
    EXPECT_EQ(c.step(0xE0), Bytes{0xE0});
    // A live value ends with 0x03 where a stored one ends with a zero, so "4.75" is again five
    // bytes.
    EXPECT_EQ(c.step(35, 5), (Bytes{'4', '.', '7', '5', 0x03}));
    EXPECT_EQ(c.step(0xF2), Bytes{0xF2});

    // Control bytes: address and value are both echoed.
    for (std::uint8_t b : {0xAA, 33, 0x03, 0xF2}) EXPECT_EQ(c.step(b), Bytes{b});
    EXPECT_EQ(c.sim.controlBytes().at(33), 0x03);
}

TEST(SimV1, DiagnosisCodesEndWithTheEndMark) {
    auto p = orva_sim::makeProfile(Family::ZT4, 1);
    // Must be set before the client is built, which takes its own copy of the profile.
    p.diagnosis = {17, 42};
    SimClient c(p);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.step(0xE1), Bytes{0xE1});
    // One 0xF0 fetches one code, in the order of the list; after the two codes the third request
    // gets 0xFB.
    EXPECT_EQ(c.step(0xF0), Bytes{17});
    EXPECT_EQ(c.step(0xF0), Bytes{42});
    EXPECT_EQ(c.step(0xF0), Bytes{0xFB});
    EXPECT_EQ(c.step(0xF2), Bytes{0xF2});
}

TEST(SimV1, UnfinishedExchangeIsKeptUntilItsClosingByte) {
    SimClient c(orva_sim::makeProfile(Family::RLQ, 1), 100);
    ASSERT_TRUE(c.ok());
    // The identity group is stored under 185 but read with command 178, so the rule "group + 16"
    // does not hold for it.
    c.sim.setV1(185, 32, 0, "RLQ");
    // Half an exchange: the module waits for an item number, and 0xA8 is one.
    c.step(178);
    c.step(0xF1);
    EXPECT_FALSE(c.sim.idle());
    EXPECT_EQ(c.step(0xA8), Bytes{0xA8});
    // A command byte inside the exchange is no command; the closing byte ends it.
    c.send(Bytes{178});
    EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT);
    EXPECT_EQ(c.step(0xF2), Bytes{0xF2});
    EXPECT_TRUE(c.sim.idle());
    // Idle, 0xA8 is never echoed.
    c.send(Bytes{0xA8});
    EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT);
    EXPECT_EQ(c.step(178), Bytes{178});
    EXPECT_EQ(c.step(0xF1), Bytes{0xF1});
    EXPECT_EQ(c.step(32), Bytes{32});
    EXPECT_EQ(c.step(0xF0, 4), withNul("RLQ"));
}

TEST(SimV1, StatusReadTakesEveryByteAsAnAddressUntilItsClosingByte) {
    SimClient c(orva_sim::makeProfile(Family::RLQ, 1), 100);
    ASSERT_TRUE(c.ok());
    c.sim.setStatusByte(32, 0x11);
    EXPECT_EQ(c.step(0xA0), Bytes{0xA0});
    EXPECT_EQ(c.step(0xA8), Bytes{0x00});  // no such status byte
    // Even the byte that opened the read is now an address. It has no status byte, so 0x00 comes
    // back rather than an echo.
    EXPECT_EQ(c.step(0xA0), Bytes{0x00});
    EXPECT_EQ(c.step(32), Bytes{0x11});
    EXPECT_EQ(c.step(0xF2), Bytes{0xF2});
    EXPECT_TRUE(c.sim.idle());
}

TEST(SimV1, AValueTextIsKeptOpenOrDroppedAfterThePauseOfTheSetting) {
    for (int pause : {0, 150}) {
        SCOPED_TRACE(pause);
        auto p = orva_sim::makeProfile(Family::RLQ, 1);
        p.dropExchangeAfterMs = pause;
        SimClient c(p, 100);
        ASSERT_TRUE(c.ok());
        c.sim.setV1(193, 32, 0, "1");
        c.step(193);
        c.step(0xF1);
        c.step(32);
        c.step(0xF1);
        c.send(Bytes{'7'});
        // The sleep must start after the module has the '7'. The 300 ms are twice the 150 ms
        // setting, so the pause has surely run out by then.
        ASSERT_TRUE(c.allTaken());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // With the pause the module waits for a command again, the text not
        // stored; without it the rest of the text still lands.
        c.send(Bytes{'5', 0});
        if (pause == 0) {
            // The '7' was sent before the pause, yet its echo is read here: the text comes back as
            // a whole once its zero has arrived.
            EXPECT_EQ(c.read(3), (Bytes{'7', '5', 0}));
            EXPECT_EQ(c.sim.v1(193, 32, 0).value_or("?"), "75");
        } else {
            // Not even the '7' is echoed, as its text was never finished, and an idle module does
            // not answer '5' and zero.
            EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT);
            EXPECT_EQ(c.sim.v1(193, 32, 0).value_or("?"), "1");
            EXPECT_TRUE(c.sim.idle());
        }
    }
}

TEST(SimV1, SlowCommandsAreEchoedOnlyWhenDone) {
    auto p = orva_sim::makeProfile(Family::HX5, 1);
    p.commandDoneMs = 150;
    SimClient c(p, 60);
    ASSERT_TRUE(c.ok());
    for (std::uint8_t cmd : {0xA4, 0xA5, 0xA6, 0xA9, 0xAB}) {
        c.send(Bytes{cmd});
        // The client waits 60 ms and the command takes 150, so this read has to give up before the
        // echo is due.
        EXPECT_EQ(c.readCode(1), QVL_ERR_READ_TIMEOUT) << int(cmd);  // not yet
        qvl_Conn_SetTimeouts(c.handle, 1000, 100);
        EXPECT_EQ(c.read(1), Bytes{cmd});
        // Back to the short wait: with 1000 ms the next command's first read would catch the echo
        // and fail the check.
        qvl_Conn_SetTimeouts(c.handle, 60, 100);
    }
    EXPECT_EQ(c.sim.commandsDone(), (std::vector<int>{0xA4, 0xA5, 0xA6, 0xA9, 0xAB}));
}

TEST(SimV1, StoreHoldsEveryItemOfTheCatalogueMap) {
    SimClient c(orva_sim::makeProfile(Family::HX5, 1, 3));
    ASSERT_TRUE(c.ok());
    auto p = c.sim.profile();
    EXPECT_EQ(c.sim.v1(193, 33, 0), "0");                         // 110
    EXPECT_EQ(c.sim.v1(196, 32, p.channels - 1), "0");            // 201, last channel
    // Channels count from 0, so the channel count itself is the first index past the end; it has
    // no value at all, not an empty one.
    EXPECT_FALSE(c.sim.v1(196, 32, p.channels).has_value());
    EXPECT_EQ(c.sim.v1(198, 32, p.controllers - 1), "1");         // 204, last controller, at its minimum
    EXPECT_EQ(c.sim.v1(185, 32, 0), p.deviceType);                // identity is the profile's
    EXPECT_EQ(c.sim.v1(185, 35, 0), p.configuration.substr(0, 38));  // the length first-generation modules give
    EXPECT_TRUE(c.sim.v1(177, 32, 0).has_value());                // factors
}

TEST(SimV1, StoreAndReloadRestoreTheValues) {
    SimClient c(orva_sim::makeProfile(Family::ZT4, 1));
    ASSERT_TRUE(c.ok());
    qvl_Conn_SetTimeouts(c.handle, 1000, 100);
    c.sim.setV1(193, 33, 0, "5");
    // step() waits for the echo, which comes when the command is done, so the change to "6" cannot
    // get in before the values are stored.
    c.step(0xA4);  // store
    c.sim.setV1(193, 33, 0, "6");
    c.step(0xA5);  // reload
    // The "6" set in between makes the reload visible; without it a reload that did nothing would
    // pass too.
    EXPECT_EQ(c.sim.v1(193, 33, 0), "5");
}

}  // namespace
