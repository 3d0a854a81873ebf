// Two windows of the started program, driven with the mouse and the keys:
// - Help > About closes on a left click, a right click (on its texts and
//   beside them), a key, Escape and its close box;
// - Configuration > Load default setting on a module whose device type is
//   too short to carry a card-type digit: the module loads and stores its
//   factory set and the program reads it, in German, English and French; a
//   device type of another family is refused and nothing is sent.
#include <QApplication>
#include <QTest>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/transfer_groups.h"
#include "comm/transfers.h"
#include "program_fixture.h"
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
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

INSTANTIATE_TEST_SUITE_P(Module, LoadFactorySet, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
