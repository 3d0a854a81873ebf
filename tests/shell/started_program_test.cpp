// The program as main starts it, on the simulated module, driven through its
// menu bar and windows: what the program registers at start is what makes
// these work, nothing a test registers for it. An off-line set with a
// fieldbus gets the default fieldbus lists; a changed internal-signal flag
// rebuilds the main panel; the title names the set the program holds after a
// refused send and after a lost link; the channel status row follows what the
// status tick reads after a command window; Save as cancelled makes the next
// plain save ask for a name.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>
#include <memory>
#include <string>

#include "analysis/solenoid_drive.h"
#include "analysis/command_window_frame.h"
#include "catalogue/bus_config.h"
#include "catalogue/state_params.h"
#include "comm/connection.h"
#include "comm/status_words.h"
#include "app/status_tick.h"
#include "comm/qvlv2_error_window.h"
#include "common/hex_file_maker.h"
#include "common/line_timeouts.h"
#include "common/test_env.h"
#include "sim/sim_participant.h"
#include "files/parameter_save.h"
#include "app/menus.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/firmware_download.h"
#include "mainwin/service_password.h"
#include "mainwin/function_selection.h"
#include "mainwin/main_panel.h"
#include "mainwin/transfer_choice.h"
#include "program_fixture.h"
#include "resources/command_panels.h"
#include "resources/qvlv2_error_panels.h"
#include "resources/file_info_panel.h"
#include "resources/password_panel.h"
#include "resources/main_panels.h"
#include "resources/selection_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using roads_test::texte;

constexpr int kPunktFirmware = 22;            // Communication > Firmware Download
constexpr std::uint32_t kFirmwareBasis = 0x00020000;  // within the module's program memory
constexpr int kStatusKanal1 = 1;                  // the status line of channel 1
constexpr int kFeldBetrieb = 8, kFeldSteuerung = 6;  // "Active" ..., "Remote ORVA" ...

class StartedProgram : public ProgrammStart {
protected:
    void valveOperation();
};

// File > New to a ZT4 with Profibus, off-line: the fieldbus windows find the
// default lists (node addresses up to 125, the baud rates, the telegrams).
TEST_P(StartedProgram, AnOffLineSetWithAFieldbusGetsTheDefaultFieldbusLists) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_NO_FATAL_FAILURE(offLine());
    for (int port : {0, 1}) busConfigListen(port) = BusPortListen{};
    ASSERT_NO_FATAL_FAILURE(neu({"ZT4", "OK", "Enhanced Amplifier", "with Profibus DP", "OK"}, DEVICE_ZT4, 1));
    ASSERT_EQ(cGetFeldbus(), 'B');
    // The module's own port takes addresses up to 10, the external one up to 125.
    for (int port : {0, 1}) {
        SCOPED_TRACE("port " + std::to_string(port));
        const BusPortListen& l = busConfigListen(port);
        ASSERT_EQ(l.adresse.anzahl(), 1) << "the address list is not read";
        EXPECT_EQ(l.adresse.eintraege()[0].iMax, port == 0 ? 10 : 125);
        EXPECT_GT(l.baud.anzahl(), 0);
    }
    EXPECT_EQ(busConfigListen(1).telegramm.anzahl(), 4);
}

// A changed internal-signal flag (the version check of a module or a file
// sets it) builds the main panel anew: the pages show the signals or not.
TEST_P(StartedProgram, AChangedInternalSignalFlagRebuildsTheMainPanel) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    for (int flag : {cGetIntSigFlag() == 0 ? 1 : 0, cGetIntSigFlag()}) {
        vSetIntSigFlag(flag);
        EXPECT_EQ(uiGetVisible(iGetKanalPage(0), kp::TXT_INTSIG), flag == 1) << "flag " << flag;
    }
}

// Off-line with a ZT4 module attached, File > New to an RLQ amplifier, then
// Communication > Activate On Line and Send: refused (another family), the
// program stays off-line with its RLQ set, and the title names it.
TEST_P(StartedProgram, AfterARefusedSendTheTitleNamesTheSetHeld) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(neu({"RLQ", "OK", "Amplifier", "OK"}, DEVICE_RLQ, 0));
    EXPECT_EQ(titel(), sollTitel());
    // Send; the refusal is confirmed.
    orva_test::whenOpen(iGetSendOrReadPanel, [](int p) { orva_test::press(p, P_ON_OFF_UP); });
    vMeldungScript({MELDUNG_PRESS_1});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
    ASSERT_TRUE(warteBis([] { return iMeldungScriptPending() == 0 && iGetSendOrReadPanel() <= 0; }));
    EXPECT_NE(texte().find("The type ot the connected Kelvarin-Electronic does\nnot correspond with the configuration "
                           "of the ORVA.\nReprograming is not possible!"),
              std::string::npos)
        << "the refusal was not told";
    EXPECT_EQ(cGetKomFlag(), 0);
    ASSERT_EQ(iGetDevice(), DEVICE_RLQ);
    EXPECT_EQ(titel(), sollTitel());
}

