#include "common/test_env.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace orva_test {

void prepareEnvironment() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (!xdg || !*xdg) {
        static TempDir home;
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    } else {
        std::error_code ec;
        std::filesystem::create_directories(xdg, ec);
    }
}

TempDir::TempDir() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("orva-test-" + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
    std::abort();
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace orva_test
