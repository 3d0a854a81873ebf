// The profile generator window off-line: where it opens, the navigation
// question, the sentinel, Insert and Delete, Cancel restoring the lists, and
// its pictures.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/profile_store.h"
#include "catalogue/state_params.h"
#include "catalogue/selection.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "fieldbus/profile_graph.h"
#include "fieldbus/profile_window.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

using Schritt = std::function<void(int)>;

class ProfileWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        vResetOrvadefState();
        vInitProfile();
        vSetKomFlag(0);
    }
    void TearDown() override
    {
        vMeldungScriptClear();
        vInitProfile();
    }
    void anhaengen(int profile, double pos, double v, double stop)
    {
        tsSequenz& t = tsSequenzTemp();
        t = tsSequenz{};
        t.dSollPos = pos;
        t.dGeschw = v;
        t.dBeschl = 20;
        t.dVerzoeg = 20;
        t.dStopZeit = stop;
        int n = iAnzSequenzen(profile, 1);
        ASSERT_NE(tsSequenzUebernehmen(tsSequenzAdr(profile, &n)), nullptr);
    }
    // Runs the window; each step acts once the previous step's events are handled.
    void fahre(std::vector<Schritt> schritte)
    {
        std::size_t naechster = 0;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            const int p = iProfGenPanel();
            if (naechster >= schritte.size() || !orva_test::takesEvents(p) || uiPendingUserEvents() != 0 ||
                !bProfGenBereit())
                return;
            schritte[naechster++](p);
        });
        t.start(5);
        {
            orva_test::WindowWatchdog wache;
            vInitProfGen();
        }
        t.stop();
        EXPECT_EQ(naechster, schritte.size()) << "the window ended before all steps";
    }
    static void druecke(int nr) { orva_test::press(iProfGenPanel(), iProfGenCtrl(nr)); }
    static int zahl(int nr)
    {
        int v = 0;
        uiGetInt(iProfGenPanel(), iProfGenCtrl(nr), &v);
        return v;
    }
    static double wert(int nr)
    {
        double v = 0;
        uiGetDouble(iProfGenPanel(), iProfGenCtrl(nr), &v);
        return v;
    }
    static void tippe(int nr, double v)
    {
        uiSetDouble(iProfGenPanel(), iProfGenCtrl(nr), v);
        druecke(nr);
    }
    static std::vector<double> positionen(int profile)
    {
        std::vector<double> v;
        for (const tsSequenz* s = tsProfilAnfang(profile); s; s = s->tsNext == s ? nullptr : s->tsNext)
            v.push_back(s->dSollPos);
        return v;
    }
};

TEST_F(ProfileWindow, OpensOnTheFirstSequenceOfTheFirstProfile)
{
    anhaengen(0, 10, 5, 0);
    anhaengen(2, 30, 5, 0);
    cSetProfilNr(2);
    cSetSequenzNr(1);
    fahre({[](int) {
        EXPECT_EQ(zahl(PG_PROFNR), 1);
        EXPECT_EQ(zahl(PG_SEQNR), 1);
        EXPECT_EQ(wert(PG_SOLLPOS), 10);
        EXPECT_TRUE(uiGetDimmed(iProfGenPanel(), iProfGenCtrl(PG_START)));   // off-line
        druecke(PG_ABBR_TASTE);
    }});
    EXPECT_EQ(iProfGenPanel(), 0);
}

TEST_F(ProfileWindow, NavigationQuestionYesNoCancel)
{
    anhaengen(0, 10, 5, 0);
    anhaengen(0, 20, 5, 0);
    fahre({
        [](int) { tippe(PG_SOLLPOS, 15); },
        [](int) {
            vMeldungScript({MELDUNG_PRESS_3});   // Cancel: stays with the edits
            druecke(PG_SEQ_UP);
        },
        [](int) {
            EXPECT_EQ(zahl(PG_SEQNR), 1);
            EXPECT_EQ(wert(PG_SOLLPOS), 15);
            vMeldungScript({MELDUNG_PRESS_2});   // No: the edits are dropped
            druecke(PG_SEQ_UP);
        },
        [](int) {
            EXPECT_EQ(zahl(PG_SEQNR), 2);
            EXPECT_EQ(tsProfilAnfang(0)->dSollPos, 10);
            druecke(PG_SEQ_DOWN);
        },
        [](int) { tippe(PG_SOLLPOS, 12); },
        [](int) {
            vMeldungScript({MELDUNG_PRESS_1});   // Yes: stored
            druecke(PG_SEQ_UP);
        },
        [](int) {
            EXPECT_EQ(zahl(PG_SEQNR), 2);
            EXPECT_EQ(tsProfilAnfang(0)->dSollPos, 12);
            vMeldungScript({MELDUNG_PRESS_1});   // OK keeps the changes
            druecke(PG_OK_TASTE);
        },
    });
    EXPECT_EQ(tsProfilAnfang(0)->dSollPos, 12);
}

