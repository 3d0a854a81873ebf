// Entry point of every test program: a QApplication on the platform the test
// environment names (offscreen under ctest), then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "common/test_env.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

// Every test starts with the device state and the parameter store (the
// language among its values) as a fresh program starts, whichever test ran
// before it in the same process: a test passes alone and in any order alike.
class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        vResetOrvadefState();
        vResetParamStore();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    orva_test::prepareEnvironment();
    QApplication app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