// The link dies while the program is on-line: once the program has given up
// (Cancel in the communication error window, no repeat), the title still
// names the file and the family of the set.
TEST_P(StartedProgram, AfterALostLinkTheTitleKeepsFileAndFamily) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(titel(), sollTitel());
    const orva_test::KurzeLeitungsZeiten kurz;
    // The error window is cancelled each time it shows; no repeat; OK on the warning.
    QTimer abbrechen;
    QObject::connect(&abbrechen, &QTimer::timeout, [] {
        if (const int p = iGetQVLV2ErrorPanel(); p > 0 && orva_test::takesEvents(p))
            orva_test::press(p, QVLV2_ERR_ABBR_TASTE);
    });
    abbrechen.start(5);
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    sim_->dropLink();
    ASSERT_TRUE(warteBis([] { return cGetKomFlag() == 0 && iGetQVLV2ErrorPanel() <= 0; })) << texte();
    abbrechen.stop();
    vMeldungScriptClear();
    // The communication's end gave the module's name its default: the
    // task-bar text names it, the title keeps the whole set.
    EXPECT_EQ(titel(), sollTitel());
    std::string name;
    cGetParamValue(10087, 0, &name, nullptr, nullptr);
    EXPECT_EQ(uiGetPanelIconText(iGetMainPanelHandle()), "ORVA - " + name);
}

// Communication > Firmware Download from the menu, off-line after a read from
// the module: the service password typed, the module switched off and on when the program asks, the
// download confirmed. Afterwards the title names the set the program holds,
// with its device name.
TEST_P(StartedProgram, AfterAFirmwareDownloadTheTitleNamesTheSetHeld) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_EQ(titel(), sollTitel());
    const orva_test::TempDir ordner;
    const std::string datei = ordner.file("fw.mhx");
    std::ofstream(datei, std::ios::binary) << orva_test::hexFile(kFirmwareBasis, 700, "ZT4");
    uiScriptFileSelection({datei});
    orva_test::whenOpen(iGetPasswortPanel, [](int p) {
        uiSetText(p, P_KENNW_KENNWORT, "service-orva");
        orva_test::press(p, P_KENNW_OK_TASTE);
    });
    orva_test::whenOpen(iGetDownloadWartePanel, [this](int) { sim_->powerCycle(); });
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktFirmware));
    ASSERT_TRUE(warteBis([this] { return sim_->firmwareAccepted() && uiTopPopup() <= 0 && iGetDownloadWartePanel() <= 0; }))
        << texte();
    ASSERT_TRUE(warteBis([] { return iGetPasswortPanel() <= 0 && uiTopPopup() <= 0; }));
    vMeldungScriptClear();
    EXPECT_NE(texte().find("Program download OK"), std::string::npos) << texte();
    std::string name;
    cGetParamValue(10087, 0, &name, nullptr, nullptr);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(titel(), sollTitel());
}

// Commands > Valve operation, channel 1 taken under control, OK: the channel
// goes back to the module, and its status row shows what the status tick then
// reads, also when the module's status is the one it had before the window
// (the second time round).
void StartedProgram::valveOperation() {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const auto waehleRing = [](int control, int value) {
        const int p = rBefehlsZustand().panel;
        uiSetInt(p, control, value);
        orva_test::press(p, control);
    };
    const auto fenster = [] { return rBefehlsZustand().panel; };
    for (int runde = 1; runde <= 2; ++runde) {
        SCOPED_TRACE("valve operation " + std::to_string(runde));
        // Remote, then Active; once the module reports "Remote ORVA" and "Active", OK.
        bool offen = false;
        orva_test::whenOpen(fenster, [&](int) {
            offen = true;
            waehleRing(pBefehlsFenster()->opRing[0], BEF_REMOTE);
            orva_test::whenOpen(fenster, [&](int) {
                waehleRing(pBefehlsFenster()->bzRing[0], BEF_AKTIV);
                orva_test::whenOpen(fenster, [](int p) { orva_test::press(p, P_VENTBET_OK_TASTE); },
                                    [this] { return (orva_sim::statusWord(*sim_, 0) & 0x66) == 0x46; });
            }, [] { return pBefehlsFenster() && pBefehlsFenster()->betriebsart[0] == BEF_REMOTE; });
        });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuBefehle, kPunktVentil));
        ASSERT_TRUE(warteBis([&offen] { return offen && rBefehlsZustand().panel <= 0; })) << texte();
        // Given back: the module no longer reports "Remote ORVA".
        EXPECT_NE(orva_sim::statusWord(*sim_, 0) & 0x60, 0x40);
        // The status tick has read the channel given back.
        ASSERT_TRUE(warteBis([] { return (cGetStatusByte(1, 0) & 0x60) != 0x40; }));
        const int status = cGetStatusByte(1, 0);
        EXPECT_NE(feld(kStatusKanal1, kFeldSteuerung), "Remote ORVA") << "status byte " << status;
        EXPECT_EQ(feld(kStatusKanal1, kFeldBetrieb) == "Active", (status & 0x06) == 0x06) << "status byte " << status;
    }
}

