// The form-built dialogs of the Configuration menu against the simulated
// module: filter layout, the error settings sent together, the close request
// and the temperature settings behind the service password.
#include "mainwin/config_fixture.h"

#include "catalogue/state_params.h"

#include "mainwin/binary_operations_dialog.h"
#include "mainwin/config_forms.h"
#include "mainwin/config_services.h"
#include "resources/config_panels.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <cstdlib>

namespace {

using konfig_test::KonfigModul;
using konfig_test::waehleAnderenWert;

TEST(FilterGroups, PresentPairsTakeTheirOwnCaptionsInOrder)
{
    const std::vector<std::string> eigene{"AE1", "AE2", "AE3", "AE4"};
    struct Fall {
        std::vector<int> nummern;
        std::vector<std::string> namen;
    };
    // The even number is the switch and the next odd one its time constant; the caption follows
    // from the number, not from the count. 10202 and 10206 are 2 and 6 past 10200, so they take
    // captions 1 and 3, "AE2" and "AE4".
    const Fall faelle[] = {
        {{10200, 10201, 10202, 10203, 10204, 10205, 10206, 10207}, {"AE1", "AE2", "AE3", "AE4"}},
        {{10202, 10203, 10206, 10207}, {"AE2", "AE4"}},
        {{10200, 10201}, {"AE1"}},
        {{10201, 10203}, {}},  // a time constant without its switch opens no group
        {{}, {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(vFilterGruppenNamen(f.nummern, eigene), f.namen);
}

// The windows block until they are closed, so a test hands lauf the actions to run inside the
// window and checks the simulated module after it returns.
class ConfigForms : public KonfigModul {
protected:
    void TearDown() override
    {
        // The services are global and may hold lambdas that refer to a test's local variables, so
        // they are dropped before another test can call them.
        sKonfigDienste() = KonfigDienste{};
        KonfigModul::TearDown();
    }
    // The two error settings as the module holds them (group, position).
    static constexpr std::pair<int, int> kSpeisungsFehler{1, 0};
    static constexpr std::pair<int, int> kBusFehler{102, 2};
    std::uint32_t modulWert(std::pair<int, int> wo)
    {
        // 999 stands for an address the module does not hold. It differs from the 0 and 1 the
        // tests expect, so a missing value cannot pass as a correct one.
        const auto v = sim_->v2(wo.first, wo.second, 0);
        return v ? v->number : 999u;
    }
    // Runs the window; `act` gets it once open and ends it itself.
    void lauf(void (*fenster)(), std::function<void(ParamFenster&)> act)
    {
        // The hook stays set after lauf returns, so it keeps its own copy of act. The window is
        // taken by reference, and its panel handle is asked for again at each check.
        vSetParamFensterOffenHook([act](ParamFenster& f) {
            orva_test::whenOpen([&f] { return f.panel[0].iPanel; }, [act, &f](int) { act(f); });
        });
        // The watchdog must exist before the blocking call below, or a window that is never closed
        // would hang the run.
        orva_test::WindowWatchdog wache;
        fenster();
    }
};

TEST_F(ConfigForms, FilterWindowLinesTheTimeConstantsUpBesideTheirSwitches)
{
    modul();
    // The checks run inside the window's callback. This counter makes the test fail if the window
    // never opens and they are skipped.
    int geoeffnet = 0;
    lauf(vInitAnaEinFilter, [&](ParamFenster& f) {
        ++geoeffnet;
        EXPECT_EQ(f.n, 8);
        int linksZeit = -1;
        for (int paar = 0; paar < 4; ++paar) {
            // iDeskriptor turns a parameter number into an index of f.array. Pair 2, for example,
            // looks up 10204 for the switch and 10205 for the time constant.
            const sParArray& s = f.array[static_cast<std::size_t>(f.iDeskriptor(10200 + 2 * paar))];
            const sParArray& z = f.array[static_cast<std::size_t>(f.iDeskriptor(10201 + 2 * paar))];
            int t = 0, l = 0, h = 0, w = 0;
            uiGetGeometry(s.iPanel, s.iCtrl, &t, &l, &h, &w);
            // At least its usual width, wider where a choice needs it.
            EXPECT_GE(w, 160);
            // The time constant has to start right of this edge, so a switch widened for a long
            // choice must not run into it.
            const int rechtsSchalter = l + w;
            uiGetGeometry(z.iPanel, z.iCtrl, &t, &l, &h, &w);
            EXPECT_GT(l, rechtsSchalter) << "pair " << paar;
            EXPECT_EQ(w, 70);
            // The first pair sets the left edge that the other three must share; -1 means not set
            // yet.
            if (linksZeit < 0) linksZeit = l;
            EXPECT_EQ(l, linksZeit) << "pair " << paar;
        }
        orva_test::press(f.panel[0].iPanel, f.panel[0].iAbbrechenBtn);
    });
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_TRUE(sim_->commandsDone().empty());
}

TEST_F(ConfigForms, ChangingOneErrorSettingSendsBothAndClosingWritesTheSettings)
{
    modul(orva_sim::Family::ZT4, 2, 1, 'C');
    int gespeichert = 0;
    // The comma expression counts the call and then returns 0 as the result of the service.
    sKonfigDienste().saveKonfigFile = [&] { return ++gespeichert, 0; };
    // Both values are read from the module first, so the program starts from what the module
    // really holds.
    for (int nr : {130, 10586}) ASSERT_EQ(cReadAutoSingleValue(nr, 0, nullptr), 0);
    // The program's second value differs from the module's: only a send of both brings it there.
    cSetParamValue(10586, 0, nullptr, 1 - iGetIntParamValue(10586, 0, 0), 0.0);
    lauf(vInitFehler, [&](ParamFenster& f) {
        ASSERT_EQ(f.n, 2);
        ASSERT_EQ(f.array[0].iParamNr, 130);
        waehleAnderenWert(f.array[0]);
        // OK is pressed only once both values have arrived in the module. Closing earlier would
        // not show that the change itself sends them.
        orva_test::whenOpen([&f] { return f.panel[0].iPanel; }, [&f](int p) { orva_test::press(p, f.panel[0].iOkBtn); },
                            [this] { return modulWert(kBusFehler) == 1 && modulWert(kSpeisungsFehler) == 1; });
    });
    EXPECT_EQ(modulWert(kSpeisungsFehler), 1u);
    EXPECT_EQ(modulWert(kBusFehler), 1u);
    // The values have gone out while the window was open; closing adds exactly one save command
    // and one write of the configuration file.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
    EXPECT_EQ(gespeichert, 1);
}

TEST_F(ConfigForms, AFailedErrorSettingSendStopsBeforeTheNextAndGoesOffLine)
{
    modul(orva_sim::Family::ZT4, 2, 1, 'C');
    for (int nr : {130, 10586}) ASSERT_EQ(cReadAutoSingleValue(nr, 0, nullptr), 0);
    cSetParamValue(10586, 0, nullptr, 1 - iGetIntParamValue(10586, 0, 0), 0.0);
    // The answers are queued beforehand so that no message box waits for a user while the send
    // fails.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    lauf(vInitFehler, [&](ParamFenster& f) {
        ASSERT_EQ(f.n, 2);
        // The module refuses the first value with an error reply.
        sim_->injectFault({orva_sim::FaultKind::ErrorReply, 0, -1, 0, 2});
        waehleAnderenWert(f.array[0]);
        orva_test::whenOpen([&f] { return f.panel[0].iPanel; },
                            [&f](int p) { orva_test::press(p, f.panel[0].iAbbrechenBtn); },
                            [] { return cGetKomFlag() == 0; });
    });
    sim_->clearFaults();
    EXPECT_EQ(cGetKomFlag(), 0);
    // The program holds 1 for this setting and the module still 0, so a send that went on after
    // the error would show here.
    EXPECT_EQ(modulWert(kBusFehler), 0u) << "the second value was sent after the first failed";
}

// A first-generation RLQ with CANopen holds no address for the binary
// operations nor for the bus error setting: a change in either window cannot
// be sent. The program goes off-line and tells the user that the
// communication was stopped.
TEST_F(ConfigForms, AChangeAFirstGenerationModuleCannotTakeTellsWhyTheProgramGoesOffLine)
{
    const struct {
        const char* name;
        void (*fenster)();
    } faelle[] = {{"binary operations", vInitBinOperationen}, {"general errors", vInitFehler}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each window gets a fresh connection, because the one before it ended off-line. TearDown
        // at the end of the round closes it, and the framework calls TearDown once more after the
        // test, so it must bear being repeated.
        modul(orva_sim::Family::RLQ, 1, 1, 'C');
        ASSERT_EQ(cGetQVLV2Flag(), 0);
        cSetParamValue(100003, 0, nullptr, 1, 0.0);  // English
        int g = 0;
        ASSERT_LT(iGetParamGruppeMC(&g, 10300), 31);
        ASSERT_LT(iGetParamGruppeMC(&g, 10586), 31);
        // Taking the history empties it, so the text searched below can only come from this round.
        vTakeMeldungHistory();
        int fenster = 0;
        // Both hooks use this. It works with a real key press on the list, so the change takes the
        // same way as a user's input.
        const auto aendern = [&fenster](int p, int control) {
            fenster = p;
            auto* ring = qobject_cast<QComboBox*>(uiControlWidget(p, control));
            ASSERT_NE(ring, nullptr);
            QApplication::setActiveWindow(ring->window());
            ring->setFocus();
            // On the last choice the down key would change nothing and no send would start, so the
            // selection moves up there.
            QTest::keyClick(ring, ring->currentIndex() + 1 < ring->count() ? Qt::Key_Down : Qt::Key_Up);
            // Once off-line, the window is left by its close box.
            orva_test::whenOpen([p] { return p; }, [](int q) { uiPanelWidget(q)->close(); },
                                [] { return cGetKomFlag() == 0; });
        };
        vSetBinOperationenOffenHook([&](int p, const ParArray&, int n) {
            ASSERT_EQ(n, 8);
            aendern(p, iBinOpOut(0));
        });
        // The descriptor is copied into the inner lambda, since the reference d ends with this
        // hook while the inner lambda may run later.
        vSetParamFensterOffenHook([&](ParamFenster& f) {
            const int i = f.iDeskriptor(10586);
            ASSERT_GE(i, 0);
            const sParArray& d = f.array[static_cast<std::size_t>(i)];
            orva_test::whenOpen([&f] { return f.panel[0].iPanel; }, [&aendern, d](int) { aendern(d.iPanel, d.iCtrl); });
        });
        {
            orva_test::WindowWatchdog wache;
            fall.fenster();
        }
        // The hooks refer to local variables of this round and must be gone before those end.
        vSetBinOperationenOffenHook(nullptr);
        vSetParamFensterOffenHook(nullptr);
        // Shows that the change was really made; without it, a window that never opened would go
        // unnoticed.
        EXPECT_GT(fenster, 0);
        EXPECT_EQ(cGetKomFlag(), 0);
        std::string texte;
        for (const auto& m : vTakeMeldungHistory()) texte += m.text + "\n";
        EXPECT_NE(texte.find("Communication was stopped!"), std::string::npos) << "off-line without a word: " << texte;
        TearDown();
    }
}

TEST_F(ConfigForms, TheProgramsCloseRequestEndsManualOperationSettingsWithoutReload)
{
    modul(orva_sim::Family::ZT4, 2, 0);
    int alt = -1;
    lauf(vInitHandbedParam, [&](ParamFenster& f) {
        EXPECT_EQ(f.n, 15);
        EXPECT_EQ(iGetPanelValue(PANEL_VALUE_CTRL_WIDTH), 260);
        // Remembered before the change, so that the end of the test can show the program went back
        // to it.
        cGetParamValue(f.array[0].iParamNr, 0, nullptr, &alt, nullptr);
        waehleAnderenWert(f.array[0]);
        // The close request waits until the module has received something and is idle again, so it
        // falls after the transfer and not into it.
        orva_test::whenOpen([&f] { return f.panel[0].iPanel; }, [](int) { vSetGeneralCloseFlag(1); },
                            [this] { return !sim_->received().empty() && sim_->idle(); });
    });
    int jetzt = -2;
    cGetParamValue(1801, 0, nullptr, &jetzt, nullptr);
    EXPECT_EQ(jetzt, alt);
    EXPECT_TRUE(sim_->commandsDone().empty());
    // The window takes the request back itself; a flag left at 1 would also close the next window
    // that looks at it.
    EXPECT_EQ(cGetGeneralCloseFlag(), 0);
    // The control width of 260 holds only while this window is open.
    EXPECT_NE(iGetPanelValue(PANEL_VALUE_CTRL_WIDTH), 260);
}

TEST_F(ConfigForms, ARefusedPasswordLeavesTheTemperatureSettingsClosedWithoutTransfer)
{
    modul();
    int gefragt = 0;
    // Counts the question and refuses with 0. The password must be asked for exactly once.
    sKonfigDienste().passwort = [&] { return ++gefragt, 0; };
    int geoeffnet = 0;
    lauf(vInitTempMessungEinst, [&](ParamFenster& f) {
        ++geoeffnet;
        orva_test::press(f.panel[0].iAbbrechenBtn, f.panel[0].iAbbrechenBtn);
    });
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(geoeffnet, 0);
    // modul() clears the wire log as its last step, so anything found here would have been sent by
    // the refused window.
    EXPECT_TRUE(sim_->received().empty());
}

TEST_F(ConfigForms, TheTemperatureSettingsOpenAfterThePassword)
{
    modul();
    sKonfigDienste().passwort = [] { return 1; };
    // Keeps -1 if the window never opens, which the check for 3 settings then reports.
    int n = -1;
    lauf(vInitTempMessungEinst, [&](ParamFenster& f) {
        n = f.n;
        orva_test::press(f.panel[0].iPanel, f.panel[0].iOkBtn);
    });
    EXPECT_EQ(n, 3);
    // OK without a change must not make the module save.
    EXPECT_TRUE(sim_->commandsDone().empty());
}

} // namespace

namespace {

// This class has no TearDown of its own that resets the services, so the test does that itself at
// its end.
class ConfigFormsScreenshot : public konfig_test::KonfigModul {};

TEST_F(ConfigFormsScreenshot, ScreenshotsOfTheFourSettingsDialogs)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    modul(orva_sim::Family::ZT4, 2, 1, 'C');
    sKonfigDienste().passwort = [] { return 1; };
    iSetSprache(1);
    std::string datei;
    // The file name is taken by reference, so one hook serves several windows, each saved under
    // the name set just before it opens.
    const auto bild = [&datei](ParamFenster& f) {
        // Pending events are handled first so that the window is drawn before its picture is
        // taken.
        uiProcessSystemEvents();
        EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel, datei), UI_OK);
        orva_test::press(f.panel[0].iPanel, f.panel[0].iAbbrechenBtn);
    };
    vSetParamFensterOffenHook(bild);
    orva_test::WindowWatchdog wache;
    const std::pair<void (*)(), const char*> fenster[] = {{vInitAnaEinFilter, "config_filter.png"},
                                                          {vInitFehler, "config_errors.png"},
                                                          {vInitTempMessungEinst, "config_temperature.png"}};
    for (const auto& [f, name] : fenster) {
        datei = std::string(ordner) + "/" + name;
        f();
    }
    // The manual operation window is shown with another card type, so the connection is closed and
    // set up anew. TearDown also removes the hook, which is why it is set again below.
    TearDown();
    modul(orva_sim::Family::ZT4, 2, 0);
    vSetParamFensterOffenHook(bild);
    datei = std::string(ordner) + "/config_manual_operation.png";
    vInitHandbedParam();
    sKonfigDienste() = KonfigDienste{};
    iSetSprache(0);
}

} // namespace
