// The fixed set-points block of a second-generation controller on the
// started program, its window opened with a click on the block and the
// enable chosen in its list with the mouse and the keys.
// - On the module's own set, the enable at "off" when the window opens (the
//   user set it so in an earlier visit): while the enable selects the
//   profiles the "Profiles Generator" button can be used, with any other
//   choice it is dimmed; each choice is what the module and the program hold,
//   and no box stands in the way.
// - On a set whose inputs serve other functions too (edited on the module
//   before the program starts): the first selection input is the channel
//   enable's, and the profiles and the fixed values both choose by it, so
//   choosing either asks whether to go on, and the answer decides what the
//   module, the program and the window hold. Nothing is refused without the
//   question.
// - On the maker's standard of a new controller set: the allocation list, the
//   double-assignment question and the main panel agree on the selection
//   inputs the profiles take, and the profiles chosen stay chosen.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "block_window_steps.h"
#include "catalogue/transfer_groups.h"
#include "mainwin/allocation_list.h"
#include "mainwin/function_selection.h"
#include "mainwin/io_check_lists.h"
#include "program_fixture.h"
#include "resources/allocation_panels.h"
#include "sim/sim_catalogue.h"

namespace program_test {
namespace {

using orva_sim::Family;
using roads_test::texte;

constexpr int kParFreigabe = 601;   // the fixed set-points' enable
constexpr int kParWahl1 = 602;      // the first selection input of the fixed values
constexpr int kParKanalEingang = 402;  // the channel enable's input
constexpr int kAus = 0, kFestwerte = 1, kProfile = 2;
constexpr int kNichtBenutzt = 255;

class FixedSetPointsWindow : public ProgrammStart {
protected:
    // Where the module keeps a parameter (second generation).
    std::pair<int, int> adresse(int nr) const {
        int g = 0, pnu = 0;
        orva_sim::imZustandDesModuls(sim_->profile(), 2, [&] { pnu = iGetParamGruppeMC(&g, nr); });
        return {g, pnu};
    }
    // What the module holds for a parameter of channel 1.
    int modulWert(int nr) const {
        const auto [g, pnu] = adresse(nr);
        const auto v = sim_->v2(g, pnu, 0);
        return v ? static_cast<int>(v->number) : -1;
    }
    void modulSetzen(int nr, int wert) {
        const auto [g, pnu] = adresse(nr);
        auto v = sim_->v2(g, pnu, 0);
        ASSERT_TRUE(v.has_value()) << "the module keeps no " << nr;
        v->number = static_cast<std::uint32_t>(wert);
        sim_->setV2(g, pnu, 0, *v);
    }
    // How often the program wrote a parameter of channel 1 to the module.
    int schreibungen(int nr) const {
        const auto [g, pnu] = adresse(nr);
        int n = 0;
        for (const auto& w : sim_->writes()) n += w.code == g && w.item == pnu && w.instance == 0;
        return n;
    }
    // The enable chosen in the open window; done once the module holds it,
    // or once a box said why not.
    block_steps::FensterSchritt waehleFreigabe(int wert) {
        return block_steps::waehle(kParFreigabe, wert, [this, wert] {
            for (const auto& m : vTakeMeldungHistory()) boxen_ += m.text + "\n";
            return modulWert(kParFreigabe) == wert || !boxen_.empty();
        });
    }
    std::string boxen_;
};

int profilKnopf(const ParamFenster& f) {
    const int p = f.panel[0].iPanel;
    for (int c = 1; c < 4096; ++c)
        if (uiControlExists(p, c) && uiGetCaption(p, c) == "__Profiles Generator") return c;
    return 0;
}

TEST_P(FixedSetPointsWindow, TheProfilesGeneratorButtonFollowsTheEnableChosenInTheWindow) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    ASSERT_TRUE(cGetProfGenFlag());
    texte();
    const std::string doppelVorher = sGetLastDoppelText();
    block_steps::imBlockFenster(kp::FS, {waehleFreigabe(kAus)});
    ASSERT_EQ(modulWert(kParFreigabe), kAus) << boxen_;
    ASSERT_EQ(iGetIntParamValue(kParFreigabe, 0, 0), kAus);

