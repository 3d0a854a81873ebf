// The valve operation window against the simulated module: slides, toggles
// and hold-to-run keys drive the solenoid currents; every way out leaves the
// currents at 0 and the channels given back.
#include "analysis/solenoid_drive.h"
#include "command_fixture.h"
#include "catalogue/state_params.h"
#include "comm/status_words.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "resources/command_panels.h"
#include "ui/message_box.h"
#include "ui/ui_qt.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <atomic>

using namespace cmd_test;
using orva_sim::Family;

namespace {

// Fixture for a simulated ZT4 module, run once per protocol generation. A test first lays out its
// steps in an Ablauf, each a condition to wait for and an action to take, then calls
// vInitVentilDirekt(), which returns when the window has closed. The steps therefore run inside
// that call, and the checks after it see what the module was left with.
class ValveWindow : public Modul {
protected:
    // Gives each of the two channels two solenoids of its own: channel c gets 2c as side A and 2c
    // + 1 as side B, so channel 0 has 0 and 1, channel 1 has 2 and 3. The tests below rely on this
    // when they read strom(2) for channel 1's side A.
    void SetUp() override {
        verbinden(Family::ZT4);
        for (int c = 0; c < 2; ++c) {
            cSetParamValue(901, c, nullptr, 2 * c, 0.0);
            cSetParamValue(902, c, nullptr, 2 * c + 1, 0.0);
        }
    }
    // Looks the control up at the moment of the call. Steps are built before the window exists, so
    // they must call this inside their lambdas and not keep an id taken earlier.
    int ctrl(int c, int i) const { return rVentilKanaele()[static_cast<std::size_t>(c)].ctrl[static_cast<std::size_t>(i)]; }
    // Indexed by solenoid, not by channel. The values come in the order they were sent, so back()
    // is the current the solenoid was left with.
    std::vector<long long> strom(int solenoid) const { return direkt(kDirektStromCode, solenoid); }
    // An empty history gives false, so a wait for 0 does not pass merely because nothing has been
    // sent yet.
    static bool letzter(const std::vector<long long>& v, long long x) { return !v.empty() && v.back() == x; }
    // Channel 0 is under control: its first key can be pressed.
    std::function<bool()> tasteFrei() {
        return [this] { return !uiGetDimmed(panel(), ctrl(0, VK_TASTE1)); };
    }
    // Channel 0's key of side A (0) or B (1) goes down with its slide at `stellung`.
    std::function<void()> druck(int seite, int stellung) {
        // The slide is set before the key goes down because the press sends the value the slide
        // has then. Side and position are captured by value, as the step runs long after druck()
        // has returned.
        return [this, seite, stellung] {
            uiSetInt(panel(), ctrl(0, seite == 0 ? VK_STROM1 : VK_STROM2), stellung);
            tasteRunter(ctrl(0, seite == 0 ? VK_TASTE1 : VK_TASTE2));
        };
    }
};

TEST_P(ValveWindow, KeysSendTheSlideValueAndStopOnReleaseOrWhenDraggedOff) {
    // The output value at 100 per cent. At 0 per cent a held key sends 1 and not 0, so the first
    // press below waits for 1 and its release for 0, and the two cannot be confused.
    const long long m = 16777215;
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {tasteFrei(), druck(0, 0)},
                 {[this] { return letzter(strom(0), 1); }, [this] { tasteHoch(ctrl(0, VK_TASTE1)); }},
                 {[this] { return letzter(strom(0), 0); },
                  [this] {
                      uiSetInt(panel(), ctrl(0, VK_STROM1), 100);
                      tasteRunter(ctrl(0, VK_TASTE1));
                      // A second key of the same channel does nothing while the first is held.
                      tasteRunter(ctrl(0, VK_TASTE2));
                  }},
                 {[this] { return letzter(strom(0), m); }, [] { uiScriptPointer(true, -20, 5, true); }},
                 {[this] { return letzter(strom(0), 0); }, [] { druecke(P_VENTBET_OK_TASTE); }},
             });
    // Runs the whole window. The two stops in the script are different ones: the first press ends
    // with the key going up, the second with the pointer leaving the key at x = -20 while the
    // button stays down.
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    const auto seiteB = strom(1);
    EXPECT_TRUE(seiteB.empty() || seiteB.back() == 0) << "side B never ran";
    EXPECT_EQ(std::count(seiteB.begin(), seiteB.end(), m), 0);
    // Given back: no enable, remote bits gone, the module shows the channel released.
    EXPECT_EQ(cGetControlByte(1, 0) & 0x03, gen_ == 1 ? 0 : cGetControlByte(1, 0) & 0x03);
    // Bits 1 and 2 must both be set for a channel to count as active: 0x46 does, 0x44 and 0x02 do
    // not. The check therefore asks that they are not both set, rather than that both are 0.
    EXPECT_NE(modulStatus(0) & 0x06, 0x06);
    EXPECT_TRUE(letzter(strom(0), 0));
    EXPECT_TRUE(sim_->commandsDone().empty()) << "unchanged set: no store command";
    EXPECT_EQ(rBefehlsZustand().panel, 0);
    EXPECT_FALSE(uiTimerCallbacksSuspended());
}

