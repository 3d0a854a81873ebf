// The main window as the program builds it at start (main panel, then the
// shell on it), driven through its real menu bar with the mouse: File > New
// to every family and layout keeps menu bar, toolbar and title on the new
// main panel in every language; File > Exit leaves without touching a freed
// menu; Save as takes a name typed without its extension, and the title
// carries the saved file's name; Open works out the loaded set's free channels.
#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/file_services_wiring.h"
#include "app/menu_commands.h"
#include "app/menus.h"
#include "app/program_exit.h"
#include "app/program_hooks.h"
#include "app/shell.h"
#include "app/toolbar.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "files/parameter_save.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/function_selection.h"
#include "mainwin/main_panel.h"
#include "mainwin/panel_fixture.h"
#include "menu_driver.h"
#include "parwin/form_builder.h"
#include "resources/file_info_panel.h"
#include "resources/main_panels.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/message_panels.h"
#include "ui/status_bar.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

using menu_driver::aktion;
using menu_driver::menuText;
using menu_driver::sichtbareMenuBar;
using menu_driver::warteBis;

constexpr int kMenuDatei = 2, kPunktNeu = 3, kPunktOeffnen = 5, kPunktSpeichernUnter = 7, kPunktBeenden = 16;
constexpr int kParSprache = 100003;
constexpr int kParDateiName = 10643;

QToolBar* sichtbareToolbar() {
    QWidget* w = uiPanelWidget(iGetMainPanelHandle());
    if (!w) return nullptr;
    for (QToolBar* t : w->findChildren<QToolBar*>())
        if (t->isVisible()) return t;
    return nullptr;
}

class MainWindowRoad : public ::testing::Test {
protected:
    void SetUp() override {
        iSetSprache(1);
        vSetKomFlag(0);
        vSetDemoFlag(0);
        vSetSpeichernFlag(0);
        panel_test::setzeGeraet({DEVICE_ZT4, 0});
        cSetParamValue(kParDateiName, 0, "noname", 0, 0.0);
        vProgrammStrassenAnmelden();
        vParamDateiDiensteAnmelden();
        // As the program's start builds its window.
        vShellAnmelden();
        ASSERT_GT(menu_driver::hauptfensterZeigen(), 0);
    }
    void TearDown() override {
        vMeldungSetUnscriptedWait(false);
        vFunktionWahlSetUnscriptedWait(false);
        vMeldungScriptClear();
        menu_driver::hauptfensterAbbauen();
        vSetBeendenBestaetigt(0);
        vSetExitFlag(0);
        uiSetCloseFlag(false);
    }

    // Opens a menu of the bar with the mouse and clicks one of its items.
    // *fertig tells whether the menu finished handling the click (it tells
    // its own triggered last, after the item's): a command that took the
    // menu down while it was still handling it would leave it false.
    static void klicke(int menu, int punkt, std::shared_ptr<bool> fertig = std::make_shared<bool>()) {
        QMenu* m = menu_driver::menuOeffnen(menu);
        ASSERT_NE(m, nullptr) << "the menu did not open";
        QAction* a = aktion(m->actions(), punkt);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        QObject::connect(m, &QMenu::triggered, m, [fertig, a](QAction* was) { *fertig = *fertig || was == a; });
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
    }

    // The shell is on the main panel now shown, whole and working.
    static void shellIstGanz(const std::string& wo) {
        SCOPED_TRACE(wo);
        // A bar put on a window that is shown appears once the loop ran.
        warteBis([] { return sichtbareMenuBar() != nullptr && sichtbareToolbar() != nullptr; });
        const int haupt = iGetMainPanelHandle();
        ASSERT_TRUE(uiPanelExists(haupt));
        EXPECT_EQ(iGetMenuPanel(), haupt);
        EXPECT_GT(iGetMenuBar(), 0);
        EXPECT_EQ(uiGetPanelMenuBar(haupt), iGetMenuBar());
        QMenuBar* bar = sichtbareMenuBar();
        ASSERT_NE(bar, nullptr) << "no menu bar on the main window";
        QAction* datei = aktion(bar->actions(), kMenuDatei);
        ASSERT_NE(datei, nullptr) << "no File menu in this language";
        QAction* beenden = aktion(datei->menu()->actions(), kPunktBeenden);
        ASSERT_NE(beenden, nullptr);
        EXPECT_TRUE(beenden->isEnabled());
        QToolBar* tb = sichtbareToolbar();
        ASSERT_NE(tb, nullptr) << "no toolbar on the main window";
        EXPECT_GT(iGetToolBar(), 0);
        EXPECT_EQ(uiToolbarCount(iGetToolBar()), kToolbarEintraege - 1);
        EXPECT_EQ(iGetStatuszeilePanel(0), haupt);
        const std::string titel = uiGetPanelTitle(haupt);
        EXPECT_NE(titel.find("noname"), std::string::npos) << titel;
        EXPECT_NE(titel.find(pcGetDeviceName(iGetDevice())), std::string::npos) << titel;
    }

