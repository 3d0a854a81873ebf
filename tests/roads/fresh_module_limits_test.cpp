// A fresh simulated module holds a set the program takes as it is: reading it
// finds no value outside the catalogue's limits, so no report and no question
// comes up and the read succeeds.
#include <gtest/gtest.h>

#include "app/startup_read.h"
#include "catalogue/limit_test.h"
#include "roads/roads_fixture.h"

namespace roads_test {
namespace {

struct Frisch {
    Family family;
    int generation;
    int cardType;
};

std::string frischName(const testing::TestParamInfo<Frisch>& i) {
    return std::string(pcGetDeviceName(static_cast<int>(i.param.family))) + "Gen" +
           std::to_string(i.param.generation) + "Card" + std::to_string(i.param.cardType);
}

// The second-generation modules of the families whose every card type the
// program reads without a finding; RLQ only as a controller card (the others
// take the default of 1904 above the limit their resolution factor gives);
// HX5 in the first generation with and without the controller function.
std::vector<Frisch> module() {
    std::vector<Frisch> v;
    for (Family f : {Family::ZT4, Family::GN6, Family::BZF})
        for (int c = 0; c < 4; ++c) v.push_back({f, 2, c});
    v.push_back({Family::RLQ, 2, 2});
    v.push_back({Family::RLQ, 2, 3});
    v.push_back({Family::HX5, 1, 0});
    v.push_back({Family::HX5, 1, 2});
    return v;
}

class FreshModule : public testing::TestWithParam<Frisch> {
protected:
    void SetUp() override {
        vResetOrvadefState();
        rProgramHooks() = {};
        vSetDemoFlag(0);
        vSetKomFlag(0);
        vSetTransmitStatusPause(0);
        vWerteKommVerbinden();
        uiSetCloseFlag(false);
        vSetOrvaError(0);
        vMeldungScriptClear();
        vTakeMeldungHistory();
    }
    void TearDown() override {
        qvlClose();
        vSetKomFlag(0);
        vMeldungScriptClear();
        uiResumeTimerCallbacks();
    }
};

TEST_P(FreshModule, ItsSetIsWithinTheLimits) {
    const Frisch m = GetParam();
    SimModule sim(orva_sim::makeProfile(m.family, m.generation, m.cardType));
    ASSERT_TRUE(sim.start());
    orva_sim::ListedPort listed(sim, true);
    vSetInterface(1);
    vSetDevice(static_cast<int>(m.family));
    // The findings as the report shows them (a refused read makes a new set
    // afterwards, which tests again).
    std::vector<sTestParError> befunde;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        const int p = uiTopPopup();
        if (p && befunde.empty() && uiGetPanelTitle(p) == " Grenzwertfehler") befunde = psGetTestParErrors();
    });
    t.start(1);
    Bediener bediener;
    vORVAInit(1, 0, 0);
    for (const auto& f : befunde)
        ADD_FAILURE() << f.nr << "/" << f.index << " " << f.name << " " << f.wert << " [" << f.min << ", " << f.max
                      << "]";
    EXPECT_EQ(iGetOrvaError(), 0) << texte();
    vKomAbbruch();
    sim.stop();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FreshModule, testing::ValuesIn(module()), frischName);

}  // namespace
}  // namespace roads_test
