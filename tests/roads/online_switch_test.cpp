// The on-line switch against the simulated module in both generations: going
// off-line and on-line again with a read and with a send, a send from the
// command line, a set of another family refused and a batch send without a module.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "app/defaults.h"
#include "app/menus.h"
#include "app/online_switch.h"
#include "app/shell.h"
#include "app/version_check.h"
#include "files/parameter_save.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "catalogue/limits.h"
#include "catalogue/state_params.h"
#include "common/window_helpers.h"
#include "mainwin/transfer_choice.h"
#include "resources/selection_panels.h"
#include "mainwin/main_panel.h"
#include "ui/status_bar.h"
#include "common/set_compare.h"
#include "common/set_edit.h"
#include "files/parameter_load.h"
#include "roads/roads_fixture.h"

namespace roads_test {
namespace {

constexpr int kGeraeteName = 10087;   // the set's name, shown in the title

// The ramp of channel 1 set half way by the user, well inside its limits
// whichever factor the module reports; gives the value the set now holds.
constexpr int kRampe = 508;
double rampeHalbGesetzt() {
    double max = 0.0;
    EXPECT_EQ(cGetParamMaxVal(&max, kRampe, 0), 1);
    cSetParamValue(kRampe, 0, nullptr, static_cast<int>(max / 2), max / 2);
    double gesetzt = 0.0;
    cGetParamValue(kRampe, 0, nullptr, nullptr, &gesetzt);
    return gesetzt;
}

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kSenden = 0x0004;
constexpr int kUebertrag = 0x4000;
constexpr int kFertig = 0x8000;
constexpr int kBefehlSpeichern = 164;

using OnlineSwitch = Strassen;

// Presses a button of the send-or-read window once it is open.
void waehle(int control) {
    wennOffen(iGetSendOrReadPanel, [control](int p) { orva_test::press(p, control); });
}

TEST_P(OnlineSwitch, OffLineAfterTheQuestionThenOnLineAgainWithARead) {
    SimModule& sim = modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    meldungenAn();
    texte();

    vMeldungScript({MELDUNG_PRESS_2});  // OK/Cancel: Cancel stays on-line
    EXPECT_EQ(iChangeOnOffLine(0, 0), ONOFF_NICHTS);
    EXPECT_EQ(cGetKomFlag(), 1);
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(iChangeOnOffLine(0, 0), ONOFF_OFFLINE);
    EXPECT_THAT(texte(), HasSubstr("will be broken off"));
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);

