// The program in German, English and French, the language chosen as a user
// chooses it: File > Settings > Language with the mouse on the main window
// the program builds at start. Afterwards the title, the language list and the
// Profibus window read in the chosen language, the status line reads as it
// does in every language, and no text of a window opened from the main panel
// is cut.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/file_services_wiring.h"
#include "app/menus.h"
#include "app/program_hooks.h"
#include "app/shell.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/main_panel.h"
#include "mainwin/panel_fixture.h"
#include "menu_driver.h"
#include "parwin/parameter_window.h"
#include "resources/main_panels.h"
#include "ui/message_box.h"
#include "ui/status_bar.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "ui/ui_screen.h"

namespace sprachen_test {

using menu_driver::aktion;
using menu_driver::warteBis;

constexpr int kMenuFeldbus = 39, kPunktBusParameter = 41;
constexpr int kParSprache = 100003;
constexpr int kParDateiName = 10643;
constexpr std::size_t kFeldbusStelle = 21;  // the fieldbus letter in the configuration string
constexpr const char* kKuerzel[] = {"de", "en", "fr"};

// What the program shows in one language.
struct Sprache {
    int sprache;
    const char* karte;           // an enhanced controller's card type in the title
    const char* profiTitel;      // the Profibus window's title
    const char* kanalWort;       // a channel without a name in its channel list
    const char* wahl;            // the main panel's command value selection and HOLD block
    const char* hold;
};

constexpr Sprache kSprachen[] = {
    {0, "Enhanced Regler", " Profibus Parameter", "Kanal 1,", "Wahl", "HOLD\nSollwert"},
    {1, "Enhanced controller", " Profibus parameters", "Channel 1,", "Selection", "Command\nvalue HOLD"},
    {2, "Enhanced régulateur", " Profibus parmètres", "Canal 1,", "Séléction", "Consinge\nHOLD"},
};

// What the status line and the Profibus window's section show in every
// language: the program line's fields 0 and 5, the channel line's fields 8,
// 9, 7, 6, 5 of an active channel in error and warning, local, automatic.
constexpr const char* kProgrammZeile[] = {"ORVA State:", "Device State:"};
constexpr const char* kKanalZeile[] = {"Active", "Error", "Warning", "Local", "Automatic"};
constexpr const char* kTelegramm = "Telegramm";

std::string name(const testing::TestParamInfo<Sprache>& i) { return kKuerzel[i.param.sprache]; }
void PrintTo(const Sprache& s, std::ostream* os) { *os << kKuerzel[s.sprache]; }

// Every text of the window that its control does not show whole: a choice of
// a ring wider than the ring's text field, a button's or a text's caption
// wider than the control.
std::vector<std::string> abgeschnitten(QWidget* fenster) {
    std::vector<std::string> aus;
    for (QComboBox* cb : fenster->findChildren<QComboBox*>()) {
        if (!cb->isVisibleTo(fenster)) continue;
        QStyleOptionComboBox o;
        o.initFrom(cb);
        const QRect feld = cb->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cb);
        for (int i = 0; i < cb->count(); ++i)
            if (cb->fontMetrics().horizontalAdvance(cb->itemText(i)) > feld.width())
                aus.push_back("choice \"" + cb->itemText(i).toStdString() + "\"");
    }
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        // A check box or radio button no wider than its box has its caption
        // beside it, as a text of its own.
        if (!b->isVisibleTo(fenster) || b->text().isEmpty() || b->width() <= 20) continue;
        if (QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()).width() > b->width() - 4)
            aus.push_back("button \"" + b->text().toStdString() + "\"");
    }
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(fenster) || l->text().trimmed().isEmpty() || l->wordWrap()) continue;
        const QRect innen = l->contentsRect();
        const QRect r = QFontMetrics(l->font()).boundingRect(innen, static_cast<int>(l->alignment()), l->text());
        if (r.width() > innen.width() + 1) aus.push_back("text \"" + l->text().toStdString() + "\"");
    }
    // Nothing reaches beyond the window's edge.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->isWindow() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                                          qobject_cast<QComboBox*>(w)))
            continue;
        if (!fenster->rect().contains(QRect(w->mapTo(fenster, QPoint(0, 0)), w->size())))
            aus.push_back(std::string("beyond the window: ") + w->metaObject()->className() + " \"" +
                          (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text().toStdString() : "") + "\"");
    }
    return aus;
}