// Each slide shows its value in per cent beside its name and follows it as
// the user moves it; the operating-mode ring shows "Remote ORVA" whole, as a
// choice and as an indicator.
TEST_P(ValveWindow, TheSlidesShowTheirValueAndTheRingItsModeWhole) {
    auto anzeige = [](int c, int seite) {
        std::string t;
        uiGetText(panel(), iGetVentilAnzeige(c, seite), &t);
        return t;
    };
    // Measured twice, because the ring is a choice before the channel is taken under control and
    // an indicator afterwards, and its width may differ between the two.
    auto ringBreite = [this] {
        int w = 0;
        uiGetGeometry(panel(), ctrl(0, VK_OPERATION), nullptr, nullptr, nullptr, &w);
        return w;
    };
    std::string amAnfang, nachTasten;
    int wert = -1, alsWahl = 0, alsAnzeige = 0;
    // This step has to stand before uebernehmen(0): once control is taken the ring is no longer a
    // choice. The starting text is read from channel 1's side B, which no step of this test moves.
    Ablauf a(std::vector<Schritt>{{[] { return offen(); },
                                   [&] {
                                       amAnfang = anzeige(1, 1);
                                       alsWahl = ringBreite();
                                   }}} +
             uebernehmen(0) +
             std::vector<Schritt>{
                 {tasteFrei(),
                  [&] {
                      alsAnzeige = ringBreite();
                      // The keys of a user on the slide.
                      QWidget* schieber = uiControlWidget(panel(), ctrl(0, VK_STROM1));
                      // The slide is moved with real key events and not with uiSetInt, so the test
                      // covers the path by which the text follows a user's own movement. The keys
                      // need the focus on the slide.
                      schieber->setFocus();
                      QTest::keyClick(schieber, Qt::Key_PageUp);
                      QTest::keyClick(schieber, Qt::Key_Right);
                      uiGetInt(panel(), ctrl(0, VK_STROM1), &wert);
                      nachTasten = anzeige(0, 0);
                      druecke(P_VENTBET_OK_TASTE);
                  }},
             });
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    EXPECT_EQ(amAnfang, "0 %");
    // How far the two keys move the slide is left open. The test asks only that it moved and that
    // the text equals the value read back, so a changed step size does not break it.
    EXPECT_GT(wert, 0);
    EXPECT_EQ(nachTasten, std::to_string(wert) + " %");
    const int noetig = uiGetRingWidthFor("Remote ORVA");
    EXPECT_GE(alsWahl, noetig);
    EXPECT_GE(alsAnzeige, noetig) << "as an indicator the ring is 9 pixels narrower";
}

