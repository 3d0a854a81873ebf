// The File menu's dialogs: data-set information, language and program settings.
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalogue/state_params.h"
#include "app/menu_commands.h"
#include "catalogue/value_store.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "mainwin/file_menu_dialogs.h"
#include "resources/file_info_panel.h"
#include "shell/shell_fixture.h"
#include "ui/message_box.h"
#include "ui/text1252.h"
#include "ui/ui_qt.h"

namespace {

using orva_test::press;
using shell_test::ShellFixture;

// Runs the File menu's dialogs against the shared parameter store and checks what each one leaves
// there. A dialog's call returns only once its window is closed, so a test first queues a handler
// with whenOpen, then makes the call; the handler fills the window in and presses a button while
// the call is still running. Store, language and menu captions are program-wide state, which is
// why tests set their starting values themselves. The save hook only counts, so the language and
// settings tests can tell how often a save was requested.
constexpr int kDatum = 10641, kZeit = 10642, kDatei = 10643, kBearbeiter = 10645, kBemerkung = 10646;
constexpr int kSprache = 100003, kInfo = 100105, kWarnungen = 100106;

// Reads index 0 of a parameter as raw stored bytes. Text typed into a window is held as
// Windows-1252, so expected values with umlauts must go through sTo1252 first.
std::string wert(int nr) {
    std::string t;
    cGetParamValue(nr, 0, &t, nullptr, nullptr);
    return t;
}

class FileMenuDialogs : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        vSetDateiMenuHooks([this] { ++gespeichert_; });
        // Emptied before each test, so a value left by an earlier one cannot satisfy a check.
        for (int nr : {kDatum, kZeit, kDatei, kBearbeiter, kBemerkung}) cSetParamValue(nr, 0, "", 0, 0.0);
    }
    int gespeichert_ = 0;
    orva_test::WindowWatchdog wd_;
};

// Mode 0 stamps date, time and the full path and shows nothing.
TEST_F(FileMenuDialogs, StampWithoutWindow) {
    // Noted beforehand, because an unchanged active panel is part of the proof that no window came
    // up.
    const int aktiv = uiGetActivePanel();
    EXPECT_EQ(iDateiInfo(DATEI_INFO_STEMPEL, "/daten/satz.par"), 1);
    EXPECT_EQ(wert(kDatei), "/daten/satz.par");
    // Only the lengths are checked, since the stamped date and time change with every run.
    EXPECT_EQ(wert(kDatum).size(), 10u);
    EXPECT_EQ(wert(kZeit).size(), 8u);
    EXPECT_EQ(uiGetActivePanel(), aktiv);
    EXPECT_EQ(iGetDateiInfoPanel(), 0);
}

// Mode 1: the user's own data round-trip (as Windows-1252 bytes); Cancel keeps what was.
TEST_F(FileMenuDialogs, NewFileInformationRoundTrips) {
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) {
        std::string datei;
        uiGetText(p, DATINFO_FELD3, &datei);
        // This mode shows and stores the bare name: "/daten/satz.par" becomes "satz.par", whereas
        // the stamp mode keeps the whole path.
        EXPECT_EQ(datei, "satz.par");
        // The window takes UTF-8 and the store holds one byte per letter: this name is 13 bytes
        // here and 11 once stored.
        uiSetText(p, DATINFO_FELD5, "Jörg Müller");
        uiSetText(p, DATINFO_FELD6, "Prüfstand 3");
        press(p, DATINFO_OK);
    });
    EXPECT_EQ(iDateiInfo(DATEI_INFO_NEU, "/daten/satz.par"), 1);
    EXPECT_EQ(wert(kBearbeiter), sTo1252("Jörg Müller"));
    EXPECT_EQ(wert(kBemerkung), sTo1252("Prüfstand 3"));
    EXPECT_EQ(wert(kDatei), "satz.par");

    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) {
        std::string t;
        uiGetText(p, DATINFO_FELD5, &t);
        EXPECT_EQ(t, "Jörg Müller");
        // A different text is entered before cancelling; without it, a Cancel that stored the
        // field would go unnoticed.
        uiSetText(p, DATINFO_FELD5, "jemand anders");
        press(p, DATINFO_ABBR);
    });
    EXPECT_EQ(iDateiInfo(DATEI_INFO_NEU, "/daten/x.par"), 0);
    EXPECT_EQ(wert(kBearbeiter), sTo1252("Jörg Müller"));
}

