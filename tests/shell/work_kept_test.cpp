// The user's set is never dropped without a word, on the program as main
// starts it, every window answered with the keys and the mouse:
// - File > New on a set read from the module, the questions of the road
//   closed with Escape or their close box: the set stays as it was, in German,
//   English and French;
// - File > Exit asks whether to save every set that is in no file: a set made
//   with File > New or the device configurator, one loaded and edited
//   off-line, one read from the module and edited; a set as it was loaded or
//   read is left without the question.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panel_callbacks.h"
#include "app/program_exit.h"
#include "app/menus.h"
#include "catalogue/selection.h"
#include "fieldbus/wizard.h"
#include "fieldbus/wizard_flow.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/allocation_list.h"
#include "mainwin/digital_io_dialog.h"
#include "mainwin/function_selection.h"
#include "mainwin/main_panel.h"
#include "parwin/parameter_window.h"
#include "program_fixture.h"
#include "resources/config_panels.h"
#include "resources/file_info_panel.h"
#include "resources/main_panels.h"
#include "resources/wizard_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

// Answers the windows that come on top as a user does: the next expected
// window (known by a text it shows) gets its action; any other window on top
// is noted and closed with its close box, so that a window nobody expected
// shows in the test's result and never hangs it.
class Bediener {
public:
    using Aktion = std::function<void(int panel, QWidget* fenster)>;
    Bediener() {
        vMeldungSetUnscriptedWait(true);
        vFunktionWahlSetUnscriptedWait(true);
        vAssignmentDialogSetUnscriptedWait(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { blick(); });
        timer_.start(5);
    }
    ~Bediener() {
        timer_.stop();
        vMeldungSetUnscriptedWait(false);
        vFunktionWahlSetUnscriptedWait(false);
        vAssignmentDialogSetUnscriptedWait(false);
    }
    Bediener(const Bediener&) = delete;
    Bediener& operator=(const Bediener&) = delete;

    void erwarte(std::string text, Aktion aktion) { schritte_.push_back({std::move(text), std::move(aktion)}); }
    bool fertig() const { return schritte_.empty() && uiTopPopup() <= 0; }
    const std::string& unerwartet() const { return unerwartet_; }
    const std::string& offen() const { return schritte_.empty() ? leer_ : schritte_.front().text; }

private:
    struct Schritt {
        std::string text;
        Aktion aktion;
    };
    void blick() {
        const int p = uiTopPopup();
        if (p <= 0 || p == zuletzt_) return;
        QWidget* w = uiPanelWidget(p);
        if (!w || !w->isVisible()) return;
        zuletzt_ = p;
        QApplication::setActiveWindow(w);
        const std::string inhalt = orva_test::fensterInhalt(p);
        if (!schritte_.empty() && inhalt.find(schritte_.front().text) != std::string::npos) {
            const Aktion a = schritte_.front().aktion;
            schritte_.erase(schritte_.begin());
            a(p, w);
            return;
        }
        unerwartet_ += inhalt + "\n";
        w->close();
    }
    QTimer timer_;
    std::vector<Schritt> schritte_;
    std::string unerwartet_;
    std::string leer_;
    int zuletzt_ = 0;
};

// Clicks the button of a window whose caption (without its accelerator) is `text`.
void klick(QWidget* fenster, const std::string& text) {
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().remove('&').toStdString() != text) continue;
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        return;
    }
    ADD_FAILURE() << "no button \"" << text << "\" in " << uiGetPanelTitle(uiTopPopup());
}

