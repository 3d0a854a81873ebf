// The steering controller's two command windows against the simulated
// module: refused outside maintenance mode, the service password once per
// window and run, the wheel driven directly or given command values, OK
// ("Current angle = straight") writes 10800 and 164 and stays open, Close
// gives the wheels back.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "analysis/steering_commands.h"
#include "command_fixture.h"
#include "common/test_env.h"
#include "core/device_state.h"
#include "core/window_registry.h"
#include "mainwin/service_password.h"
#include "resources/command_panels.h"
#include "resources/password_panel.h"
#include "ui/message_box.h"

using namespace cmd_test;
using orva_sim::Family;

namespace {

// Scripts the valve window and the set-point window of the steering controller and checks what
// each leaves behind on the simulated module. The fixture connects a four-channel module, prepares
// one wheel and forgets accepted passwords, so each test begins with a window that asks. A test
// arranges the password answer and any message answers first, then builds its steps and opens the
// window last. Afterwards it compares currents, control bytes, stored parameters and commands,
// mostly to prove that the wheels were given back.
constexpr int kRad = 1;
// The value written for a current of 100 percent. Half of it is computed in integers: 16777215 *
// 50 / 100 = 8388607, with the remainder dropped.
constexpr long long kMax = 16777215;

class SteeringCommands : public Modul {
protected:
    void SetUp() override {
        // An accepted password outlasts its window, so it would also carry over into the next test
        // and spoil the count of dialogs. It is forgotten here and again in TearDown.
        vQRNPasswoerterVergessen();
        verbinden(Family::QRN, 4, 1);
        // The set-point window serves every active channel, and its tests rely on exactly four:
        // they expect writes to channels 0 to 3 and check that each is given back.
        vSetAnzAktKanaele(4);
        vSetOrvaSollwertFlag(1);   // the module has the command-value generator
        // The numbers 2 and 3 given to the wheel here are the solenoids whose currents the tests
        // read back: the first current of the valve window arrives at 2, the second at 3.
        cSetParamValue(901, kRad, nullptr, 2, 0.0);
        cSetParamValue(902, kRad, nullptr, 3, 0.0);
        cSetKanalNr(kRad);
    }
    void TearDown() override {
        vQRNPasswoerterVergessen();
        Modul::TearDown();
    }
    // Answers the next password dialog (nullptr: Cancel) and counts the dialogs.
    void passwort(const char* eingabe) {
        // Must be called before the window is opened, because the dialog comes up during that
        // call. It answers one dialog, so a test that expects another has to call it again.
        orva_test::whenOpen(iGetPasswortPanel, [this, eingabe](int p) {
            ++gefragt_;
            if (!eingabe) return orva_test::press(p, P_KENNW_ABBR_TASTE);
            uiSetText(p, P_KENNW_KENNWORT, eingabe);
            orva_test::press(p, P_KENNW_OK_TASTE);
        });
    }
    static std::string screenshot(const char* name, orva_test::TempDir& dir) {
        // An empty variable counts as unset. The picture then goes into the test's temporary
        // directory instead of a place where it is kept.
        const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
        return ziel && *ziel ? std::string(ziel) + "/" + name : dir.file(name);
    }
    // The wheel's column of the valve window: the controls of P_VENTBET.
    static int vctrl(int i) {
        switch (i) {
        case VK_STROM1: return P_VENTBET_STROM1;
        case VK_STROM2: return P_VENTBET_STROM2;
        case VK_START2: return P_VENTBET_START2;
        // An index without a case of its own ends up at the key as well, so a test that uses
        // another control needs a new case here.
        default: return P_VENTBET_TASTE1;
        }
    }
    std::vector<long long> strom(int solenoid) const { return direkt(kDirektStromCode, solenoid); }
    // GoogleTest builds a new fixture object for each test, so the count starts at 0 every time.
    int gefragt_ = 0;
};

TEST_P(SteeringCommands, BothWindowsAreRefusedOutsideMaintenanceMode) {
    // Mode 3 is the one the other tests open the windows with, and it is left out here.
    for (int modus : {0, 2, 4}) {
        for (auto fenster : {vInitQRNVentilDirekt, vInitQRNORVASollwert}) {
            vMeldungScript({MELDUNG_PRESS_1});
            fenster(0, kRad, modus);
            // Taking the history also empties it for the next round, so the size of 1 covers just
            // this one call.
            const auto boxen = vTakeMeldungHistory();
            ASSERT_EQ(boxen.size(), 1u) << modus;
            EXPECT_EQ(boxen[0].text, "Das Geräte ist nicht im Maitenance Mode!") << modus;
        }
    }
    // The mode is checked ahead of the password: a refused window does not even ask for it.
    EXPECT_EQ(gefragt_, 0);
    EXPECT_TRUE(sim_->writes().empty()) << "nothing opens, nothing is written";
}

// Runs the first current by key and the second by toggle, then presses OK while the second is
// still latched. That way one run shows both that OK keeps the window open and that Close ends a
// current nobody switched off.
TEST_P(SteeringCommands, ValveWindowDrivesTheWheelAndOkStraightensWithoutClosing) {
    passwort("Service-ORVA");
    int okNachOk = 0;
    Ablauf a({
        {[] { return offen() && iGetQRNVentilPanel() > 0; },
         [] {
             // The status tick would bring the module's answer: remote and enabled.
             vSetStatusByte(1, kRad, 0x46);
         }},
        {[] { return !uiGetDimmed(panel(), vctrl(VK_TASTE1)); },
         [] {
             uiSetInt(panel(), vctrl(VK_STROM1), 100);
             // The key drives only while it is held: full current on solenoid 2 on pressing, 0 on
             // release.
             tasteRunter(vctrl(VK_TASTE1));
         }},
        {[this] { return !strom(2).empty() && strom(2).back() == kMax; }, [] { tasteHoch(vctrl(VK_TASTE1)); }},
        {[this] { return strom(2).back() == 0; },
         [] {
             uiSetInt(panel(), vctrl(VK_STROM2), 50);
             // The toggle keeps its current, here 8388607 on solenoid 3, and it is left on
             // deliberately until Close.
             waehle(vctrl(VK_START2), 1);
         }},
        {[this] { return !strom(3).empty() && strom(3).back() == kMax * 50 / 100; },
         [] { druecke(P_QRN_VENT_OK_TASTE); }},
        {[this] { return !sim_->commandsDone().empty(); },
         [&okNachOk] {
             // Has to be noted before Close is pressed, as the panel handle is 0 afterwards.
             okNachOk = iGetQRNVentilPanel() > 0 ? 1 : 0;
             druecke(P_QRN_VENT_CLOSE_TASTE);
         }},
    });
    vInitQRNVentilDirekt(0, kRad, 3);
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    EXPECT_EQ(gefragt_, 1);
    EXPECT_EQ(okNachOk, 1) << "OK leaves the window open";
    EXPECT_EQ(werte(kQRNGeradeParam), std::vector<long long>{kRad});
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
    EXPECT_EQ(strom(3).back(), 0) << "Close zeroes a latched current";
    EXPECT_EQ(iGetQRNVentilPanel(), 0);
    // Taken at opening (remote 9, then enable), given back at Close.
    const auto bytes = steuerBytes(kRad);
    // Guards the indexing below. At least two bytes belong to the opening and two more to giving
    // the wheel back.
    ASSERT_GE(bytes.size(), 4u);
    // The mask 0x0B looks at bits 0, 1 and 3. The first byte sets bits 0 and 3 for remote, the
    // second adds bit 1 for enable, so remote has to come before enable.
    EXPECT_EQ(bytes[0] & 0x0B, 0x09);
    EXPECT_EQ(bytes[1] & 0x0B, 0x0B);
    // Bits 1, 2, 6 and 7 are masked out and not judged here. All others must be 0, among them bits
    // 0 and 3, which the opening had set.
    EXPECT_EQ(cGetControlByte(1, kRad) & ~0xC6, 0);
    EXPECT_FALSE(uiTimerCallbacksSuspended()) << "the timer callbacks keep running";

    // A second opening in this run asks no password.
    Ablauf b({{[] { return offen(); }, [] { druecke(P_QRN_VENT_CLOSE_TASTE); }}});
    vInitQRNVentilDirekt(0, kRad, 3);
    ASSERT_TRUE(b.fertig());
    EXPECT_EQ(gefragt_, 1);
}

// A cancelled dialog must not count as an accepted password: the first opening leaves no panel and
// no writes, and the second one asks again, which brings the count to 2.
TEST_P(SteeringCommands, ARefusedPasswordShowsNothingAndTheNextOpeningAsksAgain) {
    passwort(nullptr);
    vInitQRNORVASollwert(0, kRad, 3);
    EXPECT_EQ(gefragt_, 1);
    EXPECT_EQ(iGetQRNSollPanel(), 0);
    EXPECT_EQ(rBefehlsZustand().panel, 0);
    EXPECT_TRUE(sim_->writes().empty());
    passwort("Service-ORVA");
    Ablauf a({{[] { return offen() && iGetQRNSollPanel() > 0; }, [] { druecke(P_QRN_SOLL_CLOSE_TASTE); }}});
    vInitQRNORVASollwert(0, kRad, 3);
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(gefragt_, 2);
}

// The single start and the start of all wheels exclude each other, each dimming the other's
// toggle. The steps check both directions and then step the value with all wheels started.
TEST_P(SteeringCommands, SetPointWindowStartsAllWheelsAndStepsEveryActiveChannel) {
    passwort("Service-ORVA");
    cSetParamValue(1902, kRad, nullptr, 5, 5.0);
    bool allesGedimmt = false, einzelnGedimmt = false;
    std::size_t vorStep = 0;
    Ablauf a({
        {[] { return offen() && iGetQRNSollPanel() > 0; },
         [&] {
             waehle(P_QRN_SOLL_SINGLE_TASTE, 1);
         }},
        {[&] { return uiGetDimmed(panel(), P_QRN_SOLL_ALL_TASTE); },
         [&] {
             allesGedimmt = true;
             waehle(P_QRN_SOLL_SINGLE_TASTE, 0);
         }},
        {[] { return !uiGetDimmed(panel(), P_QRN_SOLL_ALL_TASTE); }, [] { waehle(P_QRN_SOLL_ALL_TASTE, 1); }},
        {[&] { return uiGetDimmed(panel(), P_QRN_SOLL_SINGLE_TASTE); },
         [&] {
             einzelnGedimmt = true;
             // Starting the wheels may already have written this parameter, so the step is
             // measured from the count taken just before the key. Four more writes, one for each
             // active channel, end the wait.
             vorStep = werte(1901).size();
             druecke(P_QRN_SOLL_TASTE_UP);
         }},
        {[&] { return werte(1901).size() >= vorStep + 4; }, [] { druecke(P_QRN_SOLL_OK_TASTE); }},
        {[this] { return !sim_->commandsDone().empty(); }, [] { druecke(P_QRN_SOLL_CLOSE_TASTE); }},
    });
    vInitQRNORVASollwert(0, kRad, 3);
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    EXPECT_TRUE(allesGedimmt);
    EXPECT_TRUE(einzelnGedimmt);
    // The step went once to every active channel, with the same value.
    if (gen_ == 2) {
        std::vector<int> kanaele;
        // The write is recognised by its code and item, and its instance is the channel.
        // Collecting the instances keeps the order in which they were sent.
        for (const auto& w : sim_->writes())
            if (adresse(1901) == std::pair<int, int>{w.code, w.item}) kanaele.push_back(w.instance);
        ASSERT_GE(kanaele.size(), 4u);
        // Only the last four writes belong to the step. The size check above is needed because
        // going back four from the end of a shorter vector is undefined.
        const std::vector<int> letzte(kanaele.end() - 4, kanaele.end());
        EXPECT_EQ(letzte, (std::vector<int>{0, 1, 2, 3}));
    }
    const auto v = werte(1901);
    ASSERT_GE(v.size(), 4u);
    EXPECT_TRUE(std::all_of(v.end() - 4, v.end(), [&](long long x) { return x == v.back(); }));
    EXPECT_EQ(werte(kQRNGeradeParam), std::vector<long long>{kRad});
    const auto befehle = sim_->commandsDone();
    ASSERT_FALSE(befehle.empty());
    EXPECT_EQ(befehle.front(), 164);
    // Close: every active channel given back.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(cGetControlByte(1, c) & ~0xC6, 0) << c;
    EXPECT_EQ(iGetQRNSollPanel(), 0);
}

TEST_P(SteeringCommands, ScreenshotOfBothWindows) {
    orva_test::TempDir dir;
    passwort("Service-ORVA");
    // The status stands for a wheel that is remote and enabled. The current control stays dimmed
    // until the window has seen it, hence the wait for it in the first step.
    vSetStatusByte(1, kRad, 0x46);
    Ablauf a({
        {[] { return offen() && iGetQRNVentilPanel() > 0 && !uiGetDimmed(panel(), vctrl(VK_STROM1)); },
         [&] {
             uiSetInt(panel(), vctrl(VK_STROM1), 40);
             EXPECT_EQ(uiSavePanelPicture(panel(), screenshot("steering_valve_window.png", dir)), UI_OK);
             druecke(P_QRN_VENT_CLOSE_TASTE);
         }},
    });
    vInitQRNVentilDirekt(0, kRad, 3);
    ASSERT_TRUE(a.fertig());
    // A password accepted by the valve window does not open the set-point window, which asks for
    // its own.
    passwort("Service-ORVA");
    Ablauf b({
        {[] { return offen() && iGetQRNSollPanel() > 0; },
         [&] {
             EXPECT_EQ(uiSavePanelPicture(panel(), screenshot("steering_setpoint_window.png", dir)), UI_OK);
             druecke(P_QRN_SOLL_CLOSE_TASTE);
         }},
    });
    vInitQRNORVASollwert(0, kRad, 3);
    ASSERT_TRUE(b.fertig());
}

// The steering controller speaks the second protocol generation only (its
// straightening parameter 10800 has no first-generation address).
// Every way out of both windows (Close, the program-wide close flag, Escape,
// the close box), with a current latched in the valve window: the module's
// own status shows the wheel "Local" and not active, and its currents rest.
TEST_P(SteeringCommands, EveryWayOutOfBothWindowsLeavesTheWheelLocalAndAtRest) {
    const struct {
        const char* name;
        // Receives the Close control of the window under test. Just the first way uses it, the
        // others act on the program or the window itself.
        std::function<void(int close)> weg;
    } wege[] = {
        {"Close", [](int close) { druecke(close); }},
        {"the program-wide close flag", [](int) { uiSetCloseFlag(true); }},
        {"Escape", [](int) { schliessen(true); }},
        {"the close box", [](int) { schliessen(false); }},
    };
    bool abgelaufen = false;
    // The watchdog closes a window that hangs, which would look like a successful way out. The
    // flag tells the two apart.
    QObject::connect(watchdog_.get(), &QTimer::timeout, [&abgelaufen] { abgelaufen = true; });
    for (const bool ventil : {true, false}) {
        for (const auto& w : wege) {
            SCOPED_TRACE(std::string(ventil ? "valve window, " : "set-point window, ") + w.name);
            abgelaufen = false;
            // Starting a running QTimer again restarts its interval, so each of the eight rounds
            // gets its full 90 seconds.
            watchdog_->start(90000);
            sim_->clearWrites();
            // Without this the second round of a window would ask nothing, and the answer arranged
            // on the next line would stay unused.
            vQRNPasswoerterVergessen();
            passwort("Service-ORVA");
            const int close = ventil ? static_cast<int>(P_QRN_VENT_CLOSE_TASTE) : static_cast<int>(P_QRN_SOLL_CLOSE_TASTE);
            std::vector<Schritt> schritte = {
                {[ventil] { return offen() && (ventil ? iGetQRNVentilPanel() : iGetQRNSollPanel()) > 0; },
                 [] { vSetStatusByte(1, kRad, 0x46); }},
            };
            if (ventil) {
                schritte.push_back({[] { return !uiGetDimmed(panel(), vctrl(VK_START2)); },
                                    [] {
                                        uiSetInt(panel(), vctrl(VK_STROM2), 50);
                                        waehle(vctrl(VK_START2), 1);
                                    }});
                // Waiting for 8388607 on solenoid 3 makes sure the window is left while the
                // current is really on.
                schritte.push_back({[this] { return !strom(3).empty() && strom(3).back() == kMax * 50 / 100; },
                                    [&w, close] { w.weg(close); }});
            } else {
                schritte.push_back({[] { return true; }, [&w, close] { w.weg(close); }});
            }
            Ablauf a(schritte);
            if (ventil) vInitQRNVentilDirekt(0, kRad, 3);
            else vInitQRNORVASollwert(0, kRad, 3);
            // The flag holds for the whole program, so it is cleared before the next round opens a
            // window. It stands ahead of the assertions, so a failing one cannot leave it set.
            uiSetCloseFlag(false);
            vMeldungScriptClear();
            ASSERT_TRUE(a.fertig()) << a.erledigt();
            EXPECT_FALSE(abgelaufen) << "the window stayed open until the watchdog closed it";
            EXPECT_EQ(rBefehlsZustand().panel, 0);
            // Of bits 5 and 6 only bit 5 may be set, which is Local. The status 0x46 put in at the
            // start has it the other way round: 0x46 & 0x60 = 0x40.
            EXPECT_EQ(modulStatus(kRad) & 0x60, 0x20) << modulStatus(kRad);
            // Active means bits 1 and 2 together, as in 0x46. A single one of them may remain.
            EXPECT_NE(modulStatus(kRad) & 0x06, 0x06) << modulStatus(kRad);
            for (int s : {2, 3}) {
                const auto v = strom(s);
                // A solenoid that never received a current counts as resting too, as number 2 does
                // when only the second current is latched.
                EXPECT_TRUE(v.empty() || v.back() == 0) << "solenoid " << s;
            }
        }
    }
}

// Covers the test further down as well: GoogleTest combines tests and parameters when it starts
// up, not in the order of the source.
INSTANTIATE_TEST_SUITE_P(Generations, SteeringCommands, testing::Values(2));

}  // namespace

