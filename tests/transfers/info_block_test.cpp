// The controller info block: the module learns the data-set file name, date
// and time before it stores its set, in both generations and both formats.
#include <gtest/gtest.h>

#include <string>

#include "comm/info_block.h"
#include "comm/transfers.h"
#include "transfers/transfer_fixture.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::WireValue;

// Second generation: 10561..10563 are group 51, positions 8..10.
constexpr int kInfoGruppe = 51;
constexpr int kPnuDatei = 8, kPnuDatum = 9, kPnuZeit = 10;

class InfoBlock : public xfer_test::Online<> {
protected:
    void uhr(const std::string& datum, const std::string& zeit) {
        vSetInfoUhr([datum, zeit](std::string& d, std::string& t) {
            d = datum;
            t = zeit;
        });
    }
    void TearDown() override {
        vSetInfoUhr(nullptr);
        vInfoBlockVergessen();
        xfer_test::Online<>::TearDown();
    }
    std::string v2(int pnu) const {
        auto v = sim_->v2(kInfoGruppe, pnu, 0);
        return v ? v->text : "<none>";
    }
};

TEST_F(InfoBlock, SecondGenerationStoreSendsTheBlockFirst) {
    ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::ZT4, 2, 1), 2, 2));
    vSetMCInfoNeuFlag(1);
    cSetParamValue(kDatensatzDateiName, 0, "Maschine12.par", 0, 0.0);
    uhr("14.12.2026", "21:05:09");
    ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 0), 0);
    EXPECT_EQ(v2(kPnuDatei), "Maschine12");
    EXPECT_EQ(v2(kPnuDatum), "14122026");
    EXPECT_EQ(v2(kPnuZeit), "210509");
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});

    // Within the same second nothing is sent again.
    sim_->setV2(kInfoGruppe, kPnuZeit, 0, WireValue::txt("x"));
    sim_->setV2(kInfoGruppe, kPnuDatei, 0, WireValue::txt("x"));
    ASSERT_EQ(cSendInfoToMCNeu(1), 0);
    EXPECT_EQ(v2(kPnuZeit), "x");
    EXPECT_EQ(v2(kPnuDatei), "x");

    // A write that fails counts as not sent: the next store sends it again.
    uhr("14.12.2026", "21:05:10");
    sim_->injectFault({FaultKind::ErrorReply, 0, 1, 0, 2});
    EXPECT_NE(cSendInfoToMCNeu(0), 0);
    sim_->setV2(kInfoGruppe, kPnuZeit, 0, WireValue::txt("x"));
    ASSERT_EQ(cSendInfoToMCNeu(0), 0);
    EXPECT_EQ(v2(kPnuZeit), "210510");

    // A store whose info block fails is not made.
    uhr("15.12.2026", "08:00:00");
    sim_->injectFault({FaultKind::ErrorReply, 0, 1, 0, 2});
    EXPECT_NE(cBefehlSenden(kBefehlSpeichern, 0), 0);
    EXPECT_EQ(sim_->commandsDone().size(), 1u);
    // With the block already sent by the caller the store goes alone.
    sim_->clearWireLog();
    sim_->setV2(kInfoGruppe, kPnuDatum, 0, WireValue::txt("y"));
    ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 1), 0);
    EXPECT_EQ(v2(kPnuDatum), "y");
    EXPECT_EQ(sim_->commandsDone().size(), 2u);
}

TEST_F(InfoBlock, FirstGenerationOldAndNewFormat) {
    ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, 1, 1), 1, 2));
    cSetParamValue(kDatensatzDateiName, 0, "Maschine12.par", 0, 0.0);
    uhr("14.12.2026", "21:05:09");
    struct Fall {
        int neu;
        int mode;
        const char* datei;
    };
    // The first-generation block is written as the group 182: name, date, time at 32..34.
    for (Fall f : {Fall{0, 1, "Maschin\xBB"}, Fall{1, 1, "Maschine12"}, Fall{0, 0, ""}}) {
        SCOPED_TRACE(f.datei);
        for (int i = 32; i <= 34; ++i) sim_->setV1(182, i, 0, "");
        cSetParamValue(kInfoDateiName, 0, "", 0, 0.0);
        vInfoBlockVergessen();
        vSetMCInfoNeuFlag(f.neu);
        ASSERT_EQ(cSendInfoToMC(static_cast<char>(f.mode)), 0);
        EXPECT_EQ(sim_->v1(182, 32, 0), f.datei);
        EXPECT_EQ(sim_->v1(182, 33, 0), "14122026");
        EXPECT_EQ(sim_->v1(182, 34, 0), "210509");
    }
    // The store command sends the old block (without the name) before it.
    for (int i = 32; i <= 34; ++i) sim_->setV1(182, i, 0, "");
    vSetMCInfoNeuFlag(0);
    uhr("15.12.2026", "08:00:00");
    ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 0), 0);
    EXPECT_EQ(sim_->v1(182, 33, 0), "15122026");
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
}

}  // namespace
