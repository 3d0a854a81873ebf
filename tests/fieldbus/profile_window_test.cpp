// The profile generator window off-line: where it opens, the navigation
// question, the sentinel, Insert and Delete, Cancel restoring the lists, and
// its pictures.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/control_choice.h"
#include "catalogue/limits.h"
#include "catalogue/profile_store.h"
#include "catalogue/state_params.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "fieldbus/profile_graph.h"
#include "fieldbus/profile_window.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/help.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

using Schritt = std::function<void(int)>;

// Operates the profile generator window off-line as a user would and checks the fields, the
// message boxes and the profile store behind them. A test fills the store with anhaengen and hands
// a list of steps to fahre, which opens the window and runs one step at a time from a timer. A
// step usually checks what the previous one caused and then triggers the next action; the last one
// has to close the window, or fahre does not return normally. The helpers find their controls
// through the open panel, so they belong inside steps, while the store can also be read
// afterwards.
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
        // Answers a failed test did not use up would otherwise be given to the boxes of the next
        // test.
        vMeldungScriptClear();
        vInitProfile();
    }
    void anhaengen(int profile, double pos, double v, double stop)
    {
        tsSequenz& t = tsSequenzTemp();
        // The edit buffer is shared by the whole program, so values left from an earlier sequence
        // are cleared before the new ones go in.
        t = tsSequenz{};
        t.dSollPos = pos;
        t.dGeschw = v;
        t.dBeschl = 20;
        t.dVerzoeg = 20;
        t.dStopZeit = stop;
        // The number of stored sequences is also the zero-based place behind the last one, so with
        // two sequences the new one goes to place 2.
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
            // A step waits until the panel takes input, the queued user events are used up and the
            // window reports itself ready. Acting earlier could check a state the previous press
            // has not produced yet.
            if (naechster >= schritte.size() || !orva_test::takesEvents(p) || uiPendingUserEvents() != 0 ||
                !bProfGenBereit())
                return;
            // The index moves on before the step runs, so a step counts as done even while it
            // handles events itself.
            schritte[naechster++](p);
        });
        t.start(5);
        {
            orva_test::WindowWatchdog wache;
            // The call returns only when the window has closed, so the timer must already be
            // running, and the local variables its handler refers to stay alive meanwhile.
            vInitProfGen();
        }
        t.stop();
        // Steps that were not reached would otherwise take their checks with them unnoticed.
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
    // Enters a value and reports it to the window like a finished entry. The window's limits and
    // rounding show in the next step, not directly after this call.
    static void tippe(int nr, double v)
    {
        uiSetDouble(iProfGenPanel(), iProfGenCtrl(nr), v);
        druecke(nr);
    }
    static std::vector<double> positionen(int profile)
    {
        std::vector<double> v;
        // The last sequence may point to itself instead of to null; without that comparison the
        // loop would not end. An empty profile gives an empty vector.
        for (const tsSequenz* s = tsProfilAnfang(profile); s; s = s->tsNext == s ? nullptr : s->tsNext)
            v.push_back(s->dSollPos);
        return v;
    }
};

TEST_F(ProfileWindow, OpensOnTheFirstSequenceOfTheFirstProfile)
{
    anhaengen(0, 10, 5, 0);
    anhaengen(2, 30, 5, 0);
    // The selection is put on the second place of the third profile, so the window has to move it.
    // The store counts from 0 and the window from 1, hence the expected 1 and 1.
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
            // The answer is laid ready before the press, because the question opens while the
            // press is being handled.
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
            // The dropped 15 must not have reached the store, which still holds 10.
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

// Two stored sequences make number 3 the free place behind them. The store goes from 10, 20 to 10,
// 20, 40 by the insert, to 10, 40 by the delete, and back to 10, 20 by Cancel.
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
            // Number 3 is a real sequence now, so it can be deleted.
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
    // The 99 is accepted into the store first; without that the list would be unchanged anyway and
    // the comparison at the end would prove nothing.
    fahre({[](int) { tippe(PG_SOLLPOS, 99); }, [](int) { druecke(PG_UEBERNEHM_TASTE); },
           [](int) { uiSetCloseFlag(true); }});
    // The flag belongs to the whole program and must not stay set for the windows of later tests.
    uiSetCloseFlag(false);
    EXPECT_EQ(positionen(0), vorher);
}

