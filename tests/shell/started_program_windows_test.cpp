// Windows of the program as main starts it. The individual-data window,
// opened from Analysis > Individual values and driven with the mouse: a click
// on a row enables Delete, Up and Down for that row; a channel renamed in its
// name window (right click on its tab) is named in the window at once. The
// configuration menu of a first-generation module: a change the module has no
// address for takes the program off-line with a word why. The allocation list
// and the main panel agree on which input each function takes, on the set
// read from a module and on the maker's standard of a new set, and an input
// an inverted function takes is not given to a second one without a question.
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
#include "catalogue/state_params.h"
#include "mainwin/function_selection.h"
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(uiPanelWidget(iGetPandelHandleFromIndivDaten()), orva_test::kHangMs));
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
    EXPECT_EQ(uiGetPanelTitle(p), "  Valeures individuelles");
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

constexpr int kKanalFreigabe = 402, kRampenFreigabe = 702;
constexpr int kFreigabeModus = 401, kRampenModus = 701;
constexpr int kExternInvertiert = 3;
constexpr int kProfilSteuerung1 = 628, kProfilSteuerung3 = 630;

// One row of the allocation list's digital inputs: channel, function, input.
struct Zeile {
    std::string kanal, funktion, eingang;
};

std::string modulUndKarte(const testing::TestParamInfo<Modul>& i) {
    return roads_test::modulName(i) + "Card" + std::to_string(i.param.cardType);
}

class AllocationList : public ProgrammStart {
protected:
    // Analysis > Allocation list from the menu bar: the rows of its digital
    // inputs as it shows them when it opens.
    static std::vector<Zeile> digitalEingaenge() {
        std::vector<Zeile> zeilen;
        bool offen = false;
        vSetBelegungOpenHook([&zeilen, &offen](int p) {
            offen = true;
            const int seite = uiTabGetPage(p, BELEGUNG_TAB, 0);
            for (int r = 1; r <= uiTableRowCount(seite, BELEGUNG_LISTE); ++r) {
                Zeile z;
                uiTableGetCellText(seite, BELEGUNG_LISTE, r, 2, &z.kanal);
                uiTableGetCellText(seite, BELEGUNG_LISTE, r, 3, &z.funktion);
                uiTableGetCellText(seite, BELEGUNG_LISTE, r, 4, &z.eingang);
                zeilen.push_back(z);
            }
        });
        waehle(kMenuAnalyse, kPunktBelegungsliste);
        const bool gelesen = warteBis([&offen] { return offen && iGetBelegungsPanel() <= 0; });
        vSetBelegungOpenHook(nullptr);
        EXPECT_TRUE(gelesen) << "the allocation list did not open";
        return zeilen;
    }

    // The list's word for a function that takes no input, in the user's language.
    static std::string nichtBenutzt() {
        static const char* const kText[] = {"nicht benutzt", "not used", "pas utilisé"};
        return kText[std::clamp(iGetSprache(), 0, 2)];
    }

    // Whether the lists leave a function's input out although the main panel
    // shows it: the profile control's inputs, which the maker's standard
    // shares with manual operation.
    static bool nurImHauptfenster(int param) {
        return param >= kProfilSteuerung1 && param <= kProfilSteuerung3;
    }

