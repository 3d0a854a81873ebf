// Content scaling and fitting windows to the screen: a scaled panel draws
// every control, text and child panel smaller while the program keeps
// talking in the panel's own pixels; a window too big for the screen is
// scaled down to fit it, cut with scroll bars below the readable minimum, and
// always opened on the screen.
#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "ui/ui.h"
#include "ui/ui_screen.h"
#include "ui/ui_qt.h"
#include "ui/window_fit.h"

namespace {

class WindowZoom : public ::testing::Test {
protected:
    void TearDown() override {
        for (int p : panels_)
            if (uiPanelExists(p)) uiDiscardPanel(p);
    }
    // A window of the given size with a button at its lower right corner, a
    // text and a tab page with a field of its own.
    int fenster(int h, int w) {
        const int p = uiNewPanel(0, "Fenster", 0, 0, h, w);
        panels_.push_back(p);
        knopf_ = uiNewControl(p, UI_COMMAND_BUTTON, "OK", h - 40, w - 110, 30, 100);
        text_ = uiNewControl(p, UI_TEXT_MSG, "Solenoid driver", 20, 20);
        tab_ = uiNewControl(p, UI_TAB, "", 60, 10, h - 120, w / 2);
        seite_ = uiTabInsertPage(p, tab_, 0, "Seite");
        feld_ = uiNewControl(seite_, UI_NUMERIC, "", 30, 40, 20, 80);
        return p;
    }
    static QRect rect(int panel, int control) {
        QWidget* w = uiControlWidget(panel, control);
        return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    }
    std::vector<int> panels_;
    int knopf_ = 0, text_ = 0, tab_ = 0, seite_ = 0, feld_ = 0;
};

// At zoom 0.5 the widgets are half as big and half as far; every geometry the
// program reads or writes stays in the panel's pixels, clicks included; the
// text font shrinks along; back at 1 everything is as built.
TEST_F(WindowZoom, AScaledPanelKeepsItsOwnPixelsForTheProgram) {
    const int p = fenster(600, 800);
    uiDisplayPanel(p);
    const int punkte = QFontInfo(uiControlWidget(p, text_)->font()).pixelSize();
    ASSERT_EQ(uiSetPanelZoom(p, 0.5), UI_OK);
    EXPECT_EQ(uiGetPanelZoom(p), 0.5);
    EXPECT_EQ(uiGetPanelZoom(seite_), 0.5);
    EXPECT_EQ(uiControlWidget(p, knopf_)->geometry(), QRect(345, 280, 50, 15));
    EXPECT_EQ(uiControlWidget(seite_, feld_)->geometry(), QRect(20, 15, 40, 10));
    EXPECT_LT(QFontInfo(uiControlWidget(p, text_)->font()).pixelSize(), punkte);
    int t = 0, l = 0, h = 0, w = 0;
    uiGetGeometry(p, knopf_, &t, &l, &h, &w);
    EXPECT_EQ(QRect(l, t, w, h), QRect(690, 560, 100, 30));
    uiGetPanelGeometry(p, &t, &l, &h, &w);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(uiPanelWidget(p)->size(), QSize(400, 300));
    // A control moved or added while scaled lands where the program says.
    uiSetGeometry(p, knopf_, 100, 200, -1, -1);
    EXPECT_EQ(uiControlWidget(p, knopf_)->pos(), QPoint(100, 50));
    uiGetGeometry(p, knopf_, &t, &l, &h, &w);
    EXPECT_EQ(QRect(l, t, w, h), QRect(200, 100, 100, 30));
    const int neu = uiNewControl(p, UI_STRING, "", 300, 400, 20, 60);
    EXPECT_EQ(uiControlWidget(p, neu)->geometry(), QRect(200, 150, 30, 10));
    // A click on the panel is told in its own pixels.
    std::vector<UiEvent> klicks;
    uiSetPanelCallback(p, [&klicks](const UiEvent& e) {
        if (e.kind == UI_EVENT_LEFT_CLICK) klicks.push_back(e);
        return 1;
    });
    QTest::mouseClick(uiPanelContentWidget(p), Qt::LeftButton, {}, QPoint(390, 10));
    ASSERT_EQ(klicks.size(), 1u);
    EXPECT_EQ(klicks[0].data1, 20);
    EXPECT_EQ(klicks[0].data2, 780);

    ASSERT_EQ(uiSetPanelZoom(p, 1.0), UI_OK);
    EXPECT_EQ(uiControlWidget(p, knopf_)->geometry(), QRect(200, 100, 100, 30));
    EXPECT_EQ(uiControlWidget(seite_, feld_)->geometry(), QRect(40, 30, 80, 20));
    EXPECT_EQ(QFontInfo(uiControlWidget(p, text_)->font()).pixelSize(), punkte);
    EXPECT_EQ(uiSetPanelZoom(p, 0.0), UI_ERR_ARG);
    EXPECT_EQ(uiSetPanelZoom(987654, 0.5), UI_ERR_PANEL);
}

// Opening a window: one that fits stays as built and is only moved onto the
// screen; a bigger one is scaled down until its OK button is on the screen;
// one that would need less than the minimum zoom is cut with scroll bars.
TEST_F(WindowZoom, AWindowOpensWhollyOnTheScreen) {
    struct Fall {
        int screenH, screenW, h, w;
        double zoom;   // expected, 0: the minimum
        int bars;
    };
    const Fall faelle[] = {
        {1080, 1920, 600, 800, 1.0, 0},
        {768, 1024, 900, 1000, 0.0, 0},     // scaled by the height
        {768, 1366, 700, 1600, 0.0, 0},     // scaled by the width
        {600, 800, 2000, 900, kUiMinZoom, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.screenW) + "x" + std::to_string(f.screenH) + " " + std::to_string(f.w) + "x" +
                     std::to_string(f.h));
        uiSetScreenSizeOverride(f.screenH, f.screenW);
        const int p = fenster(f.h, f.w);
        uiSetPanelGeometry(p, -500, 3000, -1, -1);   // where an old setting left it
        uiDisplayPanel(p);
        QWidget* win = uiPanelWidget(p);
        const QRect aussen = win->frameGeometry();
        EXPECT_GE(aussen.top(), 0);
        EXPECT_GE(aussen.left(), 0);
        EXPECT_LE(aussen.bottom(), f.screenH - 1);
        EXPECT_LE(aussen.right(), f.screenW - 1);
        if (f.zoom > 0) {
            EXPECT_DOUBLE_EQ(uiGetPanelZoom(p), f.zoom);
        } else {
            EXPECT_LT(uiGetPanelZoom(p), 1.0);
        }
        auto* scroll = win->findChild<QScrollArea*>();
        EXPECT_EQ(scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, (f.bars & 2) != 0);
        EXPECT_EQ(scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, (f.bars & 1) != 0);
        if (f.bars == 0) {
            EXPECT_TRUE(win->rect().contains(rect(p, knopf_)));
        }
        uiDiscardPanel(p);
    }
    uiSetScreenSizeOverride(1080, 1920);
}