    // The module changed meanwhile; reading it takes its values.
    sim.clearWireLog();
    if (sim.profile().generation == 2) sim.setV2(51, 2, 0, orva_sim::WireValue::txt("1.0.7"));
    else sim.setV1(185, 34, 0, "1.0.7");
    waehle(P_ON_OFF_DOWN);
    EXPECT_EQ(iChangeOnOffLine(0, 0), ONOFF_GELESEN);
    EXPECT_EQ(cGetKomFlag(), 1) << texte();
    std::string firmware;
    cGetParamValue(10543, 0, &firmware, nullptr, nullptr);
    EXPECT_EQ(firmware, "1.0.7");
    EXPECT_FALSE(sim.received().empty());
}

TEST_P(OnlineSwitch, UnsavedDataAreOfferedForSavingBeforeTheRead) {
    modul();
    vSetSpeichernFlag(1);
    int gespeichert = 0;
    rProgramHooks().werteSpeichern = [&](int mode, const std::string&) {
        EXPECT_EQ(mode, 0);
        ++gespeichert;
        return 1;
    };
    waehle(P_ON_OFF_DOWN);
    vMeldungScript({MELDUNG_PRESS_1});  // Yes: save them first
    EXPECT_EQ(iChangeOnOffLine(0, 0), ONOFF_GELESEN);
    EXPECT_EQ(gespeichert, 1);
    EXPECT_THAT(texte(), HasSubstr("Your actual data will be overwritten"));
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_P(OnlineSwitch, SendFromTheMenuProgramsTheModuleFramedByTheControlBits) {
    SimModule& sim = modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1);
    meldungenAn();
    vMeldungScript({MELDUNG_PRESS_1});
    ASSERT_EQ(iChangeOnOffLine(0, 0), ONOFF_OFFLINE);
    texte();

    SteuerwortLog log(sim);
    Bediener bediener;
    waehle(P_ON_OFF_UP);
    // The confirmation (OK), the solenoid warning (OK), the notes after it.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    EXPECT_EQ(iChangeOnOffLine(0, 0), ONOFF_GESENDET);
    const std::string t = texte();
    EXPECT_THAT(t, HasSubstr("Do you really want to reprogram"));
    EXPECT_THAT(t, HasSubstr("solenoid outputs are all disabled"));
    EXPECT_THAT(t, testing::Not(HasSubstr("Communication was stopped")));
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_EQ(iGetOrvaError(), 0);
    EXPECT_THAT(sim.commandsDone(), Contains(kBefehlSpeichern));
    const auto w = log.woerter();
    ASSERT_GE(w.size(), 3u);
    EXPECT_EQ(w.front() & (kSenden | kUebertrag), kSenden | kUebertrag);
    EXPECT_EQ(w.back() & (kSenden | kUebertrag | kFertig), 0);
    EXPECT_EQ(cGetTabChangeFreigabe(), 1);
}

// In French, the send's question and its solenoid warning read as the
// program writes them, odd letters and all.
TEST_P(OnlineSwitch, TheSendsQuestionAndWarningReadAsTheProgramWritesThem) {
    modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1);
    meldungenAn();
    vMeldungScript({MELDUNG_PRESS_1});
    ASSERT_EQ(iChangeOnOffLine(0, 0), ONOFF_OFFLINE);
    iSetSprache(2);
    texte();
    waehle(P_ON_OFF_UP);
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    EXPECT_EQ(iChangeOnOffLine(0, 0), ONOFF_GESENDET);
    std::vector<std::string> gezeigt;
    for (const auto& b : vTakeMeldungHistory()) gezeigt.push_back(b.text);
    EXPECT_THAT(gezeigt, Contains("Etes-vous s¹r de reprogrammer la Kelvarin-éléctronique\navec les données actuelles?"));
    EXPECT_THAT(gezeigt, Contains("Pendant que l'envoi des parameters toutes les sorties de bobines sont bloqués!"));
    EXPECT_EQ(cGetKomFlag(), 1);
    iSetSprache(1);
}

// Communication > Activate On Line, then Download, with the main window's
// status tick running every few milliseconds: no status poll comes between
// the telegrams of the send, the set arrives whole and the module stores it;
// afterwards the tick polls again.
TEST_P(OnlineSwitch, TheMenuSendWritesTheWholeSetWhileTheStatusTickRuns) {
    SimModule& sim = modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    vKomAbbruch();
    meldungenAn();
    const double gesetzt = rampeHalbGesetzt();
    texte();

    // The main window: menu bar, status lines and the status tick, with the
    // services the program registers at start.
    vProgrammStrassenAnmelden();
    const int haupt = uiNewPanel(0, "ORVA", -1, -1, 700, 1425);
    ASSERT_GT(haupt, 0);
    vInitMainWindowShell(haupt);
    const int timer = uiNewControl(haupt, UI_TIMER, "", 0, 0);
    int ticks = 0;
    uiSetCallback(haupt, timer, [&ticks](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_TIMER_TICK) ++ticks;
        return iGetKartenStatus_cb(ev);
    });
    uiSetTimerInterval(haupt, timer, 0.002);
    vSetStatusTimer(haupt, timer);
    vSetStatusTimerEnabled(true);
    vSetTimerFlag(1);
    uiResumeTimerCallbacks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, orva_test::kHangMs));

    Bediener bediener;
    waehle(P_ON_OFF_UP);
    // The confirmation (OK), the solenoid warning (OK), the notes after it.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    sim.clearWireLog();
    {
        orva_test::WindowWatchdog wache;
        ASSERT_EQ(uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(20)), UI_OK);
    }
    vMeldungScriptClear();
    const std::string t = texte();
    EXPECT_THAT(t, testing::Not(HasSubstr("Communication was stopped")));
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_THAT(sim.commandsDone(), Contains(kBefehlSpeichern));
    // The module holds the changed value.
    double modul = -1.0;
    ASSERT_EQ(cReadAutoSingleValue(kRampe, 0, &modul), 0);
    EXPECT_NEAR(modul, gesetzt, 1e-3 * std::max(1.0, gesetzt));
    // The tick runs again once the send is over.
    const int nachSenden = ticks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > nachSenden; }, orva_test::kHangMs));

    vSetStatusTimerEnabled(false);
    vSetStatusTimer(0, 0);
    vDeleteMenu();
    vDeleteStatuszeilen(haupt);
    uiDiscardPanel(haupt);
    vSetMenuPanel(0);
}