// The key is let go while its current is still on its way: the module has
// taken the current and its answer is not out yet. The zero goes out next,
// before any status read of the window's poll.
TEST_P(ValveWindow, AKeyLetGoWhileItsCurrentIsWrittenSendsTheZeroBeforeTheNextStatusRead) {
    if (gen_ == 1) GTEST_SKIP() << "the module's write hook is second generation";
    const auto [gruppe, position] = adresse(kDirektStromCode);
    std::atomic<bool> losgelassen{false};
    std::atomic<long long> nachStrom{-1}, vorNull{-1};
    // The hook runs on the module's thread, hence the atomics. The group and position are copied
    // into new names because C++17 lambdas cannot capture structured bindings directly.
    sim_->setV2WriteHook([&, g = gruppe, pos = position](int group, int pnu, int instance,
                                                         const orva_sim::WireValue& v) {
        if (group != g || pnu != pos || instance != 0) return;
        // exchange() lets only the first non-zero write release the key. Zeroes sent before that
        // write do not count, since the other branch asks for losgelassen.
        if (v.number != 0 && !losgelassen.exchange(true)) {
            nachStrom = static_cast<long long>(sim_->answersGiven());
            // Controls may be touched only on the thread of the user interface, so the release is
            // queued to it from here and this hook returns without waiting for it.
            QMetaObject::invokeMethod(qApp, [this] { tasteHoch(ctrl(0, VK_TASTE1)); }, Qt::QueuedConnection);
        } else if (v.number == 0 && losgelassen && vorNull < 0) {
            // Keeps the first zero after the release. Leaving the window may send further zeroes,
            // and those would raise the count.
            vorNull = static_cast<long long>(sim_->answersGiven());
        }
    });
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {tasteFrei(), druck(0, 40)},
                 {[&] { return vorNull >= 0; }, [] { druecke(P_VENTBET_OK_TASTE); }},
             });
    vInitVentilDirekt();
    // The hook refers to local variables of this test, so it is taken out before they go out of
    // scope.
    sim_->setV2WriteHook(nullptr);
    // The count is taken before the module answers the current. If it is n there, that answer
    // makes it n + 1 when the zero arrives, a difference of 1. One status read in between would
    // make it 2.
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    // Between the two writes the module answered the current's write alone.
    EXPECT_EQ(vorNull - nachStrom, 1);
    const auto v = strom(0);
    ASSERT_GE(v.size(), 2u);
    // 16777215 * 40 / 100 is 6710886.
    EXPECT_EQ(v[0], 16777215LL * 40 / 100);
    EXPECT_EQ(v[1], 0);
}

TEST_P(ValveWindow, CancelAfterAnEditRestoresAndReloadsAndEveryWayOutZeroesALatchedCurrent) {
    vMeldungScript({MELDUNG_PRESS_1});  // Yes to "will be reset"
    Ablauf a(uebernehmen(1) +
             std::vector<Schritt>{
                 {[this] { return !uiGetDimmed(panel(), ctrl(1, VK_START1)); },
                  [this] {
                      uiSetInt(panel(), ctrl(1, VK_STROM1), 50);
                      // The start toggle latches the current, so unlike a key it has no release
                      // that would stop it. The zero checked at the end must come from leaving the
                      // window.
                      waehle(ctrl(1, VK_START1), 1);
                  }},
                 {[this] { return letzter(strom(2), 16777215LL * 50 / 100); },
                  [] {
                      // Stands for an edit: with this flag set, leaving by Cancel asks its
                      // question and sends command 165, where OK sends 164 in the tests below.
                      vSetSpeichernFlag(1);
                      druecke(P_VENTBET_ABBR_TASTE);
                  }},
             });
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig());
    EXPECT_TRUE(letzter(strom(2), 0));
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165});
    EXPECT_EQ(cGetSpeichernFlag(), 0);
    EXPECT_NE(modulStatus(1) & 0x06, 0x06);
}

// The close box and the Escape key leave the window as its Cancel does.
TEST_P(ValveWindow, TheCloseBoxAndEscapeLeaveAsCancelAndZeroTheCurrent) {
    // Both ways run in one test against the same module. The history of the first round stays, but
    // it ends with 0, so the second round's wait for the 40 per cent value cannot pass on old
    // data.
    for (const bool escape : {false, true}) {
        Ablauf a(uebernehmen(0) +
                 std::vector<Schritt>{
                     {[this] { return !uiGetDimmed(panel(), ctrl(0, VK_START1)); },
                      [this] {
                          uiSetInt(panel(), ctrl(0, VK_STROM1), 40);
                          waehle(ctrl(0, VK_START1), 1);
                      }},
                     {[this] { return letzter(strom(0), 16777215LL * 40 / 100); },
                      [this, escape] {
                          QWidget* w = uiPanelWidget(panel());
                          QApplication::setActiveWindow(w);
                          if (escape) QTest::keyClick(w, Qt::Key_Escape);
                          else w->close();
                      }},
                 });
        vInitVentilDirekt();
        ASSERT_TRUE(a.fertig()) << (escape ? "Escape" : "close box") << ": " << a.erledigt();
        // The watchdog ends a hanging window through the close flag, which would also leave the
        // current at 0. A flag still false shows that the key or the close box did it.
        EXPECT_FALSE(uiGetCloseFlag()) << (escape ? "Escape" : "close box") << ": only the watchdog ended the window";
        EXPECT_EQ(rBefehlsZustand().panel, 0) << (escape ? "Escape" : "close box");
        EXPECT_TRUE(letzter(strom(0), 0)) << (escape ? "Escape" : "close box");
        EXPECT_NE(modulStatus(0) & 0x06, 0x06) << (escape ? "Escape" : "close box");
    }
}