    orva_test::WindowWatchdog wache_;
};

// File > New from a ZT4 basic amplifier to every family and to another
// layout of the same family, in the three languages: each time the new main
// panel carries the whole shell.
struct NeuerSatz {
    int familie;
    const char* funktion;   // the function's caption in the step's language; nullptr: OK only
    int karte;
    int sprache;
};

class FileNew : public MainWindowRoad, public ::testing::WithParamInterface<NeuerSatz> {};

TEST_P(FileNew, KeepsMenuBarToolbarAndTitleOnTheNewMainPanel) {
    const NeuerSatz& s = GetParam();
    shellIstGanz("at start");
    iSetSprache(s.sprache);
    vRefreshMenu(MENU_REBUILD);
    std::vector<std::string> antworten = {pcGetDeviceName(s.familie), "OK"};
    if (s.funktion) antworten.push_back(s.funktion);
    antworten.push_back("OK");
    // "Retain the current configuration?" No; then the device and its function.
    vMeldungScript({MELDUNG_PRESS_2});
    vFunktionWahlScript(antworten);
    auto fertig = std::make_shared<bool>(false);
    klicke(kMenuDatei, kPunktNeu, fertig);
    ASSERT_TRUE(warteBis([&] { return iGetDevice() == s.familie && iGetKartentyp() == s.karte; }));
    EXPECT_TRUE(*fertig) << "the menu was taken down while it handled the click";
    shellIstGanz("after File > New");
    // The menu bar on the new panel works: the File menu opens under the
    // mouse with Exit offered, and Escape closes it.
    QMenu* m = menu_driver::menuOeffnen(kMenuDatei);
    ASSERT_NE(m, nullptr);
    QAction* beenden = aktion(m->actions(), kPunktBeenden);
    ASSERT_NE(beenden, nullptr);
    EXPECT_TRUE(beenden->isEnabled());
    QTest::keyClick(m, Qt::Key_Escape);
    EXPECT_TRUE(warteBis([m] { return !m->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FileNew,
                         ::testing::Values(NeuerSatz{DEVICE_ZT4, "Enhanced Controller", 3, 1},
                                           NeuerSatz{DEVICE_ZT4, "Régulateur Basic", 2, 2},
                                           NeuerSatz{DEVICE_RLQ, "Regler", 2, 0},
                                           NeuerSatz{DEVICE_RLQ, "Amplifier", 0, 1},
                                           NeuerSatz{DEVICE_HX5, "Enhanced Amplifier", 1, 1},
                                           NeuerSatz{DEVICE_HX5, "Enhanced Regler", 3, 0},
                                           NeuerSatz{DEVICE_GN6, nullptr, 0, 2},
                                           NeuerSatz{DEVICE_BZF, nullptr, 0, 1}));

// File > Exit with Yes: the shell is taken down after the menu has handled
// the click; nothing touches a freed menu (the sanitizer would stop here).
TEST_F(MainWindowRoad, FileExitLeavesTheMenuBeforeItGoes) {
    vMeldungScript({MELDUNG_PRESS_1});
    auto fertig = std::make_shared<bool>(false);
    klicke(kMenuDatei, kPunktBeenden, fertig);
    ASSERT_TRUE(warteBis([] { return iGetExitFlag() == 1; }));
    EXPECT_TRUE(*fertig) << "the menu was taken down while it handled the click";
    EXPECT_EQ(iGetMenuBar(), 0);
    EXPECT_EQ(iGetToolBar(), 0);
    EXPECT_EQ(sichtbareMenuBar(), nullptr);
    // What the discarded bar leaves goes once control is back in the loop.
    uiProcessSystemEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(uiPanelWidget(iGetMainPanelHandle())->findChildren<QMenuBar*>().isEmpty());
    uiSetCloseFlag(false);
}

// Save as: a plain "set1" from the file dialog is saved as set1.par, and the
// title names it.
TEST_F(MainWindowRoad, SaveAsTakesAPlainNameAndTheTitleShowsIt) {
    const orva_test::TempDir dir;
    const std::string ohne = (dir.path() / "set1").string();
    // What the file dialog hands back for "set1" typed in that folder.
    uiScriptFileSelection({ohne});
    // The file information window that follows the choice: Save.
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    klicke(kMenuDatei, kPunktSpeichernUnter);
    ASSERT_TRUE(warteBis([] { return cGetDateiFlag() == 1; }));
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0);
    std::FILE* f = std::fopen((ohne + ".par").c_str(), "rb");
    EXPECT_NE(f, nullptr) << "nothing saved as set1.par";
    if (f) std::fclose(f);
    std::string name;
    cGetParamValue(kParDateiName, 0, &name, nullptr, nullptr);
    EXPECT_EQ(name, "set1.par");
    const std::string titel = uiGetPanelTitle(iGetMainPanelHandle());
    EXPECT_NE(titel.find("set1.par"), std::string::npos) << titel;
    EXPECT_EQ(titel.find("noname"), std::string::npos) << titel;
}

// File > Open: the set taken from the file has its free channels worked out
// before the main panel shows it. Channel 1 of the file drives a valve with two
// solenoids, so the last channel has no driver left: its tab goes, and the
// channels a user may pick end below it.
TEST_F(MainWindowRoad, FileOpenWorksOutTheFreeChannelsOfTheLoadedSet) {
    constexpr int kBetriebsart = 801;   // 0: one solenoid; otherwise two
    const int kanaele = cGetAnzAktKanaele();
    ASSERT_GE(kanaele, 2);
    // A module whose channels are not all freely configurable.
    constexpr std::size_t kKonfigKanaeleFrei = 38;   // bit 0
    std::string konfig = pucGetKonfigByte();
    ASSERT_GT(konfig.size(), kKonfigKanaeleFrei);
    konfig[kKonfigKanaeleFrei] = static_cast<char>('0' + ((konfig[kKonfigKanaeleFrei] - '0') & ~1));
    orva_test::setzeKonfiguration(konfig);
    vSetAlleKanaeleFreiFlag(0);
    cSetParamValue(kBetriebsart, 0, nullptr, 3, 0.0);
    ASSERT_EQ(cGetAnzMagnetTreiber(0), 2);
    const orva_test::TempDir dir;
    const std::string datei = (dir.path() / "two_solenoids.par").string();
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, datei.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    // The main window as it stood before: every channel free.
    vSetAnzFreiKanaele(kanaele - 1);
    vSetSpeichernFlag(0);

    uiScriptFileSelection({datei});
    // The fixture's values do not all fit this card type: the load reports
    // them, and the user confirms the report.
    orva_test::whenOpen(
        [] {
            const int t = uiTopPopup();
            return t > 0 && uiGetPanelTitle(t) == " Limiting error" ? t : 0;
        },
        [](int p) { uiPostUserEvent(UiEvent{p, P_ERROR_OK, UI_EVENT_COMMIT, 0, 0}); });
    klicke(kMenuDatei, kPunktOeffnen);
    ASSERT_TRUE(warteBis([] { return cGetDateiFlag() == 1 && uiPendingFileSelectionAnswers() == 0; }));
    ASSERT_TRUE(warteBis([] { return sichtbareMenuBar() != nullptr; }));
    ASSERT_EQ(cGetAnzMagnetTreiber(0), 2) << "the file's channel 1 drives two solenoids";
    ASSERT_EQ(cGetAlleKanaeleFreiFlag(), 0);
    EXPECT_LT(static_cast<int>(cGetAnzFreiKanaele()), kanaele - 1);
    auto* tabs = uiPanelWidget(iGetMainPanelHandle())->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isTabVisible(0));
    if (cGetMagEinzelFreigabeFlag() == 0) {
        EXPECT_FALSE(tabs->isTabVisible(kanaele - 1)) << "the last channel has no driver";
    }
}

std::string textVon(int panel, int control) {
    std::string t;
    uiGetText(panel, control, &t);
    return t;
}

// German words that give away a text left in German on an English screen.
bool klingtDeutsch(const QString& t) {
    static const char* const kWoerter[] = {"Sollwert", "Istwert", "Magnet", "Fehler", "Funktion", "Freigabe",
                                           "Kanal", "Regler", "Wahl", "Nummer", "Rampen", "Ventiltyp", "ausgang",
                                           "Hand", "Eilgang", "wärts", "Überwachung", "Schalt", "grösse",
                                           "Skalierung", "Datei", "Kommunikation", "Hilfe", "Befehle", "FERTIG"};
    for (const char* w : kWoerter)
        if (t.contains(QString::fromUtf8(w), Qt::CaseInsensitive)) return true;
    return false;
}

// File > Settings > Language with the mouse, the language box with the keys:
// while the window is still open the main panel, its channel tabs and the
// menu bar read in the chosen language, and the box shows it; OK keeps it.
TEST_F(MainWindowRoad, TheLanguageChosenInTheMenuRelabelsTheMainWindowAtOnce) {
    iSetSprache(0);
    vRefreshMenu(MENU_REBUILD);
    vRefreshMainPanel(2);
    const int seite = iGetKanalPage(0);
    ASSERT_GT(seite, 0);
    EXPECT_EQ(textVon(seite, kp::SOLLWERT), "Sollwert");

    struct Gesehen {
        QString box, sollwert, tab, menu;
        QStringList tipps;
        std::vector<std::string> deutsch;
    };
    auto gesehen = std::make_shared<Gesehen>();
    auto fertig = std::make_shared<bool>(false);
    orva_test::whenOpen(iGetEinstellungenPanel, [gesehen](int p) {
        auto* box = qobject_cast<QComboBox*>(uiControlWidget(p, iGetEinstellungenControl(kParSprache)));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentText().toStdString(), "Deutsch");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        orva_test::whenOpen(iGetEinstellungenPanel, [gesehen, box](int p2) {
            gesehen->box = box->currentText();
            const int s = iGetKanalPage(0);
            gesehen->sollwert = QString::fromStdString(textVon(s, kp::SOLLWERT));
            auto* tabs = uiPanelWidget(iGetMainPanelHandle())->findChild<QTabWidget*>();
            if (tabs) gesehen->tab = tabs->tabText(0);
            QMenuBar* bar = sichtbareMenuBar();
            if (bar && !bar->actions().isEmpty()) gesehen->menu = bar->actions().front()->text();
            if (QToolBar* tb = sichtbareToolbar())
                for (QAction* a : tb->actions()) gesehen->tipps << a->toolTip();
            for (QLabel* l : uiPanelContentWidget(s)->findChildren<QLabel*>())
                if (l->isVisibleTo(uiPanelContentWidget(s)) && klingtDeutsch(l->text()))
                    gesehen->deutsch.push_back(l->text().toStdString());
            for (QAbstractButton* b : uiPanelContentWidget(s)->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(uiPanelContentWidget(s)) && klingtDeutsch(b->text()))
                    gesehen->deutsch.push_back(b->text().toStdString());
            orva_test::press(p2, iGetEinstellungenOk());
        }, [] { return iGetSprache() == 1; });
    });
    ASSERT_TRUE(menu_driver::spracheImMenuWaehlen([fertig](QMenu* unter, QAction* sprache) {
        QObject::connect(unter, &QMenu::triggered, unter,
                         [fertig, sprache](QAction* a) { *fertig = *fertig || a == sprache; });
    }));
    ASSERT_TRUE(warteBis([] { return iGetSprache() == 1 && iGetEinstellungenPanel() == 0; }));
    EXPECT_TRUE(*fertig);

    EXPECT_EQ(gesehen->box.toStdString(), "English");
    EXPECT_EQ(gesehen->sollwert.toStdString(), "Command");
    EXPECT_EQ(gesehen->tab.toStdString(), "Channel 1");
    EXPECT_EQ(gesehen->menu.toStdString(), menuText(kMenuDatei).toStdString());
    EXPECT_TRUE(gesehen->tipps.contains("New")) << gesehen->tipps.join(", ").toStdString();
    EXPECT_TRUE(gesehen->deutsch.empty()) << "German on the English main panel: \"" << gesehen->deutsch.front() << "\"";
    // After OK the window is gone and the choice stays.
    EXPECT_EQ(iGetIntParamValue(kParSprache, 0, 0), 1);
    EXPECT_EQ(textVon(iGetKanalPage(0), kp::SOLLWERT), "Command");
}

