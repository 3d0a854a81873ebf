// The valve type window and the LVDT window nested in it, against the
// simulated module: the knock-on changes of an edit are made, told and undone
// on Cancel; the LVDT set is unlocked, sent whole and restored.
#include "parwin/lvdt_window.h"
#include "parwin/valve_type_window.h"
#include "sigchain_fixture.h"

#include <cstdlib>

namespace {

using namespace sigchain_test;

// Three kinds of number share this enum: parameter numbers, which go to setze, speicher and modul;
// kKonfigLvdt, a position in the profile's configuration string; and the answers handed to
// vMeldungScript. kOk and kNein have the same value, so which one is meant depends on the box
// being answered.
enum : int {
    kReglermodus = 201,
    kSignaltyp = 501,
    kBetriebsart = 801,
    kMagnetTyp = 803,
    kVentilTyp = 804,
    kAusgangB = 902,
    kFreigabe = 903,
    kImin = 906,
    kImax = 907,
    kLvdtBei0 = 1610,
    kLvdtTyp = 1614,
    kKonfigLvdt = 22,
    kOk = MELDUNG_PRESS_2,  // the OK of a box with OK alone
    kJa = MELDUNG_PRESS_1,
    kNein = MELDUNG_PRESS_2,
};

// The tolerance is absolute: 12.00005 still passes for 12.0, 12.001 does not. The macro expands to
// a plain EXPECT_NEAR, so a message can be streamed after it.
#define EXPECT_NEAR_V(a, b) EXPECT_NEAR((a), (b), 1e-4)

// A marker and not a value to compare with. The case loop replaces it by standard(nr, index) once
// the edit is done, because the table is built before the edit.
constexpr double kStandard = -99999.0;  // the catalogue's default as it is after the edit

// Fixture that gives each test a connected simulated module with a saved, known valve setup and an
// open valve type question. Tests drive the window in steps through fahre and then compare the
// program's storage with the module. The derived Lvdt fixture reuses it with an LVDT module.
class ValveType : public SignalChain {
protected:
    void SetUp() override
    {
        // mitLvdt_ is read here, so a derived fixture has to set it before it calls this SetUp.
        verbindenMitLvdt(mitLvdt_);
        // Side A drives solenoid 0, side B solenoid 1, both enabled, currents away from their defaults.
        setze(901, 0, 0);
        setze(kAusgangB, 0, 1);
        for (int s = 0; s < 2; ++s) {
            setze(kFreigabe, s, 1);
            setze(kImin, s, 12.0);
            setze(kImax, s, 77.0);
        }
        // Mode 1 with solenoid type 0 and valve type 0 is the starting point the cases below count
        // from, as in "solenoid type 0 to 1".
        setze(kBetriebsart, 0, 1);
        setze(kMagnetTyp, 0, 0);
        setze(kVentilTyp, 0, 0);
        // Saving makes the prepared values the ones the module returns to on kBefehlVerwerfen.
        // Without it a reload on Cancel would not bring back the 12.0 that the tests expect.
        ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 0), 0);
        // Taken after the save, so that neueBefehle() leaves that command out and a test sees just
        // what the window sent.
        befehle_ = sim_->commandsDone().size();
        vSetSpeichernFlag(0);
        vSetStatusByte(1, 0, 1);  // 'Disable'
        // Both unlocks are kept outside the window and outlast it, so they are locked again here;
        // otherwise a test that unlocks would change the start of the next one.
        vSetVentiltypFreigabe(0);
        vSetLVDTFreigabeZustand(0);
        vTakeMeldungHistory();
    }
    // The enhanced ZT4 controller; with an LVDT its configuration says so (the
    // module then has the LVDT group).
    void verbindenMitLvdt(bool lvdt)
    {
        auto p = orva_sim::makeProfile(kZT4Regler.familie, kZT4Regler.generation, kZT4Regler.kartentyp);
        const unsigned char layout = static_cast<unsigned char>(p.configuration[kKonfigLayout]);
        // The layout character is a digit offset from '0', with 'x' as a special case that stays
        // as it is. Setting the bits 0x60 turns '1' into 0x61 + 0x30 = 0x91, which is beyond
        // ASCII; hence the reading through unsigned char, which keeps such a value from turning
        // negative.
        if (layout != 'x' && layout != 'X')
            p.configuration[kKonfigLayout] = static_cast<char>(((layout - '0') | 0x60) + '0');
        if (lvdt) {
            // Here 'x' counts as 0 before the LVDT bit 0x04 is set: 'x' becomes '4', and '1'
            // becomes 1 | 4 = 5, thus '5'. The other bits of the digit are kept.
            const unsigned char c = static_cast<unsigned char>(p.configuration[kKonfigLvdt]);
            p.configuration[kKonfigLvdt] = static_cast<char>(((c == 'x' || c == 'X' ? 0 : c - '0') | 0x04) + '0');
        }
        online(p, kZT4Regler.generation, 2);
        // The program takes over the simulated module's own software version before the check that
        // has to return VERSION_OK.
        cSetParamValue(kParSoftwareVersion, 0, p.softwareVersion.c_str(), 0, 0.0);
        ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
        xfer_test::setzeStandardFaktoren();
        vTempStoreAnmelden();
        cSetKanalNr(0);
        // Connecting may leave boxes and wire traffic behind; both records are emptied so that
        // they start with the test's own actions.
        vTakeMeldungHistory();
        sim_->clearWireLog();
    }
    bool mitLvdt_ = false;
    std::vector<int> neueBefehle() const
    {
        // The list is held in a local so that both iterators belong to the same container. With
        // befehle_ at 3 and four commands done, the result is the one at index 3. The simulator's
        // list must not be cleared after SetUp, or the start would lie behind its end.
        const auto alle = sim_->commandsDone();
        return {alle.begin() + static_cast<std::ptrdiff_t>(befehle_), alle.end()};
    }
    std::vector<std::string> texte()
    {
        // Taking the history also empties it. A test that looks for several texts therefore keeps
        // the result in a local, and a later call returns just the boxes shown since.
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
    // Storage and module agree on a value.
    void gleich(int nr, int index, double wert)
    {
        // Both sides are checked separately, so a failure tells whether the program or the module
        // has the wrong value.
        EXPECT_NEAR_V(speicher(nr, index), wert) << nr << "/" << index << " in the program";
        EXPECT_NEAR_V(modul(nr, index), wert) << nr << "/" << index << " on the module";
    }
    std::size_t befehle_ = 0;
};