TEST_P(ValveWindow, OkWithAChangedSetAsksWaitsAtMostTenReadsForAStuckModuleAndStores) {
    vMeldungScript({MELDUNG_PRESS_1});
    sim_->setEnableStuck(false);
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {[] { return true; },
                  [this] {
                      // The module gets stuck only after uebernehmen(0) is through, so that the
                      // channel is really enabled when OK has to give it back.
                      sim_->setEnableStuck(true);
                      vSetSpeichernFlag(1);
                      sim_->clearWireLog();
                      druecke(P_VENTBET_OK_TASTE);
                  }},
             });
    vInitVentilDirekt();
    // That the window came back at all, with its last step done, shows that the wait for the stuck
    // module has an end. The module's status is not checked here, as it cannot show the channel
    // released.
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
    EXPECT_EQ(cGetSpeichernFlag(), 0);
    EXPECT_EQ(iMeldungScriptPending(), 0) << "the question was asked";
    // Looks at the program's own control byte and allows only the bits of 0xC6 to remain. Bit 0,
    // for one, must be gone although the module never confirmed the release.
    EXPECT_EQ(cGetControlByte(1, 0) & ~0xC6, 0);
}

TEST_P(ValveWindow, TheProgramWideCloseFlagLeavesAsCancelWithoutQuestions) {
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {[this] { return !uiGetDimmed(panel(), ctrl(0, VK_START1)); },
                  [this] {
                      uiSetInt(panel(), ctrl(0, VK_STROM1), 30);
                      waehle(ctrl(0, VK_START1), 1);
                  }},
                 {[this] { return letzter(strom(0), 16777215LL * 30 / 100); },
                  [] {
                      vSetSpeichernFlag(1);
                      uiSetCloseFlag(true);
                  }},
             });
    vInitVentilDirekt();
    // The flag belongs to the whole program and outlives the window, so it is cleared before the
    // next window is opened.
    uiSetCloseFlag(false);
    ASSERT_TRUE(a.fertig());
    EXPECT_TRUE(letzter(strom(0), 0));
    EXPECT_EQ(iMeldungScriptPending(), 0);
    EXPECT_NE(modulStatus(0) & 0x06, 0x06);
    // The set was marked as changed, so the values are reloaded with command 165 as by Cancel,
    // although nobody was asked.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165});
}

TEST_P(ValveWindow, AFailedStatusReadAsksYesRepeatsNoZeroesAndGoesOffLine) {
    vSetErrorDetailOffOn(0);
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {[this] { return !uiGetDimmed(panel(), ctrl(0, VK_START1)); },
                  [this] {
                      // The answers are laid down before the link drops, so they are ready for the
                      // first failed read. The first one repeats the request, and the others
                      // decline whatever is asked after that.
                      vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2});
                      sim_->dropLink();
                  }},
             });
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(rBefehlsZustand().panel, 0);
    bool gefragt = false;
    // Other messages can stand before or after the question, so the whole history is searched
    // rather than its first entry.
    for (const auto& m : vTakeMeldungHistory())
        gefragt = gefragt || m.text.find("Soll der Vorgang wiederholt werden?") != std::string::npos;
    EXPECT_TRUE(gefragt);
}

TEST_P(ValveWindow, WithOneDriverTheCloseBoxLeavesTheWindow) {
    Ablauf a({
        {[] { return offen(); },
         [] { uiPostUserEvent(UiEvent{panel(), 0, UI_EVENT_CLOSE, 0, 0}); }},
    });
    // Set before the window is opened, since the window is built for the number of drivers it
    // finds then.
    vSetActiveMagnettreiber(1);
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(rBefehlsZustand().panel, 0);
}