    struct Gesehen {
        int wahl;
        bool knopfBedienbar;
        int modul, programm;
    };
    std::vector<Gesehen> gesehen;
    const auto stand = [&gesehen, this](int wahl) {
        return block_steps::schaue([&gesehen, this, wahl](ParamFenster& f) {
            const int knopf = profilKnopf(f);
            gesehen.push_back({wahl, knopf > 0 && !uiGetDimmed(f.panel[0].iPanel, knopf), modulWert(kParFreigabe),
                               iGetIntParamValue(kParFreigabe, 0, 0)});
        });
    };
    block_steps::imBlockFenster(kp::FS, {stand(kAus), waehleFreigabe(kProfile), stand(kProfile),
                                         waehleFreigabe(kFestwerte), stand(kFestwerte)});
    ASSERT_EQ(gesehen.size(), 3u) << boxen_;
    for (const Gesehen& g : gesehen) {
        SCOPED_TRACE("enable " + std::to_string(g.wahl));
        EXPECT_EQ(g.knopfBedienbar, g.wahl == kProfile);
        EXPECT_EQ(g.modul, g.wahl);
        EXPECT_EQ(g.programm, g.wahl);
    }
    EXPECT_EQ(boxen_, "");
    EXPECT_EQ(sGetLastDoppelText(), doppelVorher) << "a double assignment was reported";
}

// Answers the double-assignment question with a click on the button the test
// planned for it, as a user does, and keeps what each question said. A
// question nobody planned for is answered No and kept apart.
class DoppelFrage {
public:
    DoppelFrage() {
        vAssignmentDialogSetUnscriptedWait(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { blick(); });
        timer_.start(5);
    }
    ~DoppelFrage() {
        timer_.stop();
        vAssignmentDialogSetUnscriptedWait(false);
    }
    DoppelFrage(const DoppelFrage&) = delete;
    DoppelFrage& operator=(const DoppelFrage&) = delete;

    void antworte(std::string knopf) { plan_.push_back(std::move(knopf)); }
    const std::vector<std::string>& gefragt() const { return gefragt_; }
    const std::string& ungeplant() const { return ungeplant_; }
    bool geplanteBeantwortet() const { return plan_.empty(); }

private:
    void blick() {
        const int p = uiTopPopup();
        if (p <= 0 || p == zuletzt_ || uiGetPanelTitle(p) != "Duplicate ") return;
        QWidget* w = uiPanelWidget(p);
        if (!w || !w->isVisible()) return;
        zuletzt_ = p;
        std::string text;
        uiGetText(p, DOPPEL_TEXTMSG, &text);
        std::string knopf = "No";
        if (plan_.empty()) {
            ungeplant_ += text + "\n";
        } else {
            knopf = plan_.front();
            plan_.erase(plan_.begin());
            gefragt_.push_back(text);
        }
        QApplication::setActiveWindow(w);
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().remove('&').toStdString() == knopf) {
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
                return;
            }
        ADD_FAILURE() << "the question has no button " << knopf;
    }
    QTimer timer_;
    std::vector<std::string> plan_;
    std::vector<std::string> gefragt_;
    std::string ungeplant_;
    int zuletzt_ = 0;
};

