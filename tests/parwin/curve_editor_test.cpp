// The characteristic curve editor: which point a press finds, where a dragged
// point lands, and a drag on the page with synthetic mouse events (points,
// field colours, timer callbacks).
#include "parwin/curve_editor.h"
#include "resources/form_pages.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// The nine inner points, inputs and outputs at the same index: point 0 is (10, 5), point 3 is (40,
// 35), point 8 is (90, 85). The fixture loads the same points into the page.
constexpr std::array<double, 9> kEin = {10, 20, 30, 40, 50, 60, 70, 80, 90};
constexpr std::array<double, 9> kAus = {5, 15, 25, 35, 45, 55, 65, 75, 85};

TEST(CurveDragLogic, APressFindsTheFirstPointWithinOneUnit)
{
    // The cursor is rounded to whole units first and then compared on each axis with a reach of
    // one unit. So 31.4 becomes 31 and still hits 30, while 32.6 becomes 33 and misses. The result
    // is the index of the inner point, or -1.
    struct Fall {
        double x, y;
        int punkt;
    } faelle[] = {
        {30, 25, 2},      // on the point
        {31.4, 24.0, 2},  // within one unit after rounding
        {28.6, 26.4, 2},  // 29 and 26
        {32.6, 25, -1},   // 33 is two units away
        {30, 27.5, -1},   // 28 is three away
        {0, 0, -1},       // the fixed end point is no inner point
        {100, 100, -1},
        {90.4, 85.4, 8},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(iKurvenPunktBeiCursor(f.x, f.y, kEin, kAus), f.punkt) << f.x << "/" << f.y;
    // Two points within reach: the first in point order wins.
    const std::array<double, 9> eng = {10, 11, 30, 40, 50, 60, 70, 80, 90};
    EXPECT_EQ(iKurvenPunktBeiCursor(10.6, 5, eng, kAus), 0);
}

// The arguments are the cursor value, the field's increment and its lower and upper limit. A value
// past a limit ends on that limit. Otherwise it goes to the nearest step: with 0.5, 33.34 lies
// closer to 33.5 than to 33.0.
TEST(CurveDragLogic, ADraggedInputIsRoundedAndKeptWithinItsField)
{
    EXPECT_DOUBLE_EQ(dDragEingang(150.0, 0.1, 0.0, 100.0), 100.0);
    EXPECT_DOUBLE_EQ(dDragEingang(-3.0, 0.1, 20.0, 40.0), 20.0);
    EXPECT_NEAR(dDragEingang(33.34, 0.1, 0.0, 100.0), 33.3, 1e-9);
    EXPECT_NEAR(dDragEingang(33.34, 0.5, 0.0, 100.0), 33.5, 1e-9);
}

TEST(CurveDragLogic, ADraggedOutputIsNeverNegative)
{
    EXPECT_DOUBLE_EQ(dDragAusgang(-12.0, 0.1), 0.0);
    EXPECT_NEAR(dDragAusgang(47.26, 0.1), 47.3, 1e-9);
    // No limit above: the curve descriptor's edit clamps it when it is sent.
    EXPECT_NEAR(dDragAusgang(104.0, 0.1), 104.0, 1e-9);
}

// Inputs map to 0 to 8 and outputs to 9 to 17, so one number tells both the point and the axis.
// Controls that are not point fields, such as the graph and the fixed end input, give -1.
TEST(CurveDragLogic, TheFieldTablesAreInPointOrder)
{
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(iKennlinienFeld(kKlkEingangFelder[static_cast<std::size_t>(k)]), k);
        EXPECT_EQ(iKennlinienFeld(kKlkAusgangFelder[static_cast<std::size_t>(k)]), k + 9);
    }
    EXPECT_EQ(iKennlinienFeld(KLK_MAGA_GRAPH), -1);
    EXPECT_EQ(iKennlinienFeld(KLK_MAGA_IN_ENDE), -1);
}

