// Atomic file replacement (temporary file in the same folder, then rename).
#include "core/atomic_file.h"

#include "qvllib/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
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

constexpr mode_t kRechteBits = 0777;
constexpr mode_t kLesenSchreiben = 0666;

// The permission bits the replacement of a file that is there takes: its
// own, less the reading and writing that `permissions` does not give.
std::optional<mode_t> vorhandeneRechte(const std::string& ziel, unsigned permissions, struct stat* st) {
    if (::stat(ziel.c_str(), st) != 0 || !S_ISREG(st->st_mode)) return std::nullopt;
    return (st->st_mode & kRechteBits) & ~(kLesenSchreiben & ~static_cast<mode_t>(permissions));
}

// Owner and group of the file replaced, where they are not the user's: only
// root may give a file to another owner, a user a group of its own; what
// cannot be given stays the user's, as in a copy of the file. True when both
// are the old file's.
bool bEignerUebernehmen(int fd, const struct stat& alt) {
    if (alt.st_uid == ::geteuid() && alt.st_gid == ::getegid()) return true;
    if (::fchown(fd, alt.st_uid, alt.st_gid) == 0) return true;
    return ::fchown(fd, static_cast<uid_t>(-1), alt.st_gid) == 0 && alt.st_uid == ::geteuid();
}

}  // namespace

int iAtomaresZiel(const std::string& path, std::string* ziel) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        *ziel = path;
        return 0;
    }
    const std::unique_ptr<char, decltype(&std::free)> echt(::realpath(path.c_str(), nullptr), &std::free);
    if (!echt) return errno != 0 ? errno : ENOENT;
    *ziel = echt.get();
    return 0;
}

AtomareDatei::AtomareDatei(const std::string& path, unsigned permissions) {
    if (path.empty()) return;
    if (const int grund = iAtomaresZiel(path, &ziel_); grund != 0) {
        errno = grund;
        return;
    }
    struct stat alt {};
    const std::optional<mode_t> rechte = vorhandeneRechte(ziel_, permissions, &alt);
    // A fresh name beside the file, created exclusively with the given
    // permissions (or at most the old file's), less what the user's umask
    // takes away, like any new file.
    const mode_t anfang = rechte.value_or(static_cast<mode_t>(permissions));
    for (int versuch = 0; versuch < 100 && fd_ < 0; ++versuch) {
        temp_ = ziel_ + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(versuch);
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, anfang);
        if (fd_ < 0 && errno != EEXIST) return;
    }
    if (fd_ < 0 || !rechte) return;
    // The replacement of a file that is there is that file again for its
    // users: its owner and group as far as the user may give them, then
    // exactly its permission bits.
    bEignerUebernehmen(fd_, alt);
    if (::fchmod(fd_, *rechte) != 0) {
        const int fehler = errno;
        ::close(fd_);
        ::unlink(temp_.c_str());
        fd_ = -1;
        errno = fehler;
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
