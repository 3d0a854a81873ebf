// The solenoid driver window against the simulated module: edits and their
// checks, the heat warning, the 4/3-way order, re-targeting to another
// solenoid, the unlock, the curve page with a dragged point, and Cancel.
#include "parwin/solenoid_driver_window.h"
#include "parwin/curve_editor.h"
#include "parwin/tab_pages.h"
#include "resources/form_pages.h"
#include "sigchain_fixture.h"

#include "files/parameter_file_format.h"
#include "files/parameter_save.h"
#include "ui/message_panels.h"
#include "ui/ui_qt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <qcustomplot.h>

#include <cstdlib>
#include <tuple>

namespace {

using namespace sigchain_test;

// Values travel in the module's units; a few millionths are lost on the way.
#define EXPECT_NEAR_V(a, b) EXPECT_NEAR((a), (b), 1e-4)

// The curve parameters are base numbers for nine points. With k from 0 to 8 the inputs take 920 to
// 928 and the outputs 929 to 937, so k = 9 on the input base would already address the first
// output.
enum : int {
    kMagnetwahl = 102,
    kVentilTyp = 804,
    kAusgangB = 902,
    kImin = 906,
    kImax = 907,
    kEin = 911,
    kAus = 912,
    kIminUnten = 917,
    kImaxUnten = 918,
    kKurveEin = 920,   // + k
    kKurveAus = 929,   // + k
    kOk = MELDUNG_PRESS_2,  // the OK of a box with OK alone stands in the second place
};

// Where the second generation keeps a parameter: (group, position).
std::pair<int, int> ort(int nr)
{
    // Linear search over the group table. The result is comparable with the first two members of a
    // recorded write, which is how geschrieben() turns writes back into parameter numbers.
    for (int slot = 0; slot < kQvlV2GruppenSlots; ++slot) {
        const QvlV2Gruppe* g = psGetGruppe(slot);
        // A slot may be empty or carry a negative group number; neither is a place a parameter can
        // be written to.
        if (!g || g->iGruppe < 0) continue;
        for (int i = 0; i < g->ucAnzahl; ++i)
            if (g->eintrag[static_cast<std::size_t>(i)].iParamNr == nr)
                return {g->iGruppe, g->eintrag[static_cast<std::size_t>(i)].iPnu};
    }
    // Not in the table: the pair equals no write that has a real group number, so geschrieben()
    // reports nothing for such a parameter.
    return {-1, -1};
}

// Fixture for the window tests. SetUp() brings the simulated module and the program's memory to
// one known, stored state and notes how many commands were sent by then; the helpers below report
// what happened after that point.
class SolenoidDriver : public SignalChain {
protected:
    void SetUp() override
    {
        verbinden(kZT4Regler);
        // The unlock outlives a window, so a value left by an earlier test has to be reset here.
        vSetMagnetTreiberFreigabe(0);
        // Side A drives solenoid 0, side B solenoid 1; a curve with room to drag.
        setze(901, 0, 0);
        setze(kAusgangB, 0, 1);
        for (int s = 0; s < 2; ++s) {
            setze(kImin, s, 10);
            setze(kImax, s, 80);
            // From the last point on: an input is kept between its neighbours.
            for (int k = 8; k >= 0; --k) {
                // Gives a rising curve with inputs 10 to 90 and outputs 5 to 85. Point k = 3
                // therefore lies at (40, 35) between inputs 30 and 50, which the drag and typing
                // tests below rely on.
                setze(kKurveEin + k, s, 10.0 * (k + 1));
                setze(kKurveAus + k, s, 10.0 * (k + 1) - 5.0);
            }
        }
        // The module has stored what it holds now.
        ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 0), 0);
        // Counted after the store command above, so that command does not show up in
        // neueBefehle(). A later discard brings back exactly the values stored there.
        befehle_ = sim_->commandsDone().size();
        sim_->clearV2Writes();
        // The values set above must not count as unsaved changes, nor their messages as messages
        // of the test.
        vSetSpeichernFlag(0);
        vTakeMeldungHistory();
        vSetStatusByte(1, 0, 1);  // the channel is in the state 'Disable'
    }

    // The commands sent since the baseline in befehle_. A test that stores again during its own
    // preparation must renew the baseline, or its store is reported too.
    std::vector<int> neueBefehle() const
    {
        // Held in a local so that both iterators come from the same list.
        const auto alle = sim_->commandsDone();
        return {alle.begin() + static_cast<std::ptrdiff_t>(befehle_), alle.end()};
    }
    // The parameters written, in order, among those asked about.
    std::vector<std::pair<int, int>> geschrieben(std::vector<int> nummern) const
    {
        std::vector<std::pair<int, int>> r;
        // The writes form the outer loop, so the result keeps the order of transfer, whatever the
        // order of `nummern`. A value sent twice appears twice, which lets a test check for a
        // single transfer.
        for (const auto& [g, p, inst] : sim_->v2WritesDone())
            for (int nr : nummern)
                if (ort(nr) == std::make_pair(g, p)) r.emplace_back(nr, inst);
        return r;
    }
    // Takes the history rather than looking at it, so a test with several checks on the same
    // messages keeps the returned list.
    std::vector<std::string> texte()
    {
        std::vector<std::string> t;
        for (const auto& m : vTakeMeldungHistory()) t.push_back(m.text);
        return t;
    }
    // True when some text contains `teil`. An empty `teil` is found in any text, so "no message"
    // has to be tested with empty() on the list instead.
    static bool enthaelt(const std::vector<std::string>& t, const std::string& teil)
    {
        for (const auto& s : t)
            if (s.find(teil) != std::string::npos) return true;
        return false;
    }
    bool gedimmt(ParamFenster& f, int nr)
    {
        // A parameter without a descriptor in this window counts as dimmed. Expecting "not dimmed"
        // thus also proves that the window has the field, while expecting "dimmed" does not.
        const int i = f.iDeskriptor(nr);
        return i < 0 || uiGetDimmed(f.array[static_cast<std::size_t>(i)].iPanel, f.array[static_cast<std::size_t>(i)].iCtrl);
    }

    // Number of commands already sent when the test proper begins.
    std::size_t befehle_ = 0;
};

