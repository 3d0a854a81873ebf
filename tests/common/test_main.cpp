// Entry point of every test program: a QApplication on the platform the test
// environment names (offscreen under ctest), then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "common/test_env.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    orva_test::prepareEnvironment();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