const Bediener::Aktion kEscape = [](int, QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
const Bediener::Aktion kSchliessfeld = [](int, QWidget* w) { w->close(); };
Bediener::Aktion klicke(std::vector<std::string> knoepfe) {
    return [knoepfe](int, QWidget* w) {
        for (const auto& k : knoepfe) klick(w, k);
    };
}

// The texts of the road in the three languages.
struct Sprache {
    int nr;
    const char* behalten;      // the keep-configuration question
    const char* standard;      // the title of the standard inputs and outputs question
    const char* ja;
    const char* nein;
    const char* geraetWahl;    // the title of the device-type choice
    const char* funktionWahl;  // the title of a family's function dialog
    const char* hx5Funktion;   // an HX5 function
};
constexpr Sprache kSprachen[] = {
    {0, "Möchten Sie die aktuelle Konfiguration beibehalten?", "Ein/Ausgänge nach Kelvarin Standard", "Ja", "Nein",
     " Wahl vom Gerätetyp", " Wahl der Funktion", "Enhanced Verstärker"},
    {1, "Would you like to retain the current configuration?", "Inputs/outputs according to Kelvarin standard", "Yes",
     "No", " Selection of device type", " Selection of the function", "Enhanced Amplifier"},
    {2, "Voulez-vous garder la configuration actuelle?", "Entrées / sorties selon la norme Kelvarin", "Oui", "Non",
     " Choix de type d'appareil", " Choix de fonction", "Amplificateur Enhanced"},
};

// What File > New may not change when it is left without an answer.
struct Stand {
    std::map<std::string, std::string> satz;
    std::string titel, konfig;
    int familie = -1, karte = -1, kanal = -1, speichern = -1;
    static Stand jetzt() {
        return {roads_test::datensatz(), uiGetPanelTitle(iGetMainPanelHandle()), pucGetKonfigByte(), iGetDevice(),
                iGetKartentyp(),       iGetKanalNr(), cGetSpeichernFlag()};
    }
};

std::string vergleich(const Stand& vorher, const Stand& nachher) {
    std::string t;
    const auto d = roads_test::unterschiede(vorher.satz, nachher.satz);
    for (std::size_t i = 0; i < d.size() && i < 5; ++i) t += "\n  value " + d[i];
    if (d.size() > 5) t += "\n  ... " + std::to_string(d.size()) + " values changed";
    if (vorher.titel != nachher.titel) t += "\n  title \"" + vorher.titel + "\" -> \"" + nachher.titel + "\"";
    if (vorher.konfig != nachher.konfig) t += "\n  configuration string changed";
    if (vorher.familie != nachher.familie) t += "\n  family " + std::to_string(nachher.familie);
    if (vorher.karte != nachher.karte) t += "\n  card type " + std::to_string(nachher.karte);
    if (vorher.kanal != nachher.kanal) t += "\n  current channel " + std::to_string(nachher.kanal);
    if (vorher.speichern != nachher.speichern) t += "\n  unsaved-changes mark " + std::to_string(nachher.speichern);
    return t;
}

class FileNewLeftUnanswered : public ProgrammStart {
protected:
    // The module's set read at start, then off-line (File > New is offered
    // off-line only), on the second channel's page, in the language `s`.
    void vorbereiten(const Sprache& s) {
        modul();
        ASSERT_NO_FATAL_FAILURE(starte());
        ASSERT_EQ(cGetKomFlag(), 1);
        ASSERT_NO_FATAL_FAILURE(offLine());
        if (iGetSprache() != s.nr) {
            ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(s.nr));
        }
        iChangeKanalNr_cb(UiEvent{iGetTabHandle(), MAIN_TAB_KANAL, UI_EVENT_VON_CODE, 1, 1});
        ASSERT_EQ(iGetKanalNr(), 1);
    }
    // File > New with the mouse; the windows answered by `b`; then the set
    // is compared with the one before.
    static void neuOhneAntwort(Bediener& b, const std::string& fall) {
        SCOPED_TRACE(fall);
        const Stand vorher = Stand::jetzt();
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
        ASSERT_TRUE(warteBis([&b] { return b.fertig(); })) << "waiting for \"" << b.offen() << "\"";
        EXPECT_EQ(b.unerwartet(), "") << "windows nobody expected";
        EXPECT_EQ(vergleich(vorher, Stand::jetzt()), "");
    }
};

TEST_P(FileNewLeftUnanswered, TheKeepConfigurationQuestionClosedChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(vorbereiten(kSprachen[0]));
    for (const Sprache& s : kSprachen) {
        if (iGetSprache() != s.nr) {
            ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(s.nr));
        }
        for (const bool taste : {true, false}) {
            Bediener b;
            b.erwarte(s.behalten, taste ? kEscape : kSchliessfeld);
            ASSERT_NO_FATAL_FAILURE(neuOhneAntwort(b, std::string(taste ? "Escape" : "close box") + " in language " +
                                                          std::to_string(s.nr)));
        }
    }
}

