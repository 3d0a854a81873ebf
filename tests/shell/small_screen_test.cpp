// The program as main starts it on a module, on a 1024×768 screen: the
// windows a service engineer opens from the main panel and the menus (the
// controller's block, the fixed set-points block, the filter, the general
// errors, the fieldbus parameters) open wholly on the screen, at the lower
// left of the main window, no button of theirs lies on a text, and their
// lists show each choice whole.
#include <QAbstractButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "parwin/parameter_window.h"
#include "parwin/window_driver.h"
#include "program_fixture.h"
#include "resources/main_panels.h"
#include "ui/ui_screen.h"
#include "window_texts.h"

namespace program_test {
namespace {

using orva_sim::Family;
using window_texts::wo;

constexpr int kHoehe = 768, kBreite = 1024;
constexpr int kKonfigMenu = 23, kFilterPunkt = 26, kFehlerPunkt = 27;
constexpr int kFeldbusMenu = 39, kFeldbusParameterPunkt = 41;

// What a test saw of a window while it was open.
struct Gesehen {
    bool offen = false;
    std::string titel;
    QRect rahmen;                 // the window with its frame, on the screen
    std::vector<std::string> fehler;  // buttons that lie on a text
    std::vector<std::string> listen;  // choices a list cuts
};

Gesehen ansehen(int panel) {
    Gesehen g;
    QWidget* w = uiPanelWidget(panel);
    if (!w) return g;
    g.offen = true;
    g.titel = uiGetPanelTitle(panel);
    g.rahmen = w->frameGeometry();
    g.fehler = window_texts::knoepfeAufTexten(w);
    g.listen = window_texts::abgeschnitteneListen(w);
    return g;
}

class SmallScreen : public ProgrammStart {
protected:
    void SetUp() override {
        ProgrammStart::SetUp();
        uiSetScreenSizeOverride(kHoehe, kBreite);
    }
    void TearDown() override {
        ProgrammStart::TearDown();
        uiSetScreenSizeOverride(0, 0);
    }

    // The main window as it lies on the screen.
    static QRect hauptfenster() { return uiPanelWidget(iGetMainPanelHandle())->frameGeometry(); }

    // The window on the screen, at the lower left of the main window (within
    // it when it is no taller), with no button on a text and no choice cut.
    void pruefen(const Gesehen& g) {
        ASSERT_TRUE(g.offen);
        SCOPED_TRACE(g.titel + " at " + wo(g.rahmen));
        EXPECT_GE(g.rahmen.left(), 0);
        EXPECT_GE(g.rahmen.top(), 0);
        EXPECT_LE(g.rahmen.right(), kBreite - 1);
        EXPECT_LE(g.rahmen.bottom(), kHoehe - 1);
        const QRect h = hauptfenster();
        if (g.rahmen.height() <= h.height()) {
            EXPECT_LE(g.rahmen.bottom(), h.bottom()) << "main window at " << wo(h);
        }
        EXPECT_LE(g.rahmen.left(), h.left() + h.width() / 4) << "main window at " << wo(h);
        for (const std::string& f : g.fehler) ADD_FAILURE() << f;
        for (const std::string& f : g.listen) ADD_FAILURE() << "cut: " << f;
    }

    // A window of the parameter-window loop, opened by `oeffnen`, looked at
    // and left by Cancel.
    Gesehen parameterFenster(const std::function<void()>& oeffnen, const char* bild) {
        Gesehen g;
        orva_test::vParamFensterBedienen(
            [&g, bild](ParamFenster& f) {
                g = ansehen(f.panel[0].iPanel);
                bildSpeichern(f.panel[0].iPanel, bild);
            },
            [] { return true; }, {}, false);
        oeffnen();
        // A menu's command runs from the main window's loop.
        const int haupt = iGetMainPanelHandle();
        EXPECT_TRUE(menu_driver::warteBis([&g, haupt] { return g.offen && (uiTopPopup() == 0 || uiTopPopup() == haupt); }));
        vSetParamFensterOffenHook(nullptr);
        return g;
    }

    // A window of a loop of its own, opened from the menu, looked at and
    // closed by its close box.
    Gesehen menuFenster(int menu, int punkt, const char* bild) {
        Gesehen g;
        const int haupt = iGetMainPanelHandle();
        orva_test::whenOpen(
            [haupt] {
                const int p = uiTopPopup();
                return p != haupt ? p : 0;
            },
            [&g, bild](int p) {
                g = ansehen(p);
                bildSpeichern(p, bild);
                uiPostUserEvent(UiEvent{p, 0, UI_EVENT_CLOSE, 0, 0});
            });
        waehle(menu, punkt);
        EXPECT_TRUE(menu_driver::warteBis([&g, haupt] { return g.offen && (uiTopPopup() == 0 || uiTopPopup() == haupt); }));
        return g;
    }

    // Pictures for the documentation (scripts/screenshots.sh).
    static void bildSpeichern(int panel, const char* name) {
        const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
        if (!ordner || !*ordner || !name) return;
        const auto datei = std::filesystem::path(ordner) / (std::string(name) + "_1024x768.png");
        EXPECT_EQ(uiSavePanelPicture(panel, datei.string()), UI_OK);
    }

    void alleFenster(bool bilder) {
        modul();
        ASSERT_NO_FATAL_FAILURE(starte());
        ASSERT_EQ(cGetKomFlag(), 1);
        {
            SCOPED_TRACE("the controller's block");
            pruefen(parameterFenster(
                [] {
                    auto* block = qobject_cast<QAbstractButton*>(uiControlWidget(iGetKanalPage(0), kp::RP));
                    ASSERT_NE(block, nullptr);
                    QTest::mouseClick(block, Qt::LeftButton, Qt::NoModifier, block->rect().center());
                },
                bilder ? "controller" : nullptr));
        }
        {
            SCOPED_TRACE("the fixed set-points block");
            const Gesehen g = parameterFenster(
                [] {
                    auto* block = qobject_cast<QAbstractButton*>(uiControlWidget(iGetKanalPage(0), kp::FS));
                    ASSERT_NE(block, nullptr);
                    QTest::mouseClick(block, Qt::LeftButton, Qt::NoModifier, block->rect().center());
                },
                bilder ? "fixed_set_points" : nullptr);
            pruefen(g);
        }
        {
            SCOPED_TRACE("Configuration > Filter for analog inputs");
            pruefen(parameterFenster([] { waehle(kKonfigMenu, kFilterPunkt); },
                                     bilder ? "config_filter" : nullptr));
        }
        {
            SCOPED_TRACE("Configuration > General errors");
            pruefen(parameterFenster([] { waehle(kKonfigMenu, kFehlerPunkt); },
                                     bilder ? "config_general_errors" : nullptr));
        }
        {
            SCOPED_TRACE("Fieldbus > Parameters");
            pruefen(menuFenster(kFeldbusMenu, kFeldbusParameterPunkt, bilder ? "hart_parameters" : nullptr));
        }
    }
};

TEST_P(SmallScreen, TheWindowsOpenWhollyOnTheScreenBesideTheirTexts) { alleFenster(false); }

// The same windows as pictures at 1024×768, for docs/screenshots.
TEST_P(SmallScreen, ScreenshotsOfTheWindows) {
    if (!std::getenv("ORVA_SCREENSHOT_DIR")) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    alleFenster(true);
}

// An enhanced ZT4 controller with a HART port, in the second generation.
INSTANTIATE_TEST_SUITE_P(ZT4Hart, SmallScreen, ::testing::Values(roads_test::Modul{Family::ZT4, 2, 3, 'E'}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
