#include "common/test_env.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace orva_test {

void prepareEnvironment() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Every test process gets a data folder of its own, whatever the caller's
    // environment says: tests that run side by side (ctest -j) never see each
    // other's settings, and no test ever touches the user's folder. The
    // run-time folder Qt wants goes there too, private as Qt expects it.
    static TempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::filesystem::path runtime = home.path() / "runtime";
    std::error_code ec;
    std::filesystem::create_directory(runtime, ec);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, ec);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

std::string testsDir() { return ORVA_TESTS_DIR; }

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

Arbeitsordner::Arbeitsordner() : vorher_(std::filesystem::current_path()) { std::filesystem::current_path(path()); }

Arbeitsordner::~Arbeitsordner() {
    std::error_code ec;
    std::filesystem::current_path(vorher_, ec);
}

}  // namespace orva_test
