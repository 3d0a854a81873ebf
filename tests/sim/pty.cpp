/*
 * Opens a pseudo-terminal pair, puts both ends in raw mode and moves bytes through the master end.
 * The constructor also holds the slave end open, and the line queries read the terminal settings
 * through that descriptor, so they see what another opener of the same path has set. Sending and
 * receiving work on a non-blocking master and use poll to wait.
 */
#include "sim/pty.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace orva_sim {

Pty::Pty() {
    int m = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m < 0) return;
    if (::grantpt(m) != 0 || ::unlockpt(m) != 0) {
        ::close(m);
        return;
    }
    char name[128] = {};
    if (::ptsname_r(m, name, sizeof name) != 0) {
        ::close(m);
        return;
    }
    // The master side is raw too: no echo, no line discipline on what the
    // module sends.
    termios tio{};
    if (::tcgetattr(m, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m, TCSANOW, &tio);
    }
    // Non-blocking mode makes a full buffer show up in send() as EAGAIN instead of a stuck write.
    int flags = ::fcntl(m, F_GETFL);
    ::fcntl(m, F_SETFL, flags | O_NONBLOCK);
    path_ = name;
    slaveKeep_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slaveKeep_ >= 0 && ::tcgetattr(slaveKeep_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slaveKeep_, TCSANOW, &tio);
    }
    // Set last, so the early returns above leave it at -1 and ok() stays false.
    master_ = m;
}

Pty::~Pty() {
    if (slaveKeep_ >= 0) ::close(slaveKeep_);
    if (master_ >= 0) ::close(master_);
}

bool Pty::send(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the data: if 300 of 500 bytes go through, the next pass
        // starts at offset 300.
        ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 50);
        } else {
            return false;
        }
    }
    return true;
}

std::vector<std::uint8_t> Pty::receive(int timeoutMs, int quietMs) {
    std::vector<std::uint8_t> out;
    int wait = timeoutMs;
    for (;;) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, wait) <= 0 || !(p.revents & POLLIN)) break;
        std::uint8_t buf[512];
        ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
        // The first poll may last timeoutMs; after any data each further one lasts only quietMs,
        // so steady traffic can extend the call past timeoutMs.
        wait = quietMs;
    }
    return out;
}

int Pty::waiting() const {
    int n = 0;
    return ::ioctl(master_, FIONREAD, &n) == 0 ? n : 0;
}

int Pty::lineBaud() const {
    termios tio{};
    if (slaveKeep_ < 0 || ::tcgetattr(slaveKeep_, &tio) != 0) return 0;
    // The speed comes back as a B constant, not portably the baud number, hence the mapping.
    switch (::cfgetospeed(&tio)) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
    }
}

bool Pty::lineParity() const {
    termios tio{};
    return slaveKeep_ >= 0 && ::tcgetattr(slaveKeep_, &tio) == 0 && (tio.c_cflag & PARENB);
}

std::vector<std::uint8_t> Pty::receiveExactly(std::size_t n, int timeoutMs) {
    std::vector<std::uint8_t> out;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (out.size() < n) {
        // Recomputed each pass so that partial reads share one deadline: after 30 of 100 ms, poll
        // gets at most 70.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0 || !(p.revents & POLLIN)) continue;
        std::uint8_t buf[512];
        // Capping the read leaves surplus bytes queued for the next call; for n = 600 the first
        // read asks for 512.
        std::size_t want = std::min(sizeof buf, n - out.size());
        ssize_t r = ::read(master_, buf, want);
        if (r > 0) out.insert(out.end(), buf, buf + r);
    }
    return out;
}

bool Pty::lineMarksBadBytes() const {
    termios tio{};
    // IGNPAR would drop bad bytes instead of marking them, and ISTRIP would cut the eighth bit, so
    // either one rules marking out.
    return slaveKeep_ >= 0 && ::tcgetattr(slaveKeep_, &tio) == 0 && (tio.c_iflag & INPCK) && (tio.c_iflag & PARMRK) &&
           !(tio.c_iflag & (IGNPAR | ISTRIP));
}

}  // namespace orva_sim
