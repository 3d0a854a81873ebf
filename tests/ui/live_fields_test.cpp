// The live fields of a panel (lamps and shown numbers) drawn by their
// panel's layer: what the window shows, what the layer takes, where the
// mouse goes.
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "ui/live_layer.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "ui/ui_screen.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ui_detail::LiveLayer;

// What the window holds on the screen now (its backing store), beside the
// window drawn afresh from its widgets: the same picture unless a part of the
// screen was left as it was when it should have been drawn again.
QImage aufDemSchirm(QWidget* fenster) {
    auto* bild = dynamic_cast<QImage*>(fenster->backingStore()->paintDevice());
    if (!bild) return {};
    return bild->copy(QRect(QPoint(0, 0), fenster->size() * fenster->devicePixelRatio()))
        .convertToFormat(QImage::Format_RGB32);
}
QImage frischGemalt(QWidget* fenster) { return fenster->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Waits until the screen shows what the widgets draw.
bool zeigtWasGemaltWird(QWidget* fenster) {
    return QTest::qWaitFor([&] { return aufDemSchirm(fenster) == frischGemalt(fenster); }, orva_test::kHangMs);
}

// The window drawn afresh with the fields drawing themselves, the layer
// taken away for the moment.
QImage ohneLayer(QWidget* fenster, QWidget* inhalt) {
    LiveLayer* l = LiveLayer::of(inhalt);
    const bool sichtbar = l && l->isVisible();
    if (sichtbar) l->hide();
    QImage bild = frischGemalt(fenster);
    if (sichtbar) l->show();
    return bild;
}

using orva_test::Maler;

class LiveFields : public ::testing::Test {
protected:
    void SetUp() override {
        uiSetCloseFlag(false);
        uiFlushUserEvents();
        // Three rows of three shown numbers and a lamp, as a panel
        // definition makes them.
        static std::vector<UiControlDef> controls;
        controls.clear();
        for (int reihe = 0; reihe < 3; ++reihe) {
            for (int spalte = 0; spalte < 3; ++spalte)
                controls.push_back({10 + 4 * reihe + spalte, UI_NUMERIC, 20 + 60 * reihe, 20 + 100 * spalte, 22, 80, "",
                                    UI_MODE_INDICATOR});
            controls.push_back({13 + 4 * reihe, UI_LED, 22 + 60 * reihe, 330, 18, 18, ""});
        }
        const UiPanelDef def{"Live", 10, 10, 260, 420, controls};
        panel = uiLoadPanel(0, def);
        ASSERT_GT(panel, 0);
        for (const UiControlDef& c : controls) {
            if (c.kind == UI_LED) {
                lampen.push_back(c.id);
                continue;
            }
            uiSetNumericDouble(panel, c.id, true);
            uiSetPrecision(panel, c.id, 2);
            zahlen.push_back(c.id);
        }
        uiDisplayPanel(panel);
        fenster = uiPanelWidget(panel);
        inhalt = uiPanelContentWidget(panel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster, orva_test::kHangMs));
    }
    void TearDown() override {
        uiDiscardPanel(panel);
        uiFlushUserEvents();
    }
    QWidget* feld(int c) const { return uiControlWidget(panel, c); }
    // The fields the panel's layer draws (empty until it has chosen them).
    std::vector<QWidget*> imLayer() const {
        const LiveLayer* l = LiveLayer::of(inhalt);
        return l ? l->fields() : std::vector<QWidget*>{};
    }
    bool imLayer(int c) const {
        const auto f = imLayer();
        return std::find(f.begin(), f.end(), feld(c)) != f.end();
    }
    void neueWerte(double basis) {
        for (std::size_t i = 0; i < zahlen.size(); ++i) uiSetDouble(panel, zahlen[i], basis + 1.11 * i);
        for (std::size_t i = 0; i < lampen.size(); ++i) uiSetInt(panel, lampen[i], (static_cast<int>(basis) + i) % 2);
    }

    int panel = 0;
    QWidget* fenster = nullptr;
    QWidget* inhalt = nullptr;
    std::vector<int> zahlen, lampen;
};