TEST_P(OnlineSwitch, ASetSentFromTheCommandLineArrivesOnTheModule) {
    SimModule& sim = modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1);
    vKomAbbruch();
    // One value of the set changed by the user: the module must hold it afterwards.
    const double gesetzt = rampeHalbGesetzt();

    Bediener bediener;
    EXPECT_EQ(iChangeOnOffLine(2, 1), ONOFF_GESENDET);
    EXPECT_EQ(iGetOrvaError(), 0) << texte();
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_THAT(sim.commandsDone(), Contains(kBefehlSpeichern));
    // Read back: the value the module now holds replaces another one.
    double min = 0.0;
    cGetParamMinVal(&min, kRampe, 0);
    cSetParamValue(kRampe, 0, nullptr, static_cast<int>(min), min);
    vMeldungScript(std::vector<int>(4, MELDUNG_PRESS_1));
    vORVAInit(0, 1, 0);
    vMeldungScriptClear();
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    double modul = -1.0;
    cGetParamValue(kRampe, 0, nullptr, nullptr, &modul);
    EXPECT_NEAR(modul, gesetzt, 1e-3 * std::max(1.0, gesetzt));
}

TEST_P(OnlineSwitch, ASetOfAnotherFamilyIsRefusedAndStaysAsItWas) {
    SimModule& sim = modul();
    // The program holds a set of another family.
    const int andere = sim.profile().family == Family::ZT4 ? DEVICE_RLQ : DEVICE_ZT4;
    vSetDevice(andere);
    vSetDefaultWerte(0);
    vSetKonfigByte(pucGetDefKonfigByte(andere, 1));
    iCheckVersion(kVersionCheckOhneTypTest, VERSION_MODE_GESPEICHERT);
    // The set's own name, as a file brings it.
    cSetParamValue(kGeraeteName, 0, "Presse 3", 0, 0.0);
    const auto vorher = datensatz();
    const auto befehle = sim.commandsDone().size();
    const int qvlv2 = cGetQVLV2Flag();

    EXPECT_EQ(iChangeOnOffLine(2, 1), ONOFF_NICHTS);
    std::string name;
    cGetParamValue(kGeraeteName, 0, &name, nullptr, nullptr);
    EXPECT_EQ(name, "Presse 3");
    EXPECT_THAT(texte(), HasSubstr("The type ot the connected Kelvarin-Electronic does\nnot correspond with the "
                                   "configuration of the ORVA.\nReprograming is not possible!"));
    EXPECT_EQ(iGetDevice(), andere);
    EXPECT_EQ(cGetQVLV2Flag(), qvlv2);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);
    EXPECT_EQ(iGetOrvaError(), ORVA_ERR_SENDEN);
    EXPECT_THAT(unterschiede(vorher, datensatz()), IsEmpty());
    EXPECT_EQ(sim.commandsDone().size(), befehle);
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, OnlineSwitch, testing::ValuesIn(kBeideGenerationen), modulName);

// A set that holds a channel on a solenoid output the module does not have
// (a GN6 with one solenoid output, its channel's side A on the second) is
// put right before anything goes out: the send tells the user which
// assignment went back to its default, and the module gets the channel on
// its own solenoid, with that solenoid's currents as the set holds them.
class SolenoidTheModuleLacks : public Strassen {};

TEST_P(SolenoidTheModuleLacks, IsPutBackBeforeTheSendAndTheUserIsTold) {
    constexpr int kSeiteA = 901, kImax = 907;
    SimModule& sim = modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    vKomAbbruch();
    meldungenAn();
    texte();
    ASSERT_EQ(cGetMagAusAktiv(1), 0) << "one solenoid output";
    int gruppe = 0;
    const int pos = iGetParamGruppeMC(&gruppe, kImax);
    const std::uint32_t imax = sim.v2(gruppe, pos, 0).value_or(orva_sim::WireValue{}).number;
    cSetParamValue(kSeiteA, 0, nullptr, 1, 0.0);

    Bediener bediener;
    EXPECT_EQ(iChangeOnOffLine(2, 1), ONOFF_GESENDET);
    EXPECT_EQ(iGetOrvaError(), 0);
    const std::string t = texte();
    EXPECT_THAT(t, HasSubstr("does not have these solenoid outputs"));
    EXPECT_THAT(t, HasSubstr("Channel 1: Solenoid output"));
    EXPECT_EQ(iGetIntParamValue(kSeiteA, 0, 0), 0);
    int gruppeA = 0;
    const int posA = iGetParamGruppeMC(&gruppeA, kSeiteA);
    EXPECT_EQ(sim.v2(gruppeA, posA, 0).value_or(orva_sim::WireValue{}).number, 0u);
    EXPECT_EQ(sim.v2(gruppe, pos, 0).value_or(orva_sim::WireValue{}).number, imax);
}