// The pop-up on top of the main window with this title, else 0.
int oben(const std::string& titel) {
    const int t = uiTopPopup();
    return t > 0 && t != iGetMainPanelHandle() && uiGetPanelTitle(t) == titel ? t : 0;
}

void taste(int panel, Qt::Key key) {
    QWidget* w = uiPanelWidget(panel);
    QApplication::setActiveWindow(w);
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, key);
}

// File > New answered with the keys. Escape on "retain the current
// configuration?", which has no Cancel, keeps it: no configurator comes and
// the module's kind stays. After No, the configurator's first page takes
// Return, after a family clicked with the mouse, as its OK: the family's own
// page follows, and Escape there cancels.
TEST_F(MainWindowRoad, FileNewAnswersTheEscapeAndReturnKeys) {
    vMeldungSetUnscriptedWait(true);
    const int familie = iGetDevice(), karte = iGetKartentyp();
    bool gefragt = false;
    orva_test::whenOpen([] { return oben(" ORVA Message"); }, [&](int box) {
        gefragt = true;
        taste(box, Qt::Key_Escape);
    });
    klicke(kMenuDatei, kPunktNeu);
    ASSERT_TRUE(warteBis([&] { return gefragt && uiTopPopup() == 0; })) << "Escape left the question open";
    EXPECT_EQ(iGetDevice(), familie);
    EXPECT_EQ(iGetKartentyp(), karte);

    vFunktionWahlSetUnscriptedWait(true);
    bool geraetGesehen = false, familieGesehen = false;
    orva_test::whenOpen([] { return oben(" ORVA Message"); }, [&](int box) {
        QTest::mouseClick(uiControlWidget(box, P_FRAGE_TASTE_NEIN), Qt::LeftButton);
        orva_test::whenOpen([] { return oben(" Selection of device type"); }, [&](int seite) {
            geraetGesehen = true;
            for (QRadioButton* r : uiPanelWidget(seite)->findChildren<QRadioButton*>())
                if (r->text().remove('&') == QString::fromUtf8(pcGetDeviceName(DEVICE_RLQ)))
                    QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(6, r->height() / 2));
            taste(seite, Qt::Key_Return);
            orva_test::whenOpen(
                [seite] {
                    const int t = uiTopPopup();
                    return t > 0 && t != seite && t != iGetMainPanelHandle() ? t : 0;
                },
                [&](int rlq) {
                    familieGesehen = true;
                    taste(rlq, Qt::Key_Escape);
                });
        });
    });
    klicke(kMenuDatei, kPunktNeu);
    ASSERT_TRUE(warteBis([&] { return familieGesehen && uiTopPopup() == 0; }))
        << "device page " << geraetGesehen << ", family page " << familieGesehen;
    EXPECT_TRUE(geraetGesehen);
    EXPECT_FALSE(uiGetCloseFlag()) << "a window waited for the watchdog";
}

