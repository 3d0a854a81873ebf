// The main window's status tick while a window the user opens on-line stays
// open, in both generations: the module read at start-up, the main window with
// its menu bar and its timer, one window after the other from its menu item,
// each left open for several ticks of the timer. No communication error
// window comes up and the module stays on-line.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_data.h"
#include "analysis/command_window_frame.h"
#include "analysis/individual_values.h"
#include "analysis/recorder_window.h"
#include "app/menus.h"
#include "app/shell.h"
#include "app/status_tick.h"
#include "catalogue/state_params.h"
#include "comm/qvlv2_link.h"
#include "parwin/form_builder.h"
#include "common/window_helpers.h"
#include "resources/command_panels.h"
#include "resources/main_panels.h"
#include "resources/recorder_panels.h"
#include "roads/roads_fixture.h"
#include "ui/message_panels.h"
#include "ui/status_bar.h"
#include "ui/ui_qt.h"

namespace roads_test {
namespace {

// Ticks of the main window's timer each window stays open.
constexpr int kTicks = 5;
// The timer's interval in the test (the program ticks every half second).
constexpr int kTimerMs = 13;

// The message box of Communication > "Activate Off Line" on-line, which asks
// before the connection is broken off.
int offlineFrage() {
    const int p = uiTopPopup();
    return p > 0 && p != iGetMainPanelHandle() && uiGetPanelTitle(p).find("Confirm") != std::string::npos ? p : 0;
}

struct Fenster {
    const char* name;
    int menuItem;                   // opens it
    std::function<int()> panel;     // the open window, else 0
    std::function<void(int)> zu;    // how the user closes it
    bool tickLaeuft;                // the program polls the status beside it
    bool box;                       // a message box: it waits for the user
    bool nurZweiteGeneration = false;  // the menu item is the second generation's only
};

// The program rests its status tick beside the windows that talk to the
// module themselves (and while it asks before going off-line).
const std::vector<Fenster>& fenster() {
    static const std::vector<Fenster> f = {
        {"message box", 20, offlineFrage,
         [](int p) { uiPostUserEvent(UiEvent{p, 0, UI_EVENT_CLOSE, 0, 0}); }, false, true},
        {"valve operation", 35, [] { return rBefehlsZustand().panel; },
         [](int p) { orva_test::press(p, P_VENTBET_OK_TASTE); }, false, false},
        {"signal recording", 45, [] { return orva_test::takesEvents(iGetSigAufzPanel()) ? iGetSigAufzPanel() : 0; },
         [](int p) { orva_test::press(p, SIGAUFZ_SCHL_TASTE); }, false, false},
        {"data window", 44, [] { return orva_test::takesEvents(iGetDatenPanel()) ? iGetDatenPanel() : 0; },
         [](int p) { orva_test::press(p, iGetDatenOkTaste()); }, true, false},
        {"individual values", 46, [] { return iGetPandelHandleFromIndivDaten(); },
         [](int) { vInitIndividuelleDaten(3); }, true, false, true},
    };
    return f;
}

class DialogsOnline : public Strassen {
protected:
    void TearDown() override {
        vSetQVLV2FehlerFenster(nullptr);
        vMeldungSetUnscriptedWait(false);
        if (haupt_ > 0) {
            vDeleteMenu();
            vDeleteStatuszeilen(haupt_);
            uiDiscardPanel(haupt_);
            vSetMenuPanel(0);
        }
        Strassen::TearDown();
    }

