// Two windows of the started program, driven with the mouse and the keys:
// - Help > About closes on a left click, a right click (on its texts and
//   beside them), a key, Escape and its close box;
// - Configuration > Load default setting on a module whose device type is
//   too short to carry a card-type digit: the module loads and stores its
//   factory set and the program reads it, in German, English and French; a
//   device type of another family is refused and nothing is sent; the set
//   read after the load is the module's, not that of the backup the user
//   saved before it.
#include <QApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/transfer_groups.h"
#include "comm/transfers.h"
#include "files/parameter_save.h"
#include "block_window_steps.h"
#include "program_fixture.h"
#include "sim/sim_participant.h"
#include "ui/about_panels.h"
#include "ui/help.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using roads_test::texte;

constexpr int kMenuHilfe = 54, kPunktInfo = 69;
constexpr int kMenuKonfiguration = 23, kPunktWerkLaden = 30;

// ---- the about box ---------------------------------------------------------------

enum class Zu { LinksAufText, RechtsAufText, RechtsDaneben, Taste, Escape, Schliessfeld };

class AboutBox : public ProgrammStart {};

TEST_P(AboutBox, ClosesOnAClickAKeyAndItsCloseBox) {
    ASSERT_NO_FATAL_FAILURE(starte());
    const struct {
        Zu wie;
        const char* name;
    } wege[] = {{Zu::LinksAufText, "left click on a text"}, {Zu::RechtsAufText, "right click on a text"},
                {Zu::RechtsDaneben, "right click beside the texts"}, {Zu::Taste, "a key"},
                {Zu::Escape, "Escape"}, {Zu::Schliessfeld, "close box"}};
    for (const auto& w : wege) {
        SCOPED_TRACE(w.name);
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuHilfe, kPunktInfo));
        ASSERT_TRUE(warteBis([] { return iGetInfoPanel() > 0 && uiTopPopup() == iGetInfoPanel(); }));
        const int p = iGetInfoPanel();
        QWidget* fenster = uiPanelWidget(p);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster, orva_test::kHangMs));
        QApplication::setActiveWindow(fenster);
        QWidget* text = uiControlWidget(p, P_INFO_TEXT2);
        switch (w.wie) {
            case Zu::LinksAufText: QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->rect().center()); break;
            case Zu::RechtsAufText: QTest::mouseClick(text, Qt::RightButton, Qt::NoModifier, text->rect().center()); break;
            case Zu::RechtsDaneben: {
                // The bottom left corner of the box, where no text lies.
                QWidget* flaeche = text->parentWidget();
                const QPoint ecke(2, flaeche->height() - 3);
                ASSERT_EQ(flaeche->childAt(ecke), nullptr);
                QTest::mouseClick(flaeche, Qt::RightButton, Qt::NoModifier, ecke);
                break;
            }
            case Zu::Taste: QTest::keyClick(fenster, Qt::Key_Space); break;
            case Zu::Escape: QTest::keyClick(fenster, Qt::Key_Escape); break;
            case Zu::Schliessfeld: fenster->close(); break;
        }
        EXPECT_TRUE(warteBis([] { return iGetInfoPanel() == 0 && uiTopPopup() <= 0; })) << "the about box stayed open";
        if (iGetInfoPanel() > 0) vShowORVAInfo(2, "", "", "");
    }
}

INSTANTIATE_TEST_SUITE_P(Module, AboutBox, testing::Values(Modul{Family::ZT4, 2, 1}), roads_test::modulName);

// ---- loading the factory set -------------------------------------------------------

constexpr int kParReglerModus = 201;
constexpr int kStatusDisable = 0x01;   // status byte 1: the channel is in the state 'Disable'
constexpr int kStatusTaktMs = 500;     // the main window's status timer
constexpr int kFeldKanalZustand = 8;   // a channel's status line: its state
constexpr int kParGeraeteTyp = 10541;

