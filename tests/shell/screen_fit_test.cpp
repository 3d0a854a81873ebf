// The main window of a controller module on the screens service engineers
// use: at full HD as designed, on smaller screens scaled down to fit, always
// wholly on the screen with both status lines in sight; and its texts, in
// every language, neither cut nor lying on a picture or another text.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menus.h"
#include "app/program_hooks.h"
#include "catalogue/state_params.h"
#include "app/shell.h"
#include "catalogue/limits.h"
#include "catalogue/live_values.h"
#include "mainwin/panel_fixture.h"
#include "parwin/temp_store.h"
#include "parwin/window_driver.h"
#include "ui/language.h"
#include "ui/ui_screen.h"
#include "ui/status_bar.h"
#include "ui/ui_qt.h"

namespace {

struct Bildschirm {
    int breite, hoehe;
    const char* name;
};
constexpr Bildschirm kBildschirme[] = {
    {1920, 1080, "1920x1080"}, {1366, 768, "1366x768"}, {1280, 800, "1280x800"}, {1024, 768, "1024x768"}};

// Where a widget lies in the window, in the window's pixels.
QRect imFenster(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

class ScreenFit : public panel_test::PanelTest {
protected:
    void TearDown() override {
        if (panel_ > 0) {
            vDeleteMenu();
            vDeleteStatuszeilen(panel_);
            vSetMenuPanel(0);
        }
        panel_test::PanelTest::TearDown();
        iSetSprache(0);
    }
    // The main window as the program opens it, for a two-channel controller.
    int oeffne(const Bildschirm& b, int sprache = 1) {
        uiSetScreenSizeOverride(b.hoehe, b.breite);
        iSetSprache(sprache);
        panel_test::setzeGeraet(panel_test::Geraet{DEVICE_ZT4, 3, 2, {}, 2});
        return zeigeHauptfenster();
    }
    // Builds and shows the main window for the module set up before, as the
    // program's start does.
    int zeigeHauptfenster() {
        vShellAnmelden();
        panel_ = iInitMainPanel(iGetTabHandle(), 0);
        EXPECT_GT(panel_, 0);
        vInitMainWindowShell(panel_);
        vWriteTitelLine("ventil_a.par");
        uiDisplayPanel(panel_);
        uiProcessSystemEvents();
        return panel_;
    }
    int panel_ = 0;
};

// The window lies on the screen; nothing of the panel is cut or needs a
// scroll bar; every control of the channel page and both status lines are
// inside the window, the channel's line above the program's; the text stays
// readable.
TEST_F(ScreenFit, TheMainWindowShowsItsWholeContentOnEveryScreen) {
    for (const Bildschirm& b : kBildschirme) {
        SCOPED_TRACE(b.name);
        const int p = oeffne(b);
        QWidget* fenster = uiPanelWidget(p);
        ASSERT_NE(fenster, nullptr);
        const QRect rahmen = fenster->frameGeometry();
        EXPECT_GE(rahmen.top(), 0);
        EXPECT_GE(rahmen.left(), 0);
        EXPECT_LE(rahmen.right(), b.breite - 1);
        EXPECT_LE(rahmen.bottom(), b.hoehe - 1);
        if (b.breite == 1920) {
            EXPECT_EQ(uiGetPanelZoom(p), 1.0);
        } else {
            EXPECT_LT(uiGetPanelZoom(p), 1.0);
        }
        EXPECT_GE(uiGetPanelZoom(p), kUiMinZoom);

        auto* scroll = fenster->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QWidget* inhalt = uiPanelContentWidget(p);
        EXPECT_LE(inhalt->minimumWidth(), scroll->viewport()->width());
        EXPECT_LE(inhalt->minimumHeight(), scroll->viewport()->height());

        const QRect sichtbar = imFenster(scroll->viewport());
        const int seite = iGetKanalPage(0);
        for (QWidget* w : uiPanelContentWidget(seite)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(fenster)) continue;
            EXPECT_TRUE(sichtbar.contains(imFenster(w))) << w->metaObject()->className() << " at "
                                                         << imFenster(w).x() << "," << imFenster(w).y();
        }
        std::vector<QRect> programm, kanal;
        for (int f = 0; f < 12; ++f)
            if (QWidget* w = uiControlWidget(p, iGetStatuszeileControl(0, f))) programm.push_back(imFenster(w));
        for (int f = 0; f < 10; ++f)
            if (QWidget* w = uiControlWidget(seite, iGetStatuszeileControl(1, f))) {
                EXPECT_TRUE(w->isVisibleTo(fenster));
                kanal.push_back(imFenster(w));
            }
        ASSERT_EQ(programm.size(), 12u);
        ASSERT_EQ(kanal.size(), 10u);
        for (const QRect& k : kanal) {
            EXPECT_TRUE(sichtbar.contains(k));
            for (const QRect& g : programm) EXPECT_FALSE(k.intersects(g));
            EXPECT_LT(k.bottom(), programm.front().top());
        }
        for (const QRect& g : programm) EXPECT_TRUE(sichtbar.contains(g));
        EXPECT_GE(QFontInfo(uiPanelContentWidget(seite)->font()).pixelSize(), 8);
        TearDown();
        panel_ = 0;
    }
}

// A window opened from the main panel, the controller's, opens wholly on a
// small screen: its title bar and its OK button within reach.
TEST_F(ScreenFit, TheControllerWindowOpensWhollyOnTheScreen) {
    for (const Bildschirm& b : {kBildschirme[3], Bildschirm{1280, 800, "1280x800"}}) {
        SCOPED_TRACE(b.name);
        oeffne(b);
        vProgrammStrassenAnmelden();
        vTempStoreAnmelden();
        QRect rahmen, innen, ok;
        bool offen = false;
        orva_test::vParamFensterBedienen(
            [&](ParamFenster& f) {
                QWidget* w = uiPanelWidget(f.panel[0].iPanel);
                QWidget* k = uiControlWidget(f.panel[0].iPanel, f.panel[0].iOkBtn);
                ASSERT_NE(w, nullptr);
                ASSERT_NE(k, nullptr);
                rahmen = w->frameGeometry();
                innen = w->rect();
                ok = QRect(k->mapTo(w, QPoint(0, 0)), k->size());
                offen = true;
            },
            [] { return true; }, {}, false);
        {
            orva_test::WindowWatchdog wache;
            auto* block = qobject_cast<QAbstractButton*>(uiControlWidget(iGetKanalPage(0), kp::RP));
            ASSERT_NE(block, nullptr);
            block->click();
        }
        vSetParamFensterOffenHook(nullptr);
        ASSERT_TRUE(offen);
        EXPECT_GE(rahmen.top(), 0);
        EXPECT_GE(rahmen.left(), 0);
        EXPECT_LE(rahmen.bottom(), b.hoehe - 1);
        EXPECT_LE(rahmen.right(), b.breite - 1);
        EXPECT_TRUE(innen.contains(ok));
        TearDown();
        panel_ = 0;
    }
}

// A text on the channel page: where its letters lie and whether they fit.
struct Text {
    QRect wo;        // the letters, in the page's pixels
    bool ganz;       // all of them inside the widget
    std::string was;
};

std::vector<Text> texteDerSeite(QWidget* seite) {
    std::vector<Text> t;
    for (QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(seite)) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().trimmed().isEmpty()) {
            const QRect innen = l->contentsRect();
            const QRect r = QFontMetrics(l->font()).boundingRect(innen, static_cast<int>(l->alignment()), l->text());
            t.push_back({r.translated(l->pos()), innen.contains(r), l->text().toStdString()});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().trimmed().isEmpty()) {
            // A block's caption, centred, with a little room to the button's edge.
            const QSize noetig = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text());
            const QRect innen = b->rect().adjusted(2, 2, -2, -2);
            QRect r(QPoint(0, 0), noetig);
            r.moveCenter(b->rect().center());
            t.push_back({r.translated(b->pos()), noetig.width() <= innen.width() && noetig.height() <= innen.height(),
                         b->text().toStdString()});
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            QLineEdit* e = s->findChild<QLineEdit*>();
            const QRect innen = e->contentsRect();
            const int breit = QFontMetrics(e->font()).horizontalAdvance(e->text());
            t.push_back({QRect(e->mapTo(seite, QPoint(0, 0)), e->size()), breit <= innen.width() - 2,
                         e->text().toStdString()});
        } else if (auto* z = qobject_cast<UiNumberView*>(w)) {
            const int breit = QFontMetrics(z->font()).horizontalAdvance(z->text());
            t.push_back({z->textRect().translated(z->pos()), breit <= z->textRect().width(), z->text().toStdString()});
        }
    }
    return t;
}