// The hook runs when a parameter window opens; it notes that and cancels at once, so
// vShowMagnetTreiberFunktion() returns without any edit. `offen` then tells whether the question
// let the window come up.
TEST_F(SolenoidDriver, OnlyAnRlqModuleAsksBeforeTheWindowOpens)
{
    bool offen = false;
    vSetParamFensterOffenHook([&offen](ParamFenster& f) {
        offen = true;
        orva_test::press(f.panel[0].iPanel, f.panel[0].iAbbrechenBtn);
    });
    orva_test::WindowWatchdog wache;
    vShowMagnetTreiberFunktion(0);
    EXPECT_TRUE(offen);
    EXPECT_TRUE(texte().empty()) << "no question outside RLQ modules";

    vSetDevice(DEVICE_RLQ);
    offen = false;
    // The second button means No in this question, although the same constant is the OK of a box
    // with a single button.
    vMeldungScript({MELDUNG_PRESS_2});
    vShowMagnetTreiberFunktion(0);
    EXPECT_FALSE(offen) << "No opens nothing";
    EXPECT_TRUE(enthaelt(texte(), "Ventil-Charakteristik"));
    // The hook refers to the local `offen` and must be gone before this function ends.
    vSetParamFensterOffenHook(nullptr);
}

// Each case opens the window anew, types one value and compares field, memory and module. A value
// that breaks an order is not refused here but moved one step inside the limit, and the corrected
// value is what gets sent.
TEST_F(SolenoidDriver, EditsAreCheckedStoredAndSentAtOnce)
{
    struct Fall {
        const char* was;
        int nr;
        double eingabe;
        std::vector<int> antworten;
        // -1 and -2 are markers, not values: the expected result depends on the step of the field,
        // which is known once the window is open. They are resolved after the run.
        double erwartet;
        const char* meldung;  // part of the text of a message, "" none
    } faelle[] = {
        {"Imin below Imax", kImin, 30.0, {}, 30.0, ""},
        {"Imin equal to Imax", kImin, 80.0, {kOk}, -1.0, "muss kleiner sein als"},
        {"Imax after the heat warning", kImax, 90.0, {kOk}, 90.0, "Grenzstrom"},
        {"heat warning closed by its close box: as its OK", kImax, 90.0, {MELDUNG_CLOSE}, 90.0, "Grenzstrom"},
        {"switching-on threshold below switching-off", kEin, 10.0, {kOk}, -2.0, "muss grösser sein als"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // SetUp() runs once for the whole table, so each case has to restore the values the
        // previous one changed.
        setze(kAus, 0, 20.0);
        setze(kEin, 0, 40.0);
        setze(kImin, 0, 10.0);
        setze(kImax, 0, 80.0);
        sim_->clearV2Writes();
        vTakeMeldungHistory();
        double schritt = 0.0;
        // Typing and checking are separate steps, so the window's loop handles the edit before the
        // field is read and OK is pressed.
        fahre([] { vShowMagnetTreiberFunktion(0); },
              {{[&](ParamFenster& f) {
                   vMeldungScript(fall.antworten);
                   tippe(f, fall.nr, fall.eingabe);
               }},
               {[&](ParamFenster& f) {
                   const int i = f.iDeskriptor(fall.nr);
                   schritt = f.array[static_cast<std::size_t>(i)].dSchritt;
                   EXPECT_NEAR(gezeigt(f, fall.nr), speicher(fall.nr, 0), 0.06);
                   ok(f);
               }}});
        double erwartet = fall.erwartet;
        // The largest Imin still below Imax, or the smallest switching-on threshold still above
        // the switching-off one. With a step of 0.1 that would be 79.9 and 20.1.
        if (erwartet == -1.0) erwartet = 80.0 - schritt;
        if (erwartet == -2.0) erwartet = 20.0 + schritt;
        EXPECT_NEAR(speicher(fall.nr, 0), erwartet, 1e-4);
        EXPECT_NEAR(modul(fall.nr, 0), erwartet, 1e-4);
        // Counts the corrected cases too: a rejected 80 followed by its correction would give two
        // writes.
        EXPECT_EQ(geschrieben({fall.nr}).size(), 1u) << "one transfer of the edited value";
        const auto t = texte();
        if (*fall.meldung) {
            EXPECT_TRUE(enthaelt(t, fall.meldung));
        } else {
            EXPECT_TRUE(t.empty());
        }
        // An answer left over from this case would otherwise be given to a message of the next.
        vMeldungScriptClear();
    }
}

// Imax typed with the keys; the heat warning, which has OK alone, closed by
// its close box, by Escape or by Return: the typed value is kept as with its
// OK, reaches the module and goes into a file saved afterwards.
TEST_F(SolenoidDriver, TheHeatWarningClosedAnyWayKeepsTheTypedImax)
{
    enum Weg { kSchliessfeld, kEscape, kReturn };
    // No answer is scripted, so the box has to stay open until the callback below closes it with
    // real widget events.
    vMeldungSetUnscriptedWait(true);
    for (const Weg weg : {kSchliessfeld, kEscape, kReturn}) {
        SCOPED_TRACE(weg == kSchliessfeld ? "close box" : weg == kEscape ? "Escape" : "Return");
        setze(kImin, 0, 10.0);
        // Back below the typed 80 in each round, so that typing it is a change again and the
        // checks cannot pass on the value of the round before.
        setze(kImax, 0, 70.0);
        // Solenoid 1 gets another value, so a mix-up of the two would show in the file check
        // below.
        setze(kImax, 1, 60.0);
        sim_->clearV2Writes();
        vTakeMeldungHistory();
        bool warnungZu = false;
        fahre([] { vShowMagnetTreiberFunktion(0); },
              {{[&](ParamFenster& f) {
                   // Registered before the keys are sent, because the warning comes up as a result
                   // of the Return that commits the value.
                   orva_test::whenOpen(
                       [this] {
                           // Waits for a popup that is not the window itself and shows the button
                           // in the second place; 0 means it is not there yet.
                           const int t = uiTopPopup();
                           return t > 0 && t != panel_ && uiGetVisible(t, P_FRAGE_TASTE_NEIN) ? t : 0;
                       },
                       [&](int box) {
                           QWidget* w = uiPanelWidget(box);
                           QApplication::setActiveWindow(w);
                           if (weg == kSchliessfeld) w->close();
                           else if (weg == kEscape) QTest::keyClick(w, Qt::Key_Escape);
                           else QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
                           warnungZu = true;
                       });
                   const int i = f.iDeskriptor(kImax);
                   ASSERT_GE(i, 0);
                   QWidget* feld = uiControlWidget(f.array[static_cast<std::size_t>(i)].iPanel,
                                                   f.array[static_cast<std::size_t>(i)].iCtrl);
                   ASSERT_NE(feld, nullptr);
                   QApplication::setActiveWindow(feld->window());
                   feld->setFocus();
                   // Selects the old number so that the keys replace it; otherwise "80" would be
                   // inserted into the existing text.
                   if (auto* zahl = qobject_cast<QAbstractSpinBox*>(feld)) zahl->selectAll();
                   QTest::keyClicks(feld, "80");
                   QTest::keyClick(feld, Qt::Key_Return);
               }},
               {[&](ParamFenster& f) {
                    // This step has a condition attached: it waits for `warnungZu`, so OK is not
                    // pressed while the warning is still open.
                    EXPECT_NEAR(gezeigt(f, kImax), 80.0, 0.06);
                    ok(f);
                },
                [&](ParamFenster&) { return warnungZu; }}});
        EXPECT_TRUE(enthaelt(texte(), "Grenzstrom"));
        EXPECT_NEAR(speicher(kImax, 0), 80.0, 1e-4);
        EXPECT_NEAR(modul(kImax, 0), 80.0, 1e-4);
        // The solenoid's line of a file saved now.
        const std::string datei = sParameterDateiInhalt("ORVA", "4.0.2.2");
        int gefunden = 0;
        // Walks the text line by line. If the last line has no line end, e becomes the size and a
        // moves beyond it, which ends the loop: with 10 characters left unterminated, e = 10 and a
        // = 12.
        for (std::size_t a = 0; a < datei.size();) {
            std::size_t e = datei.find("\r\n", a);
            if (e == std::string::npos) e = datei.size();
            DatenZeile z;
            // The fields of z are looked at only after the line was read as a data line; headings
            // and other lines fail the first test.
            if (bLeseDatenZeile(std::string_view(datei).substr(a, e - a), z) && z.feld[FELD_PARAM] == kImax &&
                z.feld[FELD_MAGNET] == 0) {
                ++gefunden;
                EXPECT_NEAR(std::atof(z.wert.c_str()), 80.0, 1e-3);
            }
            a = e + 2;
        }
        // Exactly one line: zero would mean the value was left out, two that the solenoid was
        // written twice.
        EXPECT_EQ(gefunden, 1);
    }
}

// Two different values are typed in one opening, both raising Imax from 80. One answer is
// scripted, and the second value must still be accepted and sent without a second warning.
TEST_F(SolenoidDriver, TheHeatWarningComesOncePerOpening)
{
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[this](ParamFenster& f) {
               vMeldungScript({kOk});
               tippe(f, kImax, 85.0);
           }},
           {[this](ParamFenster& f) { tippe(f, kImax, 86.0); }},
           {[](ParamFenster& f) { ok(f); }}});
    int warnungen = 0;
    // Adds 0 or 1 per message, so this is the number of warnings, not just whether there was one.
    for (const auto& m : vTakeMeldungHistory()) warnungen += m.text.find("Grenzstrom") != std::string::npos;
    EXPECT_EQ(warnungen, 1);
    EXPECT_NEAR(modul(kImax, 0), 86.0, 1e-4);
}

