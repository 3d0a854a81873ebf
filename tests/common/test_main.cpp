// Entry point of every test program: a QApplication on the platform the test
// environment names (offscreen under ctest), the hooks of the lower floors as
// the program registers them, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "analysis/recorder_state.h"
#include "app/lower_floor_hooks.h"
#include "app/program_hooks.h"
#include "catalogue/bus_config.h"
#include "comm/connection.h"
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
#include "ui/ui_screen.h"
#include "ui/text_printer.h"
#include "ui/ui.h"

namespace {

// Every test starts as a fresh program starts, whichever test ran before it in
// the same process: the device state, the parameter store (the language among
// its values), the recording, the fieldbus lists, the main window and the
// forms' parent window as new, the program's services unregistered, no user
// event queued, no scripted answer for a message box or a dialog pending and
// the close flag clear; and no wait for a window that a test left outlives it.
// A test passes alone and in any order alike. Each test gets a data folder
// of its own, and port entries of the caller's environment are not seen.
class FreshState : public testing::EmptyTestEventListener {
    std::optional<orva_test::TempDir> data_;

    void OnTestStart(const testing::TestInfo&) override {
        data_.emplace();
        ::setenv("XDG_DATA_HOME", data_->path().c_str(), 1);
        ::unsetenv("ORVA_PORTS");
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
        vSetTimeoutGrenzeFuerTests(0);  // the port waits as long as the program asks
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
        // A full-HD screen, on which every window shows as designed.
        uiSetScreenSizeOverride(1080, 1920);
        uiScriptPointer(false, 0, 0, false);
        uiRecordViewerRequests(false);
        uiTakeViewerRequests();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        orva_test::dropPendingWhenOpen();
        data_.reset();
    }
};

// Under ctest a test program runs many tests in one process: a test that
// hangs (ORVA_TEST_TIMEOUT seconds, far beyond any test's need) is named on
// the error output and ends the process, so the entry fails at once and says
// which of its tests hung.
class HangWatch : public testing::EmptyTestEventListener {
public:
    explicit HangWatch(int seconds) : limit_(seconds) {
        thread_ = std::thread([this] { watch(); });
    }
    ~HangWatch() override {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void OnTestStart(const testing::TestInfo& info) override {
        std::lock_guard lock(mutex_);
        running_ = std::string(info.test_suite_name()) + "." + info.name();
        deadline_ = std::chrono::steady_clock::now() + limit_;
        ++started_;
        wake_.notify_all();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(mutex_);
        running_.clear();
        wake_.notify_all();
    }
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            if (running_.empty()) {
                wake_.wait(lock);
                continue;
            }
            const auto test = started_;
            if (wake_.wait_until(lock, deadline_, [&] { return stop_ || started_ != test || running_.empty(); }))
                continue;
            std::fprintf(stderr, "\n[  FAILED  ] %s hung: still running after %d s\n", running_.c_str(),
                         static_cast<int>(limit_.count()));
            std::fflush(stderr);
            std::_Exit(124);
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string running_;
    std::chrono::steady_clock::time_point deadline_;
    unsigned long started_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    orva_test::prepareEnvironment();
    QApplication app(argc, argv);
    vConnectLowerFloors();
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FreshState);
    if (const char* limit = std::getenv("ORVA_TEST_TIMEOUT"); limit && std::atoi(limit) > 0) {
        auto* w = new HangWatch(std::atoi(limit));
        listeners.Append(w);
        const int result = RUN_ALL_TESTS();
        delete listeners.Release(w);
        return result;
    }
    return RUN_ALL_TESTS();
}