struct Texte {
    const char* ueberschreiben;
    const char* geladen;
    const char* typFalsch;
};
constexpr Texte kTexte[] = {
    {"Die aktuellen Daten auf der Kelvarin-Elektronik werden", "Werkseinstellungen wurden erfolgreich geladen!",
     "Der Typ der angeschlossenen Kelvarin-Elektronik stimmt nicht mit"},
    {"The actual data on the Kelvarin-Electronic will be", "Default settings were successfully loaded!",
     "The type of the connected Kelvarin-Electronic does not correspond"},
    {"Les données actuelles sur la Kelvarin-éléctronique seront", "Réglage d'usine a été chargé avec succès!",
     "La type de la Kelvarin-éléctronique connectée ne"},
};

class LoadFactorySet : public ProgrammStart {
protected:
    // Every channel of the module in the control mode 'Disable', whatever the
    // program writes.
    void alleDisable() {
        sim_->setStatusFollowsControl(false);
        for (int k = 0; k < sim_->profile().channels; ++k) sim_->setV2(4, 200, k, orva_sim::WireValue::u16(1));
    }
    // Where a parameter travels in the second generation.
    static std::pair<int, int> adresse(int param) {
        int g = 0;
        const int pnu = iGetParamGruppeMC(&g, param);
        return {g, pnu};
    }
    // The same before the program knows the module: its place in the second generation.
    static std::pair<int, int> adresseV2(int param) {
        const int vorher = cGetQVLV2Flag();
        vSetQVLV2Flag(1);
        const auto a = adresse(param);
        vSetQVLV2Flag(vorher);
        return a;
    }
    // Configuration > Load default setting: overwrite Yes, no file first,
    // then OK on whatever the load tells. The texts of the boxes shown.
    // A module's factory set holds a few values outside the program's limits:
    // their report is confirmed, and so is every question of the read.
    // The load is over when `fertig` holds for the number of boxes answered
    // and no window is open.
    std::string laden(const std::function<bool(int)>& fertig) {
        vTakeMeldungHistory();
        roads_test::Bediener berichte;
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1,
                        MELDUNG_PRESS_1});
        const int vorher = iMeldungScriptPending();
        waehle(kMenuKonfiguration, kPunktWerkLaden);
        EXPECT_TRUE(warteBis([&] {
            const int beantwortet = vorher - iMeldungScriptPending();
            return beantwortet >= 2 && fertig(beantwortet) && uiTopPopup() <= 0;
        }));
        vMeldungScriptClear();
        return texte();
    }
    // The commands the module carried out since `ab` of them.
    std::vector<int> befehleSeit(std::size_t ab) const {
        const auto alle = sim_->commandsDone();
        return {alle.begin() + static_cast<std::ptrdiff_t>(std::min(ab, alle.size())), alle.end()};
    }
};

// The module's set differs from its factory set; the load brings the factory
// set into the module and into the program.
TEST_P(LoadFactorySet, TheModuleLoadsAndStoresItsFactorySetAndTheProgramReadsIt) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    std::string typ;
    cGetParamValue(kParGeraeteTyp, 0, &typ, nullptr, nullptr);
    ASSERT_LT(typ.size(), 50u) << "the device type carries a card-type digit: " << typ;
    alleDisable();
    const auto [g, pnu] = adresse(kParReglerModus);
    const auto werk = sim_->v2(g, pnu, 0);
    ASSERT_TRUE(werk.has_value());
    for (int sprache : {0, 1, 2}) {
        SCOPED_TRACE("language " + std::to_string(sprache));
        if (iGetSprache() != sprache) {
            ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(sprache));
        }
        // The module's current set departs from its factory set.
        auto anders = *werk;
        anders.number = werk->number == 4 ? 7 : 4;
        sim_->setV2(g, pnu, 0, anders);
        // The factory set of the last load brought the module's own control modes back.
        alleDisable();
        const std::size_t ab = sim_->commandsDone().size();
        const std::string t = laden([&](int) { return befehleSeit(ab).size() >= 2; });
        EXPECT_NE(t.find(kTexte[sprache].ueberschreiben), std::string::npos) << t;
        EXPECT_NE(t.find(kTexte[sprache].geladen), std::string::npos) << t;
        EXPECT_EQ(befehleSeit(ab), (std::vector<int>{kBefehlWerksLaden, kBefehlSpeichern}));
        EXPECT_EQ(sim_->v2(g, pnu, 0), werk) << "the module did not load its factory set";
        EXPECT_EQ(iGetIntParamValue(kParReglerModus, 0, 0), static_cast<int>(werk->number))
            << "the program did not read the factory set";
        EXPECT_EQ(cGetKomFlag(), 1);
    }
}