TEST_F(SolenoidDriver, AValueRefusedByTheFourThreeWayOrderIsNeitherKeptNorSent)
{
    // With this valve type the order to keep is 2 < 5 < 10 < 80 across the lower and upper current
    // pairs. Typing 3 for Imin falls below the 5 of "Imax below"; unlike the corrected cases
    // above, the old 10 comes back and nothing is transferred.
    setze(kVentilTyp, 0, 1);
    setze(kIminUnten, 0, 2.0);
    setze(kImaxUnten, 0, 5.0);
    setze(kImin, 0, 10.0);
    setze(kImax, 0, 80.0);
    // Must follow the preparation, whose own write of Imin would otherwise be found by the last
    // check.
    sim_->clearV2Writes();
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[this](ParamFenster& f) {
               vMeldungScript({kOk});
               tippe(f, kImin, 3.0);  // below "Imax below"
           }},
           {[this](ParamFenster& f) {
               EXPECT_NEAR(gezeigt(f, kImin), 10.0, 0.06);
               ok(f);
           }}});
    EXPECT_TRUE(enthaelt(texte(), "Falsche Eingabe!"));
    EXPECT_NEAR_V(speicher(kImin, 0), 10.0);
    EXPECT_NEAR_V(modul(kImin, 0), 10.0);
    EXPECT_TRUE(geschrieben({kImin}).empty()) << "the refused value never reaches the module";
}