std::string liste(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& t : v) s += (s.empty() ? "" : ", ") + t;
    return s;
}

class Languages : public ::testing::Test {
protected:
    void SetUp() override {
        uiSetScreenSizeOverride(800, 1280);
        iSetSprache(1);
        vSetKomFlag(0);
        vSetDemoFlag(0);
        vSetSpeichernFlag(0);
        // A two-channel enhanced controller with Profibus.
        std::string konfig = pucGetDefKonfigByte(DEVICE_ZT4, 3);
        if (konfig.size() > kFeldbusStelle) konfig[kFeldbusStelle] = 'B';
        panel_test::setzeGeraet({DEVICE_ZT4, 3, 2, konfig, 2});
        cSetParamValue(kParDateiName, 0, "ventil_a.par", 0, 0.0);
        vProgrammStrassenAnmelden();
        vParamDateiDiensteAnmelden();
        vShellAnmelden();
        ASSERT_GT(menu_driver::hauptfensterZeigen(), 0);
    }
    void TearDown() override {
        vSetParamFensterOffenHook(nullptr);
        vMeldungScriptClear();
        vSetKomFlag(0);
        vSetStatusByte(1, 0, 0);
        menu_driver::hauptfensterAbbauen();
        uiSetScreenSizeOverride(0, 0);
        uiSetCloseFlag(false);
    }