TEST_F(ProfileWindow, EntryHoldsTheFieldsToTheirLimitsAndSteps)
{
    anhaengen(0, 10, 5, 0);
    // The count at the end looks for the English text of the range box.
    iSetSprache(1);
    const double maxG = dProfMaxGeschw(), maxB = dProfMaxBeschl();
    double maxVerzoeg = 0;
    ASSERT_EQ(cGetParamMaxVal(&maxVerzoeg, 188, 0), 1);
    // The deceleration's own limit must not be the lower one, or the check below could not show
    // that the acceleration maximum is what holds it.
    ASSERT_LE(maxB, maxVerzoeg);
    cSetParamValue(100105, 0, nullptr, 1, 0.0);  // information boxes are shown
    // Empties the history so that only boxes from this run are counted.
    vTakeMeldungHistory();
    fahre({
        [&](int) { tippe(PG_GESCHW, maxG + 100); },
        [&](int) {
            EXPECT_EQ(wert(PG_GESCHW), maxG);
            EXPECT_EQ(tsSequenzTemp().dGeschw, maxG);
            tippe(PG_VERZOEG, maxB + 1);
        },
        [&](int) {
            EXPECT_EQ(tsSequenzTemp().dVerzoeg, maxB) << "held to the acceleration maximum";
            tippe(PG_STOPZEIT, -3);
        },
        [](int) {
            EXPECT_EQ(tsSequenzTemp().dStopZeit, 0.0);
            tippe(PG_SOLLPOS, 12.3456);
        },
        [](int) {
            // 12.3456 becomes 12.346, a step of 0.001; the acceleration below goes from 7.123 to
            // 7.12, a step of 0.01.
            EXPECT_NEAR(tsSequenzTemp().dSollPos, 12.346, 1e-9) << "rounded to the step";
            tippe(PG_BESCHL, 7.123);
        },
        [](int) {
            EXPECT_NEAR(tsSequenzTemp().dBeschl, 7.12, 1e-9);
            vMeldungScript({MELDUNG_PRESS_1});
            druecke(PG_ABBR_TASTE);
        },
    });
    int bereich = 0;
    // Rounding to the step is no range error, so the position and the acceleration add nothing to
    // the count.
    for (const MeldungInfo& m : vTakeMeldungHistory())
        if (m.text.rfind("Setting range:", 0) == 0) ++bereich;
    EXPECT_EQ(bereich, 3) << "speed, deceleration and stop time were out of range";
}

// A number typed into a field and a button clicked with the mouse: the entry
// is taken, then the button acts, once.
TEST_F(ProfileWindow, AButtonClickedAfterANumberActsOnceAfterTheEntry)
{
    anhaengen(0, 10, 5, 0);
    const auto tippenUndKlicken = [](int p, int feld, const char* zahl, int taste) {
        auto* f = qobject_cast<QAbstractSpinBox*>(uiControlWidget(p, iProfGenCtrl(feld)));
        ASSERT_NE(f, nullptr);
        // Qt gives the keyboard focus only to a widget in the active window.
        QApplication::setActiveWindow(uiPanelWidget(p));
        f->setFocus();
        // With the old number selected, the typed digits replace it instead of being added to it.
        f->selectAll();
        QTest::keyClicks(f, zahl);
        // The click follows with the typed number still unconfirmed, so the window has to take the
        // entry before the button acts.
        QTest::mouseClick(uiControlWidget(p, iProfGenCtrl(taste)), Qt::LeftButton);
    };
    int sequenzenNachEinfuegen = 0;
    fahre({
        [&](int p) { tippenUndKlicken(p, PG_SOLLPOS, "55", PG_UEBERNEHM_TASTE); },
        [&](int p) {
            // Had Accept acted before the entry was taken, the store would still hold 10.
            EXPECT_EQ(tsProfilAnfang(0)->dSollPos, 55);
            tippenUndKlicken(p, PG_GESCHW, "7", PG_EINFUEG_TASTE);
        },
        [&](int) {
            // One sequence plus one insert makes 2; a click handled twice would make 3. The count
            // is taken before OK closes the window.
            sequenzenNachEinfuegen = iAnzSequenzen(0, 1);
            druecke(PG_OK_TASTE);
        },
    });
    EXPECT_EQ(tsProfilAnfang(0)->dSollPos, 55);
    EXPECT_EQ(sequenzenNachEinfuegen, 2) << "one click inserts one sequence";
}

