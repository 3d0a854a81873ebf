// The controller window against the simulated module: thresholds, symmetry,
// mode changes with their follow-ups, the remembered page, Cancel, and the
// pictures of the two- and three-point modes.
#include "parwin/controller_window.h"
#include "parwin/tab_pages.h"
#include "sigchain_fixture.h"

#include <cstdlib>

namespace {

using namespace sigchain_test;

enum : int {
    kModus = 201,
    kEinheit = 1301,
    kPPos = 1305,
    kPNeg = 1306,
    kIPos = 1307,
    kITyp = 1313,
    kSymmetrie = 1318,
    kS1 = 1319,
    kS2 = 1320,
    kS3 = 1321,
    kS4 = 1322,
    kMagnetTyp = 803,
    kVentilTyp = 804,
    kAusgangB = 902,
    kImin = 906,
    kJa = MELDUNG_PRESS_1,
    kNein = MELDUNG_PRESS_2,
    kOk = MELDUNG_PRESS_2,
};

#define EXPECT_NEAR_V(a, b) EXPECT_NEAR((a), (b), 1e-4)

TEST(ControllerRules, ThresholdPartnersFollowTheModeAndPartnersAreFoundByNumber)
{
    struct Fall {
        int nr, modus, mindestens, hoechstens;
    } faelle[] = {
        {kS1, -8, kS2, 0},  {kS2, -8, kS3, kS1}, {kS3, -8, kS4, kS2}, {kS4, -8, 0, kS3},
        {kS2, -7, 0, kS1},  {kS2, -6, 0, kS1},   {kPPos, -8, 0, 0},
    };
    for (const Fall& f : faelle) {
        const SchwellenRegel r = sSchwellenRegel(f.nr, f.modus);
        EXPECT_EQ(r.mindestens, f.mindestens) << f.nr << "/" << f.modus;
        EXPECT_EQ(r.hoechstens, f.hoechstens) << f.nr << "/" << f.modus;
    }
    EXPECT_EQ(iSymmetriePartner(kPPos), kPNeg);
    EXPECT_EQ(iSymmetriePartner(kPNeg), kPPos);
    EXPECT_EQ(iSymmetriePartner(1324), 1323);
    EXPECT_EQ(iSymmetriePartner(kITyp), 0) << "the I-type has no partner";
    EXPECT_EQ(iSymmetriePartner(kSymmetrie), 0);
}

class Controller : public SignalChain {
protected:
    void SetUp() override
    {
        verbinden(kZT4Regler);
        vSetProgrammPfad(uiGetProgramFolder().c_str());
        setze(901, 0, 0);
        setze(kAusgangB, 0, 1);
        setze(kMagnetTyp, 0, 0);
        setze(kVentilTyp, 0, 1);
        setze(kModus, 0, 4);
        ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 0), 0);
        befehle_ = sim_->commandsDone().size();
        vSetSpeichernFlag(0);
        vSetStatusByte(1, 0, 1);
        vSetReglerAktivTab(0);
        vTakeMeldungHistory();
    }
    std::vector<int> neueBefehle() const
    {
        const auto alle = sim_->commandsDone();
        return {alle.begin() + static_cast<std::ptrdiff_t>(befehle_), alle.end()};
    }
    std::vector<std::string> texte()
    {
        std::vector<std::string> t;
        for (const auto& m : vTakeMeldungHistory()) t.push_back(m.text);
        return t;
    }
    static bool enthaelt(const std::vector<std::string>& t, const std::string& teil)
    {
        for (const auto& s : t)
            if (s.find(teil) != std::string::npos) return true;
        return false;
    }
    double schritt(ParamFenster& f, int nr) { return f.array[static_cast<std::size_t>(f.iDeskriptor(nr))].dSchritt; }
    std::size_t befehle_ = 0;
};

TEST_F(Controller, ThresholdsInModeMinusEightKeepTheirOrder)
{
    setze(kModus, 0, -8);
    setze(kS1, 0, 40.0);
    setze(kS2, 0, 30.0);
    setze(kS3, 0, 20.0);
    setze(kS4, 0, 10.0);
    double st = 0.0;
    fahre([] { vShowReglerFunktion(); },
          {{[&](ParamFenster& f) {
               st = schritt(f, kS2);
               vMeldungScript({kOk});
               tippe(f, kS2, 50.0);  // above Threshold 1
           }},
           {[&](ParamFenster& f) {
               EXPECT_NEAR_V(modul(kS2, 0), 40.0 - st);
               vMeldungScript({kOk});
               tippe(f, kS2, 5.0);  // below Threshold 3
           }},
           {[&](ParamFenster& f) {
               EXPECT_NEAR_V(modul(kS2, 0), 20.0 + st);
               EXPECT_NEAR(gezeigt(f, kS2), 20.0 + st, 1e-3);
               ok(f);
           }}});
    const auto t = texte();
    EXPECT_TRUE(enthaelt(t, "muss kleiner sein als"));
    EXPECT_TRUE(enthaelt(t, "muss grösser sein als"));
}