// The standard inputs and outputs question comes after the configuration is
// kept, and after a family and function were chosen (another family than the
// set's: the set keeps its own).
TEST_P(FileNewLeftUnanswered, TheStandardInputsQuestionClosedChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(vorbereiten(kSprachen[0]));
    for (const Sprache& s : kSprachen) {
        if (iGetSprache() != s.nr) {
            ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(s.nr));
        }
        {
            Bediener b;
            b.erwarte(s.behalten, klicke({s.ja}));
            b.erwarte(s.standard, s.nr == 1 ? kSchliessfeld : kEscape);
            ASSERT_NO_FATAL_FAILURE(neuOhneAntwort(b, "configuration kept, language " + std::to_string(s.nr)));
        }
        Bediener b;
        b.erwarte(s.behalten, klicke({s.nein}));
        b.erwarte(s.geraetWahl, klicke({"HX5", "OK"}));
        b.erwarte(s.funktionWahl, klicke({s.hx5Funktion, "OK"}));
        b.erwarte(s.standard, s.nr == 1 ? kEscape : kSchliessfeld);
        ASSERT_NO_FATAL_FAILURE(neuOhneAntwort(b, "HX5 chosen, language " + std::to_string(s.nr)));
    }
}

INSTANTIATE_TEST_SUITE_P(Module, FileNewLeftUnanswered, testing::Values(Modul{Family::ZT4, 2, 1}),
                         roads_test::modulName);

// ---- File > Exit ----------------------------------------------------------------

constexpr int kPunktOeffnen = 5, kPunktBeenden = 16;

class ExitAsksForUnsavedSets : public ProgrammStart {
protected:
    void TearDown() override {
        ProgrammStart::TearDown();
        vSetBeendenBestaetigt(0);
        vSetExitFlag(0);
        uiSetCloseFlag(false);
    }

    // File > Exit with the mouse, "Do you want to quit ORVA?" Yes. With
    // `sichern` the save question must follow: its Cancel keeps the program
    // running. Without, the program leaves after the quit question.
    static void beenden(bool sichern) {
        const int sp = iGetSprache();
        const char* const beendenFrage[] = {"Wollen Sie ORVA beenden?", "Do you want to quit ORVA?",
                                            "Voulez-vous terminer ORVA?"};
        const char* const sichernFrage[] = {"Sollen die Daten in eine Datei gespeichert werden?",
                                            "Would you like to save the data in a file?",
                                            "Voulez-vous enregistrer les données dans un fichier?"};
        const char* const abbrechen[] = {"Abbrechen", "Cancel", "Annuler"};
        Bediener b;
        b.erwarte(beendenFrage[sp], klicke({kSprachen[sp].ja}));
        if (sichern) b.erwarte(sichernFrage[sp], klicke({abbrechen[sp]}));
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktBeenden));
        // Until every expected question was answered, or the program left.
        ASSERT_TRUE(warteBis([&b] { return b.fertig() || (iGetExitFlag() == 1 && uiTopPopup() <= 0); }));
        EXPECT_EQ(b.offen(), "") << "this question was not asked";
        EXPECT_EQ(b.unerwartet(), "") << "windows nobody expected";
        EXPECT_EQ(iGetExitFlag(), sichern ? 0 : 1) << (sichern ? "the program left" : "the program stayed");
    }

    // The ramp generator of the current channel opened with a click on its
    // block; another number typed into its first number field, then OK.
    static void rampeAendern() {
        bool fertig = false;
        int panel = 0, ok = 0, feld = 0;
        vSetParamFensterOffenHook([&](ParamFenster& f) {
            panel = f.panel[0].iPanel;
            ok = f.panel[0].iOkBtn;
            for (int i = 0; i < f.n && !feld; ++i) {
                const sParArray& d = f.array[static_cast<std::size_t>(i)];
                if (d.iCtrl > 0 && d.iPanel == panel && qobject_cast<QAbstractSpinBox*>(uiControlWidget(panel, d.iCtrl)) &&
                    !uiGetDimmed(panel, d.iCtrl) && d.dMaxVal - d.dMinVal >= 2.0)
                    feld = d.iCtrl;
            }
            orva_test::whenOpen([&panel] { return panel; }, [&](int p) {
                double alt = 0.0, lo = 0.0, hi = 0.0;
                uiGetDouble(p, feld, &alt);
                uiGetRange(p, feld, &lo, &hi);
                const double neu = std::floor(alt) + 1.0 <= hi ? std::floor(alt) + 1.0 : std::ceil(lo);
                auto* box = qobject_cast<QAbstractSpinBox*>(uiControlWidget(p, feld));
                QApplication::setActiveWindow(uiPanelWidget(p));
                box->setFocus();
                QLineEdit* edit = box->findChild<QLineEdit*>();
                edit->selectAll();
                QTest::keyClicks(edit, QString::number(static_cast<int>(neu)));
                QTest::keyClick(edit, Qt::Key_Return);
                // OK once the value is taken.
                orva_test::whenOpen([&panel] { return panel; }, [&](int p) {
                    QWidget* knopf = uiControlWidget(p, ok);
                    QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, knopf->rect().center());
                    fertig = true;
                }, [] { return cGetSpeichernFlag() == 1; });
            }, [&feld] { return feld > 0; });
        });
        QWidget* block = uiControlWidget(iGetKanalPage(iGetKanalNr()), kp::RF);
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(block->isEnabled()) << "the ramp generator is not offered";
        QTest::mouseClick(block, Qt::LeftButton, Qt::NoModifier, block->rect().center());
        const bool zu = warteBis([&] { return fertig && cGetParamFensterFlag() == 0; });
        vSetParamFensterOffenHook(nullptr);
        ASSERT_GT(feld, 0) << "the ramp generator has no number field";
        ASSERT_TRUE(zu) << "the ramp generator did not close";
    }
};