TEST_F(ProfileWindow, UnitsAndAxisNamesFollowTheControllerMode)
{
    iSetSprache(1);
    struct Fall { int regler; std::string einheit; };
    for (const Fall& fall : {Fall{0, "%"}, Fall{1, "mm"}}) {
        // The mode is set before fahre opens a new window for each case, since the texts are
        // checked as the window first shows them.
        vSetReglerfunktFlag(fall.regler);
        cSetKanalNr(0);
        cSetParamValue(201, 0, nullptr, fall.regler ? 4 : 0, 0.0);   // a controller mode
        // Millimetres are set in both cases, so the first one shows that percent is used without a
        // controller mode whatever this value says.
        cSetParamValue(1301, 0, nullptr, 1, 0.0);                    // displayed in mm
        const std::string e = fall.einheit;
        const auto text = [](int nr) {
            std::string t;
            uiGetText(iProfGenPanel(), iProfGenCtrl(nr), &t);
            return t;
        };
        const auto achsen = [] {
            std::pair<std::string, std::string> a;
            uiGraphGetAxisLabels(iProfGenPanel(), iProfGenCtrl(PG_GRAPH), &a.first, &a.second);
            return a;
        };
        fahre({
            [&](int) {
                EXPECT_EQ(text(PG_EINH_SOLLPOS), "[" + e + "]");
                EXPECT_EQ(text(PG_EINH_GESCHW), "[" + e + "/s]");
                EXPECT_EQ(text(PG_EINH_BESCHL), "[" + e + "/s2]");
                EXPECT_EQ(text(PG_EINH_VERZOEG), "[" + e + "/s2]");
                EXPECT_EQ(text(PG_EINH_STOPZEIT), "[s]");
                EXPECT_EQ(achsen(), std::make_pair("Command value [" + e + "]", "Speed [" + e + "/s]"));
                druecke(PG_WAHL_S_T);
            },
            [&](int p) {
                // The command value moves from the horizontal to the vertical axis when time takes
                // its place.
                EXPECT_EQ(achsen(), std::make_pair(std::string("Time [s]"), "Command value [" + e + "]"));
                EXPECT_TRUE(uiGetVisible(p, iProfGenCtrl(PG_WEGZEIT)));
                druecke(PG_WAHL_V_S);
            },
            [](int p) {
                EXPECT_FALSE(uiGetVisible(p, iProfGenCtrl(PG_WEGZEIT)));
                druecke(PG_ABBR_TASTE);
            },
        });
    }
}