    // Opens a menu of the bar with the mouse and clicks one of its items.
    static void klicke(int menu, int punkt) {
        QMenu* m = menu_driver::menuOeffnen(menu);
        ASSERT_NE(m, nullptr) << "menu " << menu << " did not open";
        QAction* a = aktion(m->actions(), punkt);
        ASSERT_NE(a, nullptr) << "no item " << punkt;
        ASSERT_TRUE(a->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
    }

    // Starts in another language than `sprache` (as the settings file may
    // leave it) and switches to `sprache` through the menu.
    static void wechsleZu(int sprache) {
        iSetSprache((sprache + 1) % 3);
        vRefreshMenu(MENU_REBUILD);
        vRefreshMainPanel(2);
        menu_driver::spracheWechseln(sprache);
    }

    // Fieldbus > Parameters with the mouse; `offen` sees the Profibus window,
    // then its Cancel is clicked.
    static void profibusFenster(std::function<void(int panel, const ParamFenster&)> offen) {
        bool gesehen = false;
        vSetParamFensterOffenHook([&gesehen, offen](ParamFenster& f) {
            const int p = f.panel[0].iPanel;
            const ParamFenster* fenster = &f;
            orva_test::whenOpen([p] { return p; }, [&gesehen, offen, p, fenster](int) {
                gesehen = true;
                offen(p, *fenster);
                auto* abbrechen = qobject_cast<QAbstractButton*>(uiControlWidget(p, fenster->panel[0].iAbbrechenBtn));
                ASSERT_NE(abbrechen, nullptr);
                QTest::mouseClick(abbrechen, Qt::LeftButton, Qt::NoModifier, abbrechen->rect().center());
            });
        });
        klicke(kMenuFeldbus, kPunktBusParameter);
        ASSERT_TRUE(warteBis([&gesehen] { return gesehen && uiTopPopup() == 0; }))
            << "the Profibus window did not open and close";
        vSetParamFensterOffenHook(nullptr);
    }

    // An active channel in error with a warning, run locally, automatic.
    static void kanalImFehler() {
        vSetHandbetriebFlag(1);
        vSetKomFlag(1);
        vSetStatusByte(1, 0, 0x3E);
    }

    orva_test::WindowWatchdog wache_;
};

class LanguagesEach : public Languages, public ::testing::WithParamInterface<Sprache> {};

// The title names the card type in the chosen language; the fields of the
// status line read alike in every language.
TEST_P(LanguagesEach, TheTitleReadsInTheChosenLanguageTheStatusLineAlike) {
    const Sprache& s = GetParam();
    kanalImFehler();
    wechsleZu(s.sprache);
    const std::string titel = uiGetPanelTitle(iGetMainPanelHandle());
    EXPECT_NE(titel.find(std::string(" - ") + s.karte + " - "), std::string::npos) << titel;

    auto text = [](int line, int field) {
        std::string t;
        iReadStatuszeile(line, &t, field);
        return t;
    };
    EXPECT_EQ(text(0, 0), kProgrammZeile[0]);
    EXPECT_EQ(text(0, 5), kProgrammZeile[1]);
    const int felder[] = {8, 9, 7, 6, 5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(text(1, felder[i]), kKanalZeile[i]) << "field " << felder[i];
}

// The main panel's captions read in the chosen language as the program
// writes them.
TEST_P(LanguagesEach, TheMainPanelsCaptionsReadInTheChosenLanguage) {
    const Sprache& s = GetParam();
    wechsleZu(s.sprache);
    const int seite = iGetKanalPage(0);
    ASSERT_GT(seite, 0);
    auto lies = [seite](int c) {
        if (uiGetControlKind(seite, c) == UI_COMMAND_BUTTON) return uiGetCaption(seite, c);
        std::string t;
        uiGetText(seite, c, &t);
        return t;
    };
    EXPECT_EQ(lies(kp::TEXT_SK), s.wahl);
    EXPECT_EQ(lies(kp::TEXT1_STELL2), s.wahl);
    EXPECT_EQ(lies(kp::HS), s.hold);
}

// Fieldbus > Parameters opens the Profibus window in the chosen language:
// title and channel list; its section keeps its one name; nothing of it cut.
TEST_P(LanguagesEach, TheProfibusWindowReadsInTheChosenLanguage) {
    const Sprache& s = GetParam();
    wechsleZu(s.sprache);
    cSetParamValue(301, 0, "", 0, 0.0);
    std::string titel, abschnitt, kanal;
    std::vector<std::string> schnitte;
    profibusFenster([&](int p, const ParamFenster& f) {
        titel = uiGetPanelTitle(p);
        uiGetText(p, f.panel[0].aiGruppeNameCtrl[0][0], &abschnitt);
        uiGetItemLabel(f.array[0].iPanel, f.array[0].iCtrl, 0, &kanal);
        schnitte = abgeschnitten(uiPanelWidget(p));
    });
    EXPECT_EQ(titel, s.profiTitel);
    EXPECT_EQ(abschnitt, kTelegramm);
    EXPECT_EQ(kanal, s.kanalWort);
    EXPECT_TRUE(schnitte.empty()) << liste(schnitte);
}

// The language window's open list shows the language in force, as every
// other entry, in its own colours: the chosen row is not one blank colour.
TEST_P(LanguagesEach, TheLanguageListShowsTheLanguageInForce) {
    const Sprache& s = GetParam();
    wechsleZu(s.sprache);
    QString gewaehlt;
    int farben = 0;
    std::vector<std::string> schnitte;
    menu_driver::spracheWechseln(s.sprache, [&](int p, QComboBox* box) {
        QAbstractItemView* v = box->view();
        gewaehlt = v->currentIndex().data().toString();
        const QImage bild = v->viewport()->grab().toImage();
        const QRect zeile = v->visualRect(v->currentIndex()).adjusted(3, 3, -3, -3).intersected(bild.rect());
        QSet<QRgb> gesehen;
        for (int y = zeile.top(); y <= zeile.bottom(); ++y)
            for (int x = zeile.left(); x <= zeile.right(); ++x) gesehen.insert(bild.pixel(x, y));
        farben = static_cast<int>(gesehen.size());
        schnitte = abgeschnitten(uiPanelWidget(p));
    });
    EXPECT_EQ(gewaehlt.toStdString(), std::string(s.sprache == 0 ? "Deutsch" : s.sprache == 1 ? "English" : "Français"));
    EXPECT_GT(farben, 2) << "the chosen language is drawn blank";
    EXPECT_TRUE(schnitte.empty()) << liste(schnitte);
}

// Every window a block of the main panel opens shows each of its choices,
// buttons and texts whole in the chosen language.
TEST_P(LanguagesEach, NoTextOfABlockWindowIsCut) {
    const Sprache& s = GetParam();
    vSetHandbetriebFlag(1);
    wechsleZu(s.sprache);
    int fenster = 0;
    for (int block = kp::KF; block <= kp::MR; ++block) {
        auto* knopf = qobject_cast<QAbstractButton*>(uiControlWidget(iGetKanalPage(0), block));
        if (!knopf || !knopf->isVisibleTo(knopf->window()) || !knopf->isEnabled()) continue;
        SCOPED_TRACE("block " + std::to_string(block));
        bool offen = false;
        vSetParamFensterOffenHook([&](ParamFenster& f) {
            const int p = f.panel[0].iPanel;
            const int abbrechen = f.panel[0].iAbbrechenBtn;
            orva_test::whenOpen([p] { return p; }, [&, p, abbrechen](int) {
                offen = true;
                const auto schnitte = abgeschnitten(uiPanelWidget(p));
                EXPECT_TRUE(schnitte.empty()) << uiGetPanelTitle(p) << ": " << liste(schnitte);
                auto* k = qobject_cast<QAbstractButton*>(uiControlWidget(p, abbrechen));
                ASSERT_NE(k, nullptr);
                QTest::mouseClick(k, Qt::LeftButton, Qt::NoModifier, k->rect().center());
            });
        });
        QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, knopf->rect().center());
        ASSERT_TRUE(warteBis([&offen] { return offen && uiTopPopup() == 0; }));
        vSetParamFensterOffenHook(nullptr);
        ++fenster;
    }
    EXPECT_GE(fenster, 8) << "the blocks of a controller open their windows";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguagesEach, ::testing::ValuesIn(kSprachen), name);

// Pictures of the main window in every language, the language choice in
// French and the Profibus window in German and French for the README
// (scripts/screenshots.sh Languages): an on-line controller with manual
// operation, its first channel active and in error.
TEST_F(Languages, ScreenshotsOfTheMainWindowInEveryLanguage) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || !*ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    const std::filesystem::path d(ordner);
    kanalImFehler();
    for (int sprache : {0, 2, 1}) {
        // The window opens in the language in force: French on the way to English.
        menu_driver::spracheWechseln(sprache, [&](int p, QComboBox*) {
            if (sprache == 1) {
                EXPECT_EQ(uiSavePanelPicture(p, (d / "language_choice_fr.png").string()), UI_OK);
            }
        });
        uiProcessSystemEvents();
        const std::string datei = (d / (std::string("main_window_") + kKuerzel[sprache] + ".png")).string();
        EXPECT_EQ(uiSavePanelPicture(iGetMainPanelHandle(), datei), UI_OK);
    }
    // The Profibus window off-line: without a module nothing is read or sent.
    vSetKomFlag(0);
    for (int sprache : {0, 2}) {
        menu_driver::spracheWechseln(sprache);
        profibusFenster([&](int p, const ParamFenster&) {
            const auto bild = d / (std::string("profibus_parameters_") + kKuerzel[sprache] + ".png");
            EXPECT_EQ(uiSavePanelPicture(p, bild.string()), UI_OK);
        });
    }
}

}  // namespace sprachen_test