TEST_F(ProfileWindow, SentinelInsertDeleteAndCancelRestoresTheLists)
{
    anhaengen(0, 10, 5, 0);
    anhaengen(0, 20, 5, 0);
    const auto vorher = positionen(0);
    fahre({
        [](int) { druecke(PG_SEQ_UP); },
        [](int) { druecke(PG_SEQ_UP); },
        [](int p) {
            EXPECT_EQ(zahl(PG_SEQNR), 3);
            EXPECT_TRUE(uiGetDimmed(p, iProfGenCtrl(PG_UEBERNEHM_TASTE)));
            EXPECT_TRUE(uiGetDimmed(p, iProfGenCtrl(PG_LOESCH_TASTE)));
            druecke(PG_SEQ_UP);   // refused past the sentinel
        },
        [](int) {
            EXPECT_EQ(zahl(PG_SEQNR), 3);
            tippe(PG_SOLLPOS, 40);
        },
        [](int) { druecke(PG_EINFUEG_TASTE); },   // appends
        [](int p) {
            EXPECT_EQ(iAnzSequenzen(0, 1), 3);
            EXPECT_FALSE(uiGetDimmed(p, iProfGenCtrl(PG_LOESCH_TASTE)));
            druecke(PG_SEQ_DOWN);
        },
        [](int) {
            vMeldungScript({MELDUNG_PRESS_1});
            druecke(PG_LOESCH_TASTE);   // the successor takes the number
        },
        [](int) {
            EXPECT_EQ(zahl(PG_SEQNR), 2);
            EXPECT_EQ(wert(PG_SOLLPOS), 40);
            EXPECT_EQ(iAnzSequenzen(0, 1), 2);
            vMeldungScript({MELDUNG_PRESS_1});   // confirm the reset
            druecke(PG_ABBR_TASTE);
        },
    });
    EXPECT_EQ(positionen(0), vorher);
    EXPECT_EQ(iAnzSequenzen(0, 1), 2);
}

TEST_F(ProfileWindow, TheCloseFlagEndsTheWindowLikeCancel)
{
    anhaengen(0, 10, 5, 0);
    const auto vorher = positionen(0);
    fahre({[](int) { tippe(PG_SOLLPOS, 99); }, [](int) { druecke(PG_UEBERNEHM_TASTE); },
           [](int) { uiSetCloseFlag(true); }});
    uiSetCloseFlag(false);
    EXPECT_EQ(positionen(0), vorher);
}

TEST_F(ProfileWindow, ScreenshotsOfTheProfileGenerator)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    anhaengen(0, 0, 50, 0.5);
    anhaengen(0, 100, 40, 0);
    anhaengen(0, 200, 80, 1);
    anhaengen(0, 120, 60, 0);
    anhaengen(0, 20, 30, 0);
    const std::string gw = std::string(ordner) + "/profile_generator_speed_stroke.png";
    const std::string wz = std::string(ordner) + "/profile_generator_stroke_time.png";
    fahre({
        [](int) { druecke(PG_SEQ_UP); },
        [](int) { druecke(PG_WAHL_V_S); },
        [&](int p) {
            uiProcessSystemEvents();
            EXPECT_EQ(uiSavePanelPicture(p, gw), UI_OK);
            druecke(PG_WAHL_S_T);
        },
        [&](int p) {
            uiProcessSystemEvents();
            EXPECT_EQ(uiSavePanelPicture(p, wz), UI_OK);
            druecke(PG_WAHL_V_S);
        },
        [](int) { druecke(PG_ABBR_TASTE); },
    });
}

} // namespace