// A device type of another family fails the version check: the load is
// refused with its message and the module is sent no command.
TEST_P(LoadFactorySet, ADeviceTypeOfAnotherFamilyIsRefused) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    alleDisable();
    const std::string konfig = pucGetKonfigByte();
    const auto [g, pnu] = adresse(kParGeraeteTyp);
    sim_->setV2(g, pnu, 0, orva_sim::WireValue::txt("RLQ30"));
    const std::size_t ab = sim_->commandsDone().size();
    // The overwrite question, the save question, the refusal.
    const std::string t = laden([](int beantwortet) { return beantwortet >= 3; });
    EXPECT_NE(t.find(kTexte[iGetSprache()].typFalsch), std::string::npos) << t;
    EXPECT_TRUE(befehleSeit(ab).empty());
    EXPECT_EQ(pucGetKonfigByte(), konfig);
    EXPECT_EQ(iGetDevice(), DEVICE_ZT4);
}

// The bytes of a file, empty when there is none.
std::string dateiInhalt(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Yes to the save question: the set before the load goes into a file the user
// chooses, in a folder of its own. The set read after the load is the
// module's factory set, which no file holds: the title names it as the set
// read at the start was named, and File > Save asks where, leaving the backup
// as it was.
TEST_P(LoadFactorySet, TheSetReadAfterTheLoadIsNotSavedIntoTheBackup) {
    modul();
    // The module's current set departs from its factory set, so that the
    // backup and the factory set differ.
    const auto [g, pnu] = adresseV2(kParReglerModus);
    const auto werk = sim_->v2(g, pnu, 0);
    ASSERT_TRUE(werk.has_value());
    auto anders = *werk;
    anders.number = werk->number == 4 ? 7 : 4;
    sim_->setV2(g, pnu, 0, anders);
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_EQ(iGetIntParamValue(kParReglerModus, 0, 0), static_cast<int>(anders.number));
    alleDisable();
    std::string gelesen;   // the file name of a set read from the module
    cGetParamValue(10643, 0, &gelesen, nullptr, nullptr);
    const orva_test::TempDir ordner;
    const std::string sicherung = ordner.file("vor_werkseinstellung.par");
    const std::string danach = ordner.file("werkseinstellung.par");

    // Overwrite Yes, save first Yes (the file dialog, the File-Info window
    // confirmed), then OK on the reports of the read and on the outcome.
    texte();
    uiScriptFileSelection({sicherung});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    vMeldungScript(std::vector<int>(8, MELDUNG_PRESS_1));
    const std::size_t ab = sim_->commandsDone().size();
    std::string gezeigt;
    {
        roads_test::Bediener berichte;
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKonfiguration, kPunktWerkLaden));
        ASSERT_TRUE(warteBis([&] {
            gezeigt += texte();
            return gezeigt.find(kTexte[iGetSprache()].geladen) != std::string::npos && uiTopPopup() <= 0;
        })) << gezeigt;
    }
    vMeldungScriptClear();
    ASSERT_EQ(befehleSeit(ab), (std::vector<int>{kBefehlWerksLaden, kBefehlSpeichern}));
    ASSERT_EQ(iGetIntParamValue(kParReglerModus, 0, 0), static_cast<int>(werk->number))
        << "the program did not read the factory set";
    const std::string gesichert = dateiInhalt(sicherung);
    ASSERT_FALSE(gesichert.empty()) << "the set before the load was not saved";
    EXPECT_TRUE(gesichert != sParameterDateiInhalt("ORVA", pcGetProgramVersion())) << "the backup holds the factory set";

    std::string datei;
    cGetParamValue(10643, 0, &datei, nullptr, nullptr);
    EXPECT_EQ(datei, gelesen);
    EXPECT_EQ(titel(), sollTitel());
    EXPECT_EQ(titel().find(std::filesystem::path(sicherung).filename().string()), std::string::npos) << titel();

    // File > Save: the file dialog, and the set goes into the file named there.
    uiScriptFileSelection({danach});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktSpeichern));
    ASSERT_TRUE(warteBis([&] {
        return (std::filesystem::exists(danach) || dateiInhalt(sicherung) != gesichert) && cGetSpeichernFlag() == 0 &&
               iGetDateiInfoPanel() <= 0 && uiTopPopup() <= 0;
    }));
    EXPECT_TRUE(dateiInhalt(sicherung) == gesichert) << "File > Save wrote the factory set into the backup";
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0) << "File > Save did not ask where";
    EXPECT_TRUE(dateiInhalt(danach) == sParameterDateiInhalt("ORVA", pcGetProgramVersion()))
        << "the file named in the dialog does not hold the set";
    uiScriptFileSelectionClear();
    orva_test::dropPendingWhenOpen();
}

