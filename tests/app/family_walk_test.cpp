// Every family, card type and protocol generation the simulated module offers,
// read whole by a batch run of the real program ("save out.par noshow") and
// sent back by another ("out.par send noshow"): each run ends by itself, with
// the set written or sent and nothing on the error output;
// a module the program does not take is refused with its reason there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_fixture.h"

namespace {

using namespace batch_test;

struct Fall {
    Family family;
    int generation;
    int card;
};

std::string name(const testing::TestParamInfo<Fall>& i) {
    static const char* const kNamen[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    return std::string(kNamen[static_cast<int>(i.param.family)]) + "Gen" + std::to_string(i.param.generation) + "Card" +
           std::to_string(i.param.card);
}

std::vector<Fall> alle(const std::vector<std::pair<Family, int>>& module) {
    std::vector<Fall> f;
    for (const auto& [family, generation] : module)
        for (int card = 0; card <= 3; ++card) f.push_back({family, generation, card});
    return f;
}

// What the module offers that the program should read whole.
class FamilyWalk : public BatchRun, public testing::WithParamInterface<Fall> {};

TEST_P(FamilyWalk, ABatchRunReadsTheWholeSetAndSendsItBack) {
    const Fall f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", file("out.par"), "noshow"});
    EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
    EXPECT_TRUE(fs::exists(file("out.par")));
    EXPECT_EQ(l.fehlerAusgabe, "");
    // The set read goes back to the module whole.
    const Lauf senden = run({file("out.par"), "send", "noshow"});
    EXPECT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
}

INSTANTIATE_TEST_SUITE_P(Modules, FamilyWalk,
                         testing::ValuesIn(alle({{Family::ZT4, 2},
                                                 {Family::RLQ, 1},
                                                 {Family::RLQ, 2},
                                                 {Family::HX5, 1},
                                                 {Family::HX5, 2},
                                                 {Family::GN6, 2},
                                                 {Family::BZF, 2}})),
                         name);

// A ZT4 that speaks only the first generation is an older module, GN6 and BZF
// are spoken to in the second generation only, and the steering controller is
// not taken by this release: the run ends with the read failed (2), says why
// on the error output and writes no file.
class RefusedModule : public BatchRun, public testing::WithParamInterface<Fall> {};

TEST_P(RefusedModule, ABatchRunEndsAndSaysWhy) {
    const Fall f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", file("out.par"), "noshow"});
    EXPECT_EQ(l.code, 2) << l.fehlerAusgabe;
    EXPECT_FALSE(fs::exists(file("out.par")));
    EXPECT_NE(l.fehlerAusgabe.find("ORVA:"), std::string::npos) << "the reason on the error output";
    EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modules, RefusedModule,
                         testing::Values(Fall{Family::ZT4, 1, 1}, Fall{Family::GN6, 1, 1}, Fall{Family::BZF, 1, 3},
                                         Fall{Family::QRN, 2, 3}, Fall{Family::QRN, 1, 3}),
                         name);

}  // namespace
