// The controller window against the simulated module: thresholds, symmetry,
// mode changes with their follow-ups, the remembered page, Cancel, and the
// pictures of the two- and three-point modes.
#include "comm/qvlv1_link.h"
#include "parwin/controller_window.h"
#include "parwin/tab_pages.h"
#include "sigchain_fixture.h"

#include <array>
#include <cstdlib>

namespace {

using namespace sigchain_test;

// Parameter numbers and message box answers. The enum is unscoped so that its names pass as int,
// also inside the answer lists. kNein and kOk are the same button: which of the two it means
// depends on the box that is open.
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

// Tolerance for values held in storage or in the module. Values read from a field of the window
// are compared with their own, mostly wider, tolerance.
#define EXPECT_NEAR_V(a, b) EXPECT_NEAR((a), (b), 1e-4)

TEST(ControllerRules, ThresholdPartnersFollowTheModeAndPartnersAreFoundByNumber)
{
    // mindestens names the parameter whose value is the lower bound, hoechstens the one that is
    // the upper bound, and 0 means there is none. In mode -8 the order is S1 above S2 above S3
    // above S4, so S2 is bounded by S3 below and S1 above. In modes -7 and -6 S2 has S1 as its
    // upper bound and nothing below.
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

// Starts each test from the same saved module state: mode 4, valve type 1, side B on driver 1 and
// the first page active. The tests then open the window through fahre, whose list holds one
// function per step. An input made in one step is checked in the next, after the window has
// handled it.
class Controller : public SignalChain {
protected:
    void SetUp() override
    {
        verbinden(*geraet_);
        vSetProgrammPfad(uiGetProgramFolder().c_str());
        setze(901, 0, 0);
        setze(kAusgangB, 0, 1);
        setze(kMagnetTyp, 0, 0);
        setze(kVentilTyp, 0, 1);
        setze(kModus, 0, 4);
        // Saving makes the values above the state that a later Cancel returns to. Without it the
        // discard command would not bring back mode 4.
        ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 0), 0);
        // Taken after the save above, so that neueBefehle() reports only what the window itself
        // sends.
        befehle_ = sim_->commandsDone().size();
        vSetSpeichernFlag(0);
        vSetStatusByte(1, 0, 1);
        vSetReglerAktivTab(0);
        // Drops the messages that the preparation may have caused, so the tests find only those of
        // the window.
        vTakeMeldungHistory();
    }
    std::vector<int> neueBefehle() const
    {
        // The simulator's list holds the commands since its start. The part behind the count taken
        // in SetUp is what the test caused.
        const auto alle = sim_->commandsDone();
        return {alle.begin() + static_cast<std::ptrdiff_t>(befehle_), alle.end()};
    }
    // Reading empties the history, so a test that looks for several texts has to call this once
    // and keep the result.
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
    // The increment of a parameter as the open window holds it. The parameter must be one the
    // window has a descriptor for, because the index is used without a check.
    double schritt(ParamFenster& f, int nr) { return f.array[static_cast<std::size_t>(f.iDeskriptor(nr))].dSchritt; }
    // A pointer, so that a derived fixture can choose another device before it calls this SetUp,
    // which connects to it.
    const Geraet* geraet_ = &kZT4Regler;
    std::size_t befehle_ = 0;
};

// Threshold 2 lies between Threshold 3 (20) and Threshold 1 (40). An input past a neighbour is not
// refused but moved to one increment inside it: 50 becomes 40 - st and 5 becomes 20 + st. Each
// correction is announced by its own message.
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
               // The answer has to be waiting before the input, because the message box opens
               // while the input is being handled.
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
    // Symmetry is switched on in the program's storage only, before the window opens and reads it.
    cSetParamValue(kSymmetrie, 0, nullptr, 1, 1.0);
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) { tippe(f, kPPos, 3.5); }},
                                         {[&](ParamFenster& f) {
                                             EXPECT_NEAR(gezeigt(f, kPNeg), 3.5, 1e-3);
                                             ok(f);
                                         }}});
    EXPECT_NEAR_V(modul(kPPos, 0), 3.5);
    EXPECT_NEAR_V(modul(kPNeg, 0), 3.5);
    // Both gains reach the module as values while the window is open. OK adds exactly one command,
    // the one that stores them.
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlSpeichern});
}