// Side B starts without a solenoid, is given solenoid 0 while the window is open, is edited, and
// is then cancelled. The window has to change which solenoid it edits midway, and Cancel must also
// undo the defaults that the change wrote to the module.
TEST_F(SolenoidDriver, ASideWithoutSolenoidIsRetargetedWhenItGetsOneAndCancelPutsEverythingBack)
{
    setze(kAusgangB, 0, 255);
    // 12 differs from the fixture's 10 and from the 7 typed later, so the value after Cancel shows
    // where it came from.
    setze(kImin, 0, 12.0);
    ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 0), 0);
    // The baseline is renewed because of the extra store above; the final check expects the
    // discard command alone.
    befehle_ = sim_->commandsDone().size();
    sim_->clearV2Writes();
    const double imin1 = speicher(kImin, 1);
    fahre([] { vShowMagnetTreiberFunktion(1); },
          {{[this](ParamFenster& f) {
               // Not used: the driver number stands in, never 255.
               EXPECT_EQ(iGetMagnetIndex(), 1);
               EXPECT_TRUE(bGetTabPageDimmed(f.panel[0], 2));
               EXPECT_TRUE(gedimmt(f, kImin));
               EXPECT_FALSE(gedimmt(f, kAusgangB));
               EXPECT_EQ(uiGetCaption(iGetKennlinienPanel(), KLK_MAGA_GRAPH), "");
               vMeldungScript({kOk});
               // Side A already drives solenoid 0, so both sides now name the same one and
               // solenoid 1 is no longer the one being edited.
               waehle(f, kAusgangB, 0);
           }},
           {[this](ParamFenster& f) {
               EXPECT_EQ(iGetMagnetIndex(), 0) << "the window now edits solenoid 0";
               EXPECT_FALSE(bGetTabPageDimmed(f.panel[0], 2));
               EXPECT_FALSE(gedimmt(f, kImin));
               EXPECT_EQ(uiGetCaption(iGetKennlinienPanel(), KLK_MAGA_GRAPH), "Magnet A");
               // Its current parameters were defaulted on the module.
               EXPECT_NEAR_V(modul(kImin, 0), standard(kImin, 0));
               EXPECT_NEAR(gezeigt(f, kImin), standard(kImin, 0), 0.06);
               // An edit after the change of solenoid: the next step checks that it landed on 0
               // and left 1 alone.
               tippe(f, kImin, 7.0);
           }},
           {[this, imin1](ParamFenster& f) {
               EXPECT_NEAR_V(speicher(kImin, 0), 7.0);
               EXPECT_NEAR_V(speicher(kImin, 1), imin1) << "the edit went to the new solenoid only";
               abbrechen(f);
           }}});
    // One discard and no store, although an output, defaults and a typed value were all changed.
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlVerwerfen});
    EXPECT_EQ(speicher(kAusgangB, 0), 255.0);
    EXPECT_NEAR_V(speicher(kImin, 0), 12.0) << "solenoid 0 holds what the module reloaded";
    EXPECT_NEAR_V(modul(kImin, 0), 12.0);
    EXPECT_NEAR_V(speicher(kImin, 1), imin1);
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