TEST_F(ValveType, EditsAndTheirKnockOnChanges)
{
    // One edit and its outcome: vorher prepares the fresh module, antworten are the replies to the
    // boxes in the order they come up, and meldungen are parts of texts that must have been shown.
    struct Fall {
        const char* was;
        std::function<void()> vorher;
        int nr;
        int wert;
        std::vector<int> antworten;
        std::vector<std::tuple<int, int, double>> danach;  // (parameter, index, value) in program and module
        std::vector<const char*> meldungen;
    };
    // Read before the first edit, for the valve type case. The solenoid type case uses kStandard
    // instead, since its expected default is the one that holds after the edit.
    const double imin = standard(kImin, 0);
    // In these cases 255 in kAusgangB stands for a side B without a solenoid, and it goes together
    // with kFreigabe of solenoid 1 falling to 0.
    const Fall faelle[] = {
        {"declining the valve type question changes nothing", [] {}, kVentilTyp, 1, {kNein},
         {{kVentilTyp, 0, 0}, {kAusgangB, 0, 1}, {kFreigabe, 1, 1}, {kImin, 0, 12.0}}, {"Ventiltyp muss"}},
        {"4/3-way one-solenoid: side B gives up its solenoid, both currents default", [] {}, kVentilTyp, 1,
         {kJa, kOk},
         {{kVentilTyp, 0, 1}, {kAusgangB, 0, 255}, {kFreigabe, 1, 0}, {kImin, 0, imin}, {kImin, 1, 12.0}},
         {"Ventiltyp muss"}},
        {"solenoid type 0 to 2 stays without current measurement: nothing defaulted", [] {}, kMagnetTyp, 2, {},
         {{kMagnetTyp, 0, 2}, {kImin, 0, 12.0}}, {}},
        {"solenoid type 0 to 1 gains current measurement: the currents default", [] {}, kMagnetTyp, 1, {kOk},
         {{kMagnetTyp, 0, 1}, {kImin, 0, kStandard}, {kImin, 1, kStandard}}, {"auf Defaultwerte gesetzt"}},
        {"mode 0 releases the second solenoid", [] {}, kBetriebsart, 0, {},
         {{kBetriebsart, 0, 0}, {kAusgangB, 0, 255}, {kFreigabe, 1, 0}}, {}},
        {"bipolar with a current command signal: the signal becomes voltage", [this] {
             // This runs after SetUp and just before the window opens, so the window already
             // starts with signal type 1 and the edit to mode 2 has something to change back to 0.
             vSetBipolarStromEingFlag(0);
             setze(kSignaltyp, 0, 1);
         },
         kBetriebsart, 2, {kOk, kOk}, {{kBetriebsart, 0, 2}, {kSignaltyp, 0, 0}}, {"'Spannung'"}},
    };
    bool erster = true;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The test framework has already run SetUp for the first case and will run TearDown after
        // the last, so the pair is called by hand just between cases. SetUp also renews befehle_
        // and locks the window again.
        if (!erster) {
            // Each case starts from a fresh module.
            ValveType::TearDown();
            SetUp();
        }
        erster = false;
        fall.vorher();
        // Edit and check are separate steps, so the second one looks at the window after the boxes
        // have been answered and the knock-on changes made.
        fahre([] { vShowVentiltypFunktion(); }, {{[&](ParamFenster& f) {
                                                    // The answers are set right before the edit, so that
                                                    // they meet the boxes of this edit.
                                                    vMeldungScript(fall.antworten);
                                                    waehle(f, fall.nr, fall.wert);
                                                }},
                                                {[&](ParamFenster& f) {
                                                    // The window must show what the program holds,
                                                    // whatever was typed. After the declined question
                                                    // the typed 1 has to be gone and both sides read 0.
                                                    EXPECT_EQ(gezeigt(f, fall.nr), speicher(fall.nr, 0));
                                                    ok(f);
                                                }}});
        // Checked after OK has closed the window, so these are the values that stay. The exact
        // comparison with kStandard works because the marker is copied through the table
        // unchanged.
        for (const auto& [nr, index, wert] : fall.danach) gleich(nr, index, wert == kStandard ? standard(nr, index) : wert);
        const auto t = texte();
        // Each listed text must occur in some box; further boxes do not fail the case, so an empty
        // list demands nothing.
        for (const char* m : fall.meldungen) EXPECT_TRUE(enthaelt(t, m)) << m;
        // Answers left over from a case with fewer boxes than expected must not reply to the boxes
        // of the next one.
        vMeldungScriptClear();
    }
}

