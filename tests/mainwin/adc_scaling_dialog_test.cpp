// The ADC calibration dialog against the simulated module: a solenoid output
// is driven, the module's measured value follows the level through an offset
// and gain the test gives it, and two points recover them; every way out
// leaves level 0 and the control bits clear.
#include "mainwin/config_fixture.h"

#include "catalogue/factors.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "mainwin/adc_scaling_dialog.h"
#include "resources/adc_panel.h"

#include <cmath>
#include <cstdlib>

namespace {

using konfig_test::KonfigModul;

constexpr double kOffset = 10.0;
constexpr double kGain = 0.8;
// A level of 100000 is thus a true current of 1.0, which the simulated module reports as 10 + 1 /
// 0.8 = 11.25.
constexpr double kProPegel = 1e-5;  // true current per level step, as the multimeter reads it

// Connects the dialog with the simulated module. A level written by the dialog reaches the write
// hook, which stores it in pegel_ and sets the matching measured value; the dialog shows that
// value, and the test's own dialog hook reads it and presses the next control. Tests call bereit()
// or modul() themselves before opening the dialog.
class AdcScaling : public KonfigModul {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        // The hooks capture locals of the test body by reference, and those are gone by now, so
        // the hook is removed before the rest is taken down.
        vSetADCSkalierungHook(nullptr);
        KonfigModul::TearDown();
    }
    // Solenoid A of channel 0 is the only signal; the module is enabled and
    // held by the program, so the output can be driven.
    void bereit()
    {
        modul();
        sim_->setLiveValuesMoving(false);
        vSetAnzFreiKanaele(0);
        // In these assignment parameters 255 means that no signal is assigned; 0 gives parameter
        // 901 the first solenoid output.
        cSetParamValue(901, 0, nullptr, 0, 0.0);
        cSetParamValue(902, 0, nullptr, 1, 0.0);
        cSetParamValue(502, 0, nullptr, 255, 0.0);
        cSetParamValue(2006, 0, nullptr, 255, 0.0);
        cSetParamValue(1202, 0, nullptr, 255, 0.0);
        // 0x46 is the status that decodes to Betrieb 2 and Operation 2, enabled and remote by the
        // program.
        sim_->setV2(4, 200, 0, orva_sim::WireValue::u16(0x46));
        int g = 0;
        // The call returns the position and fills in the group; the write hook needs both to
        // recognise the level among all the writes.
        stromPos_ = iGetParamGruppeMC(&g, 20001);
        stromGruppe_ = g;
        messPos_ = iGetParamGruppeMC(&g, 10012);
        messGruppe_ = g;
        cGetParamFaktor(&faktor_, 10012);
        // A factor of 0 would make the division into raw counts below meaningless, so 1 takes its
        // place.
        if (faktor_ == 0.0) faktor_ = 1.0;
        // The module measures i = offset + e / gain of the true current e.
        sim_->setV2WriteHook([this](int gruppe, int pnu, int inst, const orva_sim::WireValue& v) {
            if (gruppe != stromGruppe_ || pnu != stromPos_ || inst != 0) return;
            pegel_ = static_cast<int>(v.number);
            const double e = pegel_ * kProPegel;
            // At level 0 the module reports 0 and not the offset, so a reading near 10 or above
            // shows that the output is being driven.
            const double i = pegel_ == 0 ? 0.0 : kOffset + e / kGain;
            sim_->setV2(messGruppe_, messPos_, 0, orva_sim::WireValue::u32(static_cast<std::uint32_t>(std::lround(i / faktor_))));
        });
    }
    double angezeigt(int p)
    {
        double v = 0.0;
        uiGetDouble(p, ADC_NX3_WERT, &v);
        return v;
    }
    int stromGruppe_ = 0, stromPos_ = 0, messGruppe_ = 0, messPos_ = 0;
    double faktor_ = 1.0;
    // Written by the simulator's write hook and read by the dialog hook, hence atomic. It starts
    // at -1, so a final 0 proves that level 0 was really written.
    std::atomic<int> pegel_{-1};
};

