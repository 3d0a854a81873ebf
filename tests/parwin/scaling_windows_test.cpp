// The command-value and feedback scaling windows against the simulated
// module: defaults after a change of signal, limits kept apart, the module's
// scaling rewritten and the adaptation question on OK, the lock while the
// channel is enabled, and a link that dies during an edit.
#include "parwin/sigchain_fixture.h"

#include "parwin/param_defaults.h"
#include "parwin/signal_chain_windows.h"
#include "parwin/tab_pages.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <tuple>

namespace {

using namespace sigchain_test;

constexpr double kGenau = 1e-3;

class ScalingWindows : public SignalChain {
protected:
    // The controller mode makes the controller function follow it: scaling edits rewrite the module's scaling.
    void reglerModus() { setze(201, 0, 4); }
    bool gezeigtBox(const std::string& anfang)
    {
        for (const auto& b : boxen_)
            if (b.text.rfind(anfang, 0) == 0) return true;
        return false;
    }
    void boxenHolen()
    {
        for (auto& b : vTakeMeldungHistory()) boxen_.push_back(b);
    }
    std::vector<MeldungInfo> boxen_;
};

// Per window and module a table of edits: the values the module is written
// for each (the edited one, the defaults it resets, the scaling written again),
// what it then stores and what the window shows.
TEST_F(ScalingWindows, EachEditWritesItsValueAndWhatFollowsFromIt)
{
    struct Tabelle {
        const char* name;
        const Geraet* geraet;
        void (*zeigen)();
        std::vector<std::pair<int, double>> vorher;  // set before the window opens
        std::vector<int> nichtStandard;              // set away from their defaults before
        std::vector<Eingabe> eingaben;
    };
    const std::vector<int> soll{506, 507, 508, 509, 514, 515};
    const std::vector<int> soll2{10505, 10506, 10507, 10508, 10511, 10512};
    const std::vector<int> ist{1206, 1207, 1208, 1209, 1210, 1211};
    const std::vector<int> ist2{101205, 101206, 101207, 101208, 101209, 101210};
    auto mit = [](int nr, const std::vector<int>& folge) {
        std::vector<int> v{nr};
        v.insert(v.end(), folge.begin(), folge.end());
        return v;
    };
    std::vector<int> sollBeide = soll;
    sollBeide.insert(sollBeide.end(), soll2.begin(), soll2.end());
    std::vector<int> istBeide = ist;
    istBeide.insert(istBeide.end(), ist2.begin(), ist2.end());
    const Tabelle tabellen[] = {
        {"command value, second generation", &kZT4Regler, vShowSignalSkalierungSoll, {{516, 1}, {10511, -50.0}}, sollBeide,
         {// Function 4 raises the minimum of reference 2 to 0: the stored -50 follows, then both go out.
          {516, 4, {516, 10511, 10511, 10512}, false, false, {{10511, 0.0}}},
          {501, kAndereWahl, mit(501, soll), true, true},
          {10501, kAndereWahl, mit(10501, soll2), true, true},
          {509, kMitte, {509}, false, true},
          {510, kAndereWahl, {510}}}},
        {"command value, first generation", &kRLQ1, vShowSignalSkalierungSoll, {}, soll,
         {{501, kAndereWahl, mit(501, soll), true, true}, {509, kMitte, {509}, false, true}, {510, kAndereWahl, {510}}}},
        {"feedback value, second generation", &kZT4Regler, vShowSignalSkalierungIst, {{1221, 1}}, istBeide,
         {{1201, kAndereWahl, mit(1201, ist), true, true},
          {101201, kAndereWahl, mit(101201, ist2), true, true},
          {1208, kMitte, {1208}, false, true},
          {1221, 0, {1221}}}},
        {"feedback value, first generation", &kRLQ1, vShowSignalSkalierungIst, {}, ist,
         {{1201, kAndereWahl, mit(1201, ist), true, true}, {1208, kMitte, {1208}, false, true}}},
        {"feedback value of the linear power head", &kLPH, vShowSignalSkalierungMotorRegler, {}, ist,
         {{1201, kAndereWahl, mit(1201, ist), true, true}, {1208, kMitte, {1208}, false, true}}},
    };
    for (const Tabelle& tab : tabellen) {
        SCOPED_TRACE(tab.name);
        verbinden(*tab.geraet);
        reglerModus();
        for (int nr : tab.nichtStandard) setze(nr, 0, anders(nr));
        for (const auto& [nr, v] : tab.vorher) setze(nr, 0, v);
        sim_->clearWrites();
        vTakeMeldungHistory();
        boxen_.clear();
        eingabenPruefen(tab.zeigen, tab.eingaben);
        // Each reset of a scaling says so, then asks to check the input.
        boxenHolen();
        int anpassungen = 0, pruefungen = 0, resets = 0;
        for (const auto& b : boxen_) {
            anpassungen += b.text == "Die Parameter der Skalierung werden angepasst!";
            pruefungen += b.text.rfind("Überprüfen Sie bitte, dass der", 0) == 0;
        }
        for (const Eingabe& e : tab.eingaben) resets += e.standard;
        EXPECT_EQ(anpassungen, resets);
        EXPECT_EQ(pruefungen, resets);
        // The next module starts from the defaults again.
        for (int nr : tab.nichtStandard) cSetParamValue(nr, 0, nullptr, static_cast<int>(standard(nr, 0)), standard(nr, 0));
        for (const auto& [nr, v] : tab.vorher) cSetParamValue(nr, 0, nullptr, static_cast<int>(standard(nr, 0)), standard(nr, 0));
        TearDown();
    }
}

// On a HART module the used analog input is part of the signal: choosing
// another resets the scaling of its own value, sends it and shows the notice;
// elsewhere the input alone is sent.
TEST_F(ScalingWindows, OnHartModulesTheUsedAnalogInputResetsTheScalingOfItsValue)
{
    struct Fall {
        int nr;
        void (*zeigen)();
        std::vector<int> satz;
        int zweiteFunktion;  // function of the second value, set to 1 to use it (0 none)
    };
    const Fall faelle[] = {
        {502, vShowSignalSkalierungSoll, {506, 507, 508, 509, 514, 515}, 0},
        {10502, vShowSignalSkalierungSoll, {10505, 10506, 10507, 10508, 10511, 10512}, 516},
        {1202, vShowSignalSkalierungIst, {1206, 1207, 1208, 1209, 1210, 1211}, 0},
        {101202, vShowSignalSkalierungIst, {101205, 101206, 101207, 101208, 101209, 101210}, 1221},
    };
    for (const Geraet* geraet : {&kZT4Hart, &kZT4Regler}) {
        const bool hart = geraet == &kZT4Hart;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(geraet->name) + " " + std::to_string(fall.nr));
            verbinden(*geraet);
            ASSERT_EQ(cGetFeldbus() == 'E', hart);
            if (fall.zweiteFunktion) setze(fall.zweiteFunktion, 0, 1);
            for (int nr : fall.satz) setze(nr, 0, anders(nr));
            sim_->clearWrites();
            vTakeMeldungHistory();
            boxen_.clear();
            std::vector<int> telegramme{fall.nr};
            if (hart) telegramme.insert(telegramme.end(), fall.satz.begin(), fall.satz.end());
            eingabenPruefen(fall.zeigen, {{fall.nr, kAndereWahl, telegramme, hart}});
            boxenHolen();
            EXPECT_EQ(gezeigtBox("Die Parameter der Skalierung werden angepasst!"), hart);
            EXPECT_EQ(gezeigtBox("Überprüfen Sie bitte, dass der"), hart);
            for (int nr : fall.satz) cSetParamValue(nr, 0, nullptr, 0, standard(nr, 0));
            TearDown();
        }
    }
}