INSTANTIATE_TEST_SUITE_P(Module, LoadFactorySet, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

// The state the load needs, reached as a user reaches it on a module in
// service: each channel's enable switched "off" in its Enable window (the
// channel's block), so that the module reports every channel in the state
// 'Disable'. Configuration > Load default setting then has the module load
// and store its factory set, which brings its own enables back, and the
// program reads them: in both protocol generations.
constexpr int kParFreigabe = 401;   // the channel's enable
constexpr int kFreigabeAus = 0;

class LoadFactorySetFromTheWindows : public LoadFactorySet {
protected:
    bool disable(int c) const { return (orva_sim::statusWord(*sim_, c) & kStatusDisable) != 0; }
    // The program started on the module; every free channel's enable
    // switched off in its window, the module's own enables noted first.
    void alleAusschalten() {
        modul();
        ASSERT_NO_FATAL_FAILURE(starte());
        ASSERT_EQ(cGetKomFlag(), 1) << texte();
        texte();
        kanaele_ = cGetAnzFreiKanaele() + 1;
        ASSERT_GE(kanaele_, 1);
        for (int c = 0; c < kanaele_; ++c) werk_.push_back(iGetIntParamValue(kParFreigabe, c, 0));
        ASSERT_FALSE(disable(0)) << "the first channel runs on its own enable";
        for (int c = 0; c < kanaele_; ++c) {
            SCOPED_TRACE("channel " + std::to_string(c + 1));
            ASSERT_NO_FATAL_FAILURE(block_steps::kanalWaehlen(c));
            if (werk_[static_cast<std::size_t>(c)] == kFreigabeAus) continue;
            // Taken once the program holds it: the window sends it at once.
            block_steps::imBlockFenster(kp::KF, {block_steps::waehle(kParFreigabe, kFreigabeAus, [c] {
                                            return iGetIntParamValue(kParFreigabe, c, 0) == kFreigabeAus;
                                        })});
        }
        for (int c = 0; c < kanaele_; ++c)
            ASSERT_TRUE(disable(c)) << "channel " << c + 1 << " is not in the state 'Disable'";
        ASSERT_NO_FATAL_FAILURE(block_steps::kanalWaehlen(0));
        // The status line says so for the current channel.
        EXPECT_TRUE(warteBis([] { return feld(1, kFeldKanalZustand) == "Disabled"; })) << feld(1, kFeldKanalZustand);
        texte();
    }
    // The load's outcome: the module loaded and stored its factory set, and
    // the program read its enables back.
    void geladen(const std::string& t, std::size_t ab) {
        EXPECT_NE(t.find(kTexte[iGetSprache()].ueberschreiben), std::string::npos) << t;
        EXPECT_NE(t.find(kTexte[iGetSprache()].geladen), std::string::npos) << t;
        EXPECT_EQ(t.find("Communication error"), std::string::npos) << t;
        EXPECT_EQ(befehleSeit(ab), (std::vector<int>{kBefehlWerksLaden, kBefehlSpeichern}));
        EXPECT_EQ(cGetKomFlag(), 1);
        for (int c = 0; c < kanaele_; ++c)
            EXPECT_EQ(iGetIntParamValue(kParFreigabe, c, 0), werk_[static_cast<std::size_t>(c)])
                << "channel " << c + 1 << ": the program did not read the module's factory set";
        EXPECT_FALSE(disable(0)) << "the factory set enables the first channel again";
    }
    int kanaele_ = 0;
    std::vector<int> werk_;
};

TEST_P(LoadFactorySetFromTheWindows, EveryChannelSwitchedOffInItsEnableWindowLetsTheModuleLoadItsFactorySet) {
    ASSERT_NO_FATAL_FAILURE(alleAusschalten());
    const std::size_t ab = sim_->commandsDone().size();
    // The overwrite question, the save question and the outcome.
    const std::string t = laden([](int beantwortet) { return beantwortet >= 3; });
    geladen(t, ab);
}

// The user takes time over each question: the program's status timer comes
// due twice while it is open. Nothing talks to the module meanwhile (the
// status tick rests until the load is over), and the load goes through.
TEST_P(LoadFactorySetFromTheWindows, TheModuleHearsNothingWhileTheUserThinksOverAQuestion) {
    ASSERT_NO_FATAL_FAILURE(alleAusschalten());
    QTimer* takt = nullptr;
    for (QTimer* t : uiPanelWidget(iGetMainPanelHandle())->findChildren<QTimer*>())
        if (t->isActive() && t->interval() == kStatusTaktMs) takt = t;
    ASSERT_NE(takt, nullptr) << "no status timer on the main window";
    int faellig = 0;
    const QMetaObject::Connection zaehler = QObject::connect(takt, &QTimer::timeout, [&faellig] { ++faellig; });
    struct Frage {
        std::string text;
        std::size_t gehoert = 0;   // bytes the module received while it was open
    };
    std::vector<Frage> fragen;
    bool ausgang = false;   // the outcome's box was confirmed
    int offen = 0, faelligBeiOeffnen = 0;
    std::size_t empfangenBeiOeffnen = 0;
    // Clicks the visible button with this caption; false when there is none.
    const auto klicke = [](QWidget* box, const char* beschriftung) {
        const QString knopf = QString::fromStdString(uiAcceleratorCaption(beschriftung));
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || b->text() != knopf) continue;
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            return true;
        }
        return false;
    };
    QTimer nutzer;
    QObject::connect(&nutzer, &QTimer::timeout, [&] {
        const int p = uiTopPopup();
        if (p <= 0 || !orva_test::takesEvents(p) || iGetMeldungNoticePanel() == p) return;
        QWidget* box = uiPanelWidget(p);
        // After the two questions only the outcome asks for an answer (OK).
        if (fragen.size() >= 2) {
            if (klicke(box, "__OK")) ausgang = true;
            return;
        }
        if (p != offen) {
            offen = p;
            faelligBeiOeffnen = faellig;
            empfangenBeiOeffnen = sim_->received().size();
            return;
        }
        if (faellig < faelligBeiOeffnen + 2) return;
        std::string text;
        for (QLabel* l : box->findChildren<QLabel*>()) text += l->text().toStdString();
        const std::size_t gehoert = sim_->received().size() - empfangenBeiOeffnen;
        // The overwrite question Yes, then the save question No.
        if (klicke(box, fragen.empty() ? "__Yes" : "__No")) {
            fragen.push_back({text, gehoert});
            offen = 0;
        }
    });
    nutzer.start(5);
    const std::size_t ab = sim_->commandsDone().size();
    vTakeMeldungHistory();
    vMeldungSetUnscriptedWait(true);
    roads_test::Bediener berichte;
    waehle(kMenuKonfiguration, kPunktWerkLaden);
    const bool fertig = warteBis([&] { return ausgang && uiTopPopup() <= 0; });
    nutzer.stop();
    QObject::disconnect(zaehler);
    vMeldungSetUnscriptedWait(false);
    ASSERT_TRUE(fertig) << "questions answered: " << fragen.size() << "; " << texte();
    ASSERT_EQ(fragen.size(), 2u);
    for (const Frage& f : fragen) EXPECT_EQ(f.gehoert, 0u) << "the module was talked to while the user read:\n" << f.text;
    geladen(texte(), ab);
}

INSTANTIATE_TEST_SUITE_P(Module, LoadFactorySetFromTheWindows,
                         testing::Values(Modul{Family::RLQ, 1, 1}, Modul{Family::ZT4, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
