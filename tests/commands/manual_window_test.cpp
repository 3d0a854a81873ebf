// Manual operation against the simulated module: the movements reach the
// module as control words, by key, latched toggle or the channel network.
#include "analysis/manual_drive.h"
#include "catalogue/state_params.h"
#include "command_fixture.h"
#include "core/device_state.h"
#include "resources/command_panels.h"
#include "ui/message_box.h"

using namespace cmd_test;
using orva_sim::Family;

namespace {

// Scripts the manual-operation window of a simulated two-channel module and judges it by the
// control words that reach the module. A test first builds its list of steps, each a condition to
// wait for and an action to take, and only then opens the window. The last step closes the window,
// so the checks after the opening call see all the traffic of the run. What can be read only while
// the panel is open, such as dimming, toggles and hint texts, is copied into locals by the steps
// and compared afterwards.
constexpr int kReglerModus = 201;
constexpr int kMitRegelung = 4;    // a controller mode with controller function
constexpr int kOhneRegelung = 0;   // one without
constexpr int kStopWort = 7;       // bits 0 to 2, no movement

class ManualWindow : public Modul {
protected:
    void SetUp() override {
        verbinden(Family::ZT4, 2, 3);
        // With this flag at 0 the window hides its network controls, so a test for a single
        // controller has to take it back before it opens the window.
        vSetAlleReglerFreiFlag(1);
        // Both columns start with a closed loop, because a column without one is dimmed whole and
        // could not be moved. A test that wants the other case overwrites the mode of its channel
        // before opening.
        for (int c = 0; c < 2; ++c) cSetParamValue(kReglerModus, c, nullptr, kMitRegelung, 0.0);
    }
    static int ctrl(int c, int i) { return rHandKanaele()[static_cast<std::size_t>(c)].ctrl[static_cast<std::size_t>(i)]; }
    // Only the newest word counts, and no word at all gives false. As a step condition it
    // therefore simply keeps waiting until the module has received the expected word.
    bool letztesWort(int c, long long w) const {
        const auto v = steuerWorte(c);
        return !v.empty() && v.back() == w;
    }
    bool bewegungGesendet(int c) const {
        // Bits 8 to 15 carry the movement: 0x0207 & 0xFF00 leaves 0x0200 and counts as one, while
        // the bare stop word 7 leaves 0.
        for (long long w : steuerWorte(c))
            if (w & 0xFF00) return true;
        return false;
    }
};

// The key moves only while it is held (0x0207, then 7 on release), the toggle latches its movement
// (0x2407). Disabled is chosen while that latched movement is still running.
TEST_P(ManualWindow, ReleaseWritesSevenAndDisabledStopsALatchedMovementFirst) {
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {[] { return !uiGetDimmed(panel(), ctrl(0, HK_TASTE1_1)); },
                  [] { tasteRunter(ctrl(0, HK_TASTE1_1)); }},
                 {[this] { return letztesWort(0, 0x0200 | kStopWort); }, [] { tasteHoch(ctrl(0, HK_TASTE1_1)); }},
                 {[this] { return letztesWort(0, kStopWort); }, [] { waehle(ctrl(0, HK_START2_2), 1); }},
                 {[this] { return letztesWort(0, 0x2400 | kStopWort); },
                  [this] {
                      // Dropping the earlier words makes the first one found at the end the first
                      // that followed the choice of Disabled. Without this the key's own 0x0207
                      // would be in front.
                      sim_->clearWrites();
                      waehle(ctrl(0, HK_BETRIEB), BEF_DISABLED);
                  }},
                 {[] { return pBefehlsFenster()->regelart[0] == BEF_DISABLED; }, [] { druecke(P_HANDBETR_OK_TASTE); }},
             });
    vInitHandbetriebSteuerung();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    // The stop word went before the enable bit was taken back.
    const auto w = steuerWorte(0);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.front(), kStopWort);
    // Further words may follow the stop word, but none of them may start a movement again.
    for (long long x : w) EXPECT_EQ(x & 0xFF00, 0) << x;
}