// Frequency on command value 2 checks the digital input of command value 2
// (10503), not that of the feedback value (1203).
TEST_F(ScalingWindows, AFrequencySignalOnTheSecondCommandValueChecksItsOwnInput)
{
    verbinden(kZT4Regler);
    setze(516, 0, 1);
    int ungeeignet = -1;
    for (int v = 0; v < 32 && ungeeignet < 0; ++v)
        if (cGetDigSigEinAktiv(v) != 1) ungeeignet = v;
    if (ungeeignet < 0) GTEST_SKIP() << "every input of this module carries frequencies";
    setze(10503, 0, ungeeignet);
    setze(1203, 0, ungeeignet);
    fahre(vShowSignalSkalierungSoll, {{[&](ParamFenster& f) { waehle(f, 10501, 3); }},
                                      {[&](ParamFenster& f) {
                                          EXPECT_EQ(modul(10501, 0), 3);
                                          EXPECT_NE(modul(10503, 0), ungeeignet) << "10503 was not checked";
                                          EXPECT_EQ(modul(1203, 0), ungeeignet) << "1203 was changed";
                                          abbrechen(f);
                                      }}});
}

TEST_F(ScalingWindows, ALowerCableBreakLimitAboveTheUpperIsCorrectedBeforeItIsSent)
{
    verbinden(kZT4Regler);
    setze(505, 0, 1);
    setze(506, 0, 1.0);
    setze(507, 0, 5.0);
    double step = 0.0;
    fahre(vShowSignalSkalierungSoll,
          {{[&](ParamFenster& f) {
               step = f.array[static_cast<std::size_t>(f.iDeskriptor(506))].dSchritt;
               sim_->clearWrites();
               tippe(f, 506, 8.0);
           }},
           {[&](ParamFenster& f) {
               // Only the corrected value travels.
               const auto t = telegramme();
               ASSERT_EQ(t.size(), 1u);
               EXPECT_EQ(t[0].nr, 506);
               EXPECT_NEAR(dTelegrammWert(t[0], 5.0 - step), 5.0 - step, kGenau);
               EXPECT_NEAR(speicher(506, 0), 5.0 - step, kGenau);
               EXPECT_NEAR(gezeigt(f, 506), 5.0 - step, kGenau);
               sim_->clearWrites();
               tippe(f, 507, 0.5);
           }},
           {[&](ParamFenster& f) {
               const auto t = telegramme();
               ASSERT_EQ(t.size(), 1u);
               EXPECT_EQ(t[0].nr, 507);
               EXPECT_NEAR(dTelegrammWert(t[0], 5.0), 5.0, kGenau);
               EXPECT_NEAR(gezeigt(f, 507), 5.0, kGenau);
               EXPECT_NEAR(modul(507, 0), 5.0 - step + step, kGenau);
               abbrechen(f);
           }}});
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
    EXPECT_NEAR(speicher(506, 0), 1.0, kGenau);
}