// The fitting of the form windows: stage 1 scales the contents along with the
// window, stage 2 cuts what is left with scroll bars.
TEST_F(WindowZoom, TheTwoStageFitScalesTheContentsAlong) {
    struct Fall {
        int H, W, h, w, minP;
        bool keep;
        double zoom;
    };
    const Fall faelle[] = {
        {1080, 1920, 1500, 1000, 60, true, 0.648},
        {1080, 1920, 3000, 1000, 60, true, 0.6},
        {768, 1024, 900, 1200, 90, false, 0.9},
        {768, 1024, 700, 1010, 100, false, 1.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
        EXPECT_NEAR(tBerechneFensterGroesse(f.H, f.W, f.h, f.w, f.minP, f.keep).zoom, f.zoom, 1e-9);
        uiSetScreenSizeOverride(f.H, f.W);
        const int p = fenster(f.h, f.w);
        ASSERT_EQ(iFensterGroesse(p, f.minP, -1, -1, f.keep ? 1 : 0), 0);
        const FensterMass m = tBerechneFensterGroesse(f.H, f.W, f.h, f.w, f.minP, f.keep);
        EXPECT_NEAR(uiGetPanelZoom(p), f.zoom, 1e-9);
        EXPECT_NEAR(uiPanelWidget(p)->height(), m.height, 1);
        EXPECT_NEAR(uiPanelWidget(p)->width(), m.width, 1);
        uiDiscardPanel(p);
    }
    uiSetScreenSizeOverride(1080, 1920);
}

}  // namespace
