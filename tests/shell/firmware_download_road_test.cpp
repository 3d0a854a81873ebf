// Communication > Firmware Download from the menu of the started program,
// off-line after the read at start, with the sample firmware the simulated
// module's description names: the service password typed, the module switched
// off and on when the program asks, the success told. Going on-line again
// reads the module running the new firmware, with that firmware's version.
#include <QApplication>
#include <QTest>

#include <string>

#include "common/test_env.h"
#include "mainwin/firmware_download.h"
#include "mainwin/service_password.h"
#include "program_fixture.h"
#include "resources/password_panel.h"

namespace program_test {
namespace firmware_road {

using menu_driver::warteBis;
using roads_test::texte;

constexpr int kPunktFirmware = 22;  // Communication > Firmware Download
constexpr int kFirmwareVersion = 10543;

class FirmwareDownloadRoad : public ProgrammStart {};

TEST_P(FirmwareDownloadRoad, TheSampleFirmwareGoesThroughAndTheModuleRunsIt) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_NO_FATAL_FAILURE(offLine());
    const std::string vorher = sim_->profile().firmwareVersion;
    ASSERT_NE(vorher, "1.1");

    uiScriptFileSelection({orva_test::testsDir() + "/sim/sample_firmware.mhx"});
    orva_test::whenOpen(iGetPasswortPanel, [](int p) {
        QApplication::setActiveWindow(uiPanelWidget(p));
        QWidget* eingabe = uiControlWidget(p, P_KENNW_KENNWORT);
        eingabe->setFocus();
        QTest::keyClicks(eingabe, "Service-ORVA");
        QTest::keyClick(eingabe, Qt::Key_Return);
    });
    orva_test::whenOpen(iGetDownloadWartePanel, [this](int) { sim_->powerCycle(); });
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktFirmware));
    std::string gesagt;
    ASSERT_TRUE(warteBis([&] {
        gesagt += texte();
        return gesagt.find("Program download") != std::string::npos && iGetPasswortPanel() <= 0 &&
               iGetDownloadWartePanel() <= 0 && uiTopPopup() <= 0;
    })) << gesagt;
    vMeldungScriptClear();
    EXPECT_NE(gesagt.find("Program download OK"), std::string::npos) << gesagt;
    EXPECT_EQ(gesagt.find("not OK"), std::string::npos) << gesagt;
    EXPECT_EQ(cGetKomFlag(), 0);

    ASSERT_NO_FATAL_FAILURE(onLineMitLesen());
    std::string version;
    cGetParamValue(kFirmwareVersion, 0, &version, nullptr, nullptr);
    EXPECT_EQ(version, "1.1") << "before the download: " << vorher;
}

INSTANTIATE_TEST_SUITE_P(Module, FirmwareDownloadRoad, testing::ValuesIn(roads_test::kBeideGenerationen),
                         roads_test::modulName);

}  // namespace firmware_road
}  // namespace program_test
