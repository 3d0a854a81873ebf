#pragma once
#include <filesystem>
#include <string>

namespace orva_test {

// Makes sure the test never touches the user's own data folder: when no
// XDG_DATA_HOME is set (a test run by hand), a temporary one is set up.
void prepareEnvironment();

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

}  // namespace orva_test
