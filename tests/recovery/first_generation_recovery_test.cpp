// A first-generation module is found again after every failure: the
// connection test closes what the module still holds open before and after
// it probes in the second generation, the error routine closes an unfinished
// status read with its closing byte, and a byte whose echo was lost is never
// sent into the same exchange again. RLQ and HX5, over USB and RS-232; the
// simulated module keeps an unfinished exchange open, as the hardest module does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "comm/qvlv1_link.h"
#include "recovery/recovery_fixture.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using Bytes = std::vector<std::uint8_t>;

struct Fall {
    Family family;
    bool usb;
};

std::string fallName(const testing::TestParamInfo<Fall>& info) {
    return std::string(info.param.family == Family::RLQ ? "RLQ" : "HX5") + (info.param.usb ? "_USB" : "_RS232");
}

class FirstGenerationModuleFoundAgain : public testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_.starten(orva_sim::makeProfile(GetParam().family, 1, 1), GetParam().usb));
        ASSERT_EQ(m_.verbinden(), kKomTestVerbunden);
        ASSERT_EQ(cGetQVLV2Flag(), 0);
        m_.sim->clearWireLog();
    }
    void TearDown() override { m_.ende(); }

    // The module is found again in the first generation and takes a command.
    void wiedergefunden() {
        m_.sim->clearFaults();
        vKomAbbruch();
        EXPECT_EQ(m_.verbinden(), kKomTestVerbunden);
        EXPECT_EQ(cGetQVLV2Flag(), 0);
        EXPECT_TRUE(m_.sim->idle());
        EXPECT_EQ(iSteuerBefehle(0xA5), 0);
    }
    // Sends the enable of the first channel once without a fault and gives
    // the value to send next and where the text's 0xF1 (the second 0xF1 of
    // the exchange) stood among the bytes sent; every byte before it was
    // echoed once.
    int sauberSenden(int& naechster) {
        int wert = 0;
        cGetParamValue(401, 0, nullptr, &wert, nullptr);
        int neu = wert == 1 ? 0 : 1;
        EXPECT_EQ(cSendAutoSingleValue(401, 0, &neu), 0);
        sauber_ = m_.sim->received();
        auto f1 = std::find(sauber_.begin(), sauber_.end(), 0xF1);
        if (f1 != sauber_.end()) f1 = std::find(f1 + 1, sauber_.end(), 0xF1);
        EXPECT_NE(f1, sauber_.end());
        m_.sim->clearWireLog();
        naechster = neu == 1 ? 0 : 1;
        return static_cast<int>(f1 - sauber_.begin());
    }
    recovery_test::GefundenesModul m_;
    Bytes sauber_;
};

TEST_P(FirstGenerationModuleFoundAgain, AfterGoingOffLineInsideAGroupRead) {
    // The module has echoed the group read command when the program leaves.
    ASSERT_EQ(iSendByte(0xD0), 1);
    ASSERT_EQ(iReadByte(), 0xD0);
    ASSERT_FALSE(m_.sim->idle());
    vKomAbbruch();
    EXPECT_EQ(m_.verbinden(), kKomTestVerbunden);
    EXPECT_EQ(cGetQVLV2Flag(), 0);
    EXPECT_EQ(cGetDefinedQVLFlag(), 0);
    EXPECT_TRUE(m_.sim->idle());
    // The exchange was ended with its closing byte before anything else.
    const Bytes an = m_.sim->received();
    const auto ende = std::find(an.begin(), an.end(), 0xF2);
    ASSERT_NE(ende, an.end());
    EXPECT_EQ(std::count(an.begin(), ende, 0xA8), 0);
}