TEST_F(ProfileWindow, RingsOfferTheCatalogueChoicesAndHelpOpensTheTopic)
{
    // The manual is where the program looks for it.
    // A folder of this test's own: a fixed name in /tmp may belong to another user.
    orva_test::TempDir ordner;
    const std::string handbuch = (ordner.path() / "profile_manual.chm").string();
    std::FILE* datei = std::fopen(handbuch.c_str(), "w");
    ASSERT_NE(datei, nullptr);
    // An empty file is enough here: the test checks which topic is asked for, not what the manual
    // contains.
    std::fclose(datei);
    std::array<std::string, kHelpSlots> hilfe{};
    hilfe[0] = handbuch;
    vSetHelpFiles(hilfe);
    // Drops viewer requests left over from earlier tests.
    uiTakeViewerRequests();
    fahre({[](int p) {
        const int n = uiGetItemCount(p, iProfGenCtrl(PG_SEQAKTAUSG));
        int angeboten = 0;
        for (int k = 0; k < cSelectParAnzAuswahl(190); ++k) {
            std::string t;
            int v = 0;
            vSelectParAuswahlText(t, v, 190, 0, 0, k);
            // Choices without a text are left out of the ring, so the catalogue's full count can
            // be higher than the number of items.
            if (!t.empty()) ++angeboten;
        }
        // Without this, an empty ring and an empty catalogue would agree as 0 and 0.
        EXPECT_GT(n, 0);
        EXPECT_EQ(n, angeboten);
        EXPECT_GE(uiGetItemCount(p, iProfGenCtrl(PG_SEQENDE)), 2);
        EXPECT_GE(uiGetItemCount(p, iProfGenCtrl(PG_PROFENDE)), 2);
        druecke(PG_HILFE_TASTE);
    },
           [&](int) {
               EXPECT_EQ(iGetLastHelpContext(), kProfGenHilfe);
               druecke(PG_ABBR_TASTE);
           }});
}

// In every language the names of the number fields end before the graph
// begins, and every ring is wide enough for each of its choices: the
// sequence end ("Command  = Target") and, also narrowed while they take no
// input, the module's operating mode ("Remote ORVA") and control mode.
TEST_F(ProfileWindow, NamesClearTheGraphAndRingsShowTheirChoicesWhole)
{
    for (int sprache : {0, 1, 2}) {
        SCOPED_TRACE(sprache);
        iSetSprache(sprache);
        // The window is opened afresh for each language, after the language has been set.
        fahre({[&](int p) {
            int grafikLinks = 0;
            uiGetGeometry(p, iProfGenCtrl(PG_GRAPH), nullptr, &grafikLinks, nullptr, nullptr);
            for (int nr : {PG_PROFNR, PG_SEQNR, PG_SOLLPOS, PG_GESCHW, PG_BESCHL, PG_VERZOEG, PG_STOPZEIT}) {
                const int c = iProfGenCtrl(nr);
                int links = 0;
                uiGetLabelPosition(p, c, nullptr, &links);
                // Left edge plus text width gives the right end of the name: one starting at 20
                // and 100 wide ends at 120, and the graph must begin beyond that.
                EXPECT_LT(links + uiGetTextWidth(p, c, uiGetCaption(p, c)), grafikLinks)
                    << uiGetCaption(p, c) << " runs into the graph";
            }
            for (int nr : {PG_SEQENDE, PG_SEQAKTAUSG, PG_PROFENDE, PG_OPERATION, PG_BETRIEB}) {
                const int c = iProfGenCtrl(nr);
                int breite = 0;
                uiGetGeometry(p, c, nullptr, nullptr, nullptr, &breite);
                // The two rings of the module's state lose 9 pixels while they take no input.
                if (nr == PG_OPERATION || nr == PG_BETRIEB) breite -= 9;
                for (int i = 0; i < uiGetItemCount(p, c); ++i) {
                    std::string wahl;
                    uiGetItemLabel(p, c, i, &wahl);
                    EXPECT_GE(breite, uiGetRingWidthFor(wahl)) << "\"" << wahl << "\" is cut";
                }
            }
            druecke(PG_ABBR_TASTE);
        }});
    }
}

TEST_F(ProfileWindow, ScreenshotsOfTheProfileGenerator)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    // An ordinary test run has no target folder and writes no pictures.
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    vSetProfSeqAktivFlag(1);
    vSetIstGeschwAnzFlag(1);
    // The strokes go out to 200 and back to 20, with stops of 0.5 s and 1 s between them, so both
    // pictures contain travel in both directions and pauses.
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
            // Handles the outstanding system events first, so that the picture is not taken before
            // the window has been redrawn.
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
