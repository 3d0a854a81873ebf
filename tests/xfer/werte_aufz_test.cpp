// The two corrections sent when the channel layout changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/parselect.h"
#include "catalogue/parscale.h"
#include "catalogue/partags.h"
#include "catalogue/recsignals.h"
#include "comm/werte_aufz.h"
#include "comm/werte_intern.h"
#include "xfer/xfer_fixture.h"

namespace {

using orva_sim::Family;
using orva_sim::SimModule;

// The input/output assignments of a channel that exist on this card type.
std::vector<int> ioParameter() {
    std::vector<int> v;
    const std::string ok = vGetOKByte();
    for (int p : MasterParamList()) {
        std::string tags;
        vGetParamVersion(tags, p);
        if (cGetIOParam(p) == 1 && iGetParamArray(p) == kArrayChannel && tags.find(ok) != std::string::npos)
            v.push_back(p);
    }
    return v;
}

class AufzOnline : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const int gen = GetParam();
        sim_ = std::make_unique<SimModule>(orva_sim::makeProfile(gen == 2 ? Family::ZT4 : Family::RLQ, gen, 1));
        ASSERT_TRUE(sim_->start());
        xfer_test::verbinde(*sim_, gen, 2);
    }
    void TearDown() override {
        qvlClose();
        vSetKomFlag(0);
        vMeldungScript({});
        sim_->stop();
    }
    std::unique_ptr<SimModule> sim_;
};

TEST_P(AufzOnline, UnusedChannelGetsItsInputsAndOutputsMarkedInTheModule) {
    const auto io = ioParameter();
    ASSERT_FALSE(io.empty());
    ASSERT_EQ(cSendNotUsedIO(1), 0);
    int geprueft = 0;
    for (int p : io) {
        EXPECT_EQ(iGetIntParamValue(p, 1, 0), 255) << p;
        int gruppe = 0;
        const int nr = iGetParamGruppeMC(&gruppe, p);
        if (nr < 0) continue;
        ++geprueft;
        if (GetParam() == 2) {
            const auto w = sim_->v2(gruppe, nr, 1);
            ASSERT_TRUE(w.has_value()) << p;
            EXPECT_EQ(w->number, 255u) << p;
        } else {
            const auto w = sim_->v1(gruppe, nr, 1);
            ASSERT_TRUE(w.has_value()) << p;
            EXPECT_EQ(*w, "255") << p;
        }
    }
    EXPECT_GT(geprueft, 0);
}

TEST_P(AufzOnline, SignalWithoutModuleCodeIsRefusedAndNothingIsSentForIt) {
    ASSERT_EQ(iTransformAufzTyp(243, 1), -2);
    cSetParamValue(200103, 0, nullptr, 243, 0.0);
    ASSERT_EQ(iGetIntParamValue(200103, 0, 0), 243);
    vTakeMeldungHistory();
    EXPECT_EQ(cSendAutoSingleValue(200103, 0, nullptr), 1);
    bool gemeldet = false;
    for (const auto& m : vTakeMeldungHistory()) gemeldet |= m.text.find("243") != std::string::npos;
    EXPECT_TRUE(gemeldet);
    const std::vector<std::uint8_t> rx = sim_->received();
    EXPECT_EQ(std::string(rx.begin(), rx.end()).find("-2"), std::string::npos);
    EXPECT_TRUE(rx.empty());
    EXPECT_EQ(cGetKomFlag(), 1);  // a refusal, not a communication failure
    EXPECT_EQ(iGetIntParamValue(200103, 0, 0), 243);  // the stored row stays
}

INSTANTIATE_TEST_SUITE_P(Generation, AufzOnline, testing::Values(1, 2),
                         [](const auto& i) { return "Gen" + std::to_string(i.param); });

// The operating-mode reset of the last channel, off-line.
class BetriebsartLetzterKanal : public testing::Test {
protected:
    void SetUp() override {
        vResetOrvadefState();
        const auto p = orva_sim::makeProfile(Family::ZT4, 2, 1);
        vSetDevice(static_cast<int>(p.family));
        vSetQVLV2Flag(1);
        vSetKonfigByte(p.configuration);
        vSetKartentyp(p.configuration.c_str());
        vSetAnzahlMagnete(p.configuration.c_str());
        vSetAnzAktKanaele(2);
        vFillMasterParamTypes();
        vSetKomFlag(0);
    }
};