TEST_F(ValveType, CancelReadsTheKnockOnChangesBackFromTheReloadedModule)
{
    const double imin = standard(kImin, 0);
    fahre([] { vShowVentiltypFunktion(); }, {{[this](ParamFenster& f) {
                                                vMeldungScript({kJa, kOk});
                                                waehle(f, kVentilTyp, 1);
                                            }},
                                            {[&](ParamFenster& f) {
                                                // Shows first that the changes had reached module
                                                // and program; otherwise the restored values at the
                                                // end would prove nothing.
                                                EXPECT_NEAR_V(modul(kImin, 0), imin);
                                                EXPECT_EQ(speicher(kAusgangB, 0), 255);
                                                abbrechen(f);
                                            }}});
    // The whole list is compared, so any extra command since SetUp's save fails the test as well.
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlVerwerfen}) << "one reload, no defaults sent again";
    gleich(kVentilTyp, 0, 0);
    gleich(kAusgangB, 0, 1);
    gleich(kFreigabe, 1, 1);
    gleich(kImin, 0, 12.0);
    gleich(kImin, 1, 12.0);
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

TEST_F(ValveType, CancelOffLinePutsTheKnockOnChangesBackFromTheCopy)
{
    // The link is closed and the program's communication flag cleared, so Cancel has no module to
    // read from and must rely on its own copy.
    qvlClose();
    vSetKomFlag(0);
    fahre([] { vShowVentiltypFunktion(); }, {{[this](ParamFenster& f) {
                                                vMeldungScript({kJa, kOk});
                                                waehle(f, kVentilTyp, 1);
                                            }},
                                            {[this](ParamFenster& f) {
                                                EXPECT_EQ(speicher(kAusgangB, 0), 255);
                                                abbrechen(f);
                                            }}});
    // Just the program's side is compared here, as no module is connected any more.
    EXPECT_EQ(speicher(kVentilTyp, 0), 0);
    EXPECT_EQ(speicher(kAusgangB, 0), 1);
    EXPECT_EQ(speicher(kFreigabe, 1), 1);
    EXPECT_NEAR_V(speicher(kImin, 0), 12.0);
    EXPECT_NEAR_V(speicher(kImin, 1), 12.0);
}