    // Each row beside the field of its function on the channel's page: a
    // function the list gives an input takes that input on the main panel (the
    // field names it and is not dimmed); a function the list says uses none
    // shows a dimmed field or none, unless the lists leave it out on purpose
    // (nurImHauptfenster), which the list shows as not used. Returns the
    // functions compared that take an input.
    static std::vector<std::string> vergleicheMitHauptfenster(const std::vector<Zeile>& zeilen) {
        std::vector<std::string> benannt;
        int verglichen = 0;
        for (const Zeile& z : zeilen) {
            SCOPED_TRACE(z.kanal + " /" + z.funktion + ": " + z.eingang);
            int kanal = -1;
            for (int c = 0; c < cGetAnzAktKanaele() && kanal < 0; ++c) {
                std::string name;
                cGetParamValue(301, c, &name, nullptr, nullptr);
                // A channel without a name is listed by its number.
                const std::string nummer = " " + std::to_string(c + 1);
                if (name.empty() ? z.kanal.size() > nummer.size() && z.kanal.ends_with(nummer) : name == z.kanal)
                    kanal = c;
            }
            EXPECT_GE(kanal, 0) << "no channel of that name";
            if (kanal < 0) continue;
            const auto& eintraege = psGetCheckListe(CHECK_DIG_EIN, kanal);
            auto gleich = [&z](const CheckListEntry& x) { return " " + x.name == z.funktion; };
            const auto e = std::find_if(eintraege.begin(), eintraege.end(), gleich);
            EXPECT_NE(e, eintraege.end()) << "the list names a function the check list does not hold";
            if (e == eintraege.end()) continue;
            // The input fields of the command and feedback scalings show the
            // analog or the digital input, whichever the input range selects;
            // a field two functions share (the emergency enable shows in the
            // first driver's) and a name two functions bear tell nothing.
            const bool geteilt = e->control == kp::EING_SK || e->control == kp::EING_SK_2 || e->control == kp::EING_IK ||
                                 e->control == kp::EING_IK_1 || e->control == kp::EING_IK_2 ||
                                 std::count_if(eintraege.begin(), eintraege.end(), gleich) > 1 ||
                                 std::count_if(eintraege.begin(), eintraege.end(), [&e](const CheckListEntry& x) {
                                     return x.param != 0 && x.control == e->control;
                                 }) > 1;
            if (nurImHauptfenster(e->param)) {
                EXPECT_EQ(z.eingang, nichtBenutzt()) << "the list counts an input that takes no part in its test";
                continue;
            }
            const int seite = iGetKanalPage(kanal);
            if (e->control <= 0 || geteilt || !uiGetVisible(seite, e->control)) continue;
            std::string gezeigt;
            uiGetText(seite, e->control, &gezeigt);
            const bool gedimmt = uiGetDimmed(seite, e->control);
            ++verglichen;
            if (z.eingang == nichtBenutzt()) {
                EXPECT_TRUE(gedimmt || gezeigt == z.eingang) << "the main panel shows " << gezeigt << " in use";
                continue;
            }
            EXPECT_EQ(z.eingang, gezeigt);
            EXPECT_FALSE(gedimmt) << "the main panel shows the function without its input";
            benannt.push_back(z.funktion);
        }
        EXPECT_GT(verglichen, 0) << "no listed input has a field on the main panel";
        return benannt;
    }
};

// Analysis > Allocation list on the set read from the module, whose first
// channel is switched by digital inputs as a module in service is (enable and
// ramps by inputs inverted, each solenoid driver by an input of its own, the
// fixed values or profiles chosen by inputs): the list and the main panel
// agree on every function, which input it takes or that it takes none.
TEST_P(AllocationList, TheDigitalInputsAreWhatTheMainPanelShows) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const std::vector<Zeile> zeilen = digitalEingaenge();
    ASSERT_FALSE(zeilen.empty());
    EXPECT_FALSE(vergleicheMitHauptfenster(zeilen).empty()) << "no function of the module's set takes an input";
}

INSTANTIATE_TEST_SUITE_P(Module, AllocationList,
                         testing::Values(Modul{Family::ZT4, 2, 1}, Modul{Family::ZT4, 2, 3}, Modul{Family::HX5, 1, 1},
                                         Modul{Family::RLQ, 2, 0}, Modul{Family::GN6, 2, 0}),
                         modulUndKarte);

class AllocationListOfANewSet : public AllocationList {
protected:
    // File > New, a ZT4 with this function, its inputs and outputs set to the
    // maker's standard.
    static void neuNachStandard(const std::string& funktion, int karte) {
        vMeldungScript({MELDUNG_PRESS_2});
        vFunktionWahlScript({"ZT4", "OK", funktion, "OK"});
        vAssignmentDialogScript({KVR_IO_TASTE_KVR});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
        ASSERT_TRUE(warteBis([=] {
            return iGetDevice() == DEVICE_ZT4 && iGetKartentyp() == karte && uiTopPopup() <= 0 &&
                   iMeldungScriptPending() == 0;
        })) << "File > New did not make the chosen set";
        vMeldungScriptClear();
    }
};

// File > New off-line, a ZT4 enhanced amplifier with the maker's standard
// inputs: the list names for each solenoid driver's enable the input of that
// driver, as the main panel does, in each of the three languages. Then an
// enhanced controller, whose standard chooses its profiles by three inputs and
// gives the profile control the inputs of manual operation: the list names
// the profiles' selection inputs and manual operation's inputs, and the
// maker's standard takes no input twice.
TEST_P(AllocationListOfANewSet, TheMakersStandardIsWhatTheMainPanelShows) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(neuNachStandard("Enhanced Amplifier", 1));
    struct Sprache {
        int index;
        const char* treiber1;
        const char* treiber2;
    };
    for (const Sprache s : {Sprache{0, " Freigabe (Magnettreiber 1)", " Freigabe (Magnettreiber 2)"},
                            Sprache{2, " En service (Réglage de bobine 1)", " En service (Réglage de bobine 2)"},
                            Sprache{1, " Enable (Solenoid driver 1)", " Enable (Solenoid driver 2)"}}) {
        SCOPED_TRACE("language " + std::to_string(s.index));
        ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(s.index));
        const std::vector<Zeile> zeilen = digitalEingaenge();
        const std::vector<std::string> benannt = vergleicheMitHauptfenster(zeilen);
        EXPECT_THAT(benannt, testing::IsSupersetOf({std::string(s.treiber1), std::string(s.treiber2)}));
        // The first channel's two drivers take two inputs.
        std::vector<std::string> eingaenge;
        for (const Zeile& z : zeilen)
            if (z.kanal == zeilen.front().kanal && (z.funktion == s.treiber1 || z.funktion == s.treiber2))
                eingaenge.push_back(z.eingang);
        ASSERT_EQ(eingaenge.size(), 2u);
        EXPECT_NE(eingaenge[0], eingaenge[1]);
    }
    ASSERT_NO_FATAL_FAILURE(neuNachStandard("Enhanced Controller", 3));
    EXPECT_THAT(vergleicheMitHauptfenster(digitalEingaenge()),
                testing::IsSupersetOf({std::string(" Forward (Manual operation)"),
                                       std::string(" Backward (Manual operation)"),
                                       std::string(" Fast speed (Manual operation)"),
                                       std::string(" Selection 1 (Command value fixed)"),
                                       std::string(" Selection 2 (Command value fixed)"),
                                       std::string(" Selection 3 (Command value fixed)")}));
    for (int kanal = 0; kanal < cGetAnzAktKanaele(); ++kanal)
        for (const CheckListEntry& e : psGetCheckListe(CHECK_DIG_EIN, kanal))
            EXPECT_EQ(e.dbl, 0) << "channel " << kanal + 1 << ": " << e.name << " marked as taken twice";
}

