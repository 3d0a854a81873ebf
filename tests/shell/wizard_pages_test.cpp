// The device configurator as main starts it, off-line, driven with the keys
// and the mouse as a user drives it: File > Device configurator, a card type,
// then Return on every page. The device page's instruction stays in its box
// above the answers of every page that follows; every text of a page is shown
// whole; Return goes on to the next page. Manual offers every family the
// program takes.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fieldbus/wizard.h"
#include "fieldbus/wizard_flow.h"
#include "mainwin/function_selection.h"
#include "program_fixture.h"
#include "resources/wizard_panels.h"
#include "ui/language.h"
#include "ui/ui_screen.h"
#include "window_texts.h"

namespace program_test {
namespace {


QWidget* wizardFenster() { return iGetWizardPanel() > 0 ? uiPanelWidget(iGetWizardPanel()) : nullptr; }

// Return as the user presses it: to the control with the focus, or to the
// window when none has it.
void returnDruecken() {
    QWidget* fenster = wizardFenster();
    QWidget* fokus = QApplication::focusWidget();
    QWidget* ziel = fokus && fenster && fenster->isAncestorOf(fokus) ? fokus : fenster;
    if (ziel) QTest::keyClick(ziel, Qt::Key_Return);
}

std::string hilfeText() {
    std::string t;
    uiGetText(iGetWizardPanel(), WIZARD_HELP_TEXT, &t);
    return t;
}

// What a page showed when the test looked at it.
struct Seite {
    int nr = -1;
    bool hilfeSichtbar = false;
    std::string hilfe;
    std::vector<std::string> abgeschnitten;
};

Seite ansehen() {
    Seite s;
    s.nr = iGetWizardSeite();
    s.hilfeSichtbar = uiGetVisible(iGetWizardPanel(), WIZARD_HELP_TEXT);
    s.hilfe = hilfeText();
    if (QWidget* w = wizardFenster()) s.abgeschnitten = window_texts::abgeschnitteneTexte(w);
    // The help text box: every line whole in its width, all lines in its height.
    if (auto* box = qobject_cast<QPlainTextEdit*>(uiControlWidget(iGetWizardPanel(), WIZARD_HELP_TEXT));
        box && s.hilfeSichtbar) {
        const QFontMetrics fm(box->font());
        const QStringList zeilen = box->toPlainText().split(QLatin1Char('\n'));
        for (const QString& z : zeilen)
            if (fm.horizontalAdvance(z) > box->viewport()->width() - 8)
                s.abgeschnitten.push_back("help text line \"" + z.toStdString() + "\"");
        if (zeilen.size() * fm.lineSpacing() > box->viewport()->height() - 8)
            s.abgeschnitten.push_back("help text of " + std::to_string(zeilen.size()) + " lines");
    }
    return s;
}

using orva_test::Schritt;

class WizardPages : public ProgrammStart {
protected:
    void TearDown() override {
        vFunktionWahlSetUnscriptedWait(false);
        iSetSprache(1);
        ProgrammStart::TearDown();
        uiSetScreenSizeOverride(0, 0);
    }

    // Runs the steps while the configurator, opened from the menu, waits for
    // its user; true when every step was done.
    bool bedienen(std::vector<Schritt> schritte) {
        // The configurator's window, or a window it opened, on top.
        orva_test::Schritte folge(std::move(schritte), [] {
            return iGetWizardPanel() > 0 && uiTopPopup() > 0 && uiPendingUserEvents() == 0;
        });
        waehle(kMenuDatei, kPunktKonfigurator);
        EXPECT_TRUE(menu_driver::warteBis([&] { return folge.alle() && iGetWizardPanel() == 0; }))
            << "stopped before step " << folge.getan() << " on page " << iGetWizardSeite();
        return folge.alle();
    }

    static Schritt weiterMitReturn(int naechste) {
        return {returnDruecken, [naechste] { return iGetWizardSeite() == naechste && uiPendingUserEvents() == 0; }};
    }
    Schritt ansehen(int nr) {
        return {[this, nr] {
                    EXPECT_EQ(iGetWizardSeite(), nr);
                    seiten_.push_back(program_test::ansehen());
                    bild();
                },
                nullptr};
    }
    // A picture of the page for the documentation (scripts/screenshots.sh).
    void bild() {
        const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
        if (!ordner || !*ordner || !bilder_) return;
        const auto datei = std::filesystem::path(ordner) / (std::string("wizard_page_") +
                                                           std::to_string(iGetWizardSeite()) + "_" + bilder_ + ".png");
        uiProcessSystemEvents();
        EXPECT_EQ(uiSavePanelPicture(iGetWizardPanel(), datei.string()), UI_OK);
    }

