// The fixed set-points block of a second-generation controller on the
// started program, its window opened with a click on the block and the
// enable chosen in its list with the mouse and the keys. The enable stands
// at "off" when the window opens (the user set it so in an earlier visit).
// While the enable selects the profiles the "Profiles Generator" button can
// be used, with any other choice it is dimmed; each choice is what the module
// and the program hold, and no box stands in the way.
#include <QWidget>

#include <string>
#include <vector>

#include "block_window_steps.h"
#include "catalogue/transfer_groups.h"
#include "mainwin/allocation_list.h"
#include "program_fixture.h"

namespace program_test {
namespace {

using orva_sim::Family;
using roads_test::texte;

constexpr int kParFreigabe = 601;   // the fixed set-points' enable
constexpr int kAus = 0, kFestwerte = 1, kProfile = 2;

class FixedSetPointsWindow : public ProgrammStart {
protected:
    // What the module holds for a parameter of channel 1.
    int modulWert(int nr) const {
        int g = 0;
        const int pnu = iGetParamGruppeMC(&g, nr);
        const auto v = sim_->v2(g, pnu, 0);
        return v ? static_cast<int>(v->number) : -1;
    }
    // The enable chosen in the open window; done once the module holds it,
    // or once a box said why not.
    block_steps::FensterSchritt waehleFreigabe(int wert) {
        return block_steps::waehle(kParFreigabe, wert, [this, wert] {
            for (const auto& m : vTakeMeldungHistory()) boxen_ += m.text + "\n";
            return modulWert(kParFreigabe) == wert || !boxen_.empty();
        });
    }
    std::string boxen_;
};

int profilKnopf(const ParamFenster& f) {
    const int p = f.panel[0].iPanel;
    for (int c = 1; c < 4096; ++c)
        if (uiControlExists(p, c) && uiGetCaption(p, c) == "__Profiles Generator") return c;
    return 0;
}

TEST_P(FixedSetPointsWindow, TheProfilesGeneratorButtonFollowsTheEnableChosenInTheWindow) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    ASSERT_TRUE(cGetProfGenFlag());
    texte();
    const std::string doppelVorher = sGetLastDoppelText();
    block_steps::imBlockFenster(kp::FS, {waehleFreigabe(kAus)});
    ASSERT_EQ(modulWert(kParFreigabe), kAus) << boxen_;
    ASSERT_EQ(iGetIntParamValue(kParFreigabe, 0, 0), kAus);

    struct Gesehen {
        int wahl;
        bool knopfBedienbar;
        int modul, programm;
    };
    std::vector<Gesehen> gesehen;
    const auto stand = [&gesehen, this](int wahl) {
        return block_steps::schaue([&gesehen, this, wahl](ParamFenster& f) {
            const int knopf = profilKnopf(f);
            gesehen.push_back({wahl, knopf > 0 && !uiGetDimmed(f.panel[0].iPanel, knopf), modulWert(kParFreigabe),
                               iGetIntParamValue(kParFreigabe, 0, 0)});
        });
    };
    block_steps::imBlockFenster(kp::FS, {stand(kAus), waehleFreigabe(kProfile), stand(kProfile),
                                         waehleFreigabe(kFestwerte), stand(kFestwerte)});
    ASSERT_EQ(gesehen.size(), 3u) << boxen_;
    for (const Gesehen& g : gesehen) {
        SCOPED_TRACE("enable " + std::to_string(g.wahl));
        EXPECT_EQ(g.knopfBedienbar, g.wahl == kProfile);
        EXPECT_EQ(g.modul, g.wahl);
        EXPECT_EQ(g.programm, g.wahl);
    }
    EXPECT_EQ(boxen_, "");
    EXPECT_EQ(sGetLastDoppelText(), doppelVorher) << "a double assignment was reported";
}

INSTANTIATE_TEST_SUITE_P(Module, FixedSetPointsWindow, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