INSTANTIATE_TEST_SUITE_P(Gn6, SolenoidTheModuleLacks, testing::Values(Modul{Family::GN6, 2, 3}), modulName);

// Every family, card type, generation and fieldbus the simulated module
// offers, through the on-line road as the user takes it from the menu bar
// (Communication > Activate On Line): the module read at start, its set saved,
// every value a send writes edited in that file (in another folder), the
// program taken off-line and the file opened from the File menu, the set
// sent (Download), read again (Upload) and sent once more. The second read
// gives every edited value as it was sent (the values the menu's send leaves
// out as the module held them) and every other value as the first read gave
// it, and the second send leaves every value of the module's set as it was.
class FamilyRoundTrip : public OnlineSwitch {
protected:
    void SetUp() override {
        OnlineSwitch::SetUp();
        vProgrammStrassenAnmelden();
        haupt_ = uiNewPanel(0, "ORVA", -1, -1, 700, 1425);
        ASSERT_GT(haupt_, 0);
        vInitMainWindowShell(haupt_);
    }
    void TearDown() override {
        vDeleteMenu();
        vDeleteStatuszeilen(haupt_);
        if (haupt_ > 0) uiDiscardPanel(haupt_);
        vSetMenuPanel(0);
        OnlineSwitch::TearDown();
    }
    // A menu item, with the answers given.
    static void menuePunkt(int nr, std::vector<int> antworten) {
        vMeldungScript(std::move(antworten));
        orva_test::WindowWatchdog wache;
        ASSERT_EQ(uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(nr)), UI_OK);
        vMeldungScriptClear();
    }
    // Communication > Activate On Line, with the answers given.
    static void onOffLine(std::vector<int> antworten) { menuePunkt(kPunktOnOffLine, std::move(antworten)); }
    // File > Open: the file chosen in the file dialog.
    static void oeffnen(const std::string& pfad) {
        uiScriptFileSelection({pfad});
        menuePunkt(kPunktOeffnen, {});
        ASSERT_EQ(uiPendingFileSelectionAnswers(), 0);
        ASSERT_TRUE(bLetzteLadungErfolgreich()) << texte();
    }
    // From off-line on-line again, sending the program's set.
    static void aufsenden() {
        waehle(P_ON_OFF_UP);
        // An RLQ asks whether its valve-specific values go too: all of them.
        if (iGetDevice() == DEVICE_RLQ)
            wennOffen(iGetParamSendPanel, [](int p) {
                orva_test::press(p, PARAM_SEND_SEND_ALL);
                orva_test::press(p, PARAM_SEND_OK_TASTE);
            });
        // The confirmation (OK), the RLQ's question whether to overwrite its
        // valve-specific values (Yes), the solenoid warning (OK), the notes after it.
        onOffLine(std::vector<int>(6, MELDUNG_PRESS_1));
        EXPECT_THAT(texte(), testing::Not(HasSubstr("Communication was stopped")));
        ASSERT_EQ(cGetKomFlag(), 1);
        EXPECT_EQ(iGetOrvaError(), 0);
    }
    // Off-line, then on-line again sending the program's set.
    static void senden() {
        onOffLine({MELDUNG_PRESS_1});
        ASSERT_EQ(cGetKomFlag(), 0) << texte();
        texte();
        aufsenden();
    }
    // The program's set saved the way the File menu saves it, in a folder of
    // its own (the file's name is in the set).
    std::string speichern(const std::string& ordner) {
        std::filesystem::create_directories(dateien_.path() / ordner);
        const std::string pfad = dateien_.file(ordner + "/satz.par");
        EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
        return pfad;
    }
    static constexpr int kPunktOeffnen = 5, kPunktOnOffLine = 20;
    orva_test::TempDir dateien_;
    int haupt_ = 0;
};

