// Atomic file replacement (temporary file in the same folder, then rename).
#include "core/atomic_file.h"

#include "qvllib/file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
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

AtomareDatei::AtomareDatei(const std::string& path, unsigned permissions) : ziel_(path) {
    if (path.empty()) return;
    // A fresh name beside the file, created exclusively with the given
    // permissions, less what the user's umask takes away, like any new file.
    for (int versuch = 0; versuch < 100 && fd_ < 0; ++versuch) {
        temp_ = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(versuch);
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
        if (fd_ < 0 && errno != EEXIST) return;
    }
}

AtomareDatei::~AtomareDatei() {
    if (fd_ < 0) return;
    const int fehler = errno;   // the caller tells the user why the write failed
    ::close(fd_);
    ::unlink(temp_.c_str());
    errno = fehler;
}

bool AtomareDatei::abschliessen() {
    if (fd_ < 0) return false;
    bool ok = ::fsync(fd_) == 0;
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok) ok = std::rename(temp_.c_str(), ziel_.c_str()) == 0;
    if (!ok) {
        const int fehler = errno;
        ::unlink(temp_.c_str());
        errno = fehler;
    }
    return ok;
}

bool bSchreibeDateiAtomar(const std::string& path, std::string_view bytes, unsigned permissions) {
    AtomareDatei datei(path, permissions);
    return datei.fd() >= 0 && bSchreibeAlles(datei.fd(), bytes) && datei.abschliessen();
}

bool bLeseDatei(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    return qvlReadRegularFile(path, maxBytes, bytes) == QVL_FILE_OK;
}