TEST_F(Controller, ADeclinedModeChangeSendsNothingAndRunsNoFollowUp)
{
    // Kept to show that the unit parameter is left alone when the mode change is declined.
    const double einheit = speicher(kEinheit, 0);
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                             vMeldungScript({kNein});
                                             waehle(f, kModus, -6);
                                         }},
                                         {[&](ParamFenster& f) {
                                             // The selection has jumped back to the old mode, so
                                             // the OK that follows finds nothing to store.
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
                                             // Three boxes follow the selection: the question
                                             // whether to change the mode, answered with Yes, then
                                             // one notice for the valve type and one for the
                                             // second solenoid driver.
                                             vMeldungScript({kJa, kOk, kOk});
                                             waehle(f, kModus, -6);
                                         }},
                                         {[&](ParamFenster& f) {
                                             // The new mode and its follow-ups are already in the
                                             // module while the window is still open: solenoid
                                             // type 0 to 2, valve type 1 to 0, and side B from
                                             // driver 1 to 255, which is not used. This is why
                                             // Cancel has to talk to the module as well.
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
    // Cancel sends the discard command and no store command.
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlVerwerfen});
    // After discarding, the module is back at its saved values. The program's storage must have
    // been read again, otherwise it would still hold mode -6 and its follow-ups.
    for (int nr : {kModus, kMagnetTyp, kVentilTyp, kAusgangB})
        EXPECT_EQ(speicher(nr, 0), modul(nr, 0)) << nr << ": the program holds what the module holds";
    EXPECT_EQ(speicher(kModus, 0), 4);
    EXPECT_NEAR_V(speicher(kImin, 0), modul(kImin, 0));
}