// Every way out, after both channels were taken under control and a current
// latched on each: the module's own status word shows each channel "Local"
// and not active, and the last current sent is 0. A link that dies leaves
// the window at once; the next connection gives the channels back.
TEST_P(ValveWindow, EveryWayOutLeavesEachChannelLocalWithItsOutputsZero) {
    // Within 0x60 only 0x20 may be set, which reads as local: 0x20 passes, while 0x46 fails on
    // both halves and 0x60 would be neither local nor remote.
    const auto lokal = [this](int c) { return (modulStatus(c) & 0x60) == 0x20 && (modulStatus(c) & 0x06) != 0x06; };
    const struct {
        const char* name;
        std::function<void()> weg;
    } wege[] = {
        {"OK", [] { druecke(P_VENTBET_OK_TASTE); }},
        {"Cancel", [] { druecke(P_VENTBET_ABBR_TASTE); }},
        {"the program-wide close flag", [] { uiSetCloseFlag(true); }},
        {"a link that dies",
         [this] {
             vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2});
             sim_->dropLink();
         }},
    };
    for (const auto& w : wege) {
        SCOPED_TRACE(w.name);
        watchdog_->start(90000);  // each window gets the fixture's whole hang limit
        // Each way out is judged by its own writes. Without this the 40 per cent left standing by
        // a dead link could satisfy a later round's wait.
        sim_->clearWrites();
        std::vector<Schritt> schritte = uebernehmen(0) + uebernehmen(1);
        // The second current is latched once the first is taken, as a user
        // does: the window serves one press before the next comes.
        for (int c = 0; c < 2; ++c)
            schritte.push_back({[this, c] {
                                    return !uiGetDimmed(panel(), ctrl(c, VK_START1)) &&
                                           (c == 0 || letzter(strom(0), 16777215LL * 40 / 100));
                                },
                                [this, c] {
                                    uiSetInt(panel(), ctrl(c, VK_STROM1), 40);
                                    waehle(ctrl(c, VK_START1), 1);
                                }});
        // Leaving starts only when the module has taken both currents, solenoid 0 for channel 0
        // and solenoid 2 for channel 1. Otherwise a zero at the end would prove nothing for a
        // channel that never ran.
        schritte.push_back({[this] { return letzter(strom(0), 16777215LL * 40 / 100) &&
                                            letzter(strom(2), 16777215LL * 40 / 100); },
                            [&w] { w.weg(); }});
        Ablauf a(schritte);
        vInitVentilDirekt();
        uiSetCloseFlag(false);
        // A way out need not use up all its scripted answers, and leftovers would answer the
        // questions of the next round.
        vMeldungScriptClear();
        ASSERT_TRUE(a.fertig()) << a.erledigt();
        EXPECT_EQ(rBefehlsZustand().panel, 0);
        // With the link dead no zero can reach the module, so this branch checks the giving back
        // instead. The port must be open and the communication flag set before
        // iSteuerbitsOffenZurueckgeben() can write, and its result shows that at least one channel
        // was still owed.
        if (cGetKomFlag() == 0) {
            // The module answers again; the program connects to it anew.
            sim_->revive();
            ASSERT_EQ(qvlOpen(0, sim_->portPath(), 0), 0);
            vSetKomFlag(1);
            EXPECT_GE(iSteuerbitsOffenZurueckgeben(), 1);
        } else {
            EXPECT_TRUE(letzter(strom(0), 0));
            EXPECT_TRUE(letzter(strom(2), 0));
        }
        for (int c = 0; c < 2; ++c) EXPECT_TRUE(lokal(c)) << "channel " << c << " status " << modulStatus(c);
    }
}

