// Entry point of every test program: a QApplication on the platform the test
// environment names (offscreen under ctest), the hooks of the lower floors as
// the program registers them, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "app/lower_floor_hooks.h"
#include "common/test_env.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    orva_test::prepareEnvironment();
    QApplication app(argc, argv);
    vConnectLowerFloors();
    return RUN_ALL_TESTS();
}