// The dialog hook is a small state machine that does at most one step per call, so the dialog can
// handle each press before the next step. A step whose condition is not yet met is tried again on
// the next call.
TEST_F(AdcScaling, TwoPointsOnASolenoidOutputRecoverItsOffsetAndGainAndStoreThem)
{
    bereit();
    int schritt = 0;
    int erwartet = 0;  // the level the slide drives
    vSetADCSkalierungHook([&](int p) {
        // Setting a control only changes its value; the press is what makes the dialog act on it.
        // The first level is started with START, later ones follow from the slide alone.
        auto fahre = [&](int slide, bool start) {
            uiSetInt(p, ADC_STROM, slide);
            if (start) {
                uiSetInt(p, ADC_START, 1);
                orva_test::press(p, ADC_START);
            } else {
                orva_test::press(p, ADC_STROM);
            }
        };
        // Confirms a point only when the module has the expected level and the dialog shows the
        // reading that belongs to it. Otherwise the old reading could be paired with the new true
        // current.
        auto punkt = [&](int k) {
            if (pegel_ != erwartet) return false;
            if (std::abs(angezeigt(p) - (kOffset + pegel_ * kProPegel / kGain)) > 0.05) return false;
            uiSetDouble(p, iAdcWertP(k), pegel_ * kProPegel);
            orva_test::press(p, iAdcOkP(k));
            return true;
        };
        switch (schritt) {
        // Dividing before multiplying matches the whole steps the dialog drives; the other order
        // could give a slightly higher level and punkt() would wait for ever.
        case 0: fahre(10, true); erwartet = 10 * (iGetZahlenLimiten(1) / 100); ++schritt; break;
        case 1: if (punkt(0)) ++schritt; break;
        case 2: fahre(50, false); erwartet = 50 * (iGetZahlenLimiten(1) / 100); ++schritt; break;
        case 3: if (punkt(1)) ++schritt; break;
        case 4: orva_test::press(p, ADC_BERECHNEN); ++schritt; break;
        // OK is pressed only after the store command has reached the simulator as the latest one.
        case 5: {
            const auto c = sim_->commandsDone();
            if (!c.empty() && c.back() == kBefehlSpeichern) {
                orva_test::press(p, ADC_OK_TASTE);
                ++schritt;
            }
            break;
        }
        default: break;
        }
    });
    vMeldungScript({MELDUNG_PRESS_1});
    // Ends a dialog that hangs, so that a stuck step shows up as a failed check on schritt.
    orva_test::WindowWatchdog wache;
    vInitADCSkalierung();
    // 6 means that steps 0 to 5 were all done; a smaller number is the step that got stuck.
    ASSERT_EQ(schritt, 6) << testing::PrintToString(vTakeMeldungHistory().size());
    double o = 0.0, g = 0.0;
    cGetParamValue(10912, 0, nullptr, nullptr, &o);
    cGetParamValue(10913, 0, nullptr, nullptr, &g);
    // The readings are rounded to whole raw counts, so offset and gain come back only
    // approximately.
    EXPECT_NEAR(o, kOffset, 0.2);
    EXPECT_NEAR(g, kGain, 0.002);
    const auto c = sim_->commandsDone();
    // Guards the index size() - 2 below, which would wrap around for a shorter list.
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[c.size() - 2], kBefehlSpeichern);
    EXPECT_EQ(c.back(), kBefehlVerwerfen) << "closing reloads the stored set";
    EXPECT_EQ(pegel_, 0) << "the output is left at level 0";
    // 0x0B joins 0x02, the bit of Betrieb 2, with 0x01 and 0x08, which Operation 0 clears.
    EXPECT_EQ(cGetControlByte(1, 0) & 0x0B, 0);
}