// The File menu's information shows one button, OK, which stores nothing.
TEST_F(FileMenuDialogs, MenuInformationIsReadOnly) {
    cSetParamValue(kBearbeiter, 0, "Anna", 0, 0.0);
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) {
        EXPECT_FALSE(uiGetVisible(p, DATINFO_OK));
        EXPECT_EQ(uiGetCaption(p, DATINFO_ABBR), "__OK");
        std::string t;
        uiGetText(p, DATINFO_FELD5, &t);
        EXPECT_EQ(t, "Anna");
        // Written into the field so that a button which did store would turn "Anna" into "Bert".
        uiSetText(p, DATINFO_FELD5, "Bert");
        press(p, DATINFO_ABBR);
    });
    vRunMenuBefehl(9);
    EXPECT_EQ(wert(kBearbeiter), "Anna");
}

// The window of File > Save as in French, its longest names, filled in
// (docs/screenshots/file_info_fr.png); its two sections read as the program
// writes them.
TEST_F(FileMenuDialogs, ScreenshotOfTheFileInformation) {
    const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
    const orva_test::TempDir dir;
    const std::string bild = (ziel ? std::string(ziel) : dir.path().string()) + "/file_info_fr.png";
    iSetSprache(2);
    cSetParamValue(kBearbeiter, 0, "Anna", 0, 0.0);
    cSetParamValue(kBemerkung, 0, "Banc d'essai 3", 0, 0.0);
    QStringList texte;
    orva_test::whenOpen(iGetDateiInfoPanel, [&bild, &texte](int p) {
        QWidget* fenster = uiPanelWidget(p);
        // isVisibleTo asks about visibility relative to the window, so hidden children are left
        // out. Section headings are found by their "title" property, whatever widget class carries
        // it.
        for (QWidget* w : fenster->findChildren<QWidget*>())
            if (w->isVisibleTo(fenster) && w->property("title").isValid()) texte << w->property("title").toString();
        for (const QLabel* l : fenster->findChildren<QLabel*>())
            if (l->isVisibleTo(fenster)) texte << l->text();
        // The picture has to be taken before the button press, which ends the dialog.
        EXPECT_EQ(uiSavePanelPicture(p, bild), UI_OK);
        press(p, DATINFO_ABBR);
    });
    EXPECT_EQ(iDateiInfo(DATEI_INFO_NEU, "/donnees/presse3.par"), 0);
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Valeurs définit"))) << texte.join(" | ").toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Valeurs propres"))) << texte.join(" | ").toStdString();
    // The language is global, so it is put back for whatever runs next.
    iSetSprache(0);
}

// Choosing a language relabels the menus at once; Cancel goes back and the
// settings file is written either way.
TEST_F(FileMenuDialogs, LanguageWindowRelabelsAndCancelRestores) {
    iSetSprache(0);
    cSetParamValue(kSprache, 0, nullptr, 0, 0.0);
    vRefreshMenu(MENU_REBUILD);
    std::string waehrend;
    orva_test::whenOpen(iGetEinstellungenPanel, [&](int p) {
        const int ctl = iGetEinstellungenControl(kSprache);
        // A failed ASSERT inside a handler leaves only the handler, not the test.
        ASSERT_GT(ctl, 0);
        uiSetInt(p, ctl, 1);
        // Setting the control's value is not enough: the posted commit event stands for the user's
        // choice. It takes effect later, so the second handler waits until iGetSprache() is 1
        // before it reads the caption.
        uiPostUserEvent(UiEvent{p, ctl, UI_EVENT_COMMIT, 0, 0});
        orva_test::whenOpen(iGetEinstellungenPanel, [&](int p2) {
            waehrend = uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(2));
            press(p2, iGetEinstellungenAbbrechen());
        }, [] { return iGetSprache() == 1; });
    });
    vRunMenuBefehl(13);
    EXPECT_EQ(waehrend, "__File");
    EXPECT_EQ(iGetSprache(), 0);
    EXPECT_EQ(uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(2)), "__Datei");
    EXPECT_EQ(gespeichert_, 1);

    // OK keeps the choice.
    orva_test::whenOpen(iGetEinstellungenPanel, [&](int p) {
        const int ctl = iGetEinstellungenControl(kSprache);
        uiSetInt(p, ctl, 2);
        uiPostUserEvent(UiEvent{p, ctl, UI_EVENT_COMMIT, 0, 0});
        orva_test::whenOpen(iGetEinstellungenPanel, [&](int p2) { press(p2, iGetEinstellungenOk()); },
                            [] { return iGetSprache() == 2; });
    });
    vInitSprachWahl();
    EXPECT_EQ(iGetSprache(), 2);
    EXPECT_EQ(uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(2)), "__Fichier");
    // The count runs on from the cancelled visit: one save there plus one here.
    EXPECT_EQ(gespeichert_, 2);
}