TEST_F(ScalingWindows, OkAfterAScalingEditAsksOnceAndNoKeepsTheWindowOpen)
{
    for (const auto* geraet : {&kZT4Regler, &kRLQ1}) {
        SCOPED_TRACE(geraet->name);
        verbinden(*geraet);
        reglerModus();
        vTakeMeldungHistory();
        double alt = speicher(509, 0);
        int offen = 0;
        fahre(vShowSignalSkalierungSoll,
              {{[&](ParamFenster& f) { tippe(f, 509, alt / 2.0); }},
               {[&](ParamFenster& f) {
                   vTakeMeldungHistory();
                   vMeldungScript({MELDUNG_PRESS_2});  // No
                   ok(f);
               }},
               {[&](ParamFenster& f) {
                   ++offen;
                   EXPECT_TRUE(sim_->commandsDone().empty());
                   vMeldungScript({MELDUNG_PRESS_1});  // Yes
                   ok(f);
               }}});
        EXPECT_EQ(offen, 1);
        const auto boxen = vTakeMeldungHistory();
        int fragen = 0;
        for (const auto& b : boxen) fragen += b.text.rfind("Durch das Verändern der Skalierungswerte", 0) == 0;
        EXPECT_EQ(fragen, 2);
        EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
        EXPECT_NEAR(modul(509, 0), alt / 2.0, 0.01);
        TearDown();
    }
}

TEST_F(ScalingWindows, WhileTheChannelIsEnabledOkIsDimmedAndTheNoteSaysWhy)
{
    verbinden(kZT4Regler);
    vSetStatusByte(1, 0, 0);
    fahre(vShowSignalSkalierungSoll, {{[&](ParamFenster& f) {
              EXPECT_TRUE(uiGetDimmed(f.panel[0].iPanel, f.panel[0].iOkBtn));
              std::string text;
              uiGetText(f.panel[0].iPanel, f.hinweis, &text);
              EXPECT_EQ(text, "Diese Parameter sind nur im Status 'Disable' veränderbar!");
              // The channel goes to 'Disable' while the window is open.
              vSetStatusByte(1, 0, 1);
              orva_test::press(f.panel[0].iPanel, 0);
          }},
          {[&](ParamFenster& f) {
              EXPECT_FALSE(uiGetDimmed(f.panel[0].iPanel, f.panel[0].iOkBtn));
              std::string text = "x";
              uiGetText(f.panel[0].iPanel, f.hinweis, &text);
              EXPECT_EQ(text, "");
              abbrechen(f);
          }}});
    EXPECT_TRUE(sim_->commandsDone().empty());
}

