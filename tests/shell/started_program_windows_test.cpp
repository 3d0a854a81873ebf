// Windows of the program as main starts it. The individual-data window,
// opened from Analysis > Individual values and driven with the mouse: a click
// on a row enables Delete, Up and Down for that row; a channel renamed in its
// name window (right click on its tab) is named in the window at once. The
// configuration menu of a first-generation module: a change the module has no
// address for takes the program off-line with a word why. The allocation list
// names for each digital input of the module's set what the main panel shows
// for it.
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/individual_values.h"
#include "comm/transfers.h"
#include "core/individual_list.h"
#include "mainwin/allocation_list.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/main_panel.h"
#include "parwin/parameter_window.h"
#include "parwin/window_driver.h"
#include "program_fixture.h"
#include "resources/allocation_panels.h"
#include "resources/analysis_panels.h"
#include "resources/main_panels.h"
#include "ui/text1252.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

constexpr int kKanalName = 301;
// Live values of the first channel the window lists.
constexpr int kWerte[] = {10006, 10007, 10009};

class IndividualValues : public ProgrammStart {
protected:
    // The program started on the module, three values of channel 1 in the
    // list and the window opened from the menu.
    void oeffnen() {
        modul();
        ASSERT_NO_FATAL_FAILURE(starte());
        ASSERT_EQ(cGetKomFlag(), 1);
        for (int nr : kWerte) vAddItemToIndividuelleDaten(nr, 0, 0);
        ASSERT_EQ(indivDatenListe().size(), std::size(kWerte));
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuAnalyse, kPunktIndividuelleDaten));
        ASSERT_TRUE(warteBis([] { return iGetPandelHandleFromIndivDaten() > 0 && tabelle() != nullptr; }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(uiPanelWidget(iGetPandelHandleFromIndivDaten())));
    }
    static QTableWidget* tabelle() {
        return qobject_cast<QTableWidget*>(uiControlWidget(iGetPandelHandleFromIndivDaten(), P_IND_DAT_LISTE));
    }
    static std::string zelle(int row, int column) {
        std::string t;
        uiTableGetCellText(iGetPandelHandleFromIndivDaten(), P_IND_DAT_LISTE, row, column, &t);
        return t;
    }
    static bool gedimmt(int control) { return uiGetDimmed(iGetPandelHandleFromIndivDaten(), control); }
    // A left click on a cell of the row, as a user does (the window's
    // callbacks run at once; main's loop takes what they leave queued).
    static void klicke(int row) {
        QTableWidget* t = tabelle();
        const QRect r = t->visualRect(t->model()->index(row - 1, 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
};

// Each click enables the buttons for the row clicked: Up not on the first
// row, Down not on the last, Delete on every row.
TEST_P(IndividualValues, AClickedRowGetsItsOwnButtons) {
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    const int n = static_cast<int>(std::size(kWerte));
    ASSERT_EQ(tabelle()->rowCount(), n);
    struct Fall {
        int row;
        bool auf, ab;
    };
    for (const Fall f : {Fall{n, true, false}, Fall{1, false, true}, Fall{2, true, true}, Fall{n, true, false}}) {
        SCOPED_TRACE("row " + std::to_string(f.row));
        klicke(f.row);
        EXPECT_FALSE(gedimmt(P_IND_DAT_TASTE_DEL));
        EXPECT_EQ(!gedimmt(P_IND_DAT_TASTE_AUF), f.auf);
        EXPECT_EQ(!gedimmt(P_IND_DAT_TASTE_AB), f.ab);
    }
    // Up moves the row clicked.
    const std::string signal = zelle(n, 2);
    klicke(n);
    auto* auf = qobject_cast<QAbstractButton*>(uiControlWidget(iGetPandelHandleFromIndivDaten(), P_IND_DAT_TASTE_AUF));
    ASSERT_NE(auf, nullptr);
    QTest::mouseClick(auf, Qt::LeftButton, Qt::NoModifier, auf->rect().center());
    EXPECT_EQ(zelle(n - 1, 2), signal);
}

// Channel 1 renamed in its name window (right click on its tab) and OK: the
// window's channel column names it at once.
TEST_P(IndividualValues, ARenamedChannelIsNamedInTheWindow) {
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    std::string alt;
    cGetParamValue(kKanalName, 0, &alt, nullptr, nullptr);
    EXPECT_EQ(zelle(1, 3), " " + sFrom1252(alt.c_str()));
    const std::string neu = alt == "PUMPE" ? "MOTOR" : "PUMPE";
    orva_test::vParamFensterBedienen(
        [&neu](ParamFenster& f) {
            const int i = f.iDeskriptor(kKanalName);
            ASSERT_GE(i, 0);
            const sParArray& d = f.array[static_cast<std::size_t>(i)];
            uiSetText(d.iPanel, d.iCtrl, neu);
            orva_test::press(d.iPanel, d.iCtrl);
        },
        [&neu] {
            std::string t;
            cGetParamValue(kKanalName, 0, &t, nullptr, nullptr);
            return t == neu;
        },
        nullptr, true);
    auto* tabs = qobject_cast<QTabWidget*>(uiControlWidget(iGetTabHandle(), MAIN_TAB_KANAL));
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, bar->tabRect(0).center());
    ASSERT_TRUE(warteBis([&neu] {
        std::string t;
        cGetParamValue(kKanalName, 0, &t, nullptr, nullptr);
        return t == neu && uiTopPopup() <= 0;
    }));
    vSetParamFensterOffenHook(nullptr);
    for (int row = 1; row <= static_cast<int>(std::size(kWerte)); ++row) EXPECT_EQ(zelle(row, 3), " " + neu) << row;
}

// The language changed through File > Settings while the window is open: its
// title, buttons and column headers read in the language chosen, and it still
// lists its values.
TEST_P(IndividualValues, ALanguageChangeRelabelsTheOpenWindow) {
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    ASSERT_EQ(iGetSprache(), 1);
    ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(2));
    const int p = iGetPandelHandleFromIndivDaten();
    ASSERT_GT(p, 0);
    EXPECT_EQ(uiGetPanelTitle(p), "  Valeurs individuelles");
    auto* alle = qobject_cast<QAbstractButton*>(uiControlWidget(p, P_IND_DAT_TASTE_DEL_ALL));
    ASSERT_NE(alle, nullptr);
    EXPECT_EQ(alle->text().toStdString(), "Effacer tout");
    QTableWidget* t = tabelle();
    ASSERT_NE(t, nullptr);
    std::vector<std::string> koepfe;
    for (int c = 0; c < t->columnCount(); ++c)
        if (const QTableWidgetItem* h = t->horizontalHeaderItem(c)) koepfe.push_back(h->text().toStdString());
    EXPECT_THAT(koepfe, testing::IsSupersetOf({"Canal", "Valeur", "Unité"}));
    EXPECT_EQ(t->rowCount(), static_cast<int>(std::size(kWerte)));
}