// Loads the real page and puts the same nine points into the stored curve and the fields, so that
// a test can see whether a drag changes both. Mouse positions are given in curve units and
// converted to pixels of the plot.
class CurvePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The suspension is shared by the whole program, so each test starts from running timers
        // whatever ran before.
        uiResumeTimerCallbacks();
        panel_ = uiLoadPanel(0, *pGetPanelFormatDef(KLK_MAGA));
        ASSERT_GT(panel_, 0);
        vKennlinienSeiteVerbinden(panel_);
        for (int k = 0; k < 9; ++k) {
            const auto u = static_cast<std::size_t>(k);
            adKennlinieX()[u] = kEin[u];
            adKennlinieY()[u] = kAus[u];
            // The drag takes its limits and step from these fields, so they have to be set before
            // a point is moved.
            uiSetRange(panel_, kKlkEingangFelder[u], 0.0, 100.0);
            uiSetIncrement(panel_, kKlkEingangFelder[u], 0.1);
            uiSetRange(panel_, kKlkAusgangFelder[u], 0.0, 100.0);
            uiSetIncrement(panel_, kKlkAusgangFelder[u], 0.1);
            uiSetDouble(panel_, kKlkEingangFelder[u], kEin[u]);
            uiSetDouble(panel_, kKlkAusgangFelder[u], kAus[u]);
        }
        iKurveZeichnen(panel_, KLK_MAGA_GRAPH);
        uiDisplayPanel(panel_);
        plot_ = static_cast<QCustomPlot*>(uiControlWidget(panel_, KLK_MAGA_GRAPH));
        // Draws at once, so that the axes have their final size before pixel() converts
        // coordinates with them.
        plot_->replot();
        // Comes last, so that filling the page does not count as a change of the curve.
        vSetKennlinieGeaendert(0);
    }
    void TearDown() override
    {
        // Ends a drag that a failed test may have left open, while the panel and its fields still
        // exist.
        vKurveDragBeenden();
        uiDiscardPanel(panel_);
        uiFlushUserEvents();
    }
    QPoint pixel(double x, double y) const
    {
        // Rounds to whole pixels. A point therefore comes back from the plot slightly off, which
        // is why the drag test allows 0.6 units.
        return QPoint(static_cast<int>(std::lround(plot_->xAxis->coordToPixel(x))),
                      static_cast<int>(std::lround(plot_->yAxis->coordToPixel(y))));
    }
    void bewegen(QPoint zu)
    {
        // Reports the left button as held during the move. sendEvent delivers directly, so the
        // handler has finished when this returns and the state can be checked at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(zu), plot_->mapToGlobal(QPointF(zu)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(plot_, &move);
    }
    // The points of the drawn plot.
    std::vector<std::pair<double, double>> gezeichnet() const
    {
        std::vector<std::pair<double, double>> p;
        QCPGraph* g = plot_->graph(plot_->graphCount() - 1);
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) p.emplace_back(it->key, it->value);
        return p;
    }
    int panel_ = 0;
    QCustomPlot* plot_ = nullptr;
};

TEST_F(CurvePage, DraggingAPointMovesItAndStopsTheTimersUntilTheRelease)
{
    // The press alone stops the timers and notes that the button is down. Which point is meant is
    // decided by the first move, which also colours its two fields.
    QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, pixel(40, 35));
    EXPECT_TRUE(uiTimerCallbacksSuspended());
    EXPECT_EQ(iGetDragStatus(), KLK_DRAG_GEDRUECKT);
    bewegen(pixel(40.2, 35.2));
    EXPECT_EQ(iGetDragStatus(), KLK_DRAG_PUNKT);
    EXPECT_EQ(iGetDragPunkt(), 3);
    EXPECT_EQ(uiGetBackColor(panel_, kKlkEingangFelder[3]), 0xFFFF00);
    EXPECT_EQ(uiGetBackColor(panel_, kKlkAusgangFelder[3]), 0xFFFF00);
    bewegen(pixel(44, 50));
    QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, pixel(44, 50));
    EXPECT_FALSE(uiTimerCallbacksSuspended());
    EXPECT_EQ(iGetDragStatus(), KLK_DRAG_AUS);
    EXPECT_EQ(iGetKennlinieGeaendert(), 1);
    EXPECT_NEAR(adKennlinieX()[3], 44.0, 0.6);
    EXPECT_NEAR(adKennlinieY()[3], 50.0, 0.6);
    double feld = 0;
    uiGetDouble(panel_, kKlkEingangFelder[3], &feld);
    // Compared exactly, because the field and the stored curve must hold the same rounded value,
    // not two separate conversions of the cursor.
    EXPECT_DOUBLE_EQ(feld, adKennlinieX()[3]);
    EXPECT_EQ(uiGetBackColor(panel_, kKlkEingangFelder[3]), 0xFFFFFF);
    EXPECT_EQ(uiGetBackColor(panel_, kKlkAusgangFelder[3]), 0xFFFFFF);
    // The other points stay where they were.
    EXPECT_DOUBLE_EQ(adKennlinieX()[2], 30.0);
    EXPECT_DOUBLE_EQ(adKennlinieY()[4], 45.0);
}

