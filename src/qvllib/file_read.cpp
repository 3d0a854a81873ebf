// Reading regular files only, without blocking on anything else.
#include "qvllib/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int qvlOpenRegularFile(const std::string& path, int* error) {
    const auto fail = [error](int code) {
        if (error) *error = code;
        return -1;
    };
    if (path.empty()) return fail(QVL_FILE_MISSING);
    // A device is never opened: opening one may already act on it (a serial
    // port's control lines). The look before the open decides that; the look
    // at the open descriptor decides what is read, so a file put in the
    // name's place between the two is refused all the same.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail(QVL_FILE_MISSING);
    if (!S_ISREG(st.st_mode)) return fail(QVL_FILE_NOT_REGULAR);
    // O_NONBLOCK: a FIFO put there meanwhile opens at once instead of waiting
    // for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(QVL_FILE_MISSING);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QVL_FILE_NOT_REGULAR);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return fail(QVL_FILE_READ_ERROR);
    }
    if (error) *error = QVL_FILE_OK;
    return fd;
}

int qvlReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    int error = QVL_FILE_OK;
    const int fd = qvlOpenRegularFile(path, &error);
    if (fd < 0) return error;
    std::string content;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<unsigned long long>(st.st_size) <= maxBytes)
        content.reserve(static_cast<std::size_t>(st.st_size));
    // Read to the end rather than trust the size: the file may grow meanwhile,
    // and the limit holds whatever happens.
    char buffer[8192];
    int result = QVL_FILE_OK;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result = QVL_FILE_READ_ERROR;
            break;
        }
        if (n == 0) break;
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
            result = QVL_FILE_TOO_LARGE;
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result == QVL_FILE_OK) bytes = std::move(content);
    return result;
}