TEST_F(ValveType, TheLvdtButtonOnlyOnChannelZeroOfAnLvdtModule)
{
    struct Fall {
        int lvdt, kanal;
        bool knopf;
    } faelle[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
    for (const Fall& fall : faelle) {
        // The flag is set directly, although the fixture connected a module without LVDT; this
        // lets one connection serve all three combinations.
        vSetLVDTFlag(fall.lvdt);
        cSetKanalNr(fall.kanal);
        bool gefunden = false;
        fahre([] { vShowVentiltypFunktion(); }, {{[&](ParamFenster& f) {
                                                    // The button is searched by its caption among the
                                                    // control numbers 1 to 399, so the test does not
                                                    // depend on the number it was given.
                                                    for (int c = 1; c < 400; ++c)
                                                        if (uiControlExists(f.panel[0].iPanel, c) &&
                                                            uiGetCaption(f.panel[0].iPanel, c) == "LVDT")
                                                            gefunden = true;
                                                    abbrechen(f);
                                                }}});
        EXPECT_EQ(gefunden, fall.knopf) << fall.lvdt << "/" << fall.kanal;
    }
}

TEST_F(ValveType, TheUnlockMakesSolenoidAndValveTypeEditableAlsoAfterTheStateChanges)
{
    vSetLVDTFlag(1);
    auto gedimmt = [](ParamFenster& f, int nr) {
        // iDeskriptor turns a parameter number into an index of the window's array, whose entry
        // names the panel and control that show it.
        const sParArray& d = f.array[static_cast<std::size_t>(f.iDeskriptor(nr))];
        return uiGetDimmed(d.iPanel, d.iCtrl);
    };
    fahre([] { vShowVentiltypFunktion(); },
          {{[&](ParamFenster& f) {
               EXPECT_TRUE(gedimmt(f, kMagnetTyp)) << "locked on an LVDT module";
               vSetVentiltypFreigabe(1);
               // Control 0 is not one of the controls searched for; pressing it just gives the
               // window an event, so that its next pass takes up the changed flag.
               orva_test::press(f.panel[0].iPanel, 0);
           }},
           {[&](ParamFenster& f) {
               EXPECT_FALSE(gedimmt(f, kMagnetTyp));
               EXPECT_FALSE(gedimmt(f, kVentilTyp));
               vSetStatusByte(1, 0, 0);  // the channel is enabled again
               orva_test::press(f.panel[0].iPanel, 0);
           }},
           {[&](ParamFenster& f) {
               EXPECT_FALSE(gedimmt(f, kMagnetTyp));
               EXPECT_TRUE(uiGetDimmed(f.panel[0].iPanel, f.panel[0].iOkBtn)) << "OK waits for 'Disable'";
               abbrechen(f);
           }}});
}

// The nested LVDT window.
class Lvdt : public ValveType {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which decides with it how the module is configured.
        mitLvdt_ = true;
        ValveType::SetUp();
        ASSERT_EQ(cGetLVDTFlag(), 1);
        // As in a run started with the word "lvdt": the LVDT set travels.
        vSetEnableLVDTKom(1);
        // Follows the switch above, so that the groups are set up with the LVDT transfer already
        // enabled.
        vInitGruppen(std::to_string(kZT4Regler.kartentyp));
    }
    // Opens the valve type window, then the LVDT window from its button; `innen`
    // are the steps in the LVDT window, `aussen` acts in the valve type window
    // once the LVDT window is closed again.
    void lvdt(std::function<void(ParamFenster&)> vorLvdt, std::vector<std::function<void(ParamFenster&)>> innen,
              std::function<void(ParamFenster&)> aussen)
    {
        // Kept in a member because the steps run later, from callbacks that look them up by index.
        innen_ = std::move(innen);
        fahre([] { vShowVentiltypFunktion(); },
              {{[this, vorLvdt](ParamFenster& f) { vorLvdt(f); }},
               {[this, aussen](ParamFenster& f) {
                   ParamFenster* ventil = &f;
                   const int panel = f.panel[0].iPanel;
                   // The hook has to be in place before the button is pressed, since it is what
                   // gets hold of the nested window when that opens. The valve type window stays
                   // open underneath, so the pointer to it is still good when aussen runs.
                   vSetParamFensterOffenHook([this, ventil, panel, aussen](ParamFenster& g) {
                       innenSchritt(g, 0, [ventil, panel, aussen] {
                           orva_test::whenOpen([panel] { return panel; }, [ventil, aussen](int) { aussen(*ventil); });
                       });
                   });
                   int knopf = 0;
                   for (int c = 1; c < 400; ++c)
                       if (uiControlExists(panel, c) && uiGetCaption(panel, c) == "LVDT") knopf = c;
                   ASSERT_GT(knopf, 0);
                   orva_test::press(panel, knopf);
               }}});
    }
    std::vector<std::function<void(ParamFenster&)>> innen_;

private:
    // Schedules step k and, once it has run, step k + 1; after the last one it calls danach. With
    // three steps it goes 0, 1, 2, danach. The list needs at least one step, as an empty one
    // returns at once without calling danach.
    void innenSchritt(ParamFenster& g, std::size_t k, std::function<void()> danach)
    {
        if (k >= innen_.size()) return;
        const int panel = g.panel[0].iPanel;
        // Read when a step is scheduled, which for k > 0 is after the previous step has run. The
        // step waits until the count has risen above this, so each step but the last must cause an
        // event in the window, if need be with a press on control 0.
        const int vorher = iGetParamFensterEreignisse();
        orva_test::whenOpen(
            [panel] { return panel; },
            [this, &g, k, danach](int) {
                innen_[k](g);
                if (k + 1 < innen_.size()) innenSchritt(g, k + 1, danach);
                else danach();
            },
            [vorher, k] { return k == 0 || iGetParamFensterEreignisse() > vorher; });
    }
};