// Follows the unlock state through its values: 0 locked, 1 granted, 2 applied by the open window,
// and 1 again after closing. The second opening then starts with Imin enabled without a new grant.
TEST_F(SolenoidDriver, TheUnlockIsAppliedOnceAndKeptForTheRun)
{
    vSetLVDTFlag(1);
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[&](ParamFenster& f) {
               vSetMagnetTreiberFreigabe(1);  // as when the service password is accepted
               orva_test::press(f.panel[0].iPanel, 0);
           }},
           {[this](ParamFenster& f) {
               EXPECT_EQ(iGetMagnetTreiberFreigabe(), 2);
               EXPECT_FALSE(gedimmt(f, kImin));
               EXPECT_FALSE(gedimmt(f, kImax));
               const sParArray& imin = f.array[static_cast<std::size_t>(f.iDeskriptor(kImin))];
               EXPECT_EQ(uiGetActiveControl(imin.iPanel), imin.iCtrl) << "Imin takes the focus";
               abbrechen(f);
           }}});
    // Back from 2 to 1 even though the window was cancelled: Cancel takes back parameters, not the
    // unlock.
    EXPECT_EQ(iGetMagnetTreiberFreigabe(), 1);
    fahre([] { vShowMagnetTreiberFunktion(0); }, {{[this](ParamFenster& f) {
                                                     EXPECT_FALSE(gedimmt(f, kImin));
                                                     abbrechen(f);
                                                 }}});
    vSetMagnetTreiberFreigabe(0);
}