TEST_F(Controller, SymmetricalAdjustmentsMirrorPositiveToNegativeButNotTheIType)
{
    cSetParamValue(kSymmetrie, 0, nullptr, 1, 1.0);
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) { tippe(f, kPPos, 3.5); }},
                                         {[&](ParamFenster& f) {
                                             EXPECT_NEAR(gezeigt(f, kPNeg), 3.5, 1e-3);
                                             ok(f);
                                         }}});
    EXPECT_NEAR_V(modul(kPPos, 0), 3.5);
    EXPECT_NEAR_V(modul(kPNeg, 0), 3.5);
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlSpeichern});
}

TEST_F(Controller, ADeclinedModeChangeSendsNothingAndRunsNoFollowUp)
{
    const double einheit = speicher(kEinheit, 0);
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                             vMeldungScript({kNein});
                                             waehle(f, kModus, -6);
                                         }},
                                         {[&](ParamFenster& f) {
                                             EXPECT_EQ(gezeigt(f, kModus), 4);
                                             ok(f);
                                         }}});
    EXPECT_TRUE(enthaelt(texte(), "'Schaltmagnet ohne Strommessung'"));
    EXPECT_EQ(modul(kModus, 0), 4);
    EXPECT_EQ(modul(kVentilTyp, 0), 1) << "the old mode's follow-ups did not run again";
    EXPECT_EQ(modul(kAusgangB, 0), 1);
    EXPECT_EQ(speicher(kEinheit, 0), einheit);
    EXPECT_TRUE(neueBefehle().empty()) << "nothing changed, nothing stored";
}

TEST_F(Controller, AModeChangeToTwoPointTellsItsFollowUpsAndCancelReadsThemBack)
{
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                             vMeldungScript({kJa, kOk, kOk});
                                             waehle(f, kModus, -6);
                                         }},
                                         {[&](ParamFenster& f) {
                                             EXPECT_EQ(modul(kModus, 0), -6);
                                             EXPECT_EQ(modul(kMagnetTyp, 0), 2);
                                             EXPECT_EQ(modul(kVentilTyp, 0), 0);
                                             EXPECT_EQ(modul(kAusgangB, 0), 255);
                                             EXPECT_TRUE(bGetTabPageDimmed(f.panel[0], 2));
                                             EXPECT_FALSE(bGetTabPageDimmed(f.panel[0], 3));
                                             abbrechen(f);
                                         }}});
    const auto t = texte();
    EXPECT_TRUE(enthaelt(t, "'Ventil Typ' wird auf 'Standard'"));
    EXPECT_TRUE(enthaelt(t, "Magnettreiber 2 wird auf 'nicht benutzt'"));
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlVerwerfen});
    for (int nr : {kModus, kMagnetTyp, kVentilTyp, kAusgangB})
        EXPECT_EQ(speicher(nr, 0), modul(nr, 0)) << nr << ": the program holds what the module holds";
    EXPECT_EQ(speicher(kModus, 0), 4);
    EXPECT_NEAR_V(speicher(kImin, 0), modul(kImin, 0));
}

TEST_F(Controller, OkAfterAModeChangeAsksToAdaptAndNoKeepsTheWindowOpen)
{
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) { waehle(f, kModus, 9); }},
                                         {[&](ParamFenster& f) {
                                             vMeldungScript({kNein});
                                             ok(f);
                                         }},
                                         {[&](ParamFenster& f) {
                                             EXPECT_TRUE(neueBefehle().empty()) << "still open, nothing stored";
                                             vMeldungScript({kJa});
                                             ok(f);
                                         }}});
    EXPECT_TRUE(enthaelt(texte(), "'Reglermodus' müssen"));
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlSpeichern});
}

TEST_F(Controller, TheActivePageIsRememberedAcrossOpenings)
{
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                             uiTabSetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl, 1);
                                             abbrechen(f);
                                         }}});
    EXPECT_EQ(iGetReglerAktivTab(), 1);
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                             EXPECT_EQ(uiTabGetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl), 1);
                                             abbrechen(f);
                                         }}});
}

TEST_F(Controller, AChannelBeyondTheActiveControllersShowsTheModeAlone)
{
    cSetKanalNr(cGetAnzAktRegler());
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                             EXPECT_EQ(f.panel[0].iAnzTabs, 0);
                                             EXPECT_GE(f.iDeskriptor(kModus), 0);
                                             const int s1 = f.iDeskriptor(kS1);
                                             if (s1 >= 0) {
                                                 EXPECT_EQ(f.array[static_cast<std::size_t>(s1)].iCtrl, 0)
                                                     << "the thresholds are not shown";
                                             }
                                             abbrechen(f);
                                         }}});
}

