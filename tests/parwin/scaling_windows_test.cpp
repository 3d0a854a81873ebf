// The command-value and feedback scaling windows against the simulated
// module: defaults after a change of signal, limits kept apart, the module's
// scaling rewritten and the adaptation question on OK, the lock while the
// channel is enabled, and a link that dies during an edit.
#include "parwin/sigchain_fixture.h"

#include "parwin/param_defaults.h"
#include "parwin/signal_chain_windows.h"
#include "parwin/tab_pages.h"

namespace {

using namespace sigchain_test;

constexpr double kGenau = 1e-3;

class ScalingWindows : public SignalChain {
protected:
    // A value inside the limits that is not the default.
    double anders(int nr)
    {
        double lo = 0.0, hi = 0.0;
        cGetParamMinVal(&lo, nr, 0);
        cGetParamMaxVal(&hi, nr, 0);
        return standard(nr, 0) != lo ? lo : hi;
    }
    // A choice of the ring of nr other than its value.
    int andereWahl(ParamFenster& f, int nr, int nicht)
    {
        const int i = f.iDeskriptor(nr);
        if (i < 0) return nicht;
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        for (int k = 0; k < d.iAnzAuswahl; ++k)
            if (d.aiAuswahlWert[static_cast<std::size_t>(k)] != nicht) return d.aiAuswahlWert[static_cast<std::size_t>(k)];
        return nicht;
    }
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

// Per signal-type edit: which scaling set the window resets and sends, in
// both protocol generations and on both command values.
TEST_F(ScalingWindows, ASignalTypeEditResetsTheScalingOfItsOwnValue)
{
    struct Fall {
        const Geraet* geraet;
        int parameter;
        std::vector<int> zurueck;  // reset to their defaults
        std::vector<int> bleiben;  // kept
        void (*zeigen)();
    };
    const Fall faelle[] = {
        {&kZT4Regler, 501, viSkalDefParameter(1), viSkalDefParameter(3), vShowSignalSkalierungSoll},
        {&kZT4Regler, 10501, viSkalDefParameter(3), viSkalDefParameter(1), vShowSignalSkalierungSoll},
        {&kRLQ1, 501, viSkalDefParameter(1), {}, vShowSignalSkalierungSoll},
        {&kZT4Regler, 1201, viSkalDefParameter(2), viSkalDefParameter(4), vShowSignalSkalierungIst},
        // The feedback value 2 resets its own set (not that of feedback value 1).
        {&kZT4Regler, 101201, viSkalDefParameter(4), viSkalDefParameter(2), vShowSignalSkalierungIst},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.geraet->name) + " " + std::to_string(fall.parameter));
        verbinden(*fall.geraet);
        for (const auto* liste : {&fall.zurueck, &fall.bleiben})
            for (int nr : *liste) setze(nr, 0, anders(nr));
        if (fall.parameter == 10501) setze(516, 0, 1);  // command value 2 in use
        if (fall.parameter == 101201) setze(1221, 0, 1);
        vTakeMeldungHistory();
        boxen_.clear();
        const int alt = static_cast<int>(speicher(fall.parameter, 0));
        int neu = alt;
        fahre(fall.zeigen, {{[&](ParamFenster& f) {
                                neu = andereWahl(f, fall.parameter, alt);
                                waehle(f, fall.parameter, neu);
                            }},
                            {[&](ParamFenster& f) {
                                boxenHolen();
                                for (int nr : fall.zurueck) EXPECT_NEAR(modul(nr, 0), standard(nr, 0), kGenau) << nr;
                                for (int nr : fall.bleiben) EXPECT_NEAR(modul(nr, 0), anders(nr), kGenau) << nr;
                                EXPECT_EQ(modul(fall.parameter, 0), neu);
                                EXPECT_EQ(gezeigt(f, fall.parameter), neu);
                                ok(f);
                            }}});
        ASSERT_NE(neu, alt);
        EXPECT_TRUE(gezeigtBox("Die Parameter der Skalierung werden angepasst!"));
        EXPECT_TRUE(gezeigtBox("Überprüfen Sie bitte, dass der"));
        EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
        EXPECT_EQ(cGetSpeichernFlag(), 0);
        TearDown();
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
               tippe(f, 506, 8.0);
           }},
           {[&](ParamFenster& f) {
               EXPECT_NEAR(speicher(506, 0), 5.0 - step, kGenau);
               EXPECT_NEAR(modul(506, 0), 5.0 - step, kGenau);
               tippe(f, 507, 0.5);
           }},
           {[&](ParamFenster& f) {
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

TEST_F(ScalingWindows, ALinkThatDiesDuringAnEditLeavesTheWindowOpenAndTheProgramOffLine)
{
    // A first-generation failure runs the error routine with its boxes.
    verbinden(kRLQ1);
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
    vMeldungScriptClear();
    const auto boxen = vTakeMeldungHistory();
    ASSERT_FALSE(boxen.empty()) << "the failure was not shown";
    bool fehler = false;
    std::string alle;
    for (const auto& b : boxen) {
        fehler = fehler || b.kind == 5;
        alle += std::to_string(b.kind) + ": " + b.text + "\n";
    }
    EXPECT_TRUE(fehler) << alle;
}

}  // namespace