// Nothing is driven here: the test plays the outside signal itself and changes the reading between
// the points.
TEST_F(AdcScaling, TwoPointsOnAnAnalogInputRecoverItsOffsetAndGain)
{
    bereit();
    // Analog input 1 is channel 0's command-value input; no output is assigned.
    cSetParamValue(901, 0, nullptr, 255, 0.0);
    cSetParamValue(902, 0, nullptr, 255, 0.0);
    cSetParamValue(502, 0, nullptr, 0, 0.0);
    constexpr double o = 0.5, g = 0.98;
    int gruppe = 0;
    const int position = iGetParamGruppeMC(&gruppe, 10006);
    double faktor = 1.0;
    cGetParamFaktor(&faktor, 10006);
    if (faktor == 0.0) faktor = 1.0;
    // The signal applied to the input, as the multimeter reads it.
    auto anlegen = [&](double e) {
        // The signals 2.0 and 8.0 read about 2.541 and 8.663, so the gain is 6 / 6.122 = 0.98 and
        // the offset 0.5.
        const double i = o + e / g;
        sim_->setV2(gruppe, position, 0, orva_sim::WireValue::u32(static_cast<std::uint32_t>(std::lround(i / faktor))));
        return i;
    };
    const double e[2] = {2.0, 8.0};
    double i = 0.0;
    int schritt = 0;
    vSetADCSkalierungHook([&](int p) {
        switch (schritt) {
        case 0:
            EXPECT_TRUE(uiGetDimmed(p, ADC_START)) << "an analog input is not driven";
            i = anlegen(e[0]);
            ++schritt;
            break;
        case 1: case 3: {
            // Step 1 gives point 0 and step 3 point 1. As i already belongs to the second signal
            // in step 3, the old 2.541 cannot pass for it.
            const int k = schritt / 2;
            if (std::abs(angezeigt(p) - i) > 0.01) break;
            uiSetDouble(p, iAdcWertP(k), e[k]);
            orva_test::press(p, iAdcOkP(k));
            if (k == 0) i = anlegen(e[1]);
            ++schritt;
            break;
        }
        case 2: ++schritt; break;
        case 4: orva_test::press(p, ADC_BERECHNEN); ++schritt; break;
        case 5: {
            const auto c = sim_->commandsDone();
            if (!c.empty() && c.back() == kBefehlSpeichern) {
                orva_test::press(p, ADC_OK_TASTE);
                ++schritt;
            }
            break;
        }
        default: break;
        }
    });
    vMeldungScript({MELDUNG_PRESS_1});
    orva_test::WindowWatchdog wache;
    vInitADCSkalierung();
    ASSERT_EQ(schritt, 6);
    double offset = 0.0, gain = 0.0;
    cGetParamValue(10912, 0, nullptr, nullptr, &offset);
    cGetParamValue(10913, 0, nullptr, nullptr, &gain);
    EXPECT_NEAR(offset, o, 0.05);
    EXPECT_NEAR(gain, g, 0.01);
}

