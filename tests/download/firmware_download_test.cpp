// The firmware download from the menu and from the command line against a
// simulated module listed as a USB module: progress, the result, the files the
// checks refuse with nothing sent, and a download cut midway and started again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "common/hex_file_maker.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "mainwin/firmware_download.h"
#include "resources/download_panels.h"
#include "ui/message_panels.h"
#include "sim/sim_module.h"
#include "sim/sim_ports.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

using orva_sim::Family;
using orva_sim::FaultKind;
using orva_sim::SimModule;
using orva_test::hexFile;
using orva_test::press;
using orva_test::whenOpen;

constexpr int kBytes = 700;  // eleven blocks
constexpr std::uint32_t kBase = 0x00020000;

// The progress bar's value each time the progress window comes up, seen as
// the window is shown: a short download looks at the event queue too seldom
// to count on a timer's turn while its window is open.
class FortschrittFenster : public QObject {
public:
    FortschrittFenster() { qApp->installEventFilter(this); }
    ~FortschrittFenster() override { qApp->removeEventFilter(this); }
    FortschrittFenster(const FortschrittFenster&) = delete;
    FortschrittFenster& operator=(const FortschrittFenster&) = delete;
    const std::vector<int>& balken() const { return balken_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const int p = iGetTransmitStatusPanel();
        if (e->type() == QEvent::Show && p && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            int v = -1;
            uiGetInt(p, P_STATUS_PROZENT, &v);
            balken_.push_back(v);
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::vector<int> balken_;
};

class FirmwareDownload : public testing::Test {
protected:
    void SetUp() override {
        vResetOrvadefState();
        vSetDemoFlag(0);
        vSetKomFlag(0);
        vSetTransmitStatusPause(0);
        vSetSucheGeraetPause(0);
        cSetParamValue(100003, 0, nullptr, 1, 0.0);  // English
        cSetParamValue(100105, 0, nullptr, 1, 0.0);
        cSetParamValue(100106, 0, nullptr, 1, 0.0);
        vSetFirmwareDownloadFreigabe(0);
        vSetFirmwarePasswortAbfrage(nullptr);
        vTakeMeldungHistory();
    }
    void TearDown() override {
        qvlClose();
        vMeldungScript({});
        vSetFirmwarePasswortAbfrage(nullptr);
        listed_.reset();
        if (sim_) sim_->stop();
    }
    SimModule& modul(Family f) {
        sim_ = std::make_unique<SimModule>(orva_sim::makeProfile(f, 2));
        EXPECT_TRUE(sim_->start());
        listed_ = std::make_unique<orva_sim::ListedPort>(*sim_, true);
        vSetInterface(1);
        return *sim_;
    }
    std::string datei(const std::string& name, const std::string& text) {
        const std::string path = dir_.file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Switches the module off and on once the waiting window asks for it.
    void einschaltenWennGefragt() {
        whenOpen(iGetDownloadWartePanel, [this](int) { sim_->powerCycle(); });
    }
    static std::string letzteMeldung() {
        auto h = vTakeMeldungHistory();
        return h.empty() ? std::string() : h.back().text;
    }
    void erwarteAbbild(int n) const {
        const auto image = sim_->firmware();
        ASSERT_EQ(image.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(image.begin()->first, kBase);
        for (int i = 0; i < n; i += 97) EXPECT_EQ(image.at(kBase + static_cast<std::uint32_t>(i)), static_cast<std::uint8_t>(i * 7));
    }

    orva_test::TempDir dir_;
    std::unique_ptr<SimModule> sim_;
    std::unique_ptr<orva_sim::ListedPort> listed_;
};

TEST_F(FirmwareDownload, FromTheMenuWithPasswordWaitingWindowAndProgress) {
    orva_test::WindowWatchdog watchdog;
    SimModule& sim = modul(Family::HX5);
    int gefragt = 0;
    vSetFirmwarePasswortAbfrage([&] { return ++gefragt, 1; });
    uiScriptFileSelection({datei("fw.mhx", hexFile(kBase, kBytes, "HX5"))});
    einschaltenWennGefragt();
    FortschrittFenster fortschritt;
    EXPECT_EQ(iInitFirmwareDownload(""), FW_INIT_OK);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(cGetFirmwareDownloadFreigabe(), 1);
    EXPECT_EQ(fortschritt.balken(), std::vector<int>{0});  // the progress window was shown, from 0
    EXPECT_EQ(letzteMeldung(), "Program download OK");
    EXPECT_TRUE(sim.firmwareAccepted());
    EXPECT_FALSE(sim.inBootloader());
    erwarteAbbild(kBytes);
    EXPECT_EQ(qvlGetConnection(), 0);

    // Unlocked for this run: the next download from the menu asks no password.
    uiScriptFileSelection({""});
    EXPECT_EQ(iInitFirmwareDownload(""), FW_INIT_KEINE_DATEI);
    EXPECT_EQ(gefragt, 1);
}

TEST_F(FirmwareDownload, WithoutTheServicePasswordNothingHappens) {
    SimModule& sim = modul(Family::HX5);
    vSetFirmwarePasswortAbfrage([] { return 0; });
    uiScriptFileSelection({""});
    EXPECT_EQ(iInitFirmwareDownload(""), FW_INIT_FEHLER);
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 1);  // no file was asked for
    EXPECT_EQ(cGetFirmwareDownloadFreigabe(), 0);
    EXPECT_TRUE(sim.received().empty());
    std::string rest;
    uiSelectFile("", "", "", false, &rest);  // takes the unused answer
}

TEST_F(FirmwareDownload, FaultyFilesAreRefusedWithNothingSent) {
    std::string schlecht = hexFile(kBase, kBytes);
    schlecht[schlecht.find('\n', 40) - 1] ^= 1;  // the checksum of the second record
    const std::string gut = hexFile(kBase, kBytes);
    const std::string abgeschnitten = gut.substr(0, gut.size() / 2);
    struct Fall {
        std::string text;
        const char* grund;
    };
    const Fall faelle[] = {
        {schlecht, "Line 2: wrong checksum."},
        {abgeschnitten, "The file is incomplete"},
        {hexFile(kBase, kBytes, "ZT4"), "The file is made for a ZT4 device; the connected device is a HX5."},
        {hexFile(0x00080000, 16), "outside the memory of the HX5 device"},
    };
    SimModule& sim = modul(Family::HX5);
    for (const Fall& f : faelle) {
        sim.clearWireLog();
        // From the command line: no password, no box, the reason on the error output.
        EXPECT_EQ(iInitFirmwareDownload(datei("fw.mhx", f.text)), FW_INIT_UNGUELTIG) << f.grund;
        EXPECT_NE(sGetFirmwareDownloadMeldung().find("Invalid file"), std::string::npos);
        EXPECT_NE(sGetFirmwareDownloadMeldung().find(f.grund), std::string::npos) << sGetFirmwareDownloadMeldung();
        EXPECT_TRUE(vTakeMeldungHistory().empty());
        EXPECT_TRUE(sim.received().empty()) << f.grund;
        EXPECT_FALSE(sim.inBootloader());
    }
    // From the menu the same reason comes in the result box.
    vSetFirmwarePasswortAbfrage([] { return 1; });
    uiScriptFileSelection({datei("fw.mhx", faelle[0].text)});
    EXPECT_EQ(iInitFirmwareDownload(""), FW_INIT_UNGUELTIG);
    EXPECT_EQ(letzteMeldung(), "Invalid file\n\nLine 2: wrong checksum.");
    EXPECT_TRUE(sim.received().empty());
}

TEST_F(FirmwareDownload, CancelWhileWaitingForTheRestartEndsNotOk) {
    orva_test::WindowWatchdog watchdog;
    SimModule& sim = modul(Family::HX5);
    vSetFirmwarePasswortAbfrage([] { return 1; });
    uiScriptFileSelection({datei("fw.mhx", hexFile(kBase, kBytes))});
    whenOpen(iGetDownloadWartePanel, [](int p) { press(p, DWL_MSG_ABBR); });
    EXPECT_EQ(iInitFirmwareDownload(""), FW_INIT_FEHLER);
    EXPECT_EQ(letzteMeldung(), "Program download not OK");
    EXPECT_EQ(iGetDownloadWartePanel(), 0);
    EXPECT_FALSE(sim.inBootloader());
    for (auto b : sim.received()) EXPECT_EQ(b, 0x55);  // only wake bytes went out
}

// A download cut midway (the link falls silent, or the user cancels) leaves the
// module in its bootloader and says how to go on; the next attempt completes
// without switching the module off and on.
TEST_F(FirmwareDownload, ACutDownloadIsRepeatedFromTheBootloader) {
    for (bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen ? "cancelled" : "link lost");
        orva_test::WindowWatchdog watchdog;
        SimModule& sim = modul(Family::HX5);
        const std::string fw = datei("fw.mhx", hexFile(kBase, kBytes));
        if (abbrechen) {
            // The module answers each block a little late, so Cancel meets a running download.
            sim.injectFault({FaultKind::Delay, 0, -1, 40});
            einschaltenWennGefragt();
            whenOpen(iGetTransmitStatusPanel, [](int p) { press(p, P_STATUS_ABBR); },
                     [&] { return !sim.firmware().empty(); });
        } else {
            whenOpen(iGetDownloadWartePanel, [&](int) {
                sim.injectFault({FaultKind::Silence, 4, -1});  // the wake answer and three blocks pass
                sim.powerCycle();
            });
        }
        EXPECT_EQ(iInitFirmwareDownload(fw), FW_INIT_FEHLER);
        EXPECT_NE(sGetFirmwareDownloadMeldung().find("Program download not OK"), std::string::npos);
        EXPECT_NE(sGetFirmwareDownloadMeldung().find("Start the download again"), std::string::npos);
        EXPECT_TRUE(sim.inBootloader());
        EXPECT_FALSE(sim.firmwareAccepted());
        EXPECT_LT(sim.firmware().size(), static_cast<std::size_t>(kBytes));

        sim.clearFaults();
        sim.clearWireLog();
        EXPECT_EQ(iInitFirmwareDownload(fw), FW_INIT_OK);
        EXPECT_EQ(sGetFirmwareDownloadMeldung(), "Program download OK");
        EXPECT_TRUE(sim.firmwareAccepted());
        erwarteAbbild(kBytes);
        EXPECT_EQ(iGetDownloadWartePanel(), 0);
        listed_.reset();
        sim_->stop();
    }
}

}  // namespace

namespace {

// The waiting window as the user sees it during a download; scripts/screenshots.sh
// sets ORVA_SCREENSHOT_DIR to keep the picture in docs/screenshots.
TEST_F(FirmwareDownload, ScreenshotOfTheWaitingWindow) {
    orva_test::WindowWatchdog watchdog;
    modul(Family::HX5);
    const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
    const std::string bild = ziel ? std::string(ziel) + "/firmware_download.png" : dir_.file("firmware_download.png");
    whenOpen(iGetDownloadWartePanel, [&](int p) {
        uiSavePanelPicture(p, bild);
        sim_->powerCycle();
    });
    EXPECT_EQ(iInitFirmwareDownload(datei("fw.mhx", hexFile(kBase, 64))), FW_INIT_OK);
    EXPECT_GT(std::filesystem::file_size(bild), 1000u);
}

}  // namespace