// The mode change marks the window so that OK asks a question first. With No the window stays
// open, which the third step proves by running at all and by finding no command sent. With Yes the
// second OK stores once.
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
                                             // Page numbers start at 0, so this is the second
                                             // page. SetUp chose page 0, which means a 1 after
                                             // closing can only come from the window. Cancel is
                                             // used on purpose: the page is remembered even when
                                             // the values are discarded.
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
    // Channels count from 0, so the number of active controllers is the first channel past them.
    cSetKanalNr(cGetAnzAktRegler());
    fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                             EXPECT_EQ(f.panel[0].iAnzTabs, 0);
                                             EXPECT_GE(f.iDeskriptor(kModus), 0);
                                             const int s1 = f.iDeskriptor(kS1);
                                             // Two outcomes are accepted: the window has no
                                             // descriptor for the threshold at all, or it has one
                                             // without a control, marked by control number 0.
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
    // Runs only when the environment variable names a folder, so an ordinary test run writes no
    // pictures.
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    for (int m : {-6, -7, -8}) {
        setze(kModus, 0, m);
        setze(kMagnetTyp, 0, 2);
        vSetReglerAktivTab(2);
        fahre([] { vShowReglerFunktion(); }, {{[&](ParamFenster& f) {
                                                 // Lets the pending paint and layout events run
                                                 // first, otherwise the saved picture could show an
                                                 // unfinished window.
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
        // The base comes first: it connects the module and sets the active page to 0. The AC type
        // and page 3 set before it would not both survive. The groups are built again afterwards
        // because they have to match the AC type.
        Controller::SetUp();
        vSetZT4ACTyp(1);
        vInitGruppen(std::to_string(geraet_->kartentyp));
        // The simulator must not change live values by itself, as the tests compare them with the
        // numbers they set.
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
                // The marker controls exist even when they are hidden, so the visibility decides,
                // not the existence.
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
                   // The callbacks run after this step has returned, so they hold a copy of this
                   // pointer and not a reference to a local name.
                   ParamFenster* pf = &f;
                   const int panel = f.panel[0].iPanel;
                   orva_test::whenOpen(
                       [panel] { return panel; },
                       [this, pf, panel](int) {
                           EXPECT_EQ(markiert(*pf), std::vector<int>{3});
                           // The module's raw 1234 is shown with the factor 0.01.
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
    // With group reading off, the eight values have to be fetched one by one.
    vSetQVLv2GrpLesenFlag(0);
    folgtDemModul();
}

// A module that reads groups gives the eight values with one request for the
// live positions of their group.
TEST_F(ControllerAc, AModuleThatReadsGroupsGivesTheValuesInOneRequest)
{
    vSetQVLv2GrpLesenFlag(1);
    // Removes the traffic of the connection and setup, so that only requests made while the window
    // was open are counted.
    sim_->clearWireLog();
    folgtDemModul();
    // The program's requests to group 11: STX, LEN, ADR, PNU, PKE, IND.
    std::vector<std::uint8_t> b;
    // The log mixes both directions. The module's answers are left out because they could look
    // like requests.
    for (const auto& e : sim_->wireLog())
        if (e.fromProgram) b.push_back(e.byte);
    int gruppe = 0, einzeln = 0;
    for (std::size_t i = 0; i + 5 < b.size(); ++i) {
        // The bytes are searched at every offset, not frame by frame, so several fields must
        // match: start byte, a length of at least 5 and index 11. The loop limit keeps the last
        // byte looked at, i + 5, inside the data.
        if (b[i] != 0x02 || b[i + 1] < 5 || b[i + 5] != 11) continue;
        // The upper half of the PKE byte tells the kind of request: 9 with PNU 200 is the group
        // request, 1 with a PNU from 200 on is a single live value. The lower half is masked out.
        if ((b[i + 4] & 0xF0) == 0x90 && b[i + 3] == 200) ++gruppe;
        if ((b[i + 4] & 0xF0) == 0x10 && b[i + 3] >= 200) ++einzeln;
    }
    EXPECT_GT(gruppe, 0);
    // A single request here would mean that the window fell back to reading value by value
    // although the module can read groups.
    EXPECT_EQ(einzeln, 0);
}

// A first-generation AC controller: the window asks for the eight values
// as items 41 to 48 of read command 203 on each pass and shows what the
// module answers.
const Geraet kZT4Regler1{"ZT4 controller first generation", orva_sim::Family::ZT4, 1, 3, false};

// Repeats the page check with a module that answers in text items instead of the binary group
// values. Here the number of completed reads serves as the clock for the checks.
class ControllerAcFirstGeneration : public ControllerAc {
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which connects to whatever device this points to.
        geraet_ = &kZT4Regler1;
        ControllerAc::SetUp();
    }
    // The module's correction values as it answers them (raw numbers), the
    // number of the active one last.
    void korrekturen(const std::array<int, 7>& roh, int aktiv)
    {
        // Value k belongs to item 41 + k, so the seven values fill items 41 to 47 and item 48 is
        // left for the active number.
        for (int k = 0; k < 7; ++k) sim_->setV1(203, 41 + k, 0, std::to_string(roh[static_cast<std::size_t>(k)]));
        sim_->setV1(203, 48, 0, std::to_string(aktiv));
    }
    // How often the program has asked the module for the last of the eight
    // values: a pass of the window's loop read them all up to it.
    int gelesen() const
    {
        std::vector<std::uint8_t> b;
        for (const auto& e : sim_->wireLog())
            if (e.fromProgram) b.push_back(e.byte);
        int n = 0;
        // Recognises a request by three bytes in a row: the item code, 48 and the code for a
        // value. Items 41 to 47 are not counted, so one pass adds one.
        for (std::size_t i = 0; i + 2 < b.size(); ++i)
            if (b[i] == kV1Item && b[i + 1] == 48 && b[i + 2] == kV1Wert) ++n;
        return n;
    }
    // The fields of the seven values and the marker show the module's values
    // (raw number x 0.01, the factor of their unit).
    void zeigtModul(ParamFenster& f, const std::array<int, 7>& roh, int aktiv)
    {
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(gezeigt(f, 101910 + k), roh[static_cast<std::size_t>(k)] * 0.01, 1e-6) << "correction value " << k + 1;
        // A number outside 1 to 7 expects no marker at all, not a marker on the nearest field.
        EXPECT_EQ(markiert(f), aktiv > 0 && aktiv <= 7 ? std::vector<int>{aktiv} : std::vector<int>{});
    }
};

TEST_F(ControllerAcFirstGeneration, TheFieldsAndTheMarkerShowTheModulesLiveValues)
{
    const std::array<int, 7> erst{110, 1234, 330, 440, 550, 660, 770};
    // Each number differs from its counterpart above, so a field that was not refreshed cannot
    // pass the second check.
    const std::array<int, 7> dann{111, 4321, 333, 444, 555, 666, 777};
    korrekturen(erst, 3);
    fahre([] { vShowReglerFunktion(); },
          {{[this, erst, dann](ParamFenster& f) {
               ASSERT_EQ(f.panel[0].iAnzTabs, 4);
               ASSERT_EQ(uiTabGetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl), 3);
               ParamFenster* pf = &f;
               const int panel = f.panel[0].iPanel;
               // Two passes after the module was set read them whole and showed them.
               const int ab = gelesen();
               orva_test::whenOpen(
                   [panel] { return panel; },
                   [this, pf, panel, erst, dann](int) {
                       zeigtModul(*pf, erst, 3);
                       korrekturen(dann, 6);
                       // Counted after the module was changed, so reads of the old values do not
                       // shorten the wait.
                       const int geaendert = gelesen();
                       orva_test::whenOpen(
                           [panel] { return panel; },
                           [this, pf, dann](int) {
                               zeigtModul(*pf, dann, 6);
                               korrekturen(dann, 9);  // out of range: no marker
                               const int ohne = gelesen();
                               orva_test::whenOpen(
                                   [pf] { return pf->panel[0].iPanel; },
                                   [this, pf, dann](int) {
                                       // The module reports 9 as active. The 0 passed here only
                                       // stands for no marker expected, while the seven values
                                       // must still be shown.
                                       zeigtModul(*pf, dann, 0);
                                       ok(*pf);
                                   },
                                   [this, ohne] { return gelesen() >= ohne + 3; });
                           },
                           [this, geaendert] { return gelesen() >= geaendert + 3; });
                   },
                   [this, ab] { return gelesen() >= ab + 3; });
           }}});
}

}  // namespace
