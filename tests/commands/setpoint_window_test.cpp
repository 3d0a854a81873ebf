// The set-point simulation against the simulated module: the command-value
// generator's settings of every column reach the module (another column's
// channel selected around the value in the first generation, addressed by
// instance in the second), the step keys move the command value within its
// range, and the module's software version decides whether the window has
// fields at all.
#include <cmath>

#include "analysis/setpoint_drive.h"
#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/visibility.h"
#include "command_fixture.h"
#include "core/device_state.h"
#include "resources/command_panels.h"
#include "ui/message_box.h"

using namespace cmd_test;
using orva_sim::Family;

namespace {

constexpr int kKanalWahl = 101;
constexpr int kMenuSollwertvorgabe = 37;

class SetpointWindow : public Modul {
protected:
    void SetUp() override { verbinden(Family::ZT4); }
    static int ctrl(int c, int i) {
        return rSollwertKanaele()[static_cast<std::size_t>(c)].ctrl[static_cast<std::size_t>(i)];
    }
    // A value as it travels for a channel (the module keeps it in steps of
    // the parameter's factor).
    static long long draht(int param, int channel, double value) {
        const int alt = iGetKanalNr();
        cSetKanalNr(channel);
        double f = 1.0;
        cGetParamFaktor(&f, param);
        cSetKanalNr(alt);
        return std::llround(value / f);
    }
    // What the module holds for a parameter of a channel.
    long long modulWert(int param, int channel) const {
        const auto [code, item] = adresse(param);
        if (gen_ == 1) {
            auto t = sim_->v1(code, item, channel);
            return t ? std::llround(std::atof(t->c_str())) : -1;
        }
        auto v = sim_->v2(code, item, channel);
        return v ? static_cast<long long>(v->number) : -1;
    }
    // The entry step of a parameter: entered values are rounded to it.
    static double schritt(int param) {
        double s = 1.0;
        cGetParamSchritt(&s, param);
        return s;
    }
    // Sets the program's value of a parameter of a channel before the window opens.
    static void setze(int param, int channel, double value) { cSetParamValue(param, channel, nullptr, 0, value); }
};

TEST_P(SetpointWindow, AnEditInAnotherColumnReachesThatChannelAndOkStoresWithoutAQuestion) {
    ASSERT_EQ(cGetOrvaSollwertFlag(), 1) << "the module's version offers the set-point simulation";
    const double wert = 262 * schritt(kSollwertParam);
    const long long erwartet = draht(kSollwertParam, 1, wert);
    Ablauf a({{[] { return offen(); },
               [wert] {
                   // The command value is editable in any mode, the step only under control.
                   EXPECT_FALSE(uiGetDimmed(panel(), ctrl(1, SK_WERT_1)));
                   EXPECT_TRUE(uiGetDimmed(panel(), ctrl(1, SK_WERT_4)));
                   EXPECT_TRUE(uiGetDimmed(panel(), ctrl(1, SK_TASTE_UP)));
                   uiSetDouble(panel(), ctrl(1, SK_WERT_1), wert);
                   druecke(ctrl(1, SK_WERT_1));
               }},
              {[&] { return modulWert(kSollwertParam, 1) == erwartet; }, [] { druecke(P_ORVASOLL_OK_TASTE); }}});
    vInitORVASollwert();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    if (gen_ == 1) {
        // The module's current channel is chosen for the value and chosen back.
        const std::vector<std::pair<int, long long>> soll{{kKanalWahl, 1}, {kSollwertParam, erwartet}, {kKanalWahl, 0}};
        EXPECT_EQ(folge({kKanalWahl, kSollwertParam}), soll);
    } else {
        EXPECT_EQ(werte(kSollwertParam, 1), std::vector<long long>{erwartet});
        EXPECT_TRUE(werte(kSollwertParam, 0).empty());
    }
    EXPECT_NE(modulWert(kSollwertParam, 0), erwartet);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
    EXPECT_TRUE(vTakeMeldungHistory().empty()) << "OK asks nothing";
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

TEST_P(SetpointWindow, StepKeysMoveTheCommandValueWithinItsRangeAndCancelReloads) {
    const double s = schritt(kSollwertParam);
    setze(kSollwertParam, 0, 600 * s);
    setze(kSchrittParam, 0, 60 * s);
    double hoechster = 0.0;
    cGetParamMaxVal(&hoechster, kSollwertParam, 0);
    vMeldungScript({MELDUNG_PRESS_1});  // OK to "Setting range:"
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {[] { return !uiGetDimmed(panel(), ctrl(0, SK_TASTE_UP)); },
                  [] { druecke(ctrl(0, SK_TASTE_UP)); }},
                 {[this] { return werte(kSollwertParam, 0).size() == 1; }, [] { druecke(ctrl(0, SK_TASTE_DOWN)); }},
                 {[this] { return werte(kSollwertParam, 0).size() == 2; }, [] { druecke(P_ORVASOLL_ABBR_TASTE); }},
             });
    vInitORVASollwert();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    // 600 + 60 steps lie above the maximum: the sum was held at the top of
    // the range, with the range shown, and step down went from there.
    const auto w = werte(kSollwertParam, 0);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_LE(w[0], draht(kSollwertParam, 0, hoechster));
    EXPECT_GT(w[0], draht(kSollwertParam, 0, hoechster - s));
    EXPECT_EQ(w[1], w[0] - draht(kSollwertParam, 0, 60 * s));
    bool bereich = false;
    for (const auto& m : vTakeMeldungHistory())
        bereich = bereich || m.text.find("Setting range") != std::string::npos ||
                  m.text.find("Einstellbereich") != std::string::npos;
    EXPECT_TRUE(bereich);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165});
    double d = 0.0;
    cGetParamValue(kSollwertParam, 0, nullptr, nullptr, &d);
    EXPECT_DOUBLE_EQ(d, 600 * s) << "Cancel restores the program's value";
    EXPECT_NE(modulStatus(0) & 0x06, 0x06);
}

const auto kName = [](const auto& i) { return "Gen" + std::to_string(i.param); };
INSTANTIATE_TEST_SUITE_P(Generations, SetpointWindow, testing::Values(1, 2), kName);

// The capability follows the software version the module reports: below the
// family's first version with the set-point simulation the menu item is
// hidden and the window binds no field.
class SetpointCapability : public Modul {};

TEST_P(SetpointCapability, TheModulesVersionDecides) {
    struct Fall {
        Family familie;
        const char* version;
        int flag;
    };
    for (const Fall& f : {Fall{Family::RLQ, "1.0.0.4", 0}, Fall{Family::RLQ, "1.0.0.5", 1},
                          Fall{Family::ZT4, "1.3.0.0", 1}}) {
        TearDown();
        auto p = orva_sim::makeProfile(f.familie, GetParam());
        p.softwareVersion = f.version;
        verbinden(p, 2);
        EXPECT_EQ(cGetOrvaSollwertFlag(), f.flag) << f.version;
        EXPECT_EQ(cSelectVisibleMenu(kMenuSollwertvorgabe), f.flag) << f.version;
        int gebunden = -1;
        Ablauf a({{[] { return offen(); },
                   [&] {
                       gebunden = pBefehlsFenster()->parAnzahl;
                       druecke(P_ORVASOLL_OK_TASTE);
                   }}});
        vInitORVASollwert();
        ASSERT_TRUE(a.fertig());
        EXPECT_EQ(gebunden, f.flag ? 8 : 0) << f.version;
    }
}

INSTANTIATE_TEST_SUITE_P(Generations, SetpointCapability, testing::Values(1, 2), kName);

}  // namespace