    // The whole road in a language: a card type typed and taken with
    // Return, the preset answers, the digital-input command mode, Return on
    // every page up to Complete.
    void durchAlleSeiten() {
        ASSERT_NO_FATAL_FAILURE(starte({}, std::vector<int>(4, MELDUNG_PRESS_1)));
        ASSERT_EQ(cGetKomFlag(), 0);
        seiten_.clear();
        const bool ok = bedienen({
            weiterMitReturn(WIZ_GERAET),
            ansehen(WIZ_GERAET),
            {[] {
                 QWidget* feld = uiControlWidget(iGetWizardSeitenPanel(), DEV_SEL_TYPCODE);
                 feld->setFocus();
                 QTest::keyClicks(feld, "ZT4-1A");
                 QTest::keyClick(feld, Qt::Key_Return);
             },
             [] { return !uiGetDimmed(iGetWizardPanel(), WIZARD_NEXT_TASTE) && uiPendingUserEvents() == 0; }},
            weiterMitReturn(WIZ_VENTIL),
            ansehen(WIZ_VENTIL),
            weiterMitReturn(WIZ_MAGNETE),
            ansehen(WIZ_MAGNETE),
            {[] {
                 auto* digEin = qobject_cast<QAbstractButton*>(uiControlWidget(iGetWizardSeitenPanel(), iAuswahlWahl(2)));
                 QTest::mouseClick(digEin, Qt::LeftButton, Qt::NoModifier, QPoint(8, digEin->height() / 2));
             },
             [] { return uiPendingUserEvents() == 0; }},
            weiterMitReturn(WIZ_DIGEIN),
            ansehen(WIZ_DIGEIN),
            weiterMitReturn(WIZ_STROM),
            ansehen(WIZ_STROM),
            weiterMitReturn(WIZ_SIGNAL),
            ansehen(WIZ_SIGNAL),
            weiterMitReturn(WIZ_BEREICH),
            ansehen(WIZ_BEREICH),
            weiterMitReturn(WIZ_FERTIG),
            {returnDruecken, [] { return iGetWizardPanel() == 0; }},
        });
        ASSERT_TRUE(ok);
    }

    std::vector<Seite> seiten_;
    const char* bilder_ = nullptr;
};

// In each language: the device page gives its instruction, German in every
// language, and every later page keeps it; nothing is cut, Return goes on,
// and Complete makes the set.
TEST_P(WizardPages, TheInstructionStaysWholeOnEveryPageAndReturnGoesOn) {
    const std::string anleitung = "Bitte geben Sie den gewünschten Kartentyp oder Artikelnummer ein.\n"
                                  "Ist beides nicht bekannt, können Sie über die Taste \"Manuel\" die Konfiguration\n"
                                  "vom gewünschten Geräte selber einstellen.";
    const char* sprachen[] = {"de", "en", "fr"};
    for (int sprache : {1, 0, 2}) {
        SCOPED_TRACE(sprachen[sprache]);
        iSetSprache(sprache);
        ASSERT_NO_FATAL_FAILURE(durchAlleSeiten());
        ASSERT_EQ(seiten_.size(), 7u);
        for (const Seite& s : seiten_) {
            SCOPED_TRACE("page " + std::to_string(s.nr));
            EXPECT_TRUE(s.hilfeSichtbar);
            EXPECT_EQ(s.hilfe, anleitung);
            for (const std::string& f : s.abgeschnitten) ADD_FAILURE() << "cut: " << f;
        }
        EXPECT_EQ(iGetKartentyp(), 1);
        int betriebsart = -1;
        cGetParamValue(kWizParBetriebsart, 0, nullptr, &betriebsart, nullptr);
        EXPECT_EQ(betriebsart, 3);   // the digital-input mode clicked on its page
        TearDown();
        SetUp();
    }
}

// A button of the window on top clicked with the mouse, found by its text.
bool klicke(const std::string& text) {
    QWidget* w = uiPanelWidget(uiTopPopup());
    if (!w) return false;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(w) && b->text().remove(QLatin1Char('&')).toStdString() == text) {
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, b->width() / 2), b->height() / 2));
            return true;
        }
    return false;
}