// The recording parameters carry no card-type digit: the transfers take them
// exactly when the module has signal recording; every other parameter keeps
// its card-type test.
TEST_F(BetriebsartLetzterKanal, RecordingParametersExistWithSignalRecordingOnly) {
    const std::string ok = vGetOKByte();
    ASSERT_FALSE(ok.empty());
    int fremd = 0, eigen = 0;  // a parameter of another card type, one of this
    for (int p : MasterParamList()) {
        std::string tags, keys;
        vGetParamVersion(tags, p);
        vGetParamPanel(keys, p);
        if (keys.find('2') != std::string::npos) continue;
        if (tags.find(ok) == std::string::npos) {
            if (fremd == 0) fremd = p;
        } else if (eigen == 0) {
            eigen = p;
        }
    }
    ASSERT_NE(fremd, 0);
    ASSERT_NE(eigen, 0);
    const int aufz[] = {200101, 200102, 200103, 200104, 200105, 200106, 200107, 200108, 200109, 200112};
    for (int flag : {0, 1}) {
        vSetSigAufzFlag(flag);
        for (int p : aufz) {
            EXPECT_EQ(bParamAufKarte(p), flag == 1) << p << " flag " << flag;
            EXPECT_FALSE(bParamAufKarte(p, "")) << p;  // no module identified
        }
        EXPECT_FALSE(bParamAufKarte(fremd)) << fremd;
        EXPECT_TRUE(bParamAufKarte(eigen)) << eigen;
        EXPECT_TRUE(bParamAufKarte(eigen, ok)) << eigen;
    }
    // The second generation's group tables take the recording group on the
    // same condition, at its positions 0..8.
    for (int flag : {0, 1}) {
        vSetSigAufzFlag(flag);
        vInitGruppen(ok);
        const QvlV2Gruppe* g = psGetGruppe(iGetGruppenIdx(100));
        ASSERT_NE(g, nullptr);
        if (flag == 0) {
            EXPECT_EQ(g->ucAnzahl, 0);
            continue;
        }
        ASSERT_EQ(g->ucAnzahl, 9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(g->iGruppe, 100);
            EXPECT_EQ(g->eintrag[static_cast<std::size_t>(i)].iPnu, i);
            EXPECT_EQ(g->eintrag[static_cast<std::size_t>(i)].iParamNr, 200101 + i);
        }
    }
    vSetSigAufzFlag(0);
    vDeleteGruppen();
}

TEST_F(BetriebsartLetzterKanal, AnswerWithoutSendChangesNothing) {
    for (int k = 0; k < 2; ++k) cSetParamValue(801, k, nullptr, 1, 0.0);
    struct Fall {
        int kanal;
        int lph;
        int alleFrei;
        int antwort;
    };
    const Fall faelle[] = {
        {1, 0, 0, 1},  // the last channel of a fully used layout
        {0, 0, 0, 0},  // the first channel has every place
        {1, 1, 0, 0},  // LPH is exempt
        {1, 0, 1, 0},  // all channels free
    };
    for (const auto& f : faelle) {
        vSetLPHFlag(f.lph);
        vSetAlleKanaeleFreiFlag(f.alleFrei);
        EXPECT_EQ(cSendBALastChannel(f.kanal, 0), f.antwort) << "channel " << f.kanal;
        EXPECT_EQ(iGetIntParamValue(801, f.kanal, 0), 1);
    }
}

TEST_F(BetriebsartLetzterKanal, ResetOffLineChangesTheStorageOnly) {
    cSetParamValue(801, 1, nullptr, 1, 0.0);
    cSetKanalNr(0);
    EXPECT_EQ(cSendBALastChannel(1, 1), -2);
    EXPECT_EQ(iGetIntParamValue(801, 1, 0), 0);
    EXPECT_EQ(iGetKanalNr(), 0);  // the program's channel is put back
    // Nothing left to reset: the answer again, no change.
    EXPECT_EQ(cSendBALastChannel(1, 1), 1);
}

TEST_F(BetriebsartLetzterKanal, RecordingTransferEndsAtTheFirstFailureAndClearsItsFlag) {
    cSetParamValue(11545, 0, nullptr, 3, 0.0);  // three recording channels
    cSetParamValue(200102, 0, nullptr, 5, 0.0);
    EXPECT_EQ(iAufzParUebertragen(0), -1);  // off-line: the send's own result
    EXPECT_EQ(iGetIntParamValue(200102, 0, 0), 0);  // stopped at the first recording channel
    EXPECT_EQ(cGetEnableSigAufzKom(), 0);
}

TEST_F(BetriebsartLetzterKanal, NotUsedIoOffLineMarksOnlyThatChannel) {
    const auto io = ioParameter();
    ASSERT_FALSE(io.empty());
    for (int p : io) cSetParamValue(p, 0, nullptr, 3, 0.0);
    EXPECT_EQ(cSendNotUsedIO(1), -2);
    for (int p : io) {
        EXPECT_EQ(iGetIntParamValue(p, 1, 0), 255) << p;
        EXPECT_EQ(iGetIntParamValue(p, 0, 0), 3) << p;
    }
}

}  // namespace