TEST_F(Lvdt, LockedItShowsTheFactoryNoteAndNoSendButton)
{
    // -1 would mean that the LVDT step never ran, 0 that the button is hidden or absent, 1 that it
    // is visible. The final check for 0 thus also proves that the step was reached.
    int knopfSichtbar = -1;
    lvdt([](ParamFenster& f) { orva_test::press(f.panel[0].iPanel, 0); },
         {[&](ParamFenster& g) {
             const sParArray& d = g.array[static_cast<std::size_t>(g.iDeskriptor(kLvdtBei0))];
             EXPECT_TRUE(uiGetDimmed(d.iPanel, d.iCtrl));
             knopfSichtbar = 0;
             for (int c = 1; c < 400; ++c)
                 if (uiControlExists(g.panel[0].iPanel, c) && uiGetCaption(g.panel[0].iPanel, c) == "Alle Parameter Senden")
                     knopfSichtbar = uiGetVisible(g.panel[0].iPanel, c) ? 1 : 0;
             abbrechen(g);
         }},
         [](ParamFenster& f) { abbrechen(f); });
    EXPECT_EQ(knopfSichtbar, 0);
}

TEST_F(Lvdt, UnlockedItSendsTheSetAndTheCurrentsOnlyWhenOnLine)
{
    int knopf = 0;
    auto finde = [&knopf](ParamFenster& g) {
        for (int c = 1; c < 400; ++c)
            if (uiControlExists(g.panel[0].iPanel, c) && uiGetCaption(g.panel[0].iPanel, c) == "Alle Parameter Senden")
                knopf = c;
    };
    lvdt([](ParamFenster& f) { orva_test::press(f.panel[0].iPanel, 0); },
         {[&](ParamFenster& g) {
              vSetLVDTFreigabeZustand(1);  // as when the service password is accepted
              // The control number is looked up once and reused by the later steps of this window.
              finde(g);
              orva_test::press(g.panel[0].iPanel, 0);
          },
          [&](ParamFenster& g) {
              EXPECT_TRUE(uiGetVisible(g.panel[0].iPanel, knopf));
              EXPECT_FALSE(uiGetDimmed(g.panel[0].iPanel, knopf));
              const sParArray& d = g.array[static_cast<std::size_t>(g.iDeskriptor(kLvdtBei0))];
              EXPECT_FALSE(uiGetDimmed(d.iPanel, d.iCtrl));
              // Unlocking also moves the focus to this LVDT field.
              EXPECT_EQ(uiGetActiveControl(d.iPanel), d.iCtrl);
              // Boxes and writes recorded so far are dropped, so what the next step finds comes
              // from this press of the send button.
              vTakeMeldungHistory();
              sim_->clearV2Writes();
              vMeldungScript({kJa, kOk});
              orva_test::press(g.panel[0].iPanel, knopf);
          },
          [&](ParamFenster& g) {
              const auto t = texte();
              EXPECT_TRUE(enthaelt(t, "auch die Magnetstrom-Parameter"));
              EXPECT_TRUE(enthaelt(t, "erfolgreich gesendet"));
              EXPECT_FALSE(sim_->v2WritesDone().empty());
              // Off-line the button is dimmed on the next pass; pressed anyway, nothing counts as sent.
              vSetKomFlag(0);
              orva_test::press(g.panel[0].iPanel, 0);
          },
          [&](ParamFenster& g) {
              EXPECT_TRUE(uiGetDimmed(g.panel[0].iPanel, knopf));
              // One answer is enough here: the question is agreed to, and no success box may
              // follow.
              vMeldungScript({kJa});
              orva_test::press(g.panel[0].iPanel, knopf);
          },
          [&](ParamFenster& g) {
              // The earlier success text was already taken by texte() two steps before, so a hit
              // here could come just from the off-line press.
              EXPECT_FALSE(enthaelt(texte(), "erfolgreich gesendet")) << "not on-line is no success";
              // Set back before Cancel, so that the window closes with the module on line again.
              vSetKomFlag(1);
              abbrechen(g);
          }},
         [](ParamFenster& f) { abbrechen(f); });
    EXPECT_EQ(iGetLVDTFreigabe(), 1) << "kept for the run";
}