TEST_P(FixedSetPointsWindow, AChoiceWhoseInputsServeAnotherFunctionIsAskedNeverRefusedSilently) {
    modul();
    // The set edited before: the channel is enabled by its input (the
    // module's own set), manual operation by inputs, the profile control on
    // manual operation's forward and backward inputs as the maker's standard
    // has them, the fixed values' first selection input on the channel
    // enable's input, and the fixed values off.
    const int kanalEingang = modulWert(kParKanalEingang);
    ASSERT_NE(kanalEingang, kNichtBenutzt) << "the module's channel takes no enable input";
    for (const auto& [nr, wert] : std::vector<std::pair<int, int>>{{1701, 2},
                                                                   {1702, 5},
                                                                   {1703, 6},
                                                                   {1704, 7},
                                                                   {1705, kNichtBenutzt},
                                                                   {628, 6},
                                                                   {629, kNichtBenutzt},
                                                                   {630, 7},
                                                                   {kParWahl1, kanalEingang},
                                                                   {603, kNichtBenutzt},
                                                                   {604, kNichtBenutzt},
                                                                   {kParFreigabe, kAus}})
        ASSERT_NO_FATAL_FAILURE(modulSetzen(nr, wert));
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    ASSERT_TRUE(cGetProfGenFlag());
    ASSERT_EQ(iGetIntParamValue(kParWahl1, 0, 0), kanalEingang);
    ASSERT_EQ(iGetIntParamValue(628, 0, 0), 6);
    ASSERT_EQ(iGetIntParamValue(kParFreigabe, 0, 0), kAus);
    texte();

    DoppelFrage frage;
    struct Gesehen {
        int wahl;
        int gezeigt, programm, modul;
        bool knopfBedienbar;
        std::size_t fragen;
    };
    std::vector<Gesehen> gesehen;
    // The enable chosen in its list; done once the program wrote it to the
    // module (the value kept, or the one before put back) and the questions
    // planned so far are answered.
    const auto waehle = [this, &frage](int wert) -> block_steps::FensterSchritt {
        return [this, &frage, wert](ParamFenster*& f) {
            auto vorher = std::make_shared<int>(0);
            return orva_test::Schritt{[this, &f, vorher, wert] {
                                          *vorher = schreibungen(kParFreigabe);
                                          block_steps::imListeWaehlen(*f, kParFreigabe, wert);
                                      },
                                      [this, &frage, vorher] {
                                          return schreibungen(kParFreigabe) > *vorher && frage.geplanteBeantwortet() &&
                                                 modulWert(kParFreigabe) == iGetIntParamValue(kParFreigabe, 0, 0);
                                      }};
        };
    };
    const auto stand = [this, &frage, &gesehen](int wahl) {
        return block_steps::schaue([this, &frage, &gesehen, wahl](ParamFenster& f) {
            const int i = f.iDeskriptor(kParFreigabe);
            int gezeigt = -1;
            if (i >= 0) uiGetInt(f.array[static_cast<std::size_t>(i)].iPanel, f.array[static_cast<std::size_t>(i)].iCtrl, &gezeigt);
            const int knopf = profilKnopf(f);
            gesehen.push_back({wahl, gezeigt, iGetIntParamValue(kParFreigabe, 0, 0), modulWert(kParFreigabe),
                               knopf > 0 && !uiGetDimmed(f.panel[0].iPanel, knopf), frage.gefragt().size()});
        });
    };
    // The profiles, not confirmed and then confirmed; the fixed values, not
    // confirmed and then confirmed; off.
    const auto nein = block_steps::schaue([&frage](ParamFenster&) { frage.antworte("No"); });
    const auto ja = block_steps::schaue([&frage](ParamFenster&) { frage.antworte("Yes"); });
    block_steps::imBlockFenster(kp::FS, {nein, waehle(kProfile), stand(kProfile), ja, waehle(kProfile), stand(kProfile),
                                         nein, waehle(kFestwerte), stand(kFestwerte), ja, waehle(kFestwerte),
                                         stand(kFestwerte), waehle(kAus), stand(kAus)});
    EXPECT_EQ(frage.ungeplant(), "") << "a question came where the choice takes no input another function holds";
    const std::string kFrage =
        "The selected digital input is used already in another function. \n\nWould you continue nevertheless?";
    EXPECT_EQ(frage.gefragt(), (std::vector<std::string>{kFrage, kFrage, kFrage, kFrage}));
    EXPECT_EQ(texte(), "");
    ASSERT_EQ(gesehen.size(), 5u);
    struct Soll {
        int wert;
        bool knopfBedienbar;
        std::size_t fragen;
    };
    // A question not confirmed keeps the enable before, in the window too.
    const Soll soll[] = {{kAus, false, 1},       {kProfile, true, 2},    {kProfile, true, 3},
                         {kFestwerte, false, 4}, {kAus, false, 4}};
    for (std::size_t k = 0; k < gesehen.size(); ++k) {
        const Gesehen& g = gesehen[k];
        SCOPED_TRACE("step " + std::to_string(k + 1) + ", enable " + std::to_string(g.wahl) + " chosen");
        EXPECT_EQ(g.gezeigt, soll[k].wert) << "the window shows another enable";
        EXPECT_EQ(g.programm, soll[k].wert);
        EXPECT_EQ(g.modul, soll[k].wert);
        EXPECT_EQ(g.knopfBedienbar, soll[k].knopfBedienbar);
        EXPECT_EQ(g.fragen, soll[k].fragen);
    }
}

// A new controller set with the maker's standard, made off-line with File >
// New: the fixed values' three selection inputs choose the profiles (enable
// 2) on DigInp6 to DigInp8, and the profile control shares manual
// operation's inputs.
class MakersStandardOfAController : public ProgrammStart {
protected:
    static constexpr int kParHandEingang = 1702;  // manual operation's enable input