// Manual on the device page, the family chosen in the device type's dialog
// and the family's own dialog taken as it comes; Cancel then. What the
// dialogs do not show whole goes to `abgeschnitten`, the device type's
// choices to `familien`; the family of the set the configurator made is
// returned. With `bilder`, pictures of both dialogs.
std::string manuell(const char* name, std::vector<std::string>& abgeschnitten, std::vector<std::string>& familien,
                    bool bilder, const std::function<bool(std::vector<Schritt>)>& bedienen) {
    std::string familie;
    auto dialogOffen = [] { return iGetWizardPanel() > 0 && uiTopPopup() > 0 && uiTopPopup() != iGetWizardPanel(); };
    auto ansehen = [&abgeschnitten, bilder](const std::string& bild) {
        const int dialog = uiTopPopup();
        for (const std::string& f : window_texts::abgeschnitteneTexte(uiPanelWidget(dialog)))
            abgeschnitten.push_back(uiGetPanelTitle(dialog) + ": " + f);
        if (const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR"); bilder && ordner && *ordner) {
            EXPECT_EQ(uiSavePanelPicture(dialog, (std::filesystem::path(ordner) / bild).string()), UI_OK);
        }
    };
    const bool ok = bedienen({
        {[] { EXPECT_TRUE(klicke("Next  >")); }, [] { return iGetWizardSeite() == WIZ_GERAET; }},
        // Manual taken with Return, as a user who reached it with Tab takes it.
        {[] {
             QWidget* manuell = uiControlWidget(iGetWizardSeitenPanel(), DEV_SEL_MANUEL);
             manuell->setFocus();
             returnDruecken();
         },
         dialogOffen},
        {[&] {
             ansehen("function_selection_device_type.png");
             for (QAbstractButton* b : uiPanelWidget(uiTopPopup())->findChildren<QAbstractButton*>())
                 if (b->isCheckable()) familien.push_back(b->text().toStdString());
             EXPECT_TRUE(klicke(name));
             EXPECT_TRUE(klicke("OK"));
         },
         [] { return uiPendingUserEvents() == 0; }},
        {[&] {
             ansehen(std::string("function_selection_") + name + ".png");
             EXPECT_TRUE(klicke("OK"));
         },
         [] { return iGetWizardSeite() != WIZ_GERAET && uiPendingUserEvents() == 0; }},
        {[&] { familie = pcGetDeviceName(iGetDevice()); }, nullptr},
        {[] { orva_test::press(iGetWizardPanel(), WIZARD_ABBR_TASTE); }, [] { return iGetWizardPanel() == 0; }},
    });
    EXPECT_TRUE(ok);
    return familie;
}