TEST_F(Lvdt, SendAllSkipsADriverWithoutSolenoid)
{
    // Side B loses its solenoid before the window opens, although the currents of solenoid 1 still
    // hold their 77.0 and 12.0 from SetUp.
    setze(kAusgangB, 0, 255);
    int knopf = 0;
    lvdt([](ParamFenster& f) { orva_test::press(f.panel[0].iPanel, 0); },
         {[&](ParamFenster& g) {
              vSetLVDTFreigabeZustand(1);
              for (int c = 1; c < 400; ++c)
                  if (uiControlExists(g.panel[0].iPanel, c) && uiGetCaption(g.panel[0].iPanel, c) == "Alle Parameter Senden")
                      knopf = c;
              orva_test::press(g.panel[0].iPanel, 0);
          },
          [&](ParamFenster& g) {
              sim_->clearV2Writes();
              vMeldungScript({kJa, kOk});
              orva_test::press(g.panel[0].iPanel, knopf);
          },
          [&](ParamFenster& g) { abbrechen(g); }},
         [](ParamFenster& f) { abbrechen(f); });
    int imin0 = 0, imin1 = 0;
    int typ = -1;
    pvGetParamInfo(&typ, kImin, 0);
    // The log names group, PNU and instance, not the parameter. Each write is looked up in the
    // group table, with empty slots skipped, and counted when its entry is kImin; instance 0 is
    // the first solenoid and 1 the second.
    for (const auto& [g, p, inst] : sim_->v2WritesDone()) {
        for (int slot = 0; slot < kQvlV2GruppenSlots; ++slot) {
            const QvlV2Gruppe* gr = psGetGruppe(slot);
            if (!gr || gr->iGruppe != g) continue;
            for (int i = 0; i < gr->ucAnzahl; ++i)
                if (gr->eintrag[static_cast<std::size_t>(i)].iParamNr == kImin && gr->eintrag[static_cast<std::size_t>(i)].iPnu == p) {
                    if (inst == 0) ++imin0;
                    if (inst == 1) ++imin1;
                }
        }
    }
    // Exactly one: the value must be sent, and not twice.
    EXPECT_EQ(imin0, 1) << "side A's solenoid gets its currents";
    EXPECT_EQ(imin1, 0) << "side B has no solenoid: nothing for it";
    EXPECT_TRUE(enthaelt(texte(), "erfolgreich gesendet"));
}