TEST_P(FirstGenerationModuleFoundAgain, AfterAFullReadWhoseAnswersStop) {
    const auto vorher = recovery_test::parameterSatz();
    // From answer 30 on the module is silent, through the error routine and
    // its status request.
    m_.sim->injectFault(Fault{FaultKind::Silence, 29, -1});
    EXPECT_EQ(cWerteLesen(208, -1, 0, MasterParamTypes(), MasterParamList()), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(recovery_test::parameterSatz(), vorher);
    // A status request whose echo was lost is closed before it goes out
    // again: inside the status read a second 0xA0 would be an address.
    const Bytes an = m_.sim->received();
    auto a0 = std::find(an.begin(), an.end(), 0xA0);
    ASSERT_NE(a0, an.end());
    for (auto naechste = std::find(a0 + 1, an.end(), 0xA0); naechste != an.end();
         a0 = naechste, naechste = std::find(a0 + 1, an.end(), 0xA0))
        EXPECT_NE(std::find(a0, naechste, 0xF2), naechste) << "0xA0 again inside the status read";
    EXPECT_FALSE(m_.sim->idle());  // the module is inside the status read
    wiedergefunden();
    EXPECT_EQ(cWerteLesen(208, -1, 0, MasterParamTypes(), MasterParamList()), 0);
}

TEST_P(FirstGenerationModuleFoundAgain, WhenTheEchoOfTheTextsOpeningByteIsLost) {
    int neu = 0;
    const int textF1 = sauberSenden(neu);
    // The module took the 0xF1 and waits for the text: the text goes out
    // (0xF1 never twice) and its echo tells that it landed.
    m_.sim->injectFault(Fault{FaultKind::LostEcho, textF1, 1});
    EXPECT_EQ(cSendAutoSingleValue(401, 0, &neu), 0);
    EXPECT_EQ(cGetKomFlag(), 1);
    const Bytes an = m_.sim->received();
    EXPECT_EQ(std::count(an.begin(), an.end(), 0xF1), std::count(sauber_.begin(), sauber_.end(), 0xF1));
    EXPECT_TRUE(m_.sim->idle());
    int gelesen = -1;
    ASSERT_EQ(cReadAutoSingleValue(401, 0, &gelesen), 0);
    EXPECT_EQ(gelesen, neu);
}

TEST_P(FirstGenerationModuleFoundAgain, WhenTheTextsOpeningByteNeverArrives) {
    int neu = 0;
    const int textF1 = sauberSenden(neu);
    // The text's 0xF1 reaches the module as another byte: it still waits in
    // the item and takes none of the text; the value goes out again anew.
    m_.sim->injectFault(Fault{FaultKind::DamageRequest, textF1, 1, 0, 0, -1, 0x40});
    EXPECT_EQ(cSendAutoSingleValue(401, 0, &neu), 0);
    EXPECT_TRUE(m_.sim->idle());
    int gelesen = -1;
    ASSERT_EQ(cReadAutoSingleValue(401, 0, &gelesen), 0);
    EXPECT_EQ(gelesen, neu);
}

TEST_P(FirstGenerationModuleFoundAgain, WhenTheEndOfTheTextArrivesDamaged) {
    int neu = 0;
    const int textF1 = sauberSenden(neu);
    // The text is one character and its NUL: the NUL arrives as another byte,
    // the module keeps the text open. Ended and written again, the module holds
    // the program's value.
    m_.sim->injectFault(Fault{FaultKind::DamageRequest, textF1 + 2, 1, 0, 0, -1, 0x40});
    EXPECT_EQ(cSendAutoSingleValue(401, 0, &neu), 0);
    EXPECT_TRUE(m_.sim->idle());
    int gelesen = -1;
    ASSERT_EQ(cReadAutoSingleValue(401, 0, &gelesen), 0);
    EXPECT_EQ(gelesen, neu);
}

TEST_P(FirstGenerationModuleFoundAgain, AfterGoingOffLineInsideAValueText) {
    int neu = 0;
    const int textF1 = sauberSenden(neu);
    // The module has opened the enable's value text and taken a character of
    // it when the program leaves, knowing nothing of it: only a NUL ends the
    // text, a closing byte or 0xA8 would be one more character.
    for (int i = 0; i <= textF1; ++i) {
        ASSERT_EQ(iSendByte(sauber_[static_cast<std::size_t>(i)]), 1);
        ASSERT_EQ(iReadByte(), sauber_[static_cast<std::size_t>(i)]) << i;
    }
    ASSERT_EQ(iSendByte('1'), 1);
    ASSERT_FALSE(m_.sim->idle());
    wiedergefunden();
    EXPECT_EQ(cSendAutoSingleValue(401, 0, &neu), 0);
    int gelesen = -1;
    ASSERT_EQ(cReadAutoSingleValue(401, 0, &gelesen), 0);
    EXPECT_EQ(gelesen, neu);
}

TEST_P(FirstGenerationModuleFoundAgain, AfterGoingOffLineWhileItsOwnTextStayedOpen) {
    int neu = 0;
    const int textF1 = sauberSenden(neu);
    // From the text's NUL on every byte arrives damaged, through the error
    // routine: the module is left inside the text when the program gives up
    // and opens the port again.
    m_.sim->injectFault(Fault{FaultKind::DamageRequest, textF1 + 2, -1, 0, 0, -1, 0x40});
    EXPECT_NE(cSendAutoSingleValue(401, 0, &neu), 0);
    EXPECT_FALSE(m_.sim->idle());
    wiedergefunden();
    EXPECT_EQ(cSendAutoSingleValue(401, 0, &neu), 0);
    int gelesen = -1;
    ASSERT_EQ(cReadAutoSingleValue(401, 0, &gelesen), 0);
    EXPECT_EQ(gelesen, neu);
}

TEST_P(FirstGenerationModuleFoundAgain, AnEchoArrivingTwiceNeverBecomesPartOfTheValueRead) {
    for (int wert : {1, 0}) {
        ASSERT_EQ(cSendAutoSingleValue(401, 0, &wert), 0);
        // Each echo of the read in turn arrives twice (command, 0xF1, item
        // number): a success reads the module's value.
        for (int echo = 0; echo < 3; ++echo) {
            m_.sim->injectFault(Fault{FaultKind::Duplicate, echo, 1});
            int gelesen = -1;
            const signed char r = cReadAutoSingleValue(401, 0, &gelesen);
            m_.sim->clearFaults();
            if (r == 0) {
                EXPECT_EQ(gelesen, wert) << "echo " << echo;
            }
            if (cGetKomFlag() != 1) wiedergefunden();
        }
    }
}

TEST_P(FirstGenerationModuleFoundAgain, AControlByteWhoseAddressEchoIsLostGetsOnlyItsOwnValue) {
    // The control write 0xAA: address 32, value 3; the echo of the address is lost.
    m_.sim->injectFault(Fault{FaultKind::LostEcho, 1, 1});
    const std::uint8_t wert = 3;
    EXPECT_NE(iWriteStatus(0xAA, std::span<const std::uint8_t>(&wert, 1), 1, 32), 0);
    EXPECT_EQ(iV1Schliessen(), 0);
    EXPECT_TRUE(m_.sim->idle());
    // The closing byte never lands as a control value.
    const auto steuer = m_.sim->controlBytes();
    for (const auto& [adresse, w] : steuer) EXPECT_NE(w, 0xF2) << adresse;
    ASSERT_EQ(steuer.count(32), 1u);
    EXPECT_EQ(steuer.at(32), 3);
}

INSTANTIATE_TEST_SUITE_P(FamiliesAndInterfaces, FirstGenerationModuleFoundAgain,
                         testing::Values(Fall{Family::RLQ, true}, Fall{Family::RLQ, false}, Fall{Family::HX5, true},
                                         Fall{Family::HX5, false}),
                         fallName);

}  // namespace