TEST_F(Controller, ScreenshotsOfTheTwoAndThreePointModesWithTheirPicture)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    for (int m : {-6, -7, -8}) {
        setze(kModus, 0, m);
        setze(kMagnetTyp, 0, 2);
        vSetReglerAktivTab(2);
        fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                                 uiProcessSystemEvents();
                                                 const std::string datei = std::string(ordner) + "/controller_mode" +
                                                                           std::to_string(m) + ".png";
                                                 EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel, datei), UI_OK);
                                                 abbrechen(f);
                                             }}});
    }
}

}  // namespace


namespace {

// The ZT4 AC variant: its correction values are read while their page is shown.
class ControllerAc : public Controller {
protected:
    void SetUp() override
    {
        Controller::SetUp();
        vSetZT4ACTyp(1);
        vInitGruppen(std::to_string(kZT4Regler.kartentyp));
        sim_->setLiveValuesMoving(false);
        vSetReglerAktivTab(3);
    }
    // The module's active correction value (group 11, live position 207) and
    // its second correction value (position 201).
    void aktiv(int nummer) { sim_->setV2(11, 207, 0, orva_sim::WireValue::u8(static_cast<std::uint32_t>(nummer))); }
    void wert2(int roh) { sim_->setV2(11, 201, 0, orva_sim::WireValue::u16(static_cast<std::uint32_t>(roh))); }
    // The correction numbers whose marker is shown.
    static std::vector<int> markiert(ParamFenster& f)
    {
        std::vector<int> an;
        for (int k = 0; k < 7; ++k) {
            const int i = f.iDeskriptor(101910 + k);
            if (i < 0) continue;
            const sParArray& d = f.array[static_cast<std::size_t>(i)];
            int ct = 0, cl = 0, h = 0, w = 0;
            uiGetGeometry(d.iPanel, d.iCtrl, &ct, &cl, &h, &w);
            for (int c = 1; c < 600; ++c) {
                if (!uiControlExists(d.iPanel, c) || uiGetCaption(d.iPanel, c) != "=> aktiver Wert") continue;
                int t = 0, l = 0;
                uiGetGeometry(d.iPanel, c, &t, &l, &h, &w);
                if (uiGetVisible(d.iPanel, c) && std::abs(t - ct) < 12) an.push_back(k + 1);
            }
        }
        return an;
    }
    // The marker and the second value follow the module while page 4 is shown.
    void folgtDemModul()
    {
        aktiv(3);
        wert2(1234);
        fahre([] { vShowReglerFunktion(); },
              {{[this](ParamFenster& f) {
                   ASSERT_EQ(f.panel[0].iAnzTabs, 4);
                   ASSERT_EQ(uiTabGetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl), 3);
                   ParamFenster* pf = &f;
                   const int panel = f.panel[0].iPanel;
                   orva_test::whenOpen(
                       [panel] { return panel; },
                       [this, pf, panel](int) {
                           EXPECT_EQ(markiert(*pf), std::vector<int>{3});
                           EXPECT_NEAR(gezeigt(*pf, 101911), 12.34, 1e-6);
                           aktiv(9);  // out of range: no marker
                           orva_test::whenOpen([panel] { return panel; }, [pf](int) { ok(*pf); },
                                               [pf] { return markiert(*pf).empty(); });
                       },
                       [pf] { return !markiert(*pf).empty(); });
               }}});
    }
};

TEST_F(ControllerAc, TheMarkerAndTheValuesFollowTheModuleWhileThePageIsShown)
{
    vSetQVLv2GrpLesenFlag(0);
    folgtDemModul();
}

// A module that reads groups gives the eight values with one request for the
// live positions of their group.
TEST_F(ControllerAc, AModuleThatReadsGroupsGivesTheValuesInOneRequest)
{
    vSetQVLv2GrpLesenFlag(1);
    sim_->clearWireLog();
    folgtDemModul();
    // The program's requests to group 11: STX, LEN, ADR, PNU, PKE, IND.
    std::vector<std::uint8_t> b;
    for (const auto& e : sim_->wireLog())
        if (e.fromProgram) b.push_back(e.byte);
    int gruppe = 0, einzeln = 0;
    for (std::size_t i = 0; i + 5 < b.size(); ++i) {
        if (b[i] != 0x02 || b[i + 1] < 5 || b[i + 5] != 11) continue;
        if ((b[i + 4] & 0xF0) == 0x90 && b[i + 3] == 200) ++gruppe;
        if ((b[i + 4] & 0xF0) == 0x10 && b[i + 3] >= 200) ++einzeln;
    }
    EXPECT_GT(gruppe, 0);
    EXPECT_EQ(einzeln, 0);
}

}  // namespace
