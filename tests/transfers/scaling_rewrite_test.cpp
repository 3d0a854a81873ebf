// The rewrite of the scaled values on the controller cards of every family, in
// both protocol generations: each module takes it whole, so the rewrite
// reports no failure where the module refused nothing.
#include <gtest/gtest.h>

#include <string>

#include "comm/transfers.h"
#include "transfers/transfer_fixture.h"

namespace {

using orva_sim::Family;

struct Modul {
    Family family;
    int generation;
    int cardType;
};

class ScalingRewrite : public xfer_test::Online<testing::TestWithParam<Modul>> {
protected:
    void SetUp() override {
        const Modul m = GetParam();
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(m.family, m.generation, m.cardType), m.generation, 2));
    }
};

TEST_P(ScalingRewrite, EveryModuleTakesTheRewriteOfBothKinds) {
    cSetKanalNr(0);
    int gesendet = 0;
    for (int art : {1, 2}) {
        SCOPED_TRACE("kind " + std::to_string(art));
        sim_->clearWrites();
        EXPECT_EQ(cWriteSkalParameter(art, 0, 0), 0);
        gesendet += static_cast<int>(sim_->writes().size());
    }
    EXPECT_GT(gesendet, 0);
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

INSTANTIATE_TEST_SUITE_P(Module, ScalingRewrite,
                         testing::Values(Modul{Family::RLQ, 1, 2}, Modul{Family::RLQ, 1, 3}, Modul{Family::ZT4, 2, 2},
                                         Modul{Family::ZT4, 2, 3}, Modul{Family::RLQ, 2, 3}, Modul{Family::HX5, 2, 3},
                                         Modul{Family::QRN, 2, 3}),
                         [](const testing::TestParamInfo<Modul>& i) {
                             return "Family" + std::to_string(static_cast<int>(i.param.family)) + "Gen" +
                                    std::to_string(i.param.generation) + "Card" + std::to_string(i.param.cardType);
                         });

}  // namespace