TEST_P(ExitAsksForUnsavedSets, ASetMadeWithFileNew) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(neu({"HX5", "OK", "Enhanced Amplifier", "OK"}, DEVICE_HX5, 1));
    ASSERT_NO_FATAL_FAILURE(beenden(true));
}

// File > Device configurator: a card type by its type code, the pages with
// their presets, Complete.
TEST_P(ExitAsksForUnsavedSets, ASetMadeWithTheDeviceConfigurator) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(konfiguratorZt4());
    ASSERT_NO_FATAL_FAILURE(beenden(true));
}

// The set saved to a file and opened from it, then edited off-line.
TEST_P(ExitAsksForUnsavedSets, ALoadedSetEditedOffLine) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    const orva_test::TempDir ordner;
    const std::string datei = ordner.file("satz.par");
    uiScriptFileSelection({datei});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktSpeichernUnter));
    ASSERT_TRUE(warteBis([&] { return std::filesystem::exists(datei) && iGetDateiInfoPanel() <= 0 && uiTopPopup() <= 0; }));
    uiScriptFileSelection({datei});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktOeffnen));
    ASSERT_TRUE(warteBis([] { return uiPendingFileSelectionAnswers() == 0 && uiTopPopup() <= 0; }));
    ASSERT_EQ(cGetDateiFlag(), 1);
    ASSERT_NO_FATAL_FAILURE(digitaleEaAendern());
    ASSERT_NO_FATAL_FAILURE(beenden(true));
}

// Edited on-line: OK makes the module store the value, but no file holds it.
TEST_P(ExitAsksForUnsavedSets, ASetReadFromTheModuleAndEdited) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_NO_FATAL_FAILURE(rampeAendern());
    ASSERT_NO_FATAL_FAILURE(beenden(true));
}

// The set as the module holds it: the program leaves after the quit question.
TEST_P(ExitAsksForUnsavedSets, NotASetAsItWasRead) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_NO_FATAL_FAILURE(beenden(false));
}

INSTANTIATE_TEST_SUITE_P(Module, ExitAsksForUnsavedSets, testing::Values(Modul{Family::ZT4, 2, 1}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