// Manual on the device page: the choice of the device type offers every
// family the program takes, and it and the family's own dialog show each
// text whole within the dialog; the family chosen there makes the new set.
TEST_P(WizardPages, ManualOffersEveryFamilyWhole) {
    for (const char* name : {"BZF", "RLQ"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(starte({}, std::vector<int>(4, MELDUNG_PRESS_1)));
        vFunktionWahlSetUnscriptedWait(true);
        std::vector<std::string> abgeschnitten, familien;
        EXPECT_EQ(manuell(name, abgeschnitten, familien, false, [this](auto s) { return bedienen(std::move(s)); }), name);
        for (const std::string& f : abgeschnitten) ADD_FAILURE() << "cut: " << f;
        EXPECT_THAT(familien, ::testing::ElementsAre("ZT4", "RLQ", "HX5", "GN6", "BZF"));
        TearDown();
        SetUp();
    }
}

using WizardInFront = WizardPages;

// On a 1024×768 screen, where the main window takes the whole screen, off-line
// with the set of an enhanced controller read at start: Manual, a family whose
// set lays the main window out anew, its function dialog's OK. The
// configurator stays in front of the new main window, a dialog of it, and the
// keys the user types reach its page; until it ends.
TEST_P(WizardInFront, AfterManualTheConfiguratorStaysInFrontOfTheNewMainWindow) {
    uiSetScreenSizeOverride(768, 1024);
    for (const char* name : {"RLQ", "BZF"}) {
        SCOPED_TRACE(name);
        modul();
        ASSERT_NO_FATAL_FAILURE(starte());
        ASSERT_EQ(cGetKomFlag(), 1);
        ASSERT_NO_FATAL_FAILURE(offLine());
        vFunktionWahlSetUnscriptedWait(true);
        const QPointer<QWidget> hauptVorher = uiPanelWidget(iGetMainPanelHandle());
        bool geprueft = false;
        std::string tasteErreicht = "the key was not typed";
        const auto dialogOffen = [] {
            return iGetWizardPanel() > 0 && uiTopPopup() > 0 && uiTopPopup() != iGetWizardPanel();
        };
        const bool ok = bedienen({
            {[] { EXPECT_TRUE(klicke("Next  >")); }, [] { return iGetWizardSeite() == WIZ_GERAET; }},
            {[] {
                 auto* manuell = qobject_cast<QAbstractButton*>(uiControlWidget(iGetWizardSeitenPanel(), DEV_SEL_MANUEL));
                 QTest::mouseClick(manuell, Qt::LeftButton, Qt::NoModifier, manuell->rect().center());
             },
             dialogOffen},
            {[name] {
                 EXPECT_TRUE(klicke(name));
                 EXPECT_TRUE(klicke("OK"));
             },
             [] { return uiPendingUserEvents() == 0; }},
            {[] { EXPECT_TRUE(klicke("OK")); },
             [] { return iGetWizardSeite() == WIZ_VENTIL && uiPendingUserEvents() == 0; }},
            {[&] {
                 // What the window system was told meanwhile has arrived.
                 QCoreApplication::processEvents();
                 QWidget* wizard = wizardFenster();
                 QWidget* haupt = uiPanelWidget(iGetMainPanelHandle());
                 ASSERT_TRUE(wizard && haupt && haupt->isVisible());
                 ASSERT_TRUE(haupt != hauptVorher && (!hauptVorher || !hauptVorher->isVisible()))
                     << "the main window was not built anew";
                 EXPECT_EQ(wizard->windowHandle()->transientParent(), haupt->windowHandle())
                     << "the configurator is no dialog of the main window shown";
                 EXPECT_EQ(QApplication::activeWindow(), wizard) << "the configurator lost the keys";
                 geprueft = true;
                 // A key goes where the keyboard's focus is.
                 if (QWidget* fokus = QApplication::focusWidget(); fokus && QApplication::activeWindow() == wizard) {
                     QTest::keyClick(fokus, Qt::Key_Return);
                     tasteErreicht.clear();
                 }
             },
             [&] { return uiPendingUserEvents() == 0; }},
            {[&] {
                 if (tasteErreicht.empty() && iGetWizardSeite() == WIZ_VENTIL) tasteErreicht = "Return left the page as it was";
                 EXPECT_TRUE(klicke("Cancel"));
             },
             [] { return iGetWizardPanel() == 0; }},
        });
        EXPECT_TRUE(ok);
        EXPECT_TRUE(geprueft);
        EXPECT_EQ(tasteErreicht, "");
        TearDown();
        SetUp();
        uiSetScreenSizeOverride(768, 1024);
    }
}

// Pictures of every page in English, for docs/screenshots.
TEST_P(WizardPages, ScreenshotsOfEveryPage) {
    if (!std::getenv("ORVA_SCREENSHOT_DIR")) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    bilder_ = "en";
    durchAlleSeiten();
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(starte({}, std::vector<int>(4, MELDUNG_PRESS_1)));
    vFunktionWahlSetUnscriptedWait(true);
    std::vector<std::string> abgeschnitten, familien;
    manuell("RLQ", abgeschnitten, familien, true, [this](auto s) { return bedienen(std::move(s)); });
}

INSTANTIATE_TEST_SUITE_P(EnhancedController, WizardInFront, ::testing::Values(roads_test::Modul{orva_sim::Family::ZT4, 2, 3}),
                         roads_test::modulName);
INSTANTIATE_TEST_SUITE_P(OffLine, WizardPages, ::testing::Values(roads_test::Modul{orva_sim::Family::ZT4, 2, 1}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