TEST_P(ManualWindow, TheChannelNetworkWritesNothingUntilSentAndStopsTogether) {
    struct Knoepfe {
        // True stands for operable, that is, not dimmed. Three snapshots are compared: movements
        // prepared, network running, network stopped.
        bool senden = false, halt = false;
    };
    auto knoepfe = [] {
        return Knoepfe{!uiGetDimmed(panel(), P_HANDBETR_ALL_SEND), !uiGetDimmed(panel(), P_HANDBETR_ALL_HALT)};
    };
    Knoepfe vorbereitet, laufend, angehalten;
    // Starts at the failing value, as does the -1 below, so a step that never ran cannot look like
    // a pass.
    bool zuFrueh = true;
    int toggleNachHalt = -1;
    Ablauf a(uebernehmen(0) + uebernehmen(1) +
             std::vector<Schritt>{
                 {[] { return !uiGetDimmed(panel(), ctrl(1, HK_SEND)); },
                  [] {
                      waehle(ctrl(0, HK_SEND), 1);
                      waehle(ctrl(1, HK_SEND), 1);
                  }},
                 {[] { return rHandKanaele()[1].sendeArt == 1; }, [] { waehle(ctrl(0, HK_START1_1), 1); }},
                 {[] { return rHandKanaele()[0].wartend; }, [] { waehle(ctrl(1, HK_START2_2), 1); }},
                 {[] { return rHandKanaele()[1].wartend; },
                  [&] {
                      // Has to be sampled before the send key is pressed, since from then on
                      // movement words are expected.
                      zuFrueh = bewegungGesendet(0) || bewegungGesendet(1);
                      vorbereitet = knoepfe();
                      druecke(P_HANDBETR_ALL_SEND);
                  }},
                 {[this] { return letztesWort(0, 0x0200 | kStopWort) && letztesWort(1, 0x2400 | kStopWort); },
                  [&] {
                      laufend = knoepfe();
                      druecke(P_HANDBETR_ALL_HALT);
                  }},
                 {[this] { return letztesWort(0, kStopWort) && letztesWort(1, kStopWort); },
                  [&] {
                      angehalten = knoepfe();
                      // The toggle is read before OK closes the window. It must have dropped back
                      // to 0 together with the stop word.
                      uiGetInt(panel(), ctrl(1, HK_START2_2), &toggleNachHalt);
                      druecke(P_HANDBETR_OK_TASTE);
                  }},
             });
    vInitHandbetriebSteuerung();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    EXPECT_FALSE(zuFrueh) << "a prepared movement waits for the network send";
    EXPECT_TRUE(vorbereitet.senden);
    EXPECT_FALSE(vorbereitet.halt);
    EXPECT_FALSE(laufend.senden);
    EXPECT_TRUE(laufend.halt);
    EXPECT_TRUE(angehalten.senden) << "the network can be sent again";
    EXPECT_FALSE(angehalten.halt);
    EXPECT_EQ(toggleNachHalt, 0);
    EXPECT_FALSE(bHandVerbundLaeuft());
}

// A column whose controller mode closes no loop is dimmed whole and says why; a
// column dimmed for its modes names the two modes that move it, and says
// nothing once they are set.
TEST_P(ManualWindow, AControllerWhoseModeClosesNoLoopHasItsWholeColumnDimmed) {
    cSetParamValue(kReglerModus, 1, nullptr, kOhneRegelung, 0.0);
    // The hint texts are compared literally in English, so the language is set before the window
    // builds them.
    iSetSprache(1);
    std::vector<int> hell;
    auto hinweis = [](int c) {
        std::string t;
        uiGetText(panel(), iGetHandHinweis(c), &t);
        return t;
    };
    std::string amAnfang, spalte2;
    // The extra first step reads the hint of column 1 before its modes are set. Once they are set
    // that hint is empty.
    Ablauf a(std::vector<Schritt>{{[] { return offen(); }, [&] { amAnfang = hinweis(0); }}} + uebernehmen(0) +
             std::vector<Schritt>{
                 {[] { return !uiGetDimmed(panel(), ctrl(0, HK_TASTE1_1)); },
                  [&] {
                      EXPECT_EQ(hinweis(0), "") << "column 1 moves: nothing to explain";
                      spalte2 = hinweis(1);
                      for (int i = 0; i <= HK_SEND; ++i)
                          if (!uiGetDimmed(panel(), ctrl(1, i))) hell.push_back(i);
                      // Neither its key nor a commit of its toggle moves it.
                      tasteRunter(ctrl(1, HK_TASTE1_1));
                      // Column 2 is expected to send nothing, so there is no word of its own to
                      // wait for. Pressing column 1 afterwards gives the script an event to go on
                      // with, and column 2 has had its chance by then.
                      tasteRunter(ctrl(0, HK_TASTE1_1));
                  }},
                 {[this] { return letztesWort(0, 0x0200 | kStopWort); },
                  [] {
                      tasteHoch(ctrl(1, HK_TASTE1_1));
                      tasteHoch(ctrl(0, HK_TASTE1_1));
                  }},
                 {[this] { return letztesWort(0, kStopWort); }, [] { druecke(P_HANDBETR_OK_TASTE); }},
             });
    vInitHandbetriebSteuerung();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    EXPECT_TRUE(hell.empty()) << "control " << (hell.empty() ? -1 : hell.front()) << " of column 2 is operable";
    EXPECT_FALSE(bewegungGesendet(1));
    EXPECT_EQ(amAnfang, "To move: Operating mode \"Remote ORVA\",\nthen Control mode \"Active\".");
    EXPECT_EQ(spalte2, "Controller mode without closed loop:\nthere is nothing to move by hand.");
}

TEST_P(ManualWindow, OneControllerShowsNoNetworkControls) {
    // Takes back the release made in SetUp, which leaves a single controller. The flag below
    // starts true so that only a real look at the panel can clear it.
    vSetAlleReglerFreiFlag(0);
    bool sichtbar = true;
    Ablauf a({{[] { return offen(); },
               [&] {
                   sichtbar = uiGetVisible(panel(), P_HANDBETR_ALL_SEND) || uiGetVisible(panel(), P_HANDBETR_SEND);
                   druecke(P_HANDBETR_ABBR_TASTE);
               }}});
    vInitHandbetriebSteuerung();
    ASSERT_TRUE(a.fertig());
    EXPECT_FALSE(sichtbar);
}

INSTANTIATE_TEST_SUITE_P(Generations, ManualWindow, testing::Values(1, 2),
                         [](const auto& i) { return "Gen" + std::to_string(i.param); });

}  // namespace
