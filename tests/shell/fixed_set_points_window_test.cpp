// The fixed set-points block of a second-generation controller on the
// started program, its window opened with a click on the block and the
// enable chosen in its list with the mouse and the keys.
// - On the module's own set, the enable at "off" when the window opens (the
//   user set it so in an earlier visit): while the enable selects the
//   profiles the "Profiles Generator" button can be used, with any other
//   choice it is dimmed; each choice is what the module and the program hold,
//   and no box stands in the way.
// - On a set whose inputs serve other functions too (edited on the module
//   before the program starts): the profiles take no input the fixed values
//   would take, so choosing them asks nothing; choosing the fixed values,
//   whose first selection input is the channel enable's, asks whether to go
//   on, and the answer decides what the module, the program and the window
//   hold. Nothing is refused without the question.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "block_window_steps.h"
#include "catalogue/transfer_groups.h"
#include "mainwin/allocation_list.h"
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
    // Profiles; the fixed values, not confirmed; the fixed values, confirmed; off.
    const auto nein = block_steps::schaue([&frage](ParamFenster&) { frage.antworte("No"); });
    const auto ja = block_steps::schaue([&frage](ParamFenster&) { frage.antworte("Yes"); });
    block_steps::imBlockFenster(kp::FS, {waehle(kProfile), stand(kProfile), nein, waehle(kFestwerte), stand(kFestwerte),
                                         ja, waehle(kFestwerte), stand(kFestwerte), waehle(kAus), stand(kAus)});
    EXPECT_EQ(frage.ungeplant(), "") << "a question came where the choice takes no input another function holds";
    const std::string kFrage =
        "The selected digital input is used already in another function. \n\nWould you continue nevertheless?";
    EXPECT_EQ(frage.gefragt(), (std::vector<std::string>{kFrage, kFrage}));
    EXPECT_EQ(texte(), "");
    ASSERT_EQ(gesehen.size(), 4u);
    struct Soll {
        int wert;
        bool knopfBedienbar;
        std::size_t fragen;
    };
    // The question not confirmed keeps the profiles, in the window too.
    const Soll soll[] = {{kProfile, true, 0}, {kProfile, true, 1}, {kFestwerte, false, 2}, {kAus, false, 2}};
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

INSTANTIATE_TEST_SUITE_P(Module, FixedSetPointsWindow, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