// The measuring direction is reversed: the reading follows the level exactly, and offset and gain
// lie in the true output.
TEST_F(AdcScaling, TwoPointsOnTheAnalogOutputRecoverItsOffsetAndGain)
{
    bereit();
    ASSERT_GT(cGetAnaAusAktiv(-1), 0) << "the module has an analog output";
    cSetParamValue(901, 0, nullptr, 255, 0.0);
    cSetParamValue(902, 0, nullptr, 255, 0.0);
    cSetParamValue(2006, 0, nullptr, 0, 0.0);
    constexpr double o = 0.2, g = 0.99, proPegel = 1e-6;
    int ausGruppe = 0, messGruppe = 0;
    const int ausPos = iGetParamGruppeMC(&ausGruppe, 20101);
    const int messPos = iGetParamGruppeMC(&messGruppe, 10106);
    double faktor = 1.0;
    cGetParamFaktor(&faktor, 10106);
    if (faktor == 0.0) faktor = 1.0;
    // Local counterpart of pegel_ for the analog output's own level parameter; it also starts at
    // -1, so the final 0 must have been written.
    std::atomic<int> pegel{-1};
    // The module reports the level it drives as i; the output really is o + i / g.
    sim_->setV2WriteHook([&](int gruppe, int pnu, int, const orva_sim::WireValue& v) {
        if (gruppe != ausGruppe || pnu != ausPos) return;
        pegel = static_cast<int>(v.number);
        const double i = pegel * proPegel;
        sim_->setV2(messGruppe, messPos, 0, orva_sim::WireValue::u32(static_cast<std::uint32_t>(std::lround(i / faktor))));
    });
    int schritt = 0;
    int erwartet = 0;
    vSetADCSkalierungHook([&](int p) {
        auto punkt = [&](int k) {
            if (pegel != erwartet) return false;
            const double i = pegel * proPegel;
            if (std::abs(angezeigt(p) - i) > 0.01) return false;
            // At level 1000000, i is 1.0 and the multimeter would read 0.2 + 1 / 0.99, about 1.21.
            uiSetDouble(p, iAdcWertP(k), o + i / g);
            orva_test::press(p, iAdcOkP(k));
            return true;
        };
        switch (schritt) {
        case 0:
            uiSetInt(p, ADC_STROM, 10);
            uiSetInt(p, ADC_START, 1);
            orva_test::press(p, ADC_START);
            erwartet = 10 * (iGetZahlenLimiten(1) / 100);
            ++schritt;
            break;
        case 1: if (punkt(0)) ++schritt; break;
        case 2:
            uiSetInt(p, ADC_STROM, 50);
            orva_test::press(p, ADC_STROM);
            erwartet = 50 * (iGetZahlenLimiten(1) / 100);
            ++schritt;
            break;
        case 3: if (punkt(1)) ++schritt; break;
        case 4: orva_test::press(p, ADC_BERECHNEN); ++schritt; break;
        case 5: {
            const auto c = sim_->commandsDone();
            if (!c.empty() && c.back() == kBefehlSpeichern) {
                orva_test::press(p, ADC_OK_TASTE);
                ++schritt;
            }
            break;
        }
        default: break;
        }
    });
    vMeldungScript({MELDUNG_PRESS_1});
    orva_test::WindowWatchdog wache;
    vInitADCSkalierung();
    ASSERT_EQ(schritt, 6);
    double offset = 0.0, gain = 0.0;
    cGetParamValue(10912, 0, nullptr, nullptr, &offset);
    cGetParamValue(10913, 0, nullptr, nullptr, &gain);
    EXPECT_NEAR(offset, o, 0.05);
    EXPECT_NEAR(gain, g, 0.01);
    EXPECT_EQ(pegel, 0) << "the output is left at level 0";
}

TEST_F(AdcScaling, ChangingToAnotherChannelsSignalUnderRemoteGivesTheOldChannelBack)
{
    bereit();
    vSetAnzFreiKanaele(1);
    // With these three lines the four assignments of the two channels are 0, 2, 1 and 3, so no
    // output is shared.
    cSetParamValue(901, 1, nullptr, 1, 0.0);
    cSetParamValue(902, 1, nullptr, 3, 0.0);
    cSetParamValue(902, 0, nullptr, 2, 0.0);
    // The bits are set beforehand, so finding them cleared at the end proves that the dialog did
    // it.
    vSetControlByte(1, 0, 0x0B);
    int schritt = 0;
    int kanalDanach = -1;
    vSetADCSkalierungHook([&](int p) {
        if (schritt == 0) {
            int operation = 0;
            uiGetInt(p, ADC_OPERATION, &operation);
            if (operation != 2) return;  // the module reports remote by the program
            uiSetInt(p, ADC_KANAL, 1);
            orva_test::press(p, ADC_KANAL);
            ++schritt;
        } else if (schritt == 1 && iGetKanalNr() == 1) {
            // Reached only once channel 1 is current, so OK cannot come before the change has been
            // made.
            kanalDanach = iGetKanalNr();
            orva_test::press(p, ADC_OK_TASTE);
            ++schritt;
        }
    });
    vMeldungScript({MELDUNG_PRESS_1});
    orva_test::WindowWatchdog wache;
    vInitADCSkalierung();
    EXPECT_EQ(schritt, 2);
    EXPECT_EQ(kanalDanach, 1);
    EXPECT_EQ(cGetControlByte(1, 0) & 0x0B, 0) << "enable and remote of channel 0 cleared";
    EXPECT_EQ(iGetKanalNr(), 0) << "the opening channel is current again";
}