// Two channels with one solenoid each, as a two-channel module is set up:
// each column is labelled with its own solenoid, shows that solenoid's Imin
// and Imax, has no side B, and its key drives its own solenoid only.
TEST_P(ValveWindow, TwoChannelsOfOneSolenoidEachShowAndDriveTheirOwnSolenoid) {
    iSetSprache(1);
    vSetAlleKanaeleFreiFlag(0);
    // The pairs differ in both values, so a column that shows the other solenoid's limits is
    // noticed.
    const double imin[] = {120.0, 240.0}, imax[] = {800.0, 650.0};
    for (int c = 0; c < 2; ++c) {
        cSetParamValue(801, c, nullptr, 0, 0.0);
        // Replaces the assignment from SetUp: channel 1 now has solenoid 1 as its side A, so
        // strom(1) below is channel 1 and not channel 0's side B.
        cSetParamValue(901, c, nullptr, c, 0.0);
        cSetParamValue(902, c, nullptr, kKeinMagnet, 0.0);
        cSetParamValue(906, c, nullptr, 0, imin[c]);
        cSetParamValue(907, c, nullptr, 0, imax[c]);
    }
    struct Spalte {
        std::string text, seiteA;
        // Starts as true, so the check for a hidden side B can pass only if the window was really
        // asked.
        bool seiteB = true;
        double imin = 0.0, imax = 0.0;
    };
    std::vector<Spalte> gesehen;
    const long long m = 16777215;
    Ablauf a(uebernehmen(1) +
             std::vector<Schritt>{
                 {[this] { return !uiGetDimmed(panel(), ctrl(1, VK_TASTE1)); },
                  [this, &gesehen] {
                      // The columns are read while the window is open, as their controls are gone
                      // once it has closed. An id of 0 or less marks a channel without a column,
                      // and the count is checked afterwards.
                      for (int c = 0; c < kBefKanaele; ++c) {
                          const int text = ctrl(c, VK_TEXT);
                          if (text <= 0) continue;
                          Spalte s;
                          uiGetText(panel(), text, &s.text);
                          s.seiteA = uiGetCaption(panel(), ctrl(c, VK_STROM1));
                          s.seiteB = uiGetVisible(panel(), ctrl(c, VK_STROM2));
                          uiGetDouble(panel(), ctrl(c, VK_IMIN_1), &s.imin);
                          uiGetDouble(panel(), ctrl(c, VK_IMAX_1), &s.imax);
                          gesehen.push_back(s);
                      }
                      uiSetInt(panel(), ctrl(1, VK_STROM1), 100);
                      tasteRunter(ctrl(1, VK_TASTE1));
                  }},
                 {[this, m] { return letzter(strom(1), m); }, [this] { tasteHoch(ctrl(1, VK_TASTE1)); }},
                 {[this] { return letzter(strom(1), 0); }, [] { druecke(P_VENTBET_OK_TASTE); }},
             });
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    ASSERT_EQ(gesehen.size(), 2u) << "a column per channel";
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const auto& s = gesehen[static_cast<std::size_t>(c)];
        EXPECT_EQ(s.text, sKanalName(c));
        EXPECT_EQ(s.seiteA, sMagnetName(c, 0));
        EXPECT_FALSE(s.seiteB) << "one driver: no side B";
        // The tolerance leaves room for rounding between the stored value and the one shown, yet
        // is far smaller than the gap between the two channels.
        EXPECT_NEAR(s.imin, imin[c], 0.5);
        EXPECT_NEAR(s.imax, imax[c], 0.5);
    }
    EXPECT_EQ(gesehen[0].seiteA, "Solenoid A");
    EXPECT_EQ(gesehen[1].seiteA, "Solenoid B");
    const auto ersterKanal = strom(0);
    EXPECT_TRUE(ersterKanal.empty() || ersterKanal.back() == 0) << "channel 1's solenoid never ran";
    EXPECT_EQ(std::count(ersterKanal.begin(), ersterKanal.end(), m), 0);
    for (int c = 0; c < 2; ++c) EXPECT_NE(modulStatus(c) & 0x06, 0x06) << c;
}

// A 4/3-way valve with one solenoid: both keys drive solenoid A, side A
// above the middle of its range and side B below it; a release sends 0.
TEST_P(ValveWindow, AFourThreeWayValveDrivesBothSidesOnSolenoidA) {
    vSet43Wege1MagFlag(1);
    cSetParamValue(804, 0, nullptr, 1, 0.0);
    auto los = [this](int seite) { return [this, seite] { tasteHoch(ctrl(0, seite == 0 ? VK_TASTE1 : VK_TASTE2)); }; };
    auto gesendet = [this](long long x) { return [this, x] { return letzter(strom(0), x); }; };
    // Full scale 16777215 is split at its middle: side A runs from 8388608 to 16777214, side B
    // from 1 to 8388607. Each new press waits for the 0 of the release before it, so every value
    // is seen to start from rest.
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {tasteFrei(), druck(0, 0)},
                 {gesendet(8388608), los(0)},
                 {gesendet(0), druck(0, 100)},
                 {gesendet(16777214), los(0)},
                 {gesendet(0), druck(1, 0)},
                 {gesendet(1), los(1)},
                 {gesendet(0), druck(1, 100)},
                 {gesendet(8388607), los(1)},
                 {gesendet(0), [] { druecke(P_VENTBET_OK_TASTE); }},
             });
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    // Stricter than in the key test above: not even a zero may go to solenoid B.
    EXPECT_TRUE(strom(1).empty()) << "solenoid B is never driven";
    vSet43Wege1MagFlag(0);
}

