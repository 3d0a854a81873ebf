// The individual values: the list operations of the window, validation
// against the connected module, export and import, and the live refresh
// against the simulated module in both generations.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "analysis/analysis_services.h"
#include "analysis/analysis_window_driver.h"
#include "analysis/individual_values.h"
#include "app/settings_files.h"
#include "catalogue/catalogue.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "common/device_setup.h"
#include "common/fifo_watch.h"
#include "core/device_state.h"
#include "core/individual_list.h"
#include "resources/analysis_panels.h"
#include "transfers/transfer_fixture.h"
#include "ui/ui_qt.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

using orva_sim::Family;
using orva_test::press;

constexpr int kKonfigSignale = 26;  // configuration byte of the signal features

class IndividualValues : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        auto p = orva_sim::makeProfile(GetParam() == 2 ? Family::ZT4 : Family::RLQ, GetParam(), 1);
        ASSERT_NO_FATAL_FAILURE(online(p, GetParam(), 2));
        iSetSprache(1);
        vSetAnzFreiKanaele(1);
        vLeereIndividuelleDaten();
        sAnalyseDienste().indivSpeichern = [](const std::string& pfad) { vSaveIndivDatenFile(pfad); };
        sAnalyseDienste().indivLaden = [](const std::string& pfad) { vLoadIndivDatenFile(pfad); };
        vSetIndivDatenPruefung(vCheckIndividuelleDaten);
        // A channel-indexed signal and one without index the module offers.
        for (int nr : vSignalListeIndividuelleDaten()) {
            const int art = iGetParamArray(nr);
            if (!kanalSignal_ && (art == 1 || art == 4)) kanalSignal_ = nr;
            if (!einfachSignal_ && art == 0 && nr != 10016 && nr != 10017 && nr != 10107) einfachSignal_ = nr;
        }
        ASSERT_NE(kanalSignal_, 0);
        ASSERT_NE(einfachSignal_, 0);
    }
    void TearDown() override {
        vInitIndividuelleDaten(3);
        vLeereIndividuelleDaten();
        vSetIndivDatenPruefung(nullptr);
        sAnalyseDienste() = {};
        vMeldungScriptClear();
        Online::TearDown();
    }
    static std::vector<std::pair<int, int>> liste() {
        std::vector<std::pair<int, int>> v;
        for (const auto& e : indivDatenListe()) v.emplace_back(e.nr, e.kanal);
        return v;
    }
    static int panel() { return iGetPandelHandleFromIndivDaten(); }
    static std::string zelle(int zeile, int spalte) {
        std::string t;
        uiTableGetCellText(panel(), P_IND_DAT_LISTE, zeile, spalte, &t);
        return t;
    }
    int kanalSignal_ = 0;
    int einfachSignal_ = 0;
    orva_test::TempDir ordner_;
};

TEST_P(IndividualValues, AddAllChannelsDuplicatesAndTheLimit) {
    const int kanaele = cGetAnzFreiKanaele() + 1;
    vAddItemToIndividuelleDaten(kanalSignal_, 1, 1);
    ASSERT_GT(panel(), 0);  // the window opened
    vAddItemToIndividuelleDaten(kanalSignal_, -2, 1);
    EXPECT_EQ(static_cast<int>(indivDatenListe().size()), kanaele);  // channel 1 was there already
    // An entry that exists is selected, not added again.
    vAddItemToIndividuelleDaten(kanalSignal_, 0, 1);
    EXPECT_EQ(static_cast<int>(indivDatenListe().size()), kanaele);
    int top = 0, l = 0, h = 0, w = 0;
    uiTableGetSelection(panel(), P_IND_DAT_LISTE, &top, &l, &h, &w);
    EXPECT_EQ(top, 2);
    // A signal without index shows "--" as its channel.
    vAddItemToIndividuelleDaten(einfachSignal_, -1, 1);
    EXPECT_EQ(zelle(kanaele + 1, 3), " --");
    EXPECT_EQ(uiTableRowCount(panel(), P_IND_DAT_LISTE), kanaele + 1);
    // Up to 20 entries; then Add is dimmed and a 21st does nothing.
    for (int b = 0; b <= 8 && indivDatenListe().size() < 20; ++b) vAddItemToIndividuelleDaten(10107, b, 1);
    for (int b = 0; indivDatenListe().size() < 20; ++b) vAddItemToIndividuelleDaten(10016, b, 1);
    EXPECT_TRUE(uiGetDimmed(panel(), P_IND_DAT_TASTE_ADD));
    vAddItemToIndividuelleDaten(10017, 0, 1);
    EXPECT_EQ(indivDatenListe().size(), 20u);
    EXPECT_EQ(uiTableRowCount(panel(), P_IND_DAT_LISTE), 20);
}

