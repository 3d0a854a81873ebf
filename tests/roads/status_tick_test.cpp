// The status tick against the simulated module in both generations: the status
// word of the current channel, a change by another participant with and
// without the re-read, a link that dies, and the tick in demo mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "app/startup_read.h"
#include "app/menus.h"
#include "app/shell.h"
#include "app/status_tick.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "roads/roads_fixture.h"
#include "common/line_timeouts.h"
#include "common/window_helpers.h"
#include "mainwin/main_panel.h"
#include "ui/status_bar.h"
#include "ui/ui_qt.h"

namespace roads_test {
namespace {

using testing::HasSubstr;
using testing::Not;

const UiEvent kTick{0, 0, UI_EVENT_TIMER_TICK, 0, 0};

using orva_test::warteBis;

bool tickEnde() {
    return warteBis([] { return !bStatusTickUnterwegs(); });
}

// One timer tick with all its steps.
void tick() {
    iGetKartenStatus_cb(kTick);
    ASSERT_TRUE(tickEnde()) << "the tick never ended";
}

class StatusTick : public Strassen {
protected:
    SimModule& online() {
        SimModule& sim = modul();
        vORVAInit(1, 0, 0);
        EXPECT_EQ(cGetKomFlag(), 1) << texte();
        texte();
        return sim;
    }
};

TEST_P(StatusTick, ReadsTheCurrentChannelsStatusWord) {
    SimModule& sim = online();
    orva_sim::setStatusWord(sim, 0, 0x0246);
    int menue = 0;
    rProgramHooks().refreshMenu = [&](int) { ++menue; };
    tick();
    EXPECT_EQ(cGetStatusByte(1, 0), 0x46);
    EXPECT_EQ(cGetStatusByte(2, 0), 0x02);
    EXPECT_EQ(iGetQvlOpenFlag(), 1);
    EXPECT_EQ(menue, 1);
    // Nothing changed: the menu is left alone.
    tick();
    EXPECT_EQ(menue, 1);
    EXPECT_EQ(texte(), "");
}

TEST_P(StatusTick, AForeignChangeIsReadAgainWhenTheUserAgrees) {
    SimModule& sim = online();
    orva_sim::reportForeignChange(sim, [](SimModule& s) {
        if (s.profile().generation == 2) s.setV2(51, 2, 0, orva_sim::WireValue::txt("1.0.8"));
        else s.setV1(185, 34, 0, "1.0.8");
    });
    vMeldungScript({MELDUNG_PRESS_1});  // Yes: read them
    tick();
    EXPECT_THAT(texte(), HasSubstr("changed through another subscriber"));
    std::string firmware;
    cGetParamValue(10543, 0, &firmware, nullptr, nullptr);
    EXPECT_EQ(firmware, "1.0.8");
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_EQ(cGetParamInkonFlag(), 0);
    EXPECT_FALSE(orva_sim::foreignChangeShown(sim));
    // The module no longer reports it: no second question.
    tick();
    EXPECT_THAT(texte(), Not(HasSubstr("another subscriber")));
}

// Declined in French: the note reads as the program writes it, odd letters
// and all.
TEST_P(StatusTick, ADeclinedReReadMarksTheSetAsNotMatchingAndStopsAsking) {
    SimModule& sim = online();
    iSetSprache(2);
    orva_sim::reportForeignChange(sim);
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1});  // No; OK on the note
    tick();
    const std::string t = texte();
    EXPECT_THAT(t, HasSubstr("par un autre participant"));
    EXPECT_THAT(t, HasSubstr("Les paramètres dans le ORVA ne sont pas les mÛmes que les paramètres sur la "
                             "Kelvarin-éléctronique!"));
    EXPECT_EQ(cGetParamInkonFlag(), 1);
    EXPECT_TRUE(orva_sim::foreignChangeShown(sim));
    tick();
    EXPECT_EQ(texte(), "");
    EXPECT_EQ(cGetKomFlag(), 1);
    iSetSprache(1);
}