// The language chosen with the arrow keys is taken by Return.
TEST_F(MainWindowRoad, TheLanguageChoiceTakesReturnAsOk) {
    iSetSprache(0);
    vRefreshMenu(MENU_REBUILD);
    auto zurueck = std::make_shared<bool>(false);
    orva_test::whenOpen(iGetEinstellungenPanel, [zurueck](int p) {
        auto* box = qobject_cast<QComboBox*>(uiControlWidget(p, iGetEinstellungenControl(kParSprache)));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        orva_test::whenOpen(iGetEinstellungenPanel, [zurueck](int p2) {
            QTest::keyClick(uiControlWidget(p2, iGetEinstellungenControl(kParSprache)), Qt::Key_Return);
            *zurueck = true;
        }, [] { return iGetSprache() == 1; });
    });
    ASSERT_TRUE(menu_driver::spracheImMenuWaehlen());
    ASSERT_TRUE(warteBis([zurueck] { return *zurueck && iGetEinstellungenPanel() == 0; }))
        << "Return did not end the window";
    EXPECT_FALSE(uiGetCloseFlag()) << "Return did nothing: the watchdog ended the window";
    EXPECT_EQ(iGetSprache(), 1);
    EXPECT_EQ(iGetIntParamValue(kParSprache, 0, 0), 1) << "taken as with OK";
}

}  // namespace