TEST_P(IndividualValues, DeleteAndMoveKeepTheRowsNumbered) {
    vInitIndividuelleDaten(1);
    vAddItemToIndividuelleDaten(kanalSignal_, 0, 1);
    vAddItemToIndividuelleDaten(kanalSignal_, 1, 1);
    vAddItemToIndividuelleDaten(einfachSignal_, -1, 1);
    using L = std::vector<std::pair<int, int>>;
    // Row 1 up and the last row down do nothing.
    uiTableSetSelection(panel(), P_IND_DAT_LISTE, 1, 1, 1, 5);
    vInitIndividuelleDaten(9);
    uiTableSetSelection(panel(), P_IND_DAT_LISTE, 3, 1, 1, 5);
    vInitIndividuelleDaten(10);
    EXPECT_EQ(liste(), (L{{kanalSignal_, 0}, {kanalSignal_, 1}, {einfachSignal_, -1}}));
    // Row 3 up: it becomes row 2, selected, Up and Down both available.
    vInitIndividuelleDaten(9);
    EXPECT_EQ(liste(), (L{{kanalSignal_, 0}, {einfachSignal_, -1}, {kanalSignal_, 1}}));
    int top = 0, l = 0, h = 0, w = 0;
    uiTableGetSelection(panel(), P_IND_DAT_LISTE, &top, &l, &h, &w);
    EXPECT_EQ(top, 2);
    // Delete row 2: the former row 3 is row 2.
    vInitIndividuelleDaten(8);
    EXPECT_EQ(liste(), (L{{kanalSignal_, 0}, {kanalSignal_, 1}}));
    EXPECT_EQ(zelle(2, 1), " 2");
    // Nothing selected: Delete does nothing.
    vInitIndividuelleDaten(8);
    EXPECT_EQ(liste().size(), 2u);
    // Delete all asks; No keeps the list, Yes empties it.
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1});
    vInitIndividuelleDaten(6);
    EXPECT_EQ(liste().size(), 2u);
    vInitIndividuelleDaten(6);
    EXPECT_TRUE(liste().empty());
    EXPECT_FALSE(uiGetDimmed(panel(), P_IND_DAT_TASTE_ADD));
}

TEST_P(IndividualValues, ValidationDropsWhatTheModuleDoesNotOffer) {
    const int zuGross = cGetAnzFreiKanaele() + 1;
    const int nichtAngeboten = 1501;  // no live value
    int eins = 1, minus = -1, zwoelf = 12;
    vSetParamNrIndividuelleDaten(1, &kanalSignal_, &eins);
    vSetParamNrIndividuelleDaten(1, &kanalSignal_, &zuGross);
    vSetParamNrIndividuelleDaten(1, &nichtAngeboten, &minus);
    int intSig = 10107;
    vSetParamNrIndividuelleDaten(1, &intSig, &zwoelf);
    vSetParamNrIndividuelleDaten(1, &einfachSignal_, &minus);
    vCheckIndividuelleDaten();
    EXPECT_EQ(liste(), (std::vector<std::pair<int, int>>{{kanalSignal_, 1}, {einfachSignal_, -1}}));
}

// The device state the identification gives a module: family, card type, inputs,
// outputs, internal signals and its highest free channel.
void modulAnnehmen(const orva_sim::Profile& p, int freieKanaele) {
    vSetDevice(static_cast<int>(p.family));
    orva_test::setzeKonfiguration(p.configuration);
    vSetIntSigFlag(cGetKonfigFeatureBit(p.configuration.c_str(), kKonfigSignale, 1));
    vSetAnzFreiKanaele(freieKanaele);
}