TEST_P(FamilyRoundTrip, TheSetEditedAndSentFromTheMenuComesBackAsSent) {
    SimModule& sim = modul();
    Bediener bediener;
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    meldungenAn();
    const int aktiveRegler = cGetAnzAktRegler();
    const std::string erst = speichern("erst");

    onOffLine({MELDUNG_PRESS_1});
    ASSERT_EQ(cGetKomFlag(), 0) << texte();
    texte();
    std::filesystem::create_directories(dateien_.path() / "bearbeitet");
    const std::string bearbeitet = dateien_.file("bearbeitet/satz.par");
    auto aenderungen = orva_test::satzBearbeiten(erst, bearbeitet, sim.profile());
    ASSERT_GT(aenderungen.size(), 20u) << "hardly anything edited";
    ASSERT_NO_FATAL_FAILURE(oeffnen(bearbeitet));
    EXPECT_THAT(texte(), testing::Not(HasSubstr("Limiting error")));
    // The set opened gives the channels left without a solenoid driver of
    // their own (a channel before them drives two) no input or output: they
    // are "not used" (255) in the program's set, and that is what goes out.
    const auto geladen = orva_test::satzWerte(speichern("geladen"));
    const int letzterFreierKanal = static_cast<signed char>(cGetAnzFreiKanaele());
    for (auto& a : aenderungen) {
        const auto it = geladen.find(a.schluessel);
        if (a.zeile.feld[FELD_KANAL] > letzterFreierKanal && it != geladen.end() && it->second == "255") a.neu = it->second;
    }
    aufsenden();
    if (HasFatalFailure()) return;

    onOffLine({MELDUNG_PRESS_1});
    ASSERT_EQ(cGetKomFlag(), 0);
    waehle(P_ON_OFF_DOWN);
    onOffLine(std::vector<int>(4, MELDUNG_PRESS_1));
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    meldungenAn();
    const std::string dann = speichern("dann");
    // The date and time of the save; the temperature statistics and operating
    // hours, what the module measured, which the program reads when it goes
    // off-line, not at the start.
    const std::vector<int> ohne{10641, 10642, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508, 1509};
    const orva_test::Sendeweg weg{GetParam().bus ? GetParam().bus : 'A'};
    const auto d = orva_test::rundreiseBefunde(aenderungen, orva_test::satzWerte(erst), orva_test::satzWerte(dann), weg,
                                               aktiveRegler, ohne);
    EXPECT_TRUE(d.empty()) << d.size() << " of " << aenderungen.size() << " edited values not read back as sent:\n"
                           << orva_test::liste(d);

    const auto modulVorher = orva_test::modulStand(sim);
    senden();
    if (HasFatalFailure()) return;
    const auto geaendert = orva_test::standUnterschiede(modulVorher, orva_test::modulStand(sim), GetParam().generation);
    EXPECT_TRUE(geaendert.empty()) << "values the second send changed in the module:\n" << orva_test::liste(geaendert);
}

// Each family and generation once, with every card type and every fieldbus
// among them (J1939 in both generations), and the first generation's CANopen
// once more: its read tests the factors before it reads the CANopen set.
INSTANTIATE_TEST_SUITE_P(Modules, FamilyRoundTrip,
                         testing::Values(Modul{Family::ZT4, 2, 0, 'D'}, Modul{Family::RLQ, 1, 1, 'B'},
                                         Modul{Family::RLQ, 2, 2, 'C'}, Modul{Family::HX5, 1, 3, 'D'},
                                         Modul{Family::HX5, 2, 0, 'E'}, Modul{Family::GN6, 2, 1, 'A'},
                                         Modul{Family::HX5, 1, 2, 'C'}, Modul{Family::BZF, 2, 2, 'B'}),
                         [](const testing::TestParamInfo<Modul>& i) {
                             return modulName(i) + "Card" + std::to_string(i.param.cardType) + "Bus" + i.param.bus;
                         });

// A send from the command line without any module fails with error code 3.
TEST(OnlineSwitchWithoutModule, BatchSendRecordsTheSendError) {
    vResetOrvadefState();
    rProgramHooks() = {};
    vSetSucheGeraetPause(0);
    vSetInterface(1);
    vSetOrvaError(0);
    vMeldungScriptClear();
    EXPECT_EQ(iChangeOnOffLine(2, 1), ONOFF_NICHTS);
    EXPECT_EQ(iGetOrvaError(), ORVA_ERR_SENDEN);
    EXPECT_EQ(cGetKomFlag(), 0);
    vTakeMeldungHistory();
}

}  // namespace
}  // namespace roads_test