TEST_F(CurvePage, APointDraggedPastItsFieldsLimitsStopsThere)
{
    uiSetRange(panel_, kKlkEingangFelder[8], 80.0, 100.0);
    QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, pixel(90, 85));
    // The first move picks up point 8 at its own place. The next one then leaves the plot's range
    // on both axes and is held at 100 and 0.
    bewegen(pixel(90, 85));
    bewegen(pixel(150, -20));
    QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, pixel(150, -20));
    EXPECT_DOUBLE_EQ(adKennlinieX()[8], 100.0);
    EXPECT_DOUBLE_EQ(adKennlinieY()[8], 0.0);
    double feld = 0;
    uiGetDouble(panel_, kKlkEingangFelder[8], &feld);
    EXPECT_DOUBLE_EQ(feld, 100.0);
}

TEST_F(CurvePage, APressAwayFromEveryPointMovesNothingAndTheTimersRunAgain)
{
    const auto vorher = gezeichnet();
    QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, pixel(60, 20));
    // This first move finds no point near (60, 20), and that decision holds until the release.
    bewegen(pixel(61, 21));
    bewegen(pixel(40, 35));  // passing over a point later picks nothing up
    QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, pixel(40, 35));
    EXPECT_FALSE(uiTimerCallbacksSuspended());
    EXPECT_EQ(iGetKennlinieGeaendert(), 0);
    EXPECT_EQ(gezeichnet(), vorher);
}

TEST_F(CurvePage, AClickWithoutMoveChangesNothing)
{
    QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, pixel(40, 35));
    QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, pixel(40, 35));
    EXPECT_FALSE(uiTimerCallbacksSuspended());
    EXPECT_EQ(iGetKennlinieGeaendert(), 0);
}

TEST_F(CurvePage, AWindowClosingDuringADragResumesTheTimersOnce)
{
    QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, pixel(40, 35));
    bewegen(pixel(40, 35));
    ASSERT_TRUE(uiTimerCallbacksSuspended());
    // What a closing window has to do: end the drag without waiting for a release, resume the
    // timers and restore the field colours.
    vKurveDragBeenden();
    EXPECT_FALSE(uiTimerCallbacksSuspended());
    EXPECT_EQ(uiGetBackColor(panel_, kKlkEingangFelder[3]), 0xFFFFFF);
    // Someone else stops the timers now; a late release must not resume them.
    uiSuspendTimerCallbacks();
    QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, pixel(40, 35));
    EXPECT_TRUE(uiTimerCallbacksSuspended());
    // Undoes the suspension made by the test itself, since the late release left it in place.
    uiResumeTimerCallbacks();
}

TEST_F(CurvePage, ATypedOutputIsStoredAndDrawnAtOnce)
{
    uiSetDouble(panel_, kKlkAusgangFelder[3], 40.0);
    // Hands the commit event straight to the handler, with the new value already in the field as
    // after typing.
    iGraphUpdate(UiEvent{panel_, kKlkAusgangFelder[3], UI_EVENT_COMMIT, 0, 0});
    EXPECT_DOUBLE_EQ(adKennlinieY()[3], 40.0);
    const auto p = gezeichnet();
    // Nine inner points and the two fixed ends. The start point takes index 0, so inner point 3 is
    // at index 4.
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p[4], std::make_pair(40.0, 40.0));
    // Whatever the stored points, the curve runs from (0, 0) to (100, 100).
    EXPECT_EQ(p.front(), std::make_pair(0.0, 0.0));
    EXPECT_EQ(p.back(), std::make_pair(100.0, 100.0));
    EXPECT_EQ(plot_->graphCount(), 1) << "the old plot is replaced";
}

}  // namespace