TEST_P(StatusTick, ALinkThatDiesAsksThenGoesOffLine) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    SimModule& sim = online();
    sim.dropLink();
    int menue = 0;
    rProgramHooks().refreshMenu = [&](int) { ++menue; };
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1});  // No repeat; OK on the warning
    tick();
    const std::string t = texte();
    EXPECT_THAT(t, HasSubstr("Communication error!\nDo you want to repeat the process?"));
    EXPECT_THAT(t, HasSubstr("The OFF-Line mode is active."));
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);
    EXPECT_EQ(cGetStatusByte(1, 0), 0);
    EXPECT_EQ(cGetStatusByte(2, 0), 0);
    EXPECT_GE(menue, 1);
    // Off-line the next ticks only clear the status bytes.
    tick();
    EXPECT_EQ(texte(), "");
}

TEST_P(StatusTick, ATickWhileALongCommandHoldsTheLinkDoesNotPoll) {
    SimModule& sim = online();
    vSetQvlOpenFlag(0);
    sim.clearWireLog();
    tick();
    EXPECT_TRUE(sim.received().empty());
    vSetQvlOpenFlag(1);
}

// Counts events of one kind per widget: paints, or style changes (a new
// style sheet polishes the control again and repaints it).
class Zaehler : public QObject {
public:
    explicit Zaehler(QEvent::Type art) : art_(art) { qApp->installEventFilter(this); }
    ~Zaehler() override { qApp->removeEventFilter(this); }
    std::map<const QWidget*, int> je;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == art_ && o->isWidgetType()) ++je[static_cast<QWidget*>(o)];
        return false;
    }

private:
    QEvent::Type art_;
};

class StatusTickWindow : public StatusTick {
protected:
    // The main window on-line, shown as the program opens it.
    int hauptfensterZeigen() {
        online();
        vProgrammStrassenAnmelden();
        const int haupt = iHauptfensterOeffnen();
        if (haupt <= 0) return 0;
        uiDisplayPanel(haupt);
        if (!QTest::qWaitForWindowExposed(uiPanelWidget(haupt), orva_test::kHangMs)) return 0;
        return haupt;
    }
    static void hauptfensterSchliessen(int haupt) {
        vDeleteMenu();
        vDeleteStatuszeilen(haupt);
        uiDiscardPanel(haupt);
        vSetMenuPanel(0);
    }
};

// The main window on-line as the user has it: a tick's new live values are
// painted in their fields (by the page's layer of live fields, or each by
// itself), not with the other channels' pages behind the one shown (they are
// hidden), nor with the value's unit label.
TEST_P(StatusTickWindow, ATickRepaintsTheChangedValuesOfTheChannelShownAlone) {
    const int haupt = hauptfensterZeigen();
    ASSERT_GT(haupt, 0);
    sim_->setLiveValuesMoving(true);
    // The page with the module's values, painted.
    tick();
    QCoreApplication::processEvents();
    const int kanal = iGetKanalNr();
    QWidget* seite = uiPanelWidget(iGetKanalPage(kanal));
    ASSERT_NE(seite, nullptr);
    std::vector<const QWidget*> andereSeiten;
    for (int k = 0; k < cGetAnzAktKanaele(); ++k)
        if (k != kanal && iGetKanalPage(k) > 0) andereSeiten.push_back(uiPanelWidget(iGetKanalPage(k)));

    const auto lebend = [&](const QWidget* w) {
        return (qobject_cast<const UiNumberView*>(w) || dynamic_cast<const ui_detail::LiveLayer*>(w)) &&
               seite->isAncestorOf(w);
    };
    // Ticks until one has brought a moved value to the screen: the module's
    // values move with time, and on a busy machine a tick may come before
    // they have, or its paint after the events it left were handled.
    std::map<const QWidget*, int> gemalt;
    {
        Zaehler maler(QEvent::Paint);
        const auto werteGemalt = [&] {
            return std::any_of(maler.je.begin(), maler.je.end(), [&](const auto& e) { return lebend(e.first); });
        };
        EXPECT_TRUE(orva_test::warteBis([&] {
            if (werteGemalt()) return true;
            tick();
            return false;
        })) << "the live values moved and were painted";
        gemalt = maler.je;
    }
    // The other channels' pages wait hidden behind the one shown.
    for (const QWidget* andere : andereSeiten) EXPECT_FALSE(andere->isVisible());
    int werte = 0;
    for (const auto& [w, n] : gemalt) {
        if (lebend(w)) ++werte;
        for (const QWidget* andere : andereSeiten)
            EXPECT_FALSE(andere == w || andere->isAncestorOf(w))
                << "painted behind the page shown: " << w->metaObject()->className();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            EXPECT_FALSE(qobject_cast<const UiNumberView*>(label->buddy()))
                << "a live value's label was painted with it: " << label->text().toStdString();
        }
    }
    EXPECT_GT(werte, 0) << "the live values moved and were painted";
    hauptfensterSchliessen(haupt);
}