INSTANTIATE_TEST_SUITE_P(Module, AllocationListOfANewSet, testing::Values(Modul{Family::ZT4, 2, 1}), modulUndKarte);

class DoubleAssignment : public ProgrammStart {};

// On the module's set the channel is enabled by one input inverted and its
// ramps by another, inverted too. In the enable window (a click on the
// channel's enable block) the ramps' input chosen with the keys for the
// enable: the program asks whether the input may serve two functions, and
// as the question is not confirmed the enable keeps its own input, in the
// program and on the module.
TEST_P(DoubleAssignment, AnInputOfAnInvertedFunctionIsNotTakenSilently) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_EQ(iGetIntParamValue(kFreigabeModus, 0, 0), kExternInvertiert);
    ASSERT_EQ(iGetIntParamValue(kRampenModus, 0, 0), kExternInvertiert);
    const int eigener = iGetIntParamValue(kKanalFreigabe, 0, 0);
    const int fremder = iGetIntParamValue(kRampenFreigabe, 0, 0);
    ASSERT_NE(eigener, 255);
    ASSERT_NE(fremder, 255);
    ASSERT_NE(eigener, fremder);
    bool geoeffnet = false;
    vSetParamFensterOffenHook([&](ParamFenster& f) {
        geoeffnet = true;
        orva_test::whenOpen([&f] { return f.panel[0].iPanel; }, [&f, fremder](int p) {
            const int i = f.iDeskriptor(kKanalFreigabe);
            ASSERT_GE(i, 0) << "the window holds no enable input";
            const sParArray d = f.array[static_cast<std::size_t>(i)];
            auto* ring = qobject_cast<QComboBox*>(uiControlWidget(d.iPanel, d.iCtrl));
            ASSERT_NE(ring, nullptr);
            int ziel = -1;
            for (int k = 0; k < d.iAnzAuswahl; ++k)
                if (d.aiAuswahlWert[static_cast<std::size_t>(k)] == fremder) ziel = k;
            ASSERT_GE(ziel, 0) << "the ramps' input is not offered";
            QApplication::setActiveWindow(ring->window());
            ring->setFocus();
            while (ring->currentIndex() < ziel) QTest::keyClick(ring, Qt::Key_Down);
            while (ring->currentIndex() > ziel) QTest::keyClick(ring, Qt::Key_Up);
            orva_test::press(p, f.panel[0].iOkBtn);
        });
    });
    auto* block = qobject_cast<QAbstractButton*>(uiControlWidget(iGetKanalPage(0), kp::KF));
    ASSERT_NE(block, nullptr);
    QTest::mouseClick(block, Qt::LeftButton, Qt::NoModifier, block->rect().center());
    ASSERT_TRUE(warteBis([&geoeffnet] { return geoeffnet && uiTopPopup() <= 0; })) << "the enable window did not open";
    vSetParamFensterOffenHook(nullptr);
    EXPECT_EQ(sGetLastDoppelText(),
              "The selected digital input is used already in another function. \n\nWould you continue nevertheless?");
    EXPECT_EQ(iGetIntParamValue(kKanalFreigabe, 0, 0), eigener);
    ASSERT_EQ(cReadAutoSingleValue(kKanalFreigabe, 0, nullptr), 0);
    EXPECT_EQ(iGetIntParamValue(kKanalFreigabe, 0, 0), eigener) << "the module took the ramps' input";
}

INSTANTIATE_TEST_SUITE_P(Module, DoubleAssignment, testing::Values(Modul{Family::ZT4, 2, 1}), modulUndKarte);

}  // namespace
}  // namespace program_test