TEST_F(ScalingWindows, TheSecondPagesFollowTheFunctionOfTheSecondValue)
{
    struct Fall {
        int parameter;
        void (*zeigen)();
    };
    for (const Fall fall : {Fall{516, vShowSignalSkalierungSoll}, Fall{1221, vShowSignalSkalierungIst}}) {
        SCOPED_TRACE(fall.parameter);
        verbinden(kZT4Regler);
        setze(fall.parameter, 0, 1);
        fahre(fall.zeigen, {{[&](ParamFenster& f) {
                                EXPECT_EQ(f.panel[0].iAnzTabs >= 2, true);
                                EXPECT_FALSE(bGetTabPageDimmed(f.panel[0], 2));
                                waehle(f, fall.parameter, 0);
                            }},
                            {[&](ParamFenster& f) {
                                EXPECT_TRUE(bGetTabPageDimmed(f.panel[0], 2));
                                EXPECT_EQ(modul(fall.parameter, 0), 0);
                                abbrechen(f);
                            }}});
        TearDown();
    }
}

// The module refuses a value of the scaling written again after an edit: the
// edit has failed, the program goes off-line, and no scaling-changed mark is
// left, so OK (back on-line) asks nothing about adapting.
TEST_F(ScalingWindows, ARefusedScalingWriteFailsTheEditAndLeavesNoMark)
{
    struct Fall {
        const char* name;
        const Geraet* geraet;
        void (*zeigen)();
        int nr;
    };
    const Fall faelle[] = {
        {"command value", &kZT4Regler, vShowSignalSkalierungSoll, 509},
        {"feedback value", &kZT4Regler, vShowSignalSkalierungIst, 1208},
        {"linear power head", &kLPH, vShowSignalSkalierungMotorRegler, 1208},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        verbinden(*fall.geraet);
        reglerModus();
        vSetErrorDetailOffOn(0);
        fahre(fall.zeigen,
              {{[&](ParamFenster& f) {
                   // The edited value is taken, the first value of the scaling refused.
                   orva_sim::Fault fehler;
                   fehler.kind = orva_sim::FaultKind::ErrorReply;
                   fehler.errorNumber = 2;
                   fehler.skip = 1;
                   sim_->injectFault(fehler);
                   tippe(f, fall.nr, anders(fall.nr));
               }},
               {[&](ParamFenster& f) {
                   EXPECT_EQ(sim_->faultsApplied()[orva_sim::FaultKind::ErrorReply], 1);
                   EXPECT_EQ(cGetKomFlag(), 0) << "the failure was not reported";
                   EXPECT_TRUE(uiPanelExists(f.panel[0].iPanel));
                   // Back on-line, the channel in the state 'Disable'.
                   sim_->clearFaults();
                   ASSERT_EQ(qvlOpen(0, sim_->portPath(), 0), 0);
                   vSetKomFlag(1);
                   vSetStatusByte(1, 0, 1);
                   vTakeMeldungHistory();
                   orva_test::press(f.panel[0].iPanel, 0);
               }},
               {[&](ParamFenster& f) { ok(f); },
                [](ParamFenster& f) { return !uiGetDimmed(f.panel[0].iPanel, f.panel[0].iOkBtn); }}});
        for (const auto& b : vTakeMeldungHistory()) EXPECT_NE(b.text.rfind("Durch das Verändern", 0), 0u) << b.text;
        EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
        TearDown();
    }
}

// Cancel of the linear power head's window, after the scaling was written,
// reads the three resolution factors back from the module that reloaded its
// set: each alone, and nothing else.
TEST_F(ScalingWindows, CancelOfTheMotorVariantReadsTheResolutionFactorsBackOneByOne)
{
    verbinden(kLPH);
    const std::vector<int> faktoren{11535, 11552, 11547};
    std::map<int, double> vorher;
    fahre(vShowSignalSkalierungMotorRegler,
          {{[&](ParamFenster& f) { tippe(f, 1208, anders(1208)); }},
           {[&](ParamFenster& f) {
               // The set the module reloads holds other factors than it has now.
               std::vector<std::tuple<int, int, orva_sim::WireValue>> gespeichert;
               for (int nr : faktoren) {
                   int g = 0;
                   const int pnu = iGetParamGruppeMC(&g, nr);
                   const auto w = sim_->v2(g, pnu, 0);
                   ASSERT_TRUE(w.has_value()) << nr;
                   // Factors travel as 32-bit floating-point numbers.
                   orva_sim::WireValue neu = *w;
                   neu.number = std::bit_cast<std::uint32_t>(std::bit_cast<float>(w->number) * 2.0f);
                   gespeichert.emplace_back(g, pnu, neu);
                   vorher[nr] = speicher(nr, 0);
               }
               sim_->setCommandHook([this, gespeichert](int befehl) {
                   if (befehl != kBefehlVerwerfen) return;
                   for (const auto& [g, pnu, w] : gespeichert) sim_->setV2(g, pnu, 0, w);
               });
               sim_->clearWireLog();
               abbrechen(f);
           }}});
    sim_->setCommandHook(nullptr);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
    // After the reload command, the three reads.
    const auto alle = anfragen();
    auto befehl = std::find_if(alle.begin(), alle.end(), [](const Anfrage& a) { return a.art == 'w' && a.nr == 100006; });
    ASSERT_NE(befehl, alle.end());
    const std::vector<Anfrage> danach(befehl + 1, alle.end());
    std::vector<Anfrage> erwartet;
    for (int nr : faktoren) erwartet.push_back({'r', nr, 0});
    EXPECT_EQ(danach, erwartet);
    for (int nr : faktoren) {
        const double gelesen = speicher(nr, 0);
        ucSetFaktorReady(nr, 0, 0);
        double d = 0.0;
        ASSERT_EQ(cReadAutoSingleValue(nr, 0, &d), 0);
        EXPECT_EQ(gelesen, d) << nr;
        EXPECT_NE(gelesen, vorher[nr]) << nr;
    }
}