// A window that read the channel's status itself ("Remote ORVA", "Active")
// and refreshed the menus with it: the next status tick reads the module's own
// status, the same as at its last read, and the row shows it again.
TEST_P(StartedProgram, TheStatusRowShowsWhatTheStatusTickLastRead) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    constexpr int kFernOrvaAktiv = 0x46;
    const int modul = orva_sim::statusWord(*sim_, 0) & 0xFF;
    ASSERT_NE(modul, kFernOrvaAktiv);
    // The tick has read the module.
    ASSERT_TRUE(warteBis([modul] { return cGetStatusByte(1, 0) == modul; }));
    vSetStatusByte(1, 0, kFernOrvaAktiv);
    vRefreshMenu(MENU_REFRESH);
    ASSERT_EQ(feld(kStatusKanal1, kFeldSteuerung), "Remote ORVA");
    ASSERT_TRUE(warteBis([modul] { return cGetStatusByte(1, 0) == modul; }));
    EXPECT_NE(feld(kStatusKanal1, kFeldSteuerung), "Remote ORVA");
    EXPECT_EQ(feld(kStatusKanal1, kFeldBetrieb) == "Active", (modul & 0x06) == 0x06) << "status byte " << modul;
}

// Save as a file, Save as again cancelled in the file dialog: the set is
// unsaved and in no file, so the next plain Save asks for a name.
TEST_P(StartedProgram, SaveAsCancelledMakesTheNextSaveAskForAName) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    const orva_test::TempDir dir;
    const std::string erste = (dir.path() / "erste.par").string();
    const std::string zweite = (dir.path() / "zweite.par").string();
    uiScriptFileSelection({erste});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktSpeichernUnter));
    ASSERT_TRUE(warteBis([] { return cGetDateiFlag() == 1 && iGetDateiInfoPanel() <= 0; }));
    ASSERT_TRUE(std::filesystem::exists(erste));
    EXPECT_EQ(cGetSpeichernFlag(), 0);

    uiScriptFileSelection({""});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktSpeichernUnter));
    ASSERT_TRUE(warteBis([] { return uiPendingFileSelectionAnswers() == 0; }));
    EXPECT_EQ(cGetDateiFlag(), 0);
    EXPECT_EQ(cGetSpeichernFlag(), 1);

    std::filesystem::remove(erste);
    uiScriptFileSelection({zweite});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktSpeichern));
    ASSERT_TRUE(warteBis([] { return cGetDateiFlag() == 1 && cGetSpeichernFlag() == 0 && iGetDateiInfoPanel() <= 0; }));
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0) << "the plain save asked for no name";
    EXPECT_TRUE(std::filesystem::exists(zweite));
    EXPECT_FALSE(std::filesystem::exists(erste)) << "the plain save wrote the file of before";
    uiScriptFileSelectionClear();
}