TEST_F(Lvdt, ItsCancelReloadsOnceAndTheValveTypeWindowUndoesItsOwnEditsAndStaysOpen)
{
    bool offenDanach = false;
    lvdt([this](ParamFenster& f) {
             // This edit has to reach the module before the LVDT window opens, so that the nested
             // Cancel, which reloads the module, also discards it there.
             waehle(f, kBetriebsart, 0);  // releases side B's solenoid
         },
         {[&](ParamFenster& g) {
              vSetLVDTFreigabeZustand(1);
              orva_test::press(g.panel[0].iPanel, 0);
          },
          [&](ParamFenster& g) { tippe(g, kLvdtBei0, 5.0); },
          [&](ParamFenster& g) {
              EXPECT_NEAR_V(modul(kLvdtBei0, 0), 5.0);
              abbrechen(g);
          }},
         [&](ParamFenster& f) {
             offenDanach = uiPanelExists(f.panel[0].iPanel);
             // Checked while the valve type window is still open: the one reload came from the
             // LVDT window's Cancel.
             EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlVerwerfen});
             EXPECT_EQ(speicher(kBetriebsart, 0), 1) << "the valve type window's edit is gone";
             gleich(kAusgangB, 0, 1);
             gleich(kFreigabe, 1, 1);
             // The expected value is the program's own, so what this tests is that the module
             // agrees with it. SetUp fixes no LVDT value, hence the separate check that the typed
             // 5.0 is gone.
             gleich(kLvdtBei0, 0, speicher(kLvdtBei0, 0));
             EXPECT_NE(speicher(kLvdtBei0, 0), 5.0) << "the LVDT copy is back";
             EXPECT_EQ(cGetParamFensterFlag(), 1);
             abbrechen(f);
         });
    EXPECT_TRUE(offenDanach);
    EXPECT_EQ(neueBefehle(), std::vector<int>{kBefehlVerwerfen}) << "no second reload";
}

TEST_F(ValveType, ScreenshotOfTheValveTypeWindowWithItsLvdtButton)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    // Without a target directory the test is skipped and not failed, so ordinary runs write no
    // pictures.
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    vSetLVDTFlag(1);
    fahre([] { vShowVentiltypFunktion(); }, {{[](ParamFenster& f) { orva_test::press(f.panel[0].iPanel, 0); }},
                                            {[ordner](ParamFenster& f) {
                                                // Pending events are handled first, so that the
                                                // window is drawn before its picture is saved.
                                                uiProcessSystemEvents();
                                                EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel,
                                                                             std::string(ordner) + "/valve_type.png"),
                                                          UI_OK);
                                                abbrechen(f);
                                            }}});
}

}  // namespace