TEST_F(AdcScaling, EveryWayOutWhileDrivingLeavesLevelZeroAndTheControlBitsClear)
{
    // Both passes run the same steps and differ only in how the dialog is told to end.
    for (const int weg : {UI_EVENT_CLOSE, UI_EVENT_PROGRAM_CLOSE}) {
        SCOPED_TRACE(weg);
        bereit();
        vSetControlByte(1, 0, 0x0B);
        int schritt = 0;
        vSetADCSkalierungHook([&](int p) {
            if (schritt == 0) {
                uiSetInt(p, ADC_STROM, 20);
                uiSetInt(p, ADC_START, 1);
                orva_test::press(p, ADC_START);
                // The next step waits for a level above 0, so the 0 checked afterwards comes from
                // leaving the dialog.
                ++schritt;
            } else if (schritt == 1 && pegel_ > 0) {
                if (weg == UI_EVENT_CLOSE) uiPostUserEvent(UiEvent{p, 0, UI_EVENT_CLOSE, 0, 0});
                else uiSetCloseFlag(true);
                ++schritt;
            }
        });
        vMeldungScript({MELDUNG_PRESS_1});
        {
            orva_test::WindowWatchdog wache;
            vInitADCSkalierung();
        }
        EXPECT_EQ(schritt, 2);
        EXPECT_EQ(pegel_, 0);
        EXPECT_EQ(cGetControlByte(1, 0) & 0x0B, 0);
        // The discard command is the only one: leaving this way stores nothing.
        EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
        // Each pass clears up after itself so that the next bereit() starts afresh; the framework
        // calls TearDown once more after the last pass.
        TearDown();
    }
}

TEST_F(AdcScaling, ALinkThatDiesWhileDrivingEndsTheDialogOffLine)
{
    bereit();
    int schritt = 0;
    vSetADCSkalierungHook([&](int p) {
        if (schritt == 0) {
            // The slide is not touched: START drives a plain valve with at least level 1, enough
            // for the condition of the next step.
            uiSetInt(p, ADC_START, 1);
            orva_test::press(p, ADC_START);
            ++schritt;
        } else if (schritt == 1 && pegel_ > 0) {
            sim_->injectFault({orva_sim::FaultKind::DieMidAnswer, 0, 1});
            ++schritt;
        }
    });
    // Up to four message boxes can be answered; how many the broken link raises is not checked.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    orva_test::WindowWatchdog wache;
    vInitADCSkalierung();
    EXPECT_EQ(schritt, 2);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_FALSE(uiGetCloseFlag()) << "the dialog ended by itself, not by the watchdog";
    sim_->revive();
}