// The text a number field shows and whether it fits in the field, be it an
// editable one or one that only shows.
bool zahlPasst(QWidget* w, std::string& text) {
    if (auto* z = qobject_cast<UiNumberView*>(w)) {
        text = z->text().toStdString();
        return QFontMetrics(z->font()).horizontalAdvance(z->text()) <= z->textRect().width();
    }
    auto* s = qobject_cast<QAbstractSpinBox*>(w);
    if (!s) return false;
    QLineEdit* e = s->findChild<QLineEdit*>();
    text = e->text().toStdString();
    return QFontMetrics(e->font()).horizontalAdvance(e->text()) <= e->contentsRect().width() - 2;
}

std::string wo(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Pictures and blocks a text must not lie on.
std::vector<QRect> bilderDerSeite(QWidget* seite) {
    std::vector<QRect> b;
    for (QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(seite)) continue;
        auto* l = qobject_cast<QLabel*>(w);
        if ((l && l->text().isEmpty() && w->width() > 10) || qobject_cast<QAbstractButton*>(w))
            b.push_back(w->geometry());
    }
    return b;
}

constexpr int kParVentilMagnete = 804;

// A module whose main panel is checked: its family and card type, LPH, the
// number of channels, and whether every optional block is switched on.
struct Aufbau {
    const char* name;
    int familie, karte;
    bool lph;
    int kanaele;  // 0: one per solenoid output
    bool alles;   // second command and actual value, control value 2, monitoring, speed
    bool einMagnet = false;  // a valve with one solenoid: the second driver dimmed
    bool hand = false;       // manual operation, with its four inputs
};