// Adds mouse handling on the curve graph. The helpers need the window to be open, and
// kurveZeigen() should come first so that the graph is on the visible page.
class SolenoidCurve : public SolenoidDriver {
protected:
    QCustomPlot* graph() const
    {
        return static_cast<QCustomPlot*>(uiControlWidget(iGetKennlinienPanel(), KLK_MAGA_GRAPH));
    }
    // Converts curve coordinates with the current axes and rounds to whole pixels. A dragged point
    // therefore lands near the requested value, not exactly on it.
    QPoint pixel(double x, double y) const
    {
        QCustomPlot* g = graph();
        return QPoint(static_cast<int>(std::lround(g->xAxis->coordToPixel(x))),
                      static_cast<int>(std::lround(g->yAxis->coordToPixel(y))));
    }
    void bewegen(QPoint zu) const
    {
        // The left button is given both as the button and as held down, so the move counts as part
        // of a drag. sendEvent() delivers it before returning.
        QMouseEvent move(QEvent::MouseMove, QPointF(zu), graph()->mapToGlobal(QPointF(zu)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(graph(), &move);
    }
    static void kurveZeigen(ParamFenster& f)
    {
        uiTabSetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl, 1);
        // Lets the page change take effect before curve coordinates are turned into pixels.
        uiProcessSystemEvents();
    }
    // Drags a point from (x0, y0) to (x1, y1); `danach` acts once the window
    // has sent the point's input and output (the graph's release and the two
    // fields are three events of its loop).
    void ziehe(double x0, double y0, double x1, double y1, std::function<void()> danach) const
    {
        // Read before the drag, because the drag itself adds events. Starting from 7, `danach`
        // waits for a count of at least 10.
        const int vorher = iGetParamFensterEreignisse();
        ziehe(x0, y0, x1, y1);
        // `danach` is copied into the callback, which runs after this function has returned.
        // Waiting for the change flag alone could let OK or Cancel come before both fields were
        // handled.
        orva_test::whenOpen([this] { return panel_; }, [danach](int) { danach(); },
                            [vorher] { return iGetKennlinieGeaendert() == 0 && iGetParamFensterEreignisse() >= vorher + 3; });
    }
    void ziehe(double x0, double y0, double x1, double y1) const
    {
        // Brings the axes up to date before pixel() uses them.
        graph()->replot();
        QTest::mousePress(graph(), Qt::LeftButton, Qt::NoModifier, pixel(x0, y0));
        bewegen(pixel(x0, y0));
        bewegen(pixel(x1, y1));
        QTest::mouseRelease(graph(), Qt::LeftButton, Qt::NoModifier, pixel(x1, y1));
    }
};

TEST_F(SolenoidCurve, ThePageShowsTheCurveOfTheSolenoid)
{
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[](ParamFenster& f) {
               kurveZeigen(f);
               for (int k = 0; k < 9; ++k) {
                   EXPECT_NEAR_V(adKennlinieX()[static_cast<std::size_t>(k)], 10.0 * (k + 1));
                   EXPECT_NEAR_V(adKennlinieY()[static_cast<std::size_t>(k)], 10.0 * (k + 1) - 5.0);
                   // Starts at 0, which matches none of the expected inputs, so a failed read
                   // cannot pass.
                   double v = 0;
                   uiGetDouble(iGetKennlinienPanel(), kKlkEingangFelder[static_cast<std::size_t>(k)], &v);
                   EXPECT_NEAR(v, 10.0 * (k + 1), 0.06);
               }
               EXPECT_EQ(uiGetCaption(iGetKennlinienPanel(), KLK_MAGA_GRAPH), "Magnet A");
               std::string info;
               uiGetText(iGetKennlinienPanel(), KLK_MAGA_INFO, &info);
               EXPECT_NE(info.find("Kennlinienoptimierung"), std::string::npos);
               abbrechen(f);
           }}});
}