// Whatever happens to the panel, the screen shows the fields as they are:
// new values, dimmed and hidden fields, fields moved, a control laid over a
// field, a line across a lamp, another background, another zoom, a field
// taken away.
TEST_F(LiveFields, TheScreenShowsTheFieldsAsTheyAre) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return imLayer().size() == zahlen.size() + lampen.size(); },
                                orva_test::kHangMs));
    struct Schritt {
        const char* was;
        std::function<void()> tun;
    };
    const Schritt schritte[] = {
        {"new values", [&] { neueWerte(12.5); }},
        {"new values again", [&] { neueWerte(-3.25); }},
        {"dimmed", [&] {
             uiSetDimmed(panel, zahlen[1], true);
             uiSetDimmed(panel, lampen[1], true);
             neueWerte(7);
         }},
        {"undimmed", [&] {
             uiSetDimmed(panel, zahlen[1], false);
             uiSetDimmed(panel, lampen[1], false);
         }},
        {"hidden", [&] {
             uiSetVisible(panel, zahlen[4], false);
             neueWerte(8);
         }},
        {"shown", [&] {
             uiSetVisible(panel, zahlen[4], true);
             neueWerte(9);
         }},
        {"moved", [&] {
             uiSetGeometry(panel, zahlen[0], 200, 10, -1, -1);
             neueWerte(10);
         }},
        {"a label over a number", [&] {
             const int t = uiNewControl(panel, UI_TEXT_MSG, "Over", 25, 130, 0, 0);
             uiSetBackColor(panel, t, 0xFFFF00);
             neueWerte(11);
         }},
        {"a line across a lamp", [&] {
             uiNewControl(panel, UI_DECORATION, "", 30, 300, 2, 60);
             neueWerte(12);
         }},
        {"another background", [&] {
             uiSetPanelBackground(panel, 0x336699);
             neueWerte(13);
         }},
        {"another lamp colour", [&] { uiSetOnColor(panel, lampen[0], 0x00FF00); }},
        {"a number taken away", [&] {
             uiDiscardControl(panel, zahlen[8]);
             zahlen.pop_back();
             neueWerte(14);
         }},
        {"zoomed", [&] {
             uiSetPanelZoom(panel, 0.8);
             neueWerte(15);
         }},
        {"new values after the zoom", [&] { neueWerte(-16); }},
    };
    for (const Schritt& s : schritte) {
        s.tun();
        // Every change reaches the screen, and the layer draws the fields
        // as they draw themselves, where they are now.
        EXPECT_TRUE(zeigtWasGemaltWird(fenster)) << s.was;
        EXPECT_TRUE(frischGemalt(fenster) == ohneLayer(fenster, inhalt)) << s.was;
    }
    // The layer drew the fields nothing lies over, the others drew themselves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !imLayer().empty(); }, orva_test::kHangMs));
    EXPECT_FALSE(imLayer(zahlen[1])) << "the label lies over it";
    EXPECT_FALSE(imLayer(lampen[0])) << "the line lies over it";
    EXPECT_TRUE(imLayer(zahlen[0]));
    EXPECT_TRUE(imLayer(lampen[2]));
}

// A tick's new values are drawn in one repaint of the layer: no field is
// painted as a widget of its own, and nothing behind or beside them.
TEST_F(LiveFields, NewValuesAreDrawnInOneRepaint) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return imLayer().size() == zahlen.size() + lampen.size(); },
                                orva_test::kHangMs));
    ASSERT_TRUE(zeigtWasGemaltWird(fenster));
    Maler layer(LiveLayer::of(inhalt));
    Maler dahinter(inhalt);
    std::vector<std::unique_ptr<Maler>> felder;
    for (int c : zahlen) felder.push_back(std::make_unique<Maler>(feld(c)));
    for (int c : lampen) felder.push_back(std::make_unique<Maler>(feld(c)));
    neueWerte(42.42);
    ASSERT_TRUE(QTest::qWaitFor([&] { return layer.gemalt > 0; }, orva_test::kHangMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(layer.gemalt, 1);
    EXPECT_EQ(dahinter.gemalt, 0);
    for (const auto& m : felder) EXPECT_EQ(m->gemalt, 0);
    EXPECT_TRUE(zeigtWasGemaltWird(fenster));
}

// The layer takes neither clicks nor the place of a control: a click on a
// field reaches the field and its callback, a click beside the fields the
// panel, and the panel's content keeps the size of its controls.
TEST_F(LiveFields, ClicksReachTheFieldsBelowTheLayer) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !imLayer().empty(); }, orva_test::kHangMs));
    std::vector<UiEvent> ereignisse;
    auto merken = [&](const UiEvent& e) {
        ereignisse.push_back(e);
        return 0;
    };
    uiSetCallback(panel, zahlen[2], merken);
    uiSetCallback(panel, lampen[1], merken);
    uiSetPanelCallback(panel, merken);
    for (int c : {zahlen[2], lampen[1]}) {
        QWidget* w = feld(c);
        const QPoint mitte = w->mapTo(fenster, w->rect().center());
        EXPECT_EQ(fenster->childAt(mitte), w);
        ereignisse.clear();
        QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, mitte);
        std::optional<UiEvent> klick;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                uiProcessSystemEvents();
                for (const UiEvent& e : ereignisse)
                    if (e.kind == UI_EVENT_LEFT_CLICK) klick = e;
                return klick.has_value();
            },
            orva_test::kHangMs));
        EXPECT_EQ(klick->control, c);
    }
    // Smaller controls, a smaller content.
    const QSize vorher = inhalt->minimumSize();
    uiSetPanelZoom(panel, 0.5);
    QCoreApplication::processEvents();
    EXPECT_LT(inhalt->minimumSize().width(), vorher.width());
}

}  // namespace