INSTANTIATE_TEST_SUITE_P(Module, IndividualValues, testing::Values(Modul{Family::ZT4, 2, 1}), roads_test::modulName);

constexpr int kMenuKonfiguration = 23, kPunktBinaer = 25, kPunktFehler = 27;
constexpr int kBusFehler = 10586;  // the fieldbus error setting of General errors

class FirstGenerationConfiguration : public ProgrammStart {
protected:
    // Whether the configuration menu of the menu bar holds the item.
    static bool angeboten(int punkt) {
        warteBis([] { return menu_driver::sichtbareMenuBar() != nullptr; });
        QMenuBar* bar = menu_driver::sichtbareMenuBar();
        if (!bar) return false;
        QAction* menu = menu_driver::aktion(bar->actions(), kMenuKonfiguration);
        return menu && menu->menu() && menu_driver::aktion(menu->menu()->actions(), punkt) != nullptr;
    }
};

// A first-generation RLQ with CANopen delivers a configuration string of 38
// characters, padded to 64 with zeros: the module offers neither binary
// operations nor the fieldbus error setting, for which it has no address.
// Binary operations are not offered; General errors, opened from the menu,
// holds no fieldbus error setting, and a value changed in it reaches the
// module (read back, the same) while the program stays on-line.
TEST_P(FirstGenerationConfiguration, OffersOnlyWhatTheModuleCanTake) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_EQ(cGetQVLV2Flag(), 0);
    EXPECT_FALSE(angeboten(kPunktBinaer));
    ASSERT_TRUE(angeboten(kPunktFehler));
    vTakeMeldungHistory();
    std::vector<int> gezeigt;
    int geaendert = 0, neu = -1;
    vSetParamFensterOffenHook([&](ParamFenster& f) {
        gezeigt = f.nummern;
        orva_test::whenOpen([&f] { return f.panel[0].iPanel; }, [&](int p) {
            for (int i = 0; i < f.n && geaendert == 0; ++i) {
                const sParArray d = f.array[static_cast<std::size_t>(i)];
                auto* ring = qobject_cast<QComboBox*>(uiControlWidget(d.iPanel, d.iCtrl));
                if (!ring || !ring->isEnabled() || ring->count() < 2) continue;
                geaendert = d.iParamNr;
                QApplication::setActiveWindow(ring->window());
                ring->setFocus();
                QTest::keyClick(ring, ring->currentIndex() + 1 < ring->count() ? Qt::Key_Down : Qt::Key_Up);
                neu = ring->currentIndex();
            }
            orva_test::press(p, f.panel[0].iOkBtn);
        });
    });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKonfiguration, kPunktFehler));
    ASSERT_TRUE(warteBis([&gezeigt] { return !gezeigt.empty() && uiTopPopup() <= 0; }));
    vSetParamFensterOffenHook(nullptr);
    EXPECT_THAT(gezeigt, testing::Not(testing::Contains(kBusFehler)));
    ASSERT_NE(geaendert, 0) << "no value to change in the window";
    EXPECT_EQ(cGetKomFlag(), 1);
    std::string meldungen;
    for (const auto& m : vTakeMeldungHistory()) meldungen += m.text + "\n";
    EXPECT_EQ(meldungen.find("Communication was stopped!"), std::string::npos) << meldungen;
    // What the window sent is what the module holds.
    int gesetzt = -1, gelesen = -2;
    cGetParamValue(geaendert, 0, nullptr, &gesetzt, nullptr);
    ASSERT_EQ(cReadAutoSingleValue(geaendert, 0, nullptr), 0);
    cGetParamValue(geaendert, 0, nullptr, &gelesen, nullptr);
    EXPECT_EQ(gelesen, gesetzt) << "parameter " << geaendert << ", choice " << neu;
}