TEST_P(IndividualValues, ValidationAgainstAnotherModuleKeepsOnlyWhatItOffers) {
    // A list built on a controller module with eight inputs, four outputs and
    // internal signals, four channels free.
    const int gen = GetParam();
    modulAnnehmen(orva_sim::makeProfile(Family::ZT4, gen, 3), 3);
    ASSERT_EQ(ucGetAnzDigEinAus(0), 8);
    ASSERT_EQ(ucGetAnzDigEinAus(1), 4);
    ASSERT_EQ(cGetIntSigFlag(), 1);
    const int regler = 10021;  // offered by controller cards only
    using L = std::vector<std::pair<int, int>>;
    const L gebaut = {{kanalSignal_, 3}, {10016, 8}, {kanalSignal_, 1}, {10016, 1}, {regler, 0},
                      {10017, 2},        {10017, 0}, {10107, 3},        {einfachSignal_, -1}};
    for (auto [nr, kanal] : gebaut) vSetParamNrIndividuelleDaten(1, &nr, &kanal);
    vCheckIndividuelleDaten();
    ASSERT_EQ(liste(), gebaut) << "the module the list was built on offers every entry";
    vInitIndividuelleDaten(1);
    // Then a module of another family: an amplifier card with one input, no
    // outputs, no internal signals and two channels free.
    modulAnnehmen(orva_sim::makeProfile(Family::GN6, gen, 1), 1);
    ASSERT_EQ(ucGetAnzDigEinAus(0), 1);
    ASSERT_EQ(ucGetAnzDigEinAus(1), 0);
    ASSERT_EQ(cGetIntSigFlag(), 0);
    vCheckIndividuelleDaten();
    // What it lacks is dropped without a word; the rest keeps its order, and
    // the table's rows are numbered again from 1.
    EXPECT_EQ(liste(), (L{{kanalSignal_, 1}, {10016, 1}, {10017, 0}, {einfachSignal_, -1}}));
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    ASSERT_EQ(uiTableRowCount(panel(), P_IND_DAT_LISTE), 4);
    for (int z = 1; z <= 4; ++z) EXPECT_EQ(zelle(z, 1), " " + std::to_string(z));
}

TEST_P(IndividualValues, ExportImportRoundTripAndRefusedFiles) {
    vInitIndividuelleDaten(1);
    vAddItemToIndividuelleDaten(kanalSignal_, 1, 1);
    vAddItemToIndividuelleDaten(einfachSignal_, -1, 1);
    const auto vorher = liste();
    // A name typed without an extension gets the export's, as in the
    // parameter file dialog.
    const std::string datei = ordner_.file("liste.dat");
    uiScriptFileSelection({ordner_.file("liste")});
    iKeyPressIndividuelleDaten_cb(UiEvent{panel(), P_IND_DAT_TASTE_SAVE, UI_EVENT_COMMIT, 0, 0});
    EXPECT_FALSE(std::filesystem::exists(ordner_.file("liste")));
    {
        std::ifstream in(datei);
        std::string t((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(t.rfind("ORVA Individuelle Daten\n", 0), 0u) << t;
    }
    vInitIndividuelleDaten(7);
    ASSERT_TRUE(liste().empty());
    uiScriptFileSelection({datei});
    iKeyPressIndividuelleDaten_cb(UiEvent{panel(), P_IND_DAT_TASTE_OPEN, UI_EVENT_COMMIT, 0, 0});
    EXPECT_EQ(liste(), vorher);
    EXPECT_EQ(uiTableRowCount(panel(), P_IND_DAT_LISTE), 2);
    // A header differing in case, a file that cannot be opened, and a FIFO
    // (never waited on): the error box, and the list stays.
    const std::string klein = ordner_.file("klein.dat");
    std::ofstream(klein) << "ORVA individuelle Daten\n1:0;0!\n";
    const orva_test::FifoWatch fifo(ordner_.file("fifo.dat"));
    ASSERT_TRUE(fifo.made());
    for (const std::string& f : {klein, ordner_.file("fehlt.dat"), fifo.path()}) {
        SCOPED_TRACE(f);
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_1});
        uiScriptFileSelection({f});
        iKeyPressIndividuelleDaten_cb(UiEvent{panel(), P_IND_DAT_TASTE_OPEN, UI_EVENT_COMMIT, 0, 0});
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, "This is not a valid file with individual data!");
        EXPECT_EQ(liste(), vorher);
    }
    EXPECT_FALSE(fifo.opened());
}