// An event that puts itself back at the end of the window's queue each
// time the window takes it, as a click that came at that moment would wait
// there: at each turn it calls its function.
class Runde : public QObject {
public:
    explicit Runde(std::function<void()> f) : f_(std::move(f)) {}
    void start() {
        an_ = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    void stop() { an_ = false; }

protected:
    void customEvent(QEvent*) override {
        if (!an_) return;
        f_();
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

private:
    std::function<void()> f_;
    bool an_ = false;
};

// The status tick on-line reads the status word and the live values one
// exchange at a time, each from the event loop: between any two exchanges on
// the line the window takes its events (a click waits for one exchange, not
// for the whole tick).
TEST_P(StartedProgram, TheWindowTakesItsEventsBetweenTheStatusTicksExchanges) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    // The answers the module had given each time the window took its events.
    // The first ticks after the start also read the factors the live values
    // need, once, inside their steps: counted from the third tick on.
    const std::size_t start = sim_->answersGiven();
    ASSERT_TRUE(warteBis([&] { return sim_->answersGiven() >= start + 8 && !bStatusTickUnterwegs(); }));
    std::vector<std::size_t> runden;
    Runde runde([&] { runden.push_back(sim_->answersGiven()); });
    const std::size_t ab = sim_->answersGiven();
    constexpr std::size_t kAustausche = 12;  // three ticks at least
    runde.start();
    ASSERT_TRUE(warteBis([&] { return sim_->answersGiven() > ab + kAustausche; }));
    runde.stop();
    ASSERT_EQ(cGetKomFlag(), 1);
    for (std::size_t k = ab + 1; k <= ab + kAustausche; ++k)
        EXPECT_NE(std::find(runden.begin(), runden.end(), k), runden.end())
            << "the window took no event between exchange " << k - ab << " and the next";
}

// The program's requests on the line since the wire log was cleared, each a
// run of its bytes that the module's answer ends.
std::vector<std::vector<std::uint8_t>> anfragen(const orva_sim::SimModule& sim) {
    std::vector<std::vector<std::uint8_t>> a;
    bool vomProgramm = false;
    for (const auto& e : sim.wireLog()) {
        if (e.fromProgram && !vomProgramm) a.emplace_back();
        if (e.fromProgram) a.back().push_back(e.byte);
        vomProgramm = e.fromProgram;
    }
    return a;
}

// The status read of channel 0 as a window of the program makes it.
void statusLesen() {
    std::array<std::uint8_t, 2> b{};
    ASSERT_EQ(iStatusHandling(1, 161, 2, b, cGetQVLV2Flag() == 1 ? 1 : 32, 0, 0), 0);
}

// The status tick on a module of each generation.
class StartedProgramTick : public StartedProgram {};

// Nothing else talks on the line between the steps of a status tick: the
// tick reads the status word first, and a read the user starts while the
// tick is under way makes it give up the rest of its reads; the next tick
// reads everything again, the status word first.
TEST_P(StartedProgramTick, AReadBetweenTheTicksStepsEndsTheTicksReads) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_TRUE(warteBis([] { return !bStatusTickUnterwegs(); }));
    sim_->clearWireLog();
    ASSERT_NO_FATAL_FAILURE(statusLesen());
    const auto status = anfragen(*sim_);
    ASSERT_FALSE(status.empty());
    const auto beginntMitStatus = [&status](const std::vector<std::vector<std::uint8_t>>& a) {
        return a.size() > status.size() && std::equal(status.begin(), status.end(), a.begin());
    };
    // A whole tick of the timer.
    sim_->clearWireLog();
    ASSERT_TRUE(warteBis([this] { return !anfragen(*sim_).empty() && !bStatusTickUnterwegs(); }));
    EXPECT_TRUE(beginntMitStatus(anfragen(*sim_))) << "the tick did not read the status word and then the live values";

    // The next tick, caught while it is under way by the window's read.
    bool gelesen = false;
    Runde runde([&] {
        if (gelesen || !bStatusTickUnterwegs()) return;
        gelesen = true;
        sim_->clearWireLog();
        statusLesen();
    });
    runde.start();
    ASSERT_TRUE(warteBis([&] { return gelesen && !bStatusTickUnterwegs(); }));
    runde.stop();
    EXPECT_EQ(anfragen(*sim_), status) << "the tick read on after the window's read";
    EXPECT_EQ(iGetQvlOpenFlag(), 1);

    sim_->clearWireLog();
    ASSERT_TRUE(warteBis([this, &status] { return anfragen(*sim_).size() > status.size() && !bStatusTickUnterwegs(); }));
    EXPECT_TRUE(beginntMitStatus(anfragen(*sim_)));
    EXPECT_EQ(cGetKomFlag(), 1);
}

INSTANTIATE_TEST_SUITE_P(Module, StartedProgram, testing::Values(Modul{Family::ZT4, 2, 1}), roads_test::modulName);

INSTANTIATE_TEST_SUITE_P(Module, StartedProgramTick,
                         testing::Values(Modul{Family::ZT4, 2, 1}, Modul{Family::HX5, 1, 1}), roads_test::modulName);

// The valve operation on a module of each generation.
class StartedProgramValve : public StartedProgram {};
TEST_P(StartedProgramValve, AfterAValveOperationTheStatusRowShowsTheModulesStatus) { valveOperation(); }
INSTANTIATE_TEST_SUITE_P(Module, StartedProgramValve,
                         testing::Values(Modul{Family::ZT4, 2, 1}, Modul{Family::HX5, 1, 1}), roads_test::modulName);

}  // namespace
}  // namespace program_test