INSTANTIATE_TEST_SUITE_P(Module, FirstGenerationConfiguration, testing::Values(Modul{Family::RLQ, 1, 1, 'C'}),
                         roads_test::modulName);

constexpr int kPunktBelegungsliste = 53;

class AllocationList : public ProgrammStart {};

// Analysis > Allocation list on the set read from the module: each digital
// input it lists (channel, function, input) is the text the main panel shows
// in that function's field on the channel's page.
TEST_P(AllocationList, TheDigitalInputsAreWhatTheMainPanelShows) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    struct Zeile {
        std::string kanal, funktion, eingang;
    };
    std::vector<Zeile> zeilen;
    // The list as it shows when it opens.
    vSetBelegungOpenHook([&zeilen](int p) {
        const int seite = uiTabGetPage(p, BELEGUNG_TAB, 0);
        for (int r = 1; r <= uiTableRowCount(seite, BELEGUNG_LISTE); ++r) {
            Zeile z;
            uiTableGetCellText(seite, BELEGUNG_LISTE, r, 2, &z.kanal);
            uiTableGetCellText(seite, BELEGUNG_LISTE, r, 3, &z.funktion);
            uiTableGetCellText(seite, BELEGUNG_LISTE, r, 4, &z.eingang);
            zeilen.push_back(z);
        }
    });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuAnalyse, kPunktBelegungsliste));
    const bool gelesen = warteBis([&zeilen] { return !zeilen.empty() && iGetBelegungsPanel() <= 0; });
    vSetBelegungOpenHook(nullptr);
    ASSERT_TRUE(gelesen) << "the allocation list did not open";
    int verglichen = 0;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.kanal + " /" + z.funktion);
        int kanal = -1;
        for (int c = 0; c < cGetAnzAktKanaele() && kanal < 0; ++c) {
            std::string name;
            cGetParamValue(301, c, &name, nullptr, nullptr);
            // A channel without a name is listed by its number.
            const std::string nummer = " " + std::to_string(c + 1);
            if (name.empty() ? z.kanal.size() > nummer.size() && z.kanal.ends_with(nummer) : name == z.kanal) kanal = c;
        }
        ASSERT_GE(kanal, 0) << "no channel of that name";
        const auto& eintraege = psGetCheckListe(CHECK_DIG_EIN, kanal);
        const auto e = std::find_if(eintraege.begin(), eintraege.end(),
                                    [&z](const CheckListEntry& x) { return " " + x.name == z.funktion || x.name == z.funktion; });
        ASSERT_NE(e, eintraege.end()) << "the list names a function the check list does not hold";
        const int seite = iGetKanalPage(kanal);
        // The input fields of the command and feedback scalings show the
        // analog or the digital input, whichever the input range selects.
        const bool geteilt = e->control == kp::EING_SK || e->control == kp::EING_SK_2 || e->control == kp::EING_IK ||
                             e->control == kp::EING_IK_1 || e->control == kp::EING_IK_2;
        if (e->control <= 0 || geteilt || !uiGetVisible(seite, e->control)) continue;
        std::string gezeigt;
        uiGetText(seite, e->control, &gezeigt);
        EXPECT_EQ(z.eingang, gezeigt);
        ++verglichen;
    }
    EXPECT_GT(verglichen, 0) << "no listed input has a field on the main panel";
}

INSTANTIATE_TEST_SUITE_P(Module, AllocationList,
                         testing::Values(Modul{Family::ZT4, 2, 1}, Modul{Family::HX5, 1, 1}, Modul{Family::RLQ, 2, 0},
                                         Modul{Family::GN6, 2, 0}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