// The first generation reads each factor back through its group, at the
// factor's place.
TEST_F(ScalingWindows, CancelOfTheMotorVariantReadsTheFactorsBackInTheFirstGeneration)
{
    verbinden(kLPH1);
    ASSERT_EQ(cGetLPHFlag(), 1);
    const std::vector<int> faktoren{11535, 11552, 11547};
    std::map<int, double> vorher;
    fahre(vShowSignalSkalierungMotorRegler,
          {{[&](ParamFenster& f) { tippe(f, 1208, anders(1208)); }},
           {[&](ParamFenster& f) {
               // The set the module reloads holds other factors than it has now.
               std::vector<std::tuple<int, int, std::string>> gespeichert;
               for (int nr : faktoren) {
                   // Factors are read only: the module keeps them under their read code.
                   int code = 0;
                   const int wertNr = iGetParamGruppePC(&code, nr);
                   const auto text = sim_->v1(code, wertNr, 0);
                   ASSERT_TRUE(text.has_value()) << nr;
                   vorher[nr] = speicher(nr, 0);
                   gespeichert.emplace_back(code, wertNr, std::to_string(std::stod(*text) * 2.0));
               }
               sim_->setCommandHook([this, gespeichert](int befehl) {
                   if (befehl != kBefehlVerwerfen) return;
                   for (const auto& [code, wertNr, text] : gespeichert) sim_->setV1(code, wertNr, 0, text);
               });
               abbrechen(f);
           }}});
    sim_->setCommandHook(nullptr);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
    for (int nr : faktoren) {
        EXPECT_NE(speicher(nr, 0), vorher[nr]) << nr;
        EXPECT_EQ(speicher(nr, 0), modul(nr, 0)) << nr;
    }
}

TEST_F(ScalingWindows, ALinkThatDiesDuringAnEditLeavesTheWindowOpenAndTheProgramOffLine)
{
    for (const Geraet* geraet : {&kRLQ1, &kZT4Regler}) {
        SCOPED_TRACE(geraet->name);
        verbinden(*geraet);
        // The second generation shows the failed telegram in its error window
        // (here: answered Cancel); the first runs the error routine with its boxes.
        std::vector<int> fehlerFenster;
        vSetQVLV2FehlerFenster([&fehlerFenster](int, int parameter, int, int, int, int, const QvlV2Telegram&,
                                                const QvlV2Telegram&) {
            fehlerFenster.push_back(parameter);
            return 0;
        });
        const double alt = speicher(509, 0);
        fahre(vShowSignalSkalierungSoll, {{[&](ParamFenster& f) {
                                              sim_->dropLink();
                                              vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2});
                                              tippe(f, 509, alt / 2.0);
                                          }},
                                          {[&](ParamFenster& f) {
                                              EXPECT_EQ(cGetKomFlag(), 0);
                                              EXPECT_TRUE(uiPanelExists(f.panel[0].iPanel));
                                              abbrechen(f);
                                          }}});
        vSetQVLV2FehlerFenster(nullptr);
        vMeldungScriptClear();
        const auto boxen = vTakeMeldungHistory();
        if (geraet->generation == 2) {
            ASSERT_FALSE(fehlerFenster.empty()) << "the failure was not shown";
            EXPECT_EQ(fehlerFenster.front(), 509);
        } else {
            ASSERT_FALSE(boxen.empty()) << "the failure was not shown";
            bool fehler = false;
            std::string alle;
            for (const auto& b : boxen) {
                fehler = fehler || b.kind == 5;
                alle += std::to_string(b.kind) + ": " + b.text + "\n";
            }
            EXPECT_TRUE(fehler) << alle;
        }
        TearDown();
    }
}

}  // namespace