    void neuNachStandard() {
        vMeldungScript({MELDUNG_PRESS_2});
        vFunktionWahlScript({"ZT4", "OK", "Enhanced Controller", "OK"});
        vAssignmentDialogScript({KVR_IO_TASTE_KVR});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
        ASSERT_TRUE(block_steps::warteBis([] {
            return iGetDevice() == DEVICE_ZT4 && iGetKartentyp() == 3 && uiTopPopup() <= 0 &&
                   iMeldungScriptPending() == 0;
        })) << "File > New did not make the controller set";
        vMeldungScriptClear();
    }

    // What a function shows for the first channel: the allocation list's
    // row (input named, marked double) and the field of the main panel.
    struct Gezeigt {
        std::string liste;
        bool listeDoppelt = false;
        std::string feld;
        bool feldGedimmt = false, feldDoppelt = false;
    };
    // Analysis > Allocation list from the menu bar, then the main panel's
    // fields of the functions of `params`.
    static std::map<int, Gezeigt> zeige(const std::vector<int>& params) {
        std::map<int, Gezeigt> gezeigt;
        std::map<std::string, int> nachName;
        for (const CheckListEntry& e : psGetCheckListe(CHECK_DIG_EIN, 0))
            if (std::find(params.begin(), params.end(), e.param) != params.end()) nachName[" " + e.name] = e.param;
        std::string kanal;
        cGetParamValue(301, 0, &kanal, nullptr, nullptr);
        bool offen = false;
        vSetBelegungOpenHook([&](int p) {
            offen = true;
            const int seite = uiTabGetPage(p, BELEGUNG_TAB, 0);
            auto* tabelle = qobject_cast<QTableWidget*>(uiControlWidget(seite, BELEGUNG_LISTE));
            for (int r = 1; tabelle && r <= uiTableRowCount(seite, BELEGUNG_LISTE); ++r) {
                std::string k, funktion, eingang;
                uiTableGetCellText(seite, BELEGUNG_LISTE, r, 2, &k);
                uiTableGetCellText(seite, BELEGUNG_LISTE, r, 3, &funktion);
                uiTableGetCellText(seite, BELEGUNG_LISTE, r, 4, &eingang);
                const auto it = nachName.find(funktion);
                // The first channel: its name, or its number when it has none.
                if (it == nachName.end() || (kanal.empty() ? !k.ends_with(" 1") : k != kanal)) continue;
                Gezeigt& g = gezeigt[it->second];
                g.liste = eingang;
                const QTableWidgetItem* zelle = tabelle->item(r - 1, 3);
                g.listeDoppelt = zelle && zelle->background().style() != Qt::NoBrush &&
                                 zelle->background().color() == QColor(255, 255, 0);
            }
            orva_test::press(p, BELEGUNG_TASTE_OK);
        });
        waehle(kMenuAnalyse, kPunktBelegungsliste);
        EXPECT_TRUE(block_steps::warteBis([&offen] { return offen && iGetBelegungsPanel() <= 0; }))
            << "the allocation list did not open";
        vSetBelegungOpenHook(nullptr);
        const int seite = iGetKanalPage(0);
        for (const CheckListEntry& e : psGetCheckListe(CHECK_DIG_EIN, 0)) {
            if (!gezeigt.contains(e.param) || e.control <= 0) continue;
            Gezeigt& g = gezeigt[e.param];
            uiGetText(seite, e.control, &g.feld);
            g.feldGedimmt = uiGetDimmed(seite, e.control);
            g.feldDoppelt = uiGetBackColor(seite, e.control) == 0xFFFF00;
        }
        return gezeigt;
    }
};

