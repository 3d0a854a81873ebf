// The data-set information window (window "Z") and the USB device overview of
// the communication menu.
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "mainwin/device_info_windows.h"
#include "mainwin/port_selection.h"
#include "resources/selection_panels.h"
#include "sim/pty.h"
#include "sim/sim_module.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

using orva_test::whenOpen;

// Pictures go to the directory named in the environment if there is one, otherwise to the test's
// own temporary directory.
std::string bildPfad(const orva_test::TempDir& dir, const std::string& name) {
    const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
    return ziel ? std::string(ziel) + "/" + name : dir.file(name);
}

std::string text(int param) {
    std::string t;
    cGetParamValue(param, 0, &t, nullptr, nullptr);
    return t;
}

class DeviceInfoWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first; family, configuration and card type then come from one simulated
        // profile, so that they agree with each other.
        vResetOrvadefState();
        const auto p = orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1);
        vSetDevice(static_cast<int>(p.family));
        vSetKonfigByte(p.configuration);
        vSetKartentyp(p.configuration.c_str());
        // The texts compared below are the English ones; TearDown sets the language back to 0.
        iSetSprache(1);
        // Drops messages left from before, so that the counts below see only those of the test
        // itself.
        vTakeMeldungHistory();
    }
    // The port list, language and message script outlast the fixture object, so they are put back
    // for the tests that follow.
    void TearDown() override {
        ::unsetenv("ORVA_PORTS");
        iSetSprache(0);
        vMeldungScript({});
    }
    orva_test::TempDir dir_;
};

TEST(MCInfoForms, FileNameDateAndTimeAsTheWindowShowsThem) {
    const int limit = 44;
    EXPECT_EQ(sMCInfoDateiName("abc", limit), "abc.par");
    EXPECT_EQ(sMCInfoDateiName("abc.par", limit), "abc.par");
    EXPECT_EQ(sMCInfoDateiName("abc.PAR", limit), "abc.PAR.par") << "the letter case counts";
    const std::string lang(60, 'x');
    // With its suffix the name would have 64 characters. It is cut to 39, then the one-byte mark
    // 0xBB and the four of ".par" make up the 44.
    const std::string kurz = sMCInfoDateiName(lang, limit);
    EXPECT_EQ(kurz.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(kurz.substr(kurz.size() - 5), "\xBB.par");
    // Eight digits are split 2-2-4 for the date, six digits 2-2-2 for the time.
    EXPECT_EQ(sMCInfoDatum("15122026"), "15.12.2026");
    EXPECT_EQ(sMCInfoZeit("013005"), "01:30:05");
    EXPECT_EQ(sMCInfoDatum("1512"), "1512") << "a text of another length is shown as it is";
}

TEST_F(DeviceInfoWindows, ScreenshotOfTheDataSetInformation) {
    orva_test::WindowWatchdog watchdog;
    // The values are stored raw, without suffix, dots or colons; the window adds these only for
    // display.
    cSetParamValue(10541, 0, "ZT4-K2", 0, 0.0);
    cSetParamValue(10561, 0, "Presse3", 0, 0.0);
    cSetParamValue(10562, 0, "15122026", 0, 0.0);
    cSetParamValue(10563, 0, "013005", 0, 0.0);
    std::vector<std::string> texte;
    const std::string bild = bildPfad(dir_, "data_set_information.png");
    // Registered before vInitMCInfo, which comes back only after the window has closed. The close
    // event is posted last, once the texts and the picture have been taken.
    whenOpen(iGetMCInfoPanel, [&](int p) {
        for (QLineEdit* e : uiPanelContentWidget(p)->findChildren<QLineEdit*>()) texte.push_back(e->text().toStdString());
        uiSavePanelPicture(p, bild);
        uiPostUserEvent(UiEvent{p, 0, UI_EVENT_CLOSE, 0, 0});
    });
    vInitMCInfo();
    // The handle reads 0 again once the window is gone.
    EXPECT_EQ(iGetMCInfoPanel(), 0);
    for (const char* t : {"Presse3.par", "15.12.2026", "01:30:05"})
        EXPECT_NE(std::find(texte.begin(), texte.end(), t), texte.end()) << t;
    // The stored texts are as they were.
    EXPECT_EQ(text(10561), "Presse3");
    EXPECT_EQ(text(10562), "15122026");
    EXPECT_EQ(text(10563), "013005");
}

TEST_F(DeviceInfoWindows, OverviewOnlyOverUsbAndANoticeWithoutModules) {
    // With interface 0 the call does nothing visible and still returns 0, so the message history
    // is what tells the two cases apart.
    vSetInterface(0);
    EXPECT_EQ(iInitGeraeteInfo(), 0);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    vSetInterface(1);
    ::setenv("ORVA_PORTS", "", 1);
    // The answer is queued before the call so that the notice is answered without a user.
    vMeldungScript({MELDUNG_PRESS_1});
    std::vector<UsbDeviceInfo> liste;
    int anzahl = 0;
    // A real module on the machine would open the overview instead of the notice, so the test is
    // skipped then.
    if (qvl_SiUsbGetDeviceInfos(liste, anzahl) == 0 && anzahl > 0) GTEST_SKIP() << "this machine has a module attached";
    EXPECT_EQ(iInitGeraeteInfo(), 0);
    const auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    // Searching from position 0 makes this a prefix test; the notice may go on after this
    // sentence.
    EXPECT_EQ(h[0].text.rfind("No Kelvarin device can be found on the system!", 0), 0u);
}

// A module the system names "Prüfstand Süd": the overview shows its name,
// serial number and status each in its column, without bars of text between
// them.
TEST_F(DeviceInfoWindows, ScreenshotOfTheDeviceOverview) {
    orva_test::WindowWatchdog watchdog;
    orva_sim::Pty pty;
    ASSERT_TRUE(pty.ok());
    ::setenv("ORVA_PORTS", (pty.path() + " 10C4:833F SIM4711 Prüfstand Süd").c_str(), 1);
    vSetInterface(1);
    const std::string bild = bildPfad(dir_, "device_overview.png");
    std::vector<std::string> zeilen;
    whenOpen(iGetUSBSelectionPanel, [&](int p) {
        // The rows are read while the window is open, before the button press below ends it.
        for (int i = 0; i < uiGetItemCount(p, P_USB_SELECTION); ++i) {
            std::string z;
            uiGetItemLabel(p, P_USB_SELECTION, i, &z);
            zeilen.push_back(z);
        }
        uiSavePanelPicture(p, bild);
        orva_test::press(p, P_USB_ABBR_TASTE);
    });
    EXPECT_EQ(iInitGeraeteInfo(), 0);
    EXPECT_EQ(iGetUSBSelectionPanel(), 0);
    // Exactly one row, with tabs between the columns. The name stands last in the port entry but
    // first here, and keeps its inner blank.
    EXPECT_EQ(zeilen, std::vector<std::string>{"Prüfstand Süd\tSIM4711\tavailable"});
}

}  // namespace
