#pragma once
#include <filesystem>
#include <string>

namespace orva_test {

// How long a test waits before it counts something as hung. Only a hang
// reaches it, so it is generous: a machine so busy that a test runs twenty
// times slower than alone never comes near it.
constexpr int kHangMs = 600'000;

// Makes sure the test never touches the user's own data folder: every test
// process gets a fresh temporary XDG_DATA_HOME (and XDG_RUNTIME_DIR).
void prepareEnvironment();

// The tests' own source folder (tests/ of this checkout), below which the
// fixture files lie.
std::string testsDir();

// A fresh, empty folder below the system's temporary folder, removed when the
// object goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A fresh folder that is the process's working folder while the object
// lives: a file the program writes there by a name without a folder shows.
// The working folder before comes back at its end.
class Arbeitsordner : public TempDir {
public:
    Arbeitsordner();
    ~Arbeitsordner();

private:
    std::filesystem::path vorher_;
};

}  // namespace orva_test
