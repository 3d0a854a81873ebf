// The test environment itself: windows are built offscreen and the data folder
// is never the user's own.
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

TEST(TestEnvironment, RunsOffscreenWithOwnDataFolder) {
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(xdg, nullptr);
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_NE(std::string(xdg), std::string(home) + "/.local/share");
    }
    QWidget w;
    w.resize(100, 50);
    w.show();
    EXPECT_TRUE(w.isVisible());
}
