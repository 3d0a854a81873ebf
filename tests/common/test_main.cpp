// Entry point of every test program: a QApplication on the platform the test
// environment names (offscreen under ctest), the hooks of the lower floors as
// the program registers them, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "analysis/recorder_state.h"
#include "app/lower_floor_hooks.h"
#include "app/program_hooks.h"
#include "catalogue/bus_config.h"
#include "comm/status_words.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "files/file_services.h"
#include "mainwin/config_services.h"
#include "parwin/form_builder.h"
#include "parwin/parameter_window.h"
#include "ui/message_box.h"
#include "ui/text_printer.h"
#include "ui/ui.h"

namespace {

// Every test starts as a fresh program starts, whichever test ran before it in
// the same process: the device state, the parameter store (the language among
// its values), the recording, the fieldbus lists, the main window and the
// forms' parent window as new, the program's services unregistered, no user
// event queued, no scripted answer for a message box or a dialog pending and
// the close flag clear; and no wait for a window that a test left outlives it.
// A test passes alone and in any order alike.
class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        vResetOrvadefState();
        vResetParamStore();
        rSigAufz() = SigAufzStatus{};
        vSetMainPanelHandle(0);  // a main window an earlier test made is gone
        SetParentPanel(0);
        for (int port : {0, 1}) {  // the fieldbus lists unread
            busConfigListen(port) = BusPortListen{};
            vSetBusPortNeuLesen(port, 1);
        }
        AdaptDefaultConfigValues();
        vSetBusConfigNeuLesen(1);
        vSetProfibusNeuLesen(1);
        vSetBusListenTelegramm(0);
        vSteuerbitsOffenVergessen();  // no control bits an earlier test's module was left with
        // The services the program registers at start, which a test may have
        // registered: unregistered, as in a new test program.
        rProgramHooks() = ProgramHooks{};
        sParamDateiDienste() = ParamDateiDienste{};
        sParamFensterDienste() = ParamFensterDienste{};
        sKonfigDienste() = KonfigDienste{};
        uiFlushUserEvents();
        uiSetCloseFlag(false);
        vMeldungScriptClear();
        vTakeMeldungHistory();
        uiScriptFileSelectionClear();
        uiScriptPopupMenuClear();
        uiScriptPrintDialogClear();
        uiScriptPointer(false, 0, 0, false);
        uiRecordViewerRequests(false);
        uiTakeViewerRequests();
    }
    void OnTestEnd(const testing::TestInfo&) override { orva_test::dropPendingWhenOpen(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    orva_test::prepareEnvironment();
    QApplication app(argc, argv);
    vConnectLowerFloors();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
