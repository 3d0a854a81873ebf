// A second-generation answer that arrives twice (the module or the line sent
// it again): the copy was on the line before the next request went out, so it
// never answers that request. A read of the same value after the module
// changed it gives the new value (and a full send after it goes through), and
// a send of the value goes through; over USB and over a serial port.
#include <gtest/gtest.h>

#include <string>

#include "common/test_env.h"
#include "recovery/recovery_fixture.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::WireValue;

class DoubledAnswer : public testing::TestWithParam<bool> {
protected:
    static constexpr int kFreigabe = 401;  // the enable of a channel

    void SetUp() override {
        ASSERT_TRUE(m_.starten(orva_sim::makeProfile(Family::ZT4, 2, 1), GetParam()));
        ASSERT_EQ(m_.verbinden(), kKomTestVerbunden);
        ASSERT_EQ(cGetQVLV2Flag(), 1);
        int gruppe = 0;
        pnu_ = iGetParamGruppeMC(&gruppe, kFreigabe);
        gruppe_ = gruppe;
        ASSERT_GE(pnu_, 0);
        ASSERT_TRUE(m_.sim->v2(gruppe_, pnu_, 0).has_value());
    }
    void TearDown() override { m_.ende(); }

    // The module's enable of the first channel.
    WireValue imModul() const { return *m_.sim->v2(gruppe_, pnu_, 0); }

    // Reads the enable while the module answers twice; the read itself gets
    // the module's value. Returns once both copies are on the program's side
    // of the line.
    void doppeltGelesen() {
        const std::size_t vorher = m_.sim->sent().size();
        int gelesen = -1;
        ASSERT_EQ(cReadAutoSingleValue(kFreigabe, 0, &gelesen), 0);
        EXPECT_EQ(gelesen, static_cast<int>(imModul().number));
        const std::size_t antwort = m_.sim->sent().size() - vorher;
        m_.sim->injectFault(Fault{FaultKind::Duplicate, 0, 1});
        const std::size_t start = m_.sim->sent().size();
        ASSERT_EQ(cReadAutoSingleValue(kFreigabe, 0, &gelesen), 0);
        EXPECT_EQ(gelesen, static_cast<int>(imModul().number));
        ASSERT_EQ(m_.sim->faultsApplied()[FaultKind::Duplicate], 1);
        ASSERT_TRUE(m_.sim->waitForSent(start + 2 * antwort, orva_test::kHangMs));
    }

    recovery_test::GefundenesModul m_;
    int gruppe_ = 0;
    int pnu_ = -1;
};

TEST_P(DoubledAnswer, TheNextReadGetsTheValueTheModuleHoldsNowAndAFullSendGoesThrough) {
    ASSERT_NO_FATAL_FAILURE(doppeltGelesen());
    WireValue neu = imModul();
    neu.number = neu.number == 1 ? 0 : 1;
    m_.sim->setV2(gruppe_, pnu_, 0, neu);
    int gelesen = -1;
    ASSERT_EQ(cReadAutoSingleValue(kFreigabe, 0, &gelesen), 0);
    EXPECT_EQ(gelesen, static_cast<int>(neu.number)) << "the copy of the earlier answer was taken";
    EXPECT_EQ(cWerteSenden(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_P(DoubledAnswer, TheNextSendGoesThrough) {
    ASSERT_NO_FATAL_FAILURE(doppeltGelesen());
    int neu = imModul().number == 1 ? 0 : 1;
    EXPECT_EQ(cSendAutoSingleValue(kFreigabe, 0, &neu), 0);
    EXPECT_EQ(imModul().number, static_cast<std::uint32_t>(neu));
    EXPECT_EQ(cGetKomFlag(), 1);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, DoubledAnswer, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return std::string(i.param ? "Usb" : "SerialPort"); });

}  // namespace