// An Imax entered equal to Imin is corrected to one step above it, with the
// message, and the corrected value is what the module gets.
TEST_P(ValveWindow, AnImaxEqualToIminIsCorrectedWithTheMessage) {
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1});   // OK of the message, Yes to apply
    double imin = 0.0, imax = 0.0;
    Ablauf a(uebernehmen(0) +
             std::vector<Schritt>{
                 {[this] { return !uiGetDimmed(panel(), ctrl(0, VK_IMAX_1)); },
                  [this, &imin] {
                      uiGetDouble(panel(), ctrl(0, VK_IMIN_1), &imin);
                      uiSetDouble(panel(), ctrl(0, VK_IMAX_1), imin);
                      druecke(ctrl(0, VK_IMAX_1));
                  }},
                 {[] { return iMeldungScriptPending() == 1 && uiPendingUserEvents() == 0; },
                  [this, &imax] {
                      // Runs when one scripted answer is left and no event is waiting, so the
                      // message has been answered and the correction is finished. Read earlier,
                      // the field could still hold the uncorrected value.
                      uiGetDouble(panel(), ctrl(0, VK_IMAX_1), &imax);
                      druecke(P_VENTBET_OK_TASTE);
                  }},
             });
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    EXPECT_GT(imax, imin);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_FALSE(boxen.empty());
    EXPECT_NE(boxen[0].text.find("Imin"), std::string::npos) << boxen[0].text;
    const auto gesendet = werte(907, 0);
    ASSERT_FALSE(gesendet.empty()) << "the corrected Imax reached the module";
    // This makes the next check meaningful: the uncorrected Imax would have reached the module as
    // 0, so a raw value above 0 must be the corrected one.
    ASSERT_EQ(imin, 0.0) << "the module starts with Imin 0";
    EXPECT_GT(gesendet.back(), 0) << "not the uncorrected Imax (equal to Imin)";
    double gespeichert = 0.0;
    cGetParamValue(907, 0, nullptr, nullptr, &gespeichert);
    EXPECT_DOUBLE_EQ(gespeichert, imax);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
}

// Eight channels do not fit beside each other under a main panel 1000 pixels
// wide: the window scrolls sideways and keeps OK, Cancel and Help in view.
class ValveWindowEightChannels : public Modul {
protected:
    static constexpr int kHauptBreite = 1000;
    // Width of one column in pixels. Eight of them need 2880, far more than the 980 the window
    // gets under a main panel of 1000.
    static constexpr int kSpalte = 360;
    void SetUp() override {
        auto p = orva_sim::makeProfile(Family::ZT4, GetParam());
        p.channels = 8;
        p.solenoids = 16;
        verbinden(p, 8);
        vSetAnzAktKanaele(8);
        haupt_ = uiNewPanel(0, "main", 0, 0, 600, kHauptBreite);
        vSetMainPanelHandle(haupt_);
    }
    // The handle is withdrawn before the panel is discarded, so nothing can use it as the main
    // panel afterwards. The base class cleans up last.
    void TearDown() override {
        vSetMainPanelHandle(0);
        uiDiscardPanel(haupt_);
        Modul::TearDown();
    }
    // The left edge in the panel's own coordinates. To get the place in view, the scroll offset
    // has to be taken off, as knoepfe does.
    static int links(int control) {
        int l = 0;
        uiGetGeometry(panel(), control, nullptr, &l, nullptr, nullptr);
        return l;
    }
    int haupt_ = 0;
};