namespace {

// Close with a changed set asks first (No keeps the window), then gives the
// wheel back and reloads; the close flag leaves the same way without asking.
TEST_P(SteeringCommands, CloseAsksForAChangedSetAndTheCloseFlagLeavesWithoutQuestions) {
    passwort("Service-ORVA");
    vSetStatusByte(1, kRad, 0x46);
    bool nachNeinOffen = false;
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1});   // No, then Yes
    Ablauf a({
        {[] { return offen() && iGetQRNVentilPanel() > 0 && !uiGetDimmed(panel(), vctrl(VK_STROM1)); },
         [] {
             // Marks the set as changed by hand, which is what makes Close ask its question.
             vSetSpeichernFlag(1);
             druecke(P_QRN_VENT_CLOSE_TASTE);
         }},
        {[] { return iMeldungScriptPending() == 1; },
         [&] {
             nachNeinOffen = iGetQRNVentilPanel() > 0;
             druecke(P_QRN_VENT_CLOSE_TASTE);
         }},
    });
    vInitQRNVentilDirekt(0, kRad, 3);
    ASSERT_TRUE(a.fertig()) << a.erledigt();
    EXPECT_TRUE(nachNeinOffen);
    EXPECT_EQ(iMeldungScriptPending(), 0);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165}) << "the changed set is reloaded";
    EXPECT_EQ(cGetSpeichernFlag(), 0);
    EXPECT_EQ(cGetControlByte(1, kRad) & ~0xC6, 0);
    // Empties the history of the questions answered above, because the check on the second window
    // demands that no message at all was shown.
    vTakeMeldungHistory();

    sim_->clearWrites();
    passwort("Service-ORVA");   // the set-point window asks for itself
    Ablauf b({
        {[] { return offen() && iGetQRNSollPanel() > 0; },
         [] {
             // Starting the wheels changes the set by itself. The next step waits for that mark,
             // so that the close flag meets a changed set.
             waehle(P_QRN_SOLL_ALL_TASTE, 1);
         }},
        {[] { return cGetSpeichernFlag() == 1; }, [] { uiSetCloseFlag(true); }},
    });
    vInitQRNORVASollwert(0, kRad, 3);
    ASSERT_TRUE(b.fertig());
    EXPECT_TRUE(vTakeMeldungHistory().empty()) << "no question under the close flag";
    EXPECT_EQ(iGetQRNSollPanel(), 0);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(cGetControlByte(1, c) & ~0xC6, 0) << c;
    const auto befehle = sim_->commandsDone();
    // One reload is the valve window's from above, the second belongs to the set-point window.
    EXPECT_EQ(std::count(befehle.begin(), befehle.end(), 165), 2) << "the started set is reloaded too";
    // Left set, the flag would close the windows of later tests too.
    uiSetCloseFlag(false);
}

}  // namespace