void PrintTo(const Aufbau& a, std::ostream* os) { *os << a.name; }

class ScreenFitLayouts : public ScreenFit, public ::testing::WithParamInterface<Aufbau> {
protected:
    int oeffneAufbau(const Aufbau& a, int sprache) {
        uiSetScreenSizeOverride(kBildschirme[0].hoehe, kBildschirme[0].breite);
        iSetSprache(sprache);
        panel_test::setzeGeraet(panel_test::Geraet{a.familie, a.karte, 2, {}, a.kanaele});
        vSetLPHFlag(a.lph ? 1 : 0);
        if (a.alles) {
            vSetSollwertNeuFlag(1);
            vSetIstwertNeuFlag(1);
            vSetIstwertEnhAuswahlFlag(1);
            vSetStellgroesse2Flag(1);
            vSetSignalLimitFlag(1);
            vSetIstGeschwAnzFlag(1);
        }
        if (a.einMagnet)
            for (int k = 0; k < 8; ++k) cSetParamValue(kParVentilMagnete, k, nullptr, 1, 0.0);
        vSetHandbetriebFlag(a.hand ? 1 : 0);
        return zeigeHauptfenster();
    }
};

// Every live value of every channel page at the catalogue's largest value
// (and its most negative one), with its decimals, fits its field; no text is
// cut, lies on another text or on a picture or block, in any of the three
// languages.
TEST_P(ScreenFitLayouts, NoTextIsCutOrLiesOnAnotherOrOnAPicture) {
    const Aufbau& a = GetParam();
    for (int sprache : {0, 1, 2}) {
        SCOPED_TRACE(sprache);
        const int p = oeffneAufbau(a, sprache);
        ASSERT_GT(p, 0);
        vSetKomFlag(1);
        vShowOnLineDaten(1, 0);
        const auto tabelle = psGetAnzWertArray();
        ASSERT_FALSE(tabelle.empty());
        const int kanaele = std::min<int>(static_cast<int>(cGetAnzAktKanaele()), 2);
        for (int kanal = 0; kanal < kanaele; ++kanal) {
            SCOPED_TRACE("channel " + std::to_string(kanal + 1));
            const int seite = iGetKanalPage(kanal);
            ASSERT_GT(seite, 0);
            uiTabSetActivePage(iGetTabHandle(), MAIN_TAB_KANAL, kanal);
            uiProcessSystemEvents();
            const AnzWertKanal& rec = tabelle[static_cast<std::size_t>(std::min<int>(kanal, static_cast<int>(tabelle.size()) - 1))];
            for (int i = 0; i < std::min(rec.count, kAnzWertMax); ++i) {
                const int num = rec.control1[static_cast<std::size_t>(i)];
                if (num <= 0 || !uiControlExists(seite, num) || !uiGetVisible(seite, num)) continue;
                double groesste = 0.0, kleinste = 0.0;
                const int nr = rec.param[static_cast<std::size_t>(i)];
                if (iGetParamTypeClass(rec.type[static_cast<std::size_t>(i)]) == 2) {
                    cGetParamMaxVal(&groesste, nr, kanal);
                    cGetParamMinVal(&kleinste, nr, kanal);
                } else {
                    int g = 0, k = 0;
                    cGetParamMaxVal(&g, nr, kanal);
                    cGetParamMinVal(&k, nr, kanal);
                    groesste = g;
                    kleinste = k;
                }
                for (double v : {groesste, kleinste}) {
                    uiSetDouble(seite, num, v);
                    std::string text;
                    EXPECT_TRUE(zahlPasst(uiControlWidget(seite, num), text)) << "parameter " << nr << " value " << text;
                }
            }
            QWidget* w = uiPanelContentWidget(seite);
            const auto texte = texteDerSeite(w);
            const auto bilder = bilderDerSeite(w);
            for (std::size_t i = 0; i < texte.size(); ++i) {
                EXPECT_TRUE(texte[i].ganz) << "cut: \"" << texte[i].was << "\" at " << wo(texte[i].wo);
                for (std::size_t j = i + 1; j < texte.size(); ++j)
                    EXPECT_FALSE(texte[i].wo.intersects(texte[j].wo)) << "\"" << texte[i].was << "\" at " << wo(texte[i].wo)
                                                                      << " on \"" << texte[j].was << "\" at " << wo(texte[j].wo);
                for (const QRect& b : bilder)
                    EXPECT_FALSE(texte[i].wo.intersects(b) && !b.contains(texte[i].wo))
                        << "\"" << texte[i].was << "\" at " << wo(texte[i].wo) << " on a picture at " << wo(b);
            }
        }
        vSetKomFlag(0);
        TearDown();
        panel_ = 0;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayout, ScreenFitLayouts,
    ::testing::Values(Aufbau{"ZT4_enhanced_controller", DEVICE_ZT4, 3, false, 2, false},
                      Aufbau{"ZT4_controller_all_blocks", DEVICE_ZT4, 3, false, 2, true},
                      Aufbau{"ZT4_basic_amplifier", DEVICE_ZT4, 0, false, 0, false},
                      Aufbau{"ZT4_enhanced_amplifier_all_blocks", DEVICE_ZT4, 1, false, 0, true},
                      Aufbau{"ZT4_one_channel_amplifier", DEVICE_ZT4, 1, false, 1, false},
                      Aufbau{"ZT4_one_solenoid_valve", DEVICE_ZT4, 1, false, 0, false, true},
                      Aufbau{"ZT4_controller_one_solenoid_valve", DEVICE_ZT4, 3, false, 2, true, true},
                      Aufbau{"ZT4_controller_manual_operation", DEVICE_ZT4, 3, false, 2, false, false, true},
                      Aufbau{"ZT4_LPH", DEVICE_ZT4, 3, true, 2, false},
                      Aufbau{"ZT4_LPH_all_blocks", DEVICE_ZT4, 3, true, 2, true},
                      Aufbau{"RLQ_amplifier", DEVICE_RLQ, 0, false, 0, false},
                      Aufbau{"RLQ_controller_all_blocks", DEVICE_RLQ, 2, false, 0, true},
                      Aufbau{"HX5_enhanced_controller", DEVICE_HX5, 3, false, 0, true},
                      Aufbau{"HX5_enhanced_amplifier", DEVICE_HX5, 1, false, 0, false},
                      Aufbau{"GN6", DEVICE_GN6, 0, false, 0, false},
                      Aufbau{"BZF", DEVICE_BZF, 0, false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures of the whole main window at the four screen sizes, for the README
// (scripts/screenshots.sh).
TEST_F(ScreenFit, ScreenshotsAtTheScreenSizes) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || !*ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    for (const Bildschirm& b : kBildschirme) {
        const int p = oeffne(b);
        const std::string datei = (std::filesystem::path(ordner) / (std::string("main_window_") + b.name + ".png")).string();
        EXPECT_EQ(uiSavePanelPicture(p, datei), UI_OK);
        TearDown();
        panel_ = 0;
    }
}

}  // namespace