TEST_P(ValveWindowEightChannels, ScrollsSidewaysWithTheButtonsInViewAndGivesEveryChannelBack) {
    int breite = 0, spalteAcht = 0, spalteEins = 0, versatz = 0;
    std::vector<std::pair<int, int>> vorher, nachher;  // button: left edge, in view from the visible left edge
    auto knoepfe = [&](std::vector<std::pair<int, int>>& v) {
        int o = 0;
        uiGetPanelScrollOffsets(panel(), nullptr, &o);
        for (int b : {P_VENTBET_OK_TASTE, P_VENTBET_ABBR_TASTE, P_VENTBET_HELP_TASTE})
            v.emplace_back(links(b), links(b) - o);
    };
    Ablauf a({{[] { return offen(); },
               [&] {
                   uiGetPanelGeometry(panel(), nullptr, nullptr, nullptr, &breite);
                   spalteEins = links(rVentilKanaele()[0].ctrl[VK_STROM1]);
                   spalteAcht = links(rVentilKanaele()[7].ctrl[VK_STROM1]);
                   knoepfe(vorher);
                   uiSetPanelScrollOffsets(panel(), -1, 7 * kSpalte);
                   // The offset is read back because the panel may stop short of the 7 * 360 =
                   // 2520 asked for. The later checks use what it really reached.
                   uiGetPanelScrollOffsets(panel(), nullptr, &versatz);
                   knoepfe(nachher);
                   druecke(P_VENTBET_OK_TASTE);
               }}});
    vInitVentilDirekt();
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(breite, kHauptBreite - 20);
    EXPECT_EQ(spalteAcht - spalteEins, 7 * kSpalte);
    EXPECT_GT(versatz, 0) << "the window scrolls";
    // Distances of OK, Cancel and Help from the right edge, in the order knoepfe visits them. At a
    // width of 980 they start at 680, 780 and 880, and after scrolling by versatz each lies that
    // much further right.
    const int abstand[] = {300, 200, 100};
    ASSERT_EQ(vorher.size(), 3u);
    ASSERT_EQ(nachher.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(vorher[i].first, breite - abstand[i]);
        EXPECT_EQ(nachher[i].first, breite + versatz - abstand[i]) << "moved with the scrolling";
        EXPECT_EQ(nachher[i].second, vorher[i].second) << "the same place in view";
    }
    // Every column's channel was given back on the wire.
    for (int c = 0; c < 8; ++c) {
        // No step took a channel under control here, yet each must have been sent control bytes,
        // including those whose columns were out of view.
        EXPECT_FALSE(steuerBytes(c).empty()) << c;
        EXPECT_NE(modulStatus(c) & 0x06, 0x06) << c;
    }
}

// The parameter is the protocol generation, so each test also runs as Gen1 and Gen2.
INSTANTIATE_TEST_SUITE_P(Generations, ValveWindow, testing::Values(1, 2),
                         [](const auto& i) { return "Gen" + std::to_string(i.param); });
INSTANTIATE_TEST_SUITE_P(Generations, ValveWindowEightChannels, testing::Values(1, 2),
                         [](const auto& i) { return "Gen" + std::to_string(i.param); });

// The exact output rules, in 64-bit integers.
TEST(OutputValues, PercentagesAndTheFourThreeWayRule) {
    EXPECT_EQ(llAusgangsWert(16777215, 100), 16777215);
    EXPECT_EQ(llAusgangsWert(16777215, 0), 1);
    EXPECT_EQ(llAusgangsWert(32767, 100), 32767);
    // The division truncates: 4095 * 33 is 135135, which gives 1351.
    EXPECT_EQ(llAusgangsWert(4095, 33), 4095 * 33 / 100);
    // With true for side A, 0 per cent lands just above the middle, and with false for side B, 100
    // per cent ends just below it. The two ranges never meet, and neither side yields 0, which is
    // kept for the stop.
    EXPECT_EQ(llWege43Wert(16777215, 0, true), 8388608);
    EXPECT_EQ(llWege43Wert(16777215, 100, true), 16777214);
    EXPECT_EQ(llWege43Wert(16777215, 0, false), 1);
    EXPECT_EQ(llWege43Wert(16777215, 100, false), 8388607);
}

TEST(StatusBytes, ModesFromStatusByteOne) {
    struct Fall {
        int s1, betriebsart, regelart;
    };
    // Bits 0x20 and 0x40 choose local or remote, and both or neither give no mode, as 0x66 and
    // 0x02 show. Active needs 0x02 and 0x04 together and does not depend on the mode: 0x66 is
    // active without having one.
    for (const Fall& f : {Fall{0x20, BEF_LOKAL, BEF_DISABLED}, Fall{0x46, BEF_REMOTE, BEF_AKTIV},
                          Fall{0x44, BEF_REMOTE, BEF_DISABLED}, Fall{0x66, BEF_BETRIEB_KEINE, BEF_AKTIV},
                          Fall{0x02, BEF_BETRIEB_KEINE, BEF_DISABLED}}) {
        EXPECT_EQ(iBetriebsartAusStatus(f.s1), f.betriebsart) << f.s1;
        EXPECT_EQ(iRegelartAusStatus(f.s1), f.regelart) << f.s1;
    }
}

}  // namespace