// Point 3 moves from (40, 35) to (44, 50). The new input stays between its neighbours 30 and 50,
// so no limit interferes and both values go out as dragged.
TEST_F(SolenoidCurve, AReleasedDragSendsTheInputThenTheOutput)
{
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[this](ParamFenster& f) {
               kurveZeigen(f);
               ziehe(40.0, 35.0, 44.0, 50.0, [&f] { ok(f); });
               // ziehe() has already delivered the release, so the timers suspended during the
               // drag must be running again here.
               EXPECT_FALSE(uiTimerCallbacksSuspended());
           }}});
    const auto w = geschrieben({kKurveEin + 3, kKurveAus + 3});
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].first, kKurveEin + 3);
    EXPECT_EQ(w[1].first, kKurveAus + 3);
    // The wide tolerance covers the rounding to pixels. Memory and module are compared closely
    // below, since both must hold the same dragged value.
    EXPECT_NEAR(modul(kKurveEin + 3, 0), 44.0, 0.6);
    EXPECT_NEAR(modul(kKurveAus + 3, 0), 50.0, 0.6);
    EXPECT_NEAR_V(speicher(kKurveEin + 3, 0), modul(kKurveEin + 3, 0));
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlSpeichern});
}

TEST_F(SolenoidCurve, AnOutputDraggedPastItsMaximumIsStoredAtTheMaximum)
{
    double hoechst = 0.0;
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[&](ParamFenster& f) {
               kurveZeigen(f);
               // Asked from the program instead of written down; the check after the run makes
               // sure that 104 really lies beyond it.
               cGetParamMaxVal(&hoechst, kKurveAus + 8, 0);
               ziehe(90.0, 85.0, 92.0, 104.0, [&f] { ok(f); });
           }}});
    ASSERT_LT(hoechst, 104.0);
    EXPECT_NEAR_V(speicher(kKurveAus + 8, 0), hoechst);
    EXPECT_NEAR_V(modul(kKurveAus + 8, 0), hoechst);
}