// Switching the warnings off and cancelling leaves them on; OK keeps a change.
TEST_F(FileMenuDialogs, SettingsWindowRoundTrips) {
    cSetParamValue(kInfo, 0, nullptr, 1, 0.0);
    cSetParamValue(kWarnungen, 0, nullptr, 1, 0.0);
    // Queues a visit that sets one switch and leaves by OK or Cancel. The handlers run after this
    // lambda has returned, so they capture by value.
    auto schalte = [](int nr, int wert, bool ok) {
        orva_test::whenOpen(iGetEinstellungenPanel, [=](int p) {
            const int ctl = iGetEinstellungenControl(nr);
            ASSERT_GT(ctl, 0);
            uiSetInt(p, ctl, wert);
            uiPostUserEvent(UiEvent{p, ctl, UI_EVENT_COMMIT, 0, 0});
            orva_test::whenOpen(iGetEinstellungenPanel,
                                [=](int p2) { press(p2, ok ? iGetEinstellungenOk() : iGetEinstellungenAbbrechen()); },
                                [=] { return iGetIntParamValue(nr, 0, 0) == wert; });
        });
    };
    schalte(kWarnungen, 0, false);
    vRunMenuBefehl(14);
    EXPECT_EQ(iGetIntParamValue(kWarnungen, 0, 0), 1);
    EXPECT_EQ(gespeichert_, 1);
    schalte(kInfo, 0, true);
    vInitORVAEinstellungen();
    EXPECT_EQ(iGetIntParamValue(kInfo, 0, 0), 0);
    EXPECT_EQ(iGetIntParamValue(kWarnungen, 0, 0), 1);
    EXPECT_EQ(gespeichert_, 2);
    cSetParamValue(kInfo, 0, nullptr, 1, 0.0);
}

}  // namespace

namespace {

class FileMenuFiles : public ShellFixture {
protected:
    orva_test::WindowWatchdog wd_;
};

// Save as (7) writes the set to the file the user chooses; Open (5) reads it
// back into the data set, without a module.
TEST_F(FileMenuFiles, SaveAsThenOpenFromTheMenu) {
    const std::string datei = std::string(std::getenv("XDG_DATA_HOME")) + "/menu_set.par";
    // Removes any leftover, so that a file found afterwards was written by this run.
    std::remove(datei.c_str());
    cSetParamValue(10646, 0, "vom Menue", 0, 0.0);
    uiScriptFileSelection({datei});
    vRunMenuBefehl(7);
    std::FILE* f = std::fopen(datei.c_str(), "rb");
    ASSERT_NE(f, nullptr) << "Save as wrote no file";
    std::fclose(f);

    // Changed after saving; only a real read of the file can bring "vom Menue" back.
    cSetParamValue(10646, 0, "geaendert", 0, 0.0);
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2});
    uiScriptFileSelection({datei});
    vRunMenuBefehl(5);
    // Drops answers that were not used, so they cannot reply to a later message box.
    vMeldungScriptClear();
    EXPECT_EQ(wert(10646), "vom Menue");
}

}  // namespace