// A tick that sees the status change refreshes the main panel; a refresh
// whose block states and marking are what they were leaves every control's
// colours alone, also where the marking takes back a block state's colour.
TEST_P(StatusTickWindow, ARefreshOfUnchangedStatesLeavesTheColoursAlone) {
    const int haupt = hauptfensterZeigen();
    ASSERT_GT(haupt, 0);
    tick();
    vRefreshMainPanel(0);
    QCoreApplication::processEvents();
    std::map<const QWidget*, int> geaendert;
    {
        Zaehler stile(QEvent::StyleChange);
        vRefreshMainPanel(0);
        QCoreApplication::processEvents();
        geaendert = stile.je;
    }
    for (const auto& [w, n] : geaendert)
        ADD_FAILURE() << "style set again " << n << " times: " << w->metaObject()->className() << " "
                      << w->objectName().toStdString();
    hauptfensterSchliessen(haupt);
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, StatusTick, testing::ValuesIn(kBeideGenerationen), modulName);
// A controller of several channels, each with its page.
INSTANTIATE_TEST_SUITE_P(Controller, StatusTickWindow, testing::Values(Modul{Family::ZT4, 2, 3}), modulName);

TEST(StatusTickDemo, ShowsTheDemoModulesStatusAndAdvancesTheUpdateCheck) {
    vResetOrvadefState();
    rProgramHooks() = {};
    vSetDemoFlag(1);
    vSetAnzAktKanaele(2);
    vSetUpdateCheckFlag(1);
    int gestartet = 0;
    rProgramHooks().getUpdateStatus = [] { return 0; };
    rProgramHooks().checkForUpdates = [&] { ++gestartet; };
    cSetParamValue(401, 0, nullptr, 1, 0.0);
    iGetKartenStatus_cb(kTick);
    EXPECT_EQ(cGetStatusByte(1, 0), 39);
    EXPECT_EQ(cGetStatusByte(2, 0), 0);
    EXPECT_EQ(gestartet, 1);
    rProgramHooks().getUpdateStatus = [] { return 4; };
    int statuszeile = 0;
    rProgramHooks().refreshStatusLine = [&] { ++statuszeile; };
    iGetKartenStatus_cb(kTick);
    EXPECT_EQ(cGetUpdateAvailableFlag(), 1);
    EXPECT_EQ(cGetUpdateCheckFlag(), 0);
    EXPECT_EQ(statuszeile, 1);
    rProgramHooks() = {};
}

TEST(StatusTickControls, TimerEnableTogglesPollingAndTheTimerCallbacks) {
    vResetOrvadefState();
    rProgramHooks() = {};
    uiResumeTimerCallbacks();
    const UiEvent commit{0, 0, UI_EVENT_COMMIT, 0, 0};
    TimerEnable(commit);
    EXPECT_EQ(cGetTimerFlag(), 0);
    EXPECT_TRUE(uiTimerCallbacksSuspended());
    TimerEnable(commit);
    EXPECT_EQ(cGetTimerFlag(), 1);
    EXPECT_FALSE(uiTimerCallbacksSuspended());
}

}  // namespace
}  // namespace roads_test