// The maker's standard of an enhanced controller: the profiles are chosen by
// DigInp6 to DigInp8, which the main panel shows in use; the allocation list
// names the same inputs and marks none twice. In the fixed set-points window
// the fixed values and then the profiles are chosen with the mouse and the
// keys: each choice stays, without a question, and the profiles make the
// "Profiles Generator" button usable. Then manual operation's enable is put
// on DigInp6 in its window: the program asks whether the input may serve two
// functions, and once the user goes on, the allocation list and the main
// panel mark both functions as taking it twice.
TEST_P(MakersStandardOfAController, TheProfilesSelectionInputsCountWhereTheMainPanelShowsThem) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(neuNachStandard());
    ASSERT_TRUE(cGetProfGenFlag());
    ASSERT_EQ(iGetIntParamValue(kParFreigabe, 0, 0), kProfile);
    const std::vector<int> wahl = {602, 603, 604};
    constexpr int kDigInp6 = 5;
    for (std::size_t k = 0; k < wahl.size(); ++k)
        ASSERT_EQ(iGetIntParamValue(wahl[k], 0, 0), kDigInp6 + static_cast<int>(k));
    texte();

    const std::map<int, Gezeigt> standard = zeige(wahl);
    ASSERT_EQ(standard.size(), wahl.size()) << "the allocation list lacks a selection input";
    for (const auto& [nr, g] : standard) {
        SCOPED_TRACE("parameter " + std::to_string(nr));
        EXPECT_FALSE(g.feldGedimmt) << "the main panel shows the selection without its input";
        EXPECT_EQ(g.liste, g.feld) << "the allocation list and the main panel name different inputs";
        EXPECT_FALSE(g.listeDoppelt);
        EXPECT_FALSE(g.feldDoppelt);
    }
    for (const CheckListEntry& e : psGetCheckListe(CHECK_DIG_EIN, 0))
        EXPECT_EQ(e.dbl, 0) << e.name << " marked as taken twice in the maker's standard";

    DoppelFrage frage;
    struct Gesehen {
        int wahl, gezeigt, programm;
        bool knopfBedienbar;
    };
    std::vector<Gesehen> gesehen;
    const auto waehleFreigabe = [&frage](int wert) {
        return block_steps::waehle(kParFreigabe, wert, [&frage, wert] {
            return iGetIntParamValue(kParFreigabe, 0, 0) == wert || !frage.ungeplant().empty();
        });
    };
    const auto stand = [&gesehen](int wahl) {
        return block_steps::schaue([&gesehen, wahl](ParamFenster& f) {
            const int i = f.iDeskriptor(kParFreigabe);
            int gezeigt = -1;
            if (i >= 0) uiGetInt(f.array[static_cast<std::size_t>(i)].iPanel, f.array[static_cast<std::size_t>(i)].iCtrl, &gezeigt);
            const int knopf = profilKnopf(f);
            gesehen.push_back({wahl, gezeigt, iGetIntParamValue(kParFreigabe, 0, 0),
                               knopf > 0 && !uiGetDimmed(f.panel[0].iPanel, knopf)});
        });
    };
    block_steps::imBlockFenster(kp::FS, {waehleFreigabe(kFestwerte), stand(kFestwerte), waehleFreigabe(kProfile),
                                         stand(kProfile)});
    EXPECT_EQ(frage.ungeplant(), "") << "the maker's standard was taken for a double assignment";
    ASSERT_EQ(gesehen.size(), 2u);
    for (const Gesehen& g : gesehen) {
        SCOPED_TRACE("enable " + std::to_string(g.wahl) + " chosen");
        EXPECT_EQ(g.gezeigt, g.wahl) << "the window went back to another enable";
        EXPECT_EQ(g.programm, g.wahl);
        EXPECT_EQ(g.knopfBedienbar, g.wahl == kProfile);
    }
    ASSERT_EQ(iGetIntParamValue(kParFreigabe, 0, 0), kProfile);

    // Manual operation's enable on the first selection input, confirmed.
    ASSERT_NE(iGetIntParamValue(kParHandEingang, 0, 0), kDigInp6);
    frage.antworte("Yes");
    block_steps::imBlockFenster(kp::HB, {block_steps::waehle(kParHandEingang, kDigInp6, [] {
                                             return iGetIntParamValue(kParHandEingang, 0, 0) == kDigInp6;
                                         })});
    EXPECT_TRUE(frage.geplanteBeantwortet()) << "no question when a second function took a selection input";
    EXPECT_EQ(frage.ungeplant(), "");
    ASSERT_EQ(iGetIntParamValue(kParHandEingang, 0, 0), kDigInp6);
    const std::map<int, Gezeigt> doppelt = zeige({wahl[0], kParHandEingang});
    ASSERT_EQ(doppelt.size(), 2u);
    for (const auto& [nr, g] : doppelt) {
        SCOPED_TRACE("parameter " + std::to_string(nr));
        EXPECT_EQ(g.liste, standard.at(wahl[0]).liste);
        EXPECT_EQ(g.feld, g.liste);
        EXPECT_TRUE(g.listeDoppelt) << "the allocation list does not mark the input taken twice";
        EXPECT_TRUE(g.feldDoppelt) << "the main panel does not mark the input taken twice";
    }
    EXPECT_EQ(texte(), "");
}

INSTANTIATE_TEST_SUITE_P(Module, MakersStandardOfAController, testing::Values(Modul{Family::ZT4, 2, 3}),
                         roads_test::modulName);

INSTANTIATE_TEST_SUITE_P(Module, FixedSetPointsWindow, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