TEST_P(IndividualValues, RefreshShowsBitsAndReadsOnlyInTheSecondGeneration) {
    vInitIndividuelleDaten(1);
    vAddItemToIndividuelleDaten(10016, 3, 1);
    vAddItemToIndividuelleDaten(einfachSignal_, -1, 1);
    for (int wert : {0x04, 0x0B}) {
        cSetParamValue(10016, 0, nullptr, wert, 0.0);
        sim_->clearWireLog();
        if (GetParam() == 1) vInitIndividuelleDaten(5);
        else vInitIndividuelleDaten(2);  // the second generation would read the module's own value
        EXPECT_EQ(zelle(1, 4), (wert & 0x04) ? "1" : "0");
        int gespeichert = 0;
        cGetParamValue(10016, 0, nullptr, &gespeichert, nullptr);
        EXPECT_EQ(gespeichert, wert);
    }
    sim_->clearWireLog();
    vInitIndividuelleDaten(5);
    EXPECT_EQ(sim_->received().empty(), GetParam() == 1);
}

// Values of one group and channel come with one group read where the module
// offers group reads, one telegram each where it does not; the values stored
// are the module's either way.
TEST_P(IndividualValues, RefreshReadsTheValuesOfAGroupInOneTelegram) {
    if (GetParam() != 2) GTEST_SKIP() << "the first generation shows the stored values";
    sim_->setLiveValuesMoving(false);
    std::map<int, std::vector<int>> nachGruppe;
    for (int nr : vSignalListeIndividuelleDaten()) {
        if (iGetParamArray(nr) != 0) continue;
        int gruppe = 0;
        if (iGetParamGruppeMC(&gruppe, nr) >= 200) nachGruppe[gruppe].push_back(nr);
    }
    const auto groesste = std::max_element(nachGruppe.begin(), nachGruppe.end(),
                                           [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    ASSERT_NE(groesste, nachGruppe.end());
    std::vector<int> signale = groesste->second;
    if (signale.size() > 5) signale.resize(5);
    ASSERT_GE(signale.size(), 2u);
    vInitIndividuelleDaten(1);
    for (int nr : signale) vAddItemToIndividuelleDaten(nr, -1, 1);
    ASSERT_EQ(indivDatenListe().size(), signale.size());
    auto gespeichert = [&] {
        std::vector<double> v;
        for (int nr : signale) {
            int i = 0;
            double d = 0;
            cGetParamValue(nr, 0, nullptr, &i, &d);
            v.push_back(i + d);
        }
        return v;
    };
    vSetQVLv2GrpLesenFlag(0);
    vInitIndividuelleDaten(5);  // factors the values need are read once
    ASSERT_EQ(cGetKomFlag(), 1);
    const std::vector<double> modul = gespeichert();
    struct Fall {
        int gruppenLesen;
        std::size_t telegramme;
    };
    for (const Fall f : {Fall{0, signale.size()}, Fall{1, 1}}) {
        vSetQVLv2GrpLesenFlag(f.gruppenLesen);
        for (int nr : signale) cSetParamValue(nr, 0, nullptr, -7, -7.0);
        const std::size_t vorher = sim_->answersGiven();
        vInitIndividuelleDaten(5);
        EXPECT_EQ(cGetKomFlag(), 1) << f.gruppenLesen;
        EXPECT_EQ(sim_->answersGiven() - vorher, f.telegramme) << f.gruppenLesen;
        EXPECT_EQ(gespeichert(), modul) << f.gruppenLesen;
    }
}

// The picker offers the index choices of the chosen signal; Cancel gives 0.
TEST_P(IndividualValues, ThePickerGivesSignalAndIndex) {
    int index = 5;
    ana_test::schritte(iGetSignalAuswahlPanel, {[](int p) { press(p, P_SIG_AUSW_ABBR_TASTE); }});
    {
        orva_test::WindowWatchdog wache;
        EXPECT_EQ(iSelectSignalForIndividuelleDaten(0, &index), 0);
    }
    EXPECT_EQ(index, -1);
    bool idxGedimmt = true;
    std::string alle;
    const int nr = kanalSignal_;
    ana_test::schritte(iGetSignalAuswahlPanel,
                       {[nr](int p) {
                            for (int i = 0; i < uiGetItemCount(p, P_SIG_AUSW_PAR_NR); ++i) {
                                int v = 0;
                                uiGetItemValue(p, P_SIG_AUSW_PAR_NR, i, &v);
                                if (v == nr) uiSetIndex(p, P_SIG_AUSW_PAR_NR, i);
                            }
                            uiPostUserEvent(UiEvent{p, P_SIG_AUSW_PAR_NR, UI_EVENT_COMMIT, 0, 0});
                        },
                        [&](int p) {
                            idxGedimmt = uiGetDimmed(p, P_SIG_AUSW_PAR_IDX);
                            uiGetItemLabel(p, P_SIG_AUSW_PAR_IDX, 0, &alle);
                            press(p, P_SIG_AUSW_OK_TASTE);
                        }});
    orva_test::WindowWatchdog wache;
    EXPECT_EQ(iSelectSignalForIndividuelleDaten(0, &index), kanalSignal_);
    EXPECT_FALSE(idxGedimmt);
    EXPECT_EQ(alle, " all");
    EXPECT_EQ(index, -2);
}

TEST_P(IndividualValues, EscapeTheCloseBoxAndCloseEndTheWindow) {
    // Escape where the focus is (the list, a button), the close box and a
    // click on Close each close the window, as the user meets it.
    enum Weg { EscapeInDerListe, EscapeAufTaste, Schliessfeld, Schliessen };
    for (const Weg weg : {EscapeInDerListe, EscapeAufTaste, Schliessfeld, Schliessen}) {
        SCOPED_TRACE(weg);
        vInitIndividuelleDaten(1);
        vAddItemToIndividuelleDaten(kanalSignal_, 1, 1);
        const int p = panel();
        ASSERT_GT(p, 0);
        QWidget* w = uiPanelWidget(p);
        QApplication::setActiveWindow(w);
        uiProcessSystemEvents();
        switch (weg) {
        case EscapeInDerListe: {
            QWidget* liste = uiControlWidget(p, P_IND_DAT_LISTE);
            liste->setFocus();
            QTest::keyClick(liste, Qt::Key_Escape);
            break;
        }
        case EscapeAufTaste: {
            QWidget* taste = uiControlWidget(p, P_IND_DAT_TASTE_ADD);
            taste->setFocus();
            QTest::keyClick(taste, Qt::Key_Escape);
            break;
        }
        case Schliessfeld: w->close(); break;
        case Schliessen: {
            QWidget* taste = uiControlWidget(p, P_IND_DAT_TASTE_ENDE);
            QTest::mouseClick(taste, Qt::LeftButton, {}, taste->rect().center());
            break;
        }
        }
        uiProcessSystemEvents();
        EXPECT_EQ(panel(), 0) << "the window stayed open";
        vInitIndividuelleDaten(3);
    }
}

TEST_P(IndividualValues, ScreenshotOfTheIndividualValues) {
    const std::string ordner = ana_test::bildOrdner();
    if (ordner.empty() || GetParam() != 2) GTEST_SKIP() << "ORVA_SCREENSHOT_DIR not set";
    vInitIndividuelleDaten(1);
    vAddItemToIndividuelleDaten(kanalSignal_, -2, 1);
    vAddItemToIndividuelleDaten(einfachSignal_, -1, 1);
    for (int c = 0; c <= cGetAnzFreiKanaele(); ++c)
        cSetParamValue(301, c, ("Axis " + std::to_string(c + 1)).c_str(), 0, 0.0);
    vInitIndividuelleDaten(2);
    vInitIndividuelleDaten(5);
    uiProcessSystemEvents();
    uiSavePanelPicture(panel(), ordner + "/individual_values.png");
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, IndividualValues, testing::Values(1, 2));

}  // namespace