    // The program as it starts on a module: read, then the main window with
    // its menu bar and the status tick.
    void starten() {
        modul();
        vProgrammStrassenAnmelden();
        vORVAInit(1, 0, 0);
        ASSERT_EQ(cGetKomFlag(), 1) << texte();
        iSetSprache(1);
        haupt_ = iHauptfensterOeffnen();
        ASSERT_GT(haupt_, 0);
        uiDisplayPanel(haupt_);
        // A second-generation error shows the communication error window.
        vSetQVLV2FehlerFenster([this](int error, int, int, int, int, int, const QvlV2Telegram&, const QvlV2Telegram&) {
            fehler_.push_back(error);
            return 0;
        });
        uiSetTimerInterval(haupt_, MAIN_TIMER, kTimerMs / 1000.0);
        // The program rests its timer or its tick beside some windows: a clock
        // of the timer's interval counts the ticks a window stays open; the
        // status ticks that ran meanwhile count apart.
        QObject::connect(&uhr_, &QTimer::timeout, [this] { ++takte_; });
        uhr_.start(kTimerMs);
        uiSetCallback(haupt_, MAIN_TIMER, [this](const UiEvent& ev) {
            if (ev.kind == UI_EVENT_TIMER_TICK) ++statusTicks_;
            return iGetKartenStatus_cb(ev);
        });
        vSetTimerFlag(1);
        uiResumeTimerCallbacks();
        ASSERT_TRUE(QTest::qWaitFor([this] { return statusTicks_ > 0 && takte_ > 0; }, orva_test::kHangMs));
        texte();
    }

    // Opens the window from its menu item and closes it once the timer has
    // fired kTicks times while it was open. The status ticks that ran meanwhile.
    int offenHalten(const Fenster& f) {
        bool zu = false;
        int ab = -1, ticksAb = 0, ticksOffen = 0;
        QTimer wache;
        QObject::connect(&wache, &QTimer::timeout, [&] {
            const int p = f.panel();
            if (zu || p <= 0) return;
            if (ab < 0) {
                ab = takte_;
                ticksAb = statusTicks_;
            }
            if (takte_ - ab < kTicks) return;
            ticksOffen = statusTicks_ - ticksAb;
            zu = true;
            f.zu(p);
        });
        wache.start(2);
        EXPECT_EQ(uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(f.menuItem)), UI_OK);
        EXPECT_TRUE(QTest::qWaitFor([&] { return zu && f.panel() == 0 && uiPendingUserEvents() == 0; },
                                    orva_test::kHangMs));
        return ticksOffen;
    }

    int haupt_ = 0;
    QTimer uhr_;
    int takte_ = 0;
    int statusTicks_ = 0;
    std::vector<int> fehler_;
    orva_test::WindowWatchdog watchdog_;
};

TEST_P(DialogsOnline, TheStatusTickBesideAnOpenWindowRaisesNoCommunicationError) {
    ASSERT_NO_FATAL_FAILURE(starten());
    for (const Fenster& f : fenster()) {
        if (f.nurZweiteGeneration && GetParam().generation != 2) continue;
        SCOPED_TRACE(f.name);
        // The message box waits for the user as it does outside the tests;
        // any other box ends at once and is told by its text.
        vMeldungSetUnscriptedWait(f.box);
        const int ticks = offenHalten(f);
        vMeldungSetUnscriptedWait(false);
        if (f.tickLaeuft) {
            EXPECT_GT(ticks, 0);
        }
        const std::string t = texte();
        EXPECT_TRUE(fehler_.empty()) << "communication error window, code " << fehler_.front();
        fehler_.clear();
        EXPECT_EQ(t.find("Communication error"), std::string::npos) << t;
        EXPECT_EQ(t.find("OFF-Line"), std::string::npos) << t;
        EXPECT_EQ(cGetKomFlag(), 1) << t;
    }
    // The tick still reads the module afterwards.
    const int vorher = statusTicks_;
    EXPECT_TRUE(QTest::qWaitFor([&] { return statusTicks_ >= vorher + kTicks; }, orva_test::kHangMs));
    EXPECT_EQ(cGetKomFlag(), 1) << texte();
    EXPECT_TRUE(fehler_.empty());
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, DialogsOnline,
                         testing::Values(Modul{Family::ZT4, 2, 3}, Modul{Family::HX5, 1, 1}), modulName);

}  // namespace
}  // namespace roads_test