TEST_F(SolenoidCurve, CancelAfterCurveEditsRestoresEverySolenoidAndReloadsOnce)
{
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[this](ParamFenster& f) {
               kurveZeigen(f);
               uiSetDouble(iGetKennlinienPanel(), kKlkAusgangFelder[3], 40.0);
               // Setting the field changes what it shows; the press hands the value to the window
               // as an edit.
               orva_test::press(iGetKennlinienPanel(), kKlkAusgangFelder[3]);
           }},
           {[this](ParamFenster& f) {
               EXPECT_NEAR_V(modul(kKurveAus + 3, 0), 40.0);
               EXPECT_NEAR_V(adKennlinieY()[3], 40.0);
               abbrechen(f);
           }}});
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlVerwerfen});
    EXPECT_NEAR_V(speicher(kKurveAus + 3, 0), 35.0);
    EXPECT_NEAR_V(modul(kKurveAus + 3, 0), 35.0);
    EXPECT_EQ(cGetSpeichernFlag(), 0) << "cleared also on-line";
}

// 75 lies beyond the next point at 50, so it is cut to 50. Equal inputs are allowed, and the lower
// limit of the next field follows the new value.
TEST_F(SolenoidCurve, ATypedInputIsKeptBetweenItsNeighbours)
{
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[this](ParamFenster& f) {
               kurveZeigen(f);
               vMeldungScript({kOk});
               uiSetDouble(iGetKennlinienPanel(), kKlkEingangFelder[3], 75.0);  // the next point is at 50
               orva_test::press(iGetKennlinienPanel(), kKlkEingangFelder[3]);
           }},
           {[this](ParamFenster& f) {
               EXPECT_NEAR_V(speicher(kKurveEin + 3, 0), 50.0);
               EXPECT_NEAR_V(adKennlinieX()[3], 50.0);
               double lo = 0, hi = 0;
               uiGetRange(iGetKennlinienPanel(), kKlkEingangFelder[4], &lo, &hi);
               EXPECT_NEAR_V(lo, 50.0) << "the next point accepts nothing below it";
               ok(f);
           }}});
    EXPECT_TRUE(enthaelt(texte(), "Einstellbereich"));
}

// A drag suspends the timer callbacks and its release resumes them. Here no release comes, so
// closing must do it instead, and the drag state must be reset so that a late release finds
// nothing to finish.
TEST_F(SolenoidCurve, TheProgramClosingDuringADragResumesTheTimersOnce)
{
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[this](ParamFenster& f) {
               kurveZeigen(f);
               graph()->replot();
               QTest::mousePress(graph(), Qt::LeftButton, Qt::NoModifier, pixel(40.0, 35.0));
               bewegen(pixel(41.0, 36.0));
               EXPECT_TRUE(uiTimerCallbacksSuspended());
               vSetGeneralCloseFlag(1);  // the program closes while the point is held
           }}});
    EXPECT_FALSE(uiTimerCallbacksSuspended()) << "the closing window resumed them";
    EXPECT_EQ(iGetDragStatus(), KLK_DRAG_AUS);
    // A release arriving late resumes nothing a second time.
    uiSuspendTimerCallbacks();
    // The suspension above stands for one made by somebody else. If the late release resumed the
    // timers regardless, it would end that suspension.
    iCursorEvent(UiEvent{iGetKennlinienPanel(), KLK_MAGA_GRAPH, UI_EVENT_COMMIT, 0, 0});
    EXPECT_TRUE(uiTimerCallbacksSuspended());
    // Ends the test's own suspension so that it does not carry over to later tests.
    uiResumeTimerCallbacks();
}

TEST_F(SolenoidCurve, ScreenshotOfTheCurvePageWithADraggedPoint)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    fahre([] { vShowMagnetTreiberFunktion(0); },
          {{[this, ordner](ParamFenster& f) {
               uiSavePanelPicture(f.panel[0].iPanel, std::string(std::getenv("ORVA_SCREENSHOT_DIR")) +
                                                         "/solenoid_driver.png");
               kurveZeigen(f);
               ziehe(60.0, 55.0, 64.0, 70.0, [ordner, &f] {
                   // Lets the dragged curve be drawn before the picture is taken.
                   uiProcessSystemEvents();
                   EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel, std::string(ordner) + "/solenoid_driver_curve.png"),
                             UI_OK);
                   // Cancel belongs inside the callback: it ends the window's loop, and the
                   // picture needs the window still open.
                   abbrechen(f);
               });
           }}});
}

}  // namespace