TEST_F(AdcScaling, OnAFirstGenerationModuleTheIdlePassesShowTheMeasuredValueAndStayOnLine)
{
    // Replaces bereit(), because this module takes its live values as text through setLiveV1 and
    // not through group and position.
    modul(orva_sim::Family::ZT4, 1);
    sim_->setLiveValuesMoving(false);
    vSetAnzFreiKanaele(0);
    cSetParamValue(901, 0, nullptr, 0, 0.0);
    for (int p : {902, 502, 2006, 1202}) cSetParamValue(p, 0, nullptr, 255, 0.0);
    // The module reports solenoid A's current in its data mode only.
    int g = 0;
    const int item = iGetParamGruppePC(&g, 10012);
    double f = 1.0;
    cGetParamFaktor(&f, 10012);
    if (f == 0.0) f = 1.0;
    constexpr double kGemessen = 42.0;
    sim_->setLiveV1(item, 0, std::to_string(std::lround(kGemessen / f)));
    int passen = 0;
    double gezeigt = 0.0;
    vSetADCSkalierungHook([&](int p) {
        // Kept outside the hook so that the last shown value can be checked after the dialog has
        // closed. After 40 passes without the right value OK is pressed anyway, and the check on
        // gezeigt then fails instead of the dialog hanging.
        gezeigt = angezeigt(p);
        // Seven passes with the new value show it; a few more are allowed for.
        if (std::abs(gezeigt - kGemessen) < f || ++passen == 40) orva_test::press(p, ADC_OK_TASTE);
    });
    vMeldungScript({MELDUNG_PRESS_1});
    orva_test::WindowWatchdog wache;
    vInitADCSkalierung();
    EXPECT_EQ(cGetKomFlag(), 1) << "the idle read keeps the link";
    // One raw count is worth f, so the shown value may differ from 42 by that much.
    EXPECT_NEAR(gezeigt, kGemessen, f);
    EXPECT_EQ(vTakeMeldungHistory().size(), 1u) << "no transfer error was reported";
    EXPECT_EQ(sim_->commandsDone().back(), kBefehlVerwerfen) << "closing reloads the stored set";
}

TEST_F(AdcScaling, WithoutAnAssignedSignalTheDialogOnlyTellsSo)
{
    bereit();
    // Clears every assignment the dialog could offer; bereit() had left some in place.
    for (int p : {901, 902, 502, 10502, 1202, 101202, 2006}) cSetParamValue(p, 0, nullptr, 255, 0.0);
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    vInitADCSkalierung();
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u);
    // rfind with position 0 matches only at the start, so this checks how the second box begins,
    // in German.
    EXPECT_EQ(boxen[1].text.rfind("Es wurde kein Signal", 0), 0u);
    EXPECT_TRUE(sim_->received().empty());
}

TEST_F(AdcScaling, ScreenshotOfTheDialogBetweenTwoPoints)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    bereit();
    // The picture is taken in English; the last line sets German again, as the language would
    // otherwise carry over to later tests.
    iSetSprache(1);
    int schritt = 0;
    vSetADCSkalierungHook([&](int p) {
        if (schritt == 0) {
            uiSetInt(p, ADC_STROM, 10);
            uiSetInt(p, ADC_START, 1);
            orva_test::press(p, ADC_START);
            // A driven output reads at least the offset of 10 and an idle one 0, so any reading
            // above 1.0 belongs to the new level.
            ++schritt;
        } else if (schritt == 1 && angezeigt(p) > 1.0) {
            uiSetDouble(p, ADC_WERT_P1, pegel_ * kProPegel);
            orva_test::press(p, ADC_OK_P1);
            ++schritt;
        } else if (schritt >= 2 && schritt < 5) {
            // Lets three passes go by, so the dialog can take over the confirmed point before the
            // picture.
            ++schritt;
        } else if (schritt == 5) {
            // Handles pending paint events first, so that the picture shows the current state.
            uiProcessSystemEvents();
            EXPECT_EQ(uiSavePanelPicture(p, std::string(ordner) + "/config_adc_scaling.png"), UI_OK);
            orva_test::press(p, ADC_OK_TASTE);
            ++schritt;
        }
    });
    vMeldungScript({MELDUNG_PRESS_1});
    orva_test::WindowWatchdog wache;
    vInitADCSkalierung();
    iSetSprache(0);
}

} // namespace
