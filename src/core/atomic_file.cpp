// Atomic file replacement (temporary file in the same folder, then rename).
#include "core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <iterator>
#include <vector>

namespace {

bool bSchreibeAlles(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool bSchreibeDateiAtomar(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    // A fresh name beside the file, created exclusively with the permissions
    // a new file of the user gets.
    std::string temp;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(versuch);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = bSchreibeAlles(fd, bytes) && ::fsync(fd) == 0;
    int grund = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        grund = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        grund = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = grund;   // the caller tells the user why
    }
    return ok;
}

bool bLeseDatei(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string inhalt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    bytes = std::move(inhalt);
    return true;
}
