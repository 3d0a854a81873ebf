// Serial ports on termios and poll (see serial_port.h).
#include "qvllib/serial_port.h"

#include "qvllib/qvllib.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace qvlport {
namespace {

using Clock = std::chrono::steady_clock;

// Sleeps until the moment given. A thread's sleeps end up to 50 us later
// than asked by default (its timer slack, which lets the system wake
// sleepers together): a read that sleeps until an answer's bytes are there
// would pay that on every turn of the line, and a whole parameter set takes
// thousands of them. The thread that sleeps by the line asks for its sleeps
// to end on time, once.
void schlafenBis(Clock::time_point bis) {
    thread_local const bool puenktlich = ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)puenktlich;
    std::this_thread::sleep_until(bis);
}

int remainingMs(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// A pseudo-terminal carries whole bytes: recent kernels keep it at 8 bits
// without parity and refuse a request that changes nothing but the framing.
// Such a refusal is no failure of the line when everything else took effect.
bool ptyKeptItsFraming(int fd, const termios& wanted) {
    if (errno != EINVAL) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    unsigned maj = major(st.st_rdev);
    if (maj < 136 || maj > 143) return false;  // Unix98 pseudo-terminal slaves
    termios now{};
    if (::tcgetattr(fd, &now) != 0) return false;
    const tcflag_t framing = CSIZE | PARENB | PARODD;
    return ::cfgetospeed(&now) == ::cfgetospeed(&wanted) &&
           (now.c_cflag & ~framing) == (wanted.c_cflag & ~framing);
}

QvlPortOpen& portOpen() {
    static QvlPortOpen open;
    return open;
}

}  // namespace

bool baudToSpeed(int baudRate, unsigned& speed) {
    switch (baudRate) {
    case 1200: speed = B1200; return true;
    case 2400: speed = B2400; return true;
    case 4800: speed = B4800; return true;
    case 9600: speed = B9600; return true;
    case 19200: speed = B19200; return true;
    case 38400: speed = B38400; return true;
    case 57600: speed = B57600; return true;
    case 115200: speed = B115200; return true;
    case 230400: speed = B230400; return true;
    default: return false;
    }
}

Port::~Port() { close(); }

int Port::open(const std::string& path) {
    close();
    if (path.empty()) return QVL_ERR_NOT_FOUND;
    // The lock on the open file keeps out every other connection, of this
    // process or another one (a lock belongs to the open file, not to the
    // process); the tty's exclusive mode keeps out programs that lock nothing.
    constexpr int kFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    int fd = portOpen() ? portOpen()(path.c_str(), kFlags) : ::open(path.c_str(), kFlags);
    int rc = QVL_OK;
    if (fd < 0) {
        // A port the user has no right to is not one that someone else holds.
        rc = (errno == ENOENT || errno == ENODEV || errno == ENXIO) ? QVL_ERR_NOT_FOUND
             : (errno == EACCES || errno == EPERM)                  ? QVL_ERR_NO_ACCESS
             : errno == EBUSY                                       ? QVL_ERR_IN_USE
                                                                    : QVL_ERR_CONNECT;
    } else if (!::isatty(fd)) {
        rc = QVL_ERR_NOT_FOUND;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        rc = QVL_ERR_IN_USE;
    } else {
        ::ioctl(fd, TIOCEXCL);
    }
    if (rc != QVL_OK) {
        if (fd >= 0) ::close(fd);
        return rc;
    }
    fd_ = fd;
    path_ = path;
    // Another module may be on the line now.
    learned_.clear();
    shortestAnswer_ = 0;
    request_.clear();
    rc = applySettings();
    if (rc != QVL_OK) close();
    return rc;
}

void Port::close() {
    if (fd_ >= 0) {
        // Leave the tty open to others again: the exclusive mode would otherwise
        // outlive us while the other side keeps the line open.
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
        fd_ = -1;
    }
}

int Port::reopen() {
    if (path_.empty()) return QVL_ERR_CONNECT;
    std::string path = path_;
    close();
    return open(path);
}

int Port::applySettings() {
    if (fd_ < 0) return QVL_ERR_CONNECT;
    unsigned speed = 0;
    if (!baudToSpeed(baud_, speed)) return QVL_ERR_CONNECT;
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return QVL_ERR_CONNECT2;
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    switch (dataBits_) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    default: tio.c_cflag |= CS8; break;
    }
    if (parity_ == 1) tio.c_cflag |= PARENB | PARODD;
    if (parity_ == 2) tio.c_cflag |= PARENB;
    if (stopBits_ == 2) tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | PARMRK | IGNPAR | ISTRIP);
    // With parity on the line a byte with a parity or framing error must
    // never pass for a good one: it comes marked, and the read fails.
    if (parity_ != 0) tio.c_iflag |= INPCK | PARMRK;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0 && !ptyKeptItsFraming(fd_, tio)) return QVL_ERR_CONNECT;
    // Decode marks exactly when the tty marks: a refused request leaves the
    // old input flags in place.
    termios now{};
    marking_ = ::tcgetattr(fd_, &now) == 0 && (now.c_iflag & PARMRK) && (now.c_iflag & INPCK);
    if (flags_ & 1) {
        int lines = TIOCM_DTR | TIOCM_RTS;
        ::ioctl(fd_, TIOCMBIS, &lines);  // a pseudo-terminal has no modem lines
    }
    ::tcflush(fd_, TCIFLUSH);
    marks_.reset();
    answerBegun_ = false;
    lineGood_ = false;
    return QVL_OK;
}

MarkDecoder::Result MarkDecoder::feed(std::uint8_t in, std::uint8_t& out) {
    switch (state_) {
    case 1:
        if (in == 0xFF) {
            state_ = 0;
            out = 0xFF;
            return Result::Byte;
        }
        if (in == 0x00) {
            state_ = 2;
            return Result::None;
        }
        // A lone 0xFF cannot come from a marking line: the stream is broken.
        state_ = 0;
        return Result::Marked;
    case 2:
        state_ = 0;
        return Result::Marked;
    default:
        if (in == 0xFF) {
            state_ = 1;
            return Result::None;
        }
        out = in;
        return Result::Byte;
    }
}

int Port::configure(int baudRate, int parity, int dataBits, int stopBits) {
    unsigned speed = 0;
    if (!baudToSpeed(baudRate, speed) || parity < 0 || parity > 2 || dataBits < 5 || dataBits > 8 ||
        (stopBits != 1 && stopBits != 2))
        return QVL_ERR_CONNECT;
    baud_ = baudRate;
    parity_ = parity;
    dataBits_ = dataBits;
    stopBits_ = stopBits;
    return applySettings();
}

int Port::setFlags(int flags) {
    if (fd_ < 0) return QVL_ERR_CONNECT;
    if (flags == flags_) return QVL_OK;  // the line is already set so
    flags_ = flags;
    return applySettings();
}

std::chrono::microseconds Port::lineTime(std::size_t chars) const {
    // Start bit, data bits, parity bit, stop bits.
    long bits = 1 + dataBits_ + (parity_ ? 1 : 0) + stopBits_;
    return std::chrono::microseconds(static_cast<long long>(chars) * bits * 1'000'000 / std::max(baud_, 1));
}

void Port::setTimeouts(int readMs, int writeMs) {
    readMs_ = std::max(readMs, 1);
    writeMs_ = std::max(writeMs, 1);
}

namespace {

constexpr std::size_t kLearnedRequests = 32;  // the requests a window polls, with room to spare
constexpr std::size_t kShortestLearned = 3;   // a request of fewer bytes is a protocol's single byte
// An answer that takes this long on the line is slept through whole: a
// wake-up a little after its last byte costs it a few hundredths at most.
constexpr std::chrono::milliseconds kSleptWholeFrom{8};
// However late one answer ended, the next sleeps no more than this longer.
constexpr std::chrono::milliseconds kLateEndAtMost{20};

}  // namespace

AnswerEnd::Clock::time_point AnswerEnd::readAt(Clock::time_point lineFree, std::chrono::microseconds whole,
                                               std::chrono::microseconds allButLast) {
    sleptWhole_ = whole >= kSleptWholeFrom;
    wokenAgain_ = false;
    return sleptWhole_ ? lineFree + whole + late_ : lineFree + allButLast;
}

void AnswerEnd::ended(Clock::time_point lineFree, std::chrono::microseconds whole, Clock::time_point lastBytes) {
    if (sleptWhole_) {
        if (wokenAgain_) {
            // The answer ended late: by its last bytes' arrival.
            const auto spaet = std::chrono::duration_cast<std::chrono::microseconds>(lastBytes - (lineFree + whole));
            late_ = std::clamp<std::chrono::microseconds>(spaet, std::chrono::microseconds(0), kLateEndAtMost);
        } else {
            late_ -= late_ / 8;
        }
    }
    forget();
}

void Port::expectAnswerTo(std::span<const std::uint8_t> bytes, std::size_t shortestAnswer) {
    // The answer to the last request came whole when its last read got all
    // it asked for: its length is noted for that request.
    if (!request_.empty() && takenSinceWrite_ > 0 && lineGood_) {
        const std::size_t laenge = takenSinceWrite_;
        shortestAnswer_ = shortestAnswer_ == 0 ? laenge : std::min(shortestAnswer_, laenge);
        auto it = std::find_if(learned_.begin(), learned_.end(), [&](const Learned& l) { return l.request == request_; });
        Learned l;
        if (it != learned_.end()) {
            l = std::move(*it);
            learned_.erase(it);
            l.lengths[1] = l.lengths[0];
        } else {
            l.request = request_;
            l.lengths[1] = laenge;
            if (learned_.size() >= kLearnedRequests) learned_.erase(learned_.begin());
        }
        l.lengths[0] = laenge;
        learned_.push_back(std::move(l));
        answerEnd_.ended(lineFreeAt_, lineTime(laenge), lastBytes_);
    } else {
        answerEnd_.forget();
    }
    takenSinceWrite_ = 0;
    expectedLength_ = 0;
    request_.clear();
    if (bytes.size() >= kShortestLearned) {
        request_.assign(bytes.begin(), bytes.end());
        // A request asked before expects what its answers came to; any other
        // one at least the shortest answer of all so far, or the shortest
        // one the caller knows this request can have, where that is less: an
        // answer expected longer than it is would be slept past. Before any
        // answer has come whole on the line nothing is expected: the line's
        // time is not known yet (a write on a line not yet seen to work ends
        // when the driver says, which may be before its bytes have crossed),
        // and the first answer is waited for.
        expectedLength_ = shortestAnswer_;
        if (shortestAnswer > 0 && shortestAnswer < expectedLength_) expectedLength_ = shortestAnswer;
        for (const Learned& l : learned_)
            if (l.request == request_) {
                expectedLength_ = std::min(l.lengths[0], l.lengths[1]);
                break;
            }
    }
    waitForExpected_ = expectedLength_ > 2;
}

int Port::write(std::span<const std::uint8_t> bytes, std::size_t shortestAnswer) {
    if (fd_ < 0) return QVL_ERR_WRITE;
    expectAnswerTo(bytes, shortestAnswer);
    answerBegun_ = false;
    const auto start = Clock::now();
    auto deadline = start + std::chrono::milliseconds(writeMs_) + lineTime(bytes.size());
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return QVL_ERR_WRITE;
        int left = remainingMs(deadline);
        if (left <= 0) return QVL_ERR_WRITE_TIMEOUT;
        pollfd p{fd_, POLLOUT, 0};
        int r = ::poll(&p, 1, left);
        if (r < 0 && errno != EINTR) return QVL_ERR_WRITE;
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLOUT))
            return QVL_ERR_WRITE;
    }
    // A read time-out that follows starts when the request is on the line,
    // not while it still waits in the driver. On a line that has just
    // answered in full that moment is reckoned from the request's line time;
    // otherwise the write is done when the driver says the bytes have left (a
    // driver that cannot tell is taken at its word).
    lineFreeAt_ = start + lineTime(bytes.size());
    if (lineGood_) return static_cast<int>(done);
    for (;;) {
        int queued = 0;
        if (::ioctl(fd_, TIOCOUTQ, &queued) != 0 || queued <= 0) break;
        if (Clock::now() >= deadline) return QVL_ERR_WRITE_TIMEOUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    lineFreeAt_ = Clock::now();
    return static_cast<int>(done);
}

bool Port::take(std::uint8_t in, std::span<std::uint8_t> buffer, std::size_t& done) {
    if (!marking_) {
        buffer[done++] = in;
        return true;
    }
    std::uint8_t b = 0;
    switch (marks_.feed(in, b)) {
    case MarkDecoder::Result::Byte: buffer[done++] = b; return true;
    case MarkDecoder::Result::None: return true;
    case MarkDecoder::Result::Marked: return false;
    }
    return false;
}

void Port::waitForLine(std::size_t chars, Clock::time_point deadline) {
    sleeps_.fetch_add(1, std::memory_order_relaxed);
    answerEnd_.wokenAgain();
    schlafenBis(std::min(Clock::now() + lineTime(chars), deadline));
}

int Port::read(std::span<std::uint8_t> buffer) {
    if (fd_ < 0) return QVL_ERR_READ;
    const int r = readLine(buffer);
    lineGood_ = r >= 0 && static_cast<std::size_t>(r) == buffer.size();
    if (r > 0) takenSinceWrite_ += static_cast<std::size_t>(r);
    return r;
}

int Port::readLine(std::span<std::uint8_t> buffer) {
    const auto start = Clock::now();
    auto deadline = std::max(start, lineFreeAt_) + std::chrono::milliseconds(readMs_) + lineTime(buffer.size());
    std::size_t done = 0;
    std::array<std::uint8_t, 256> raw{};
    // A marked stream has at least one line byte per byte delivered, so a
    // read never takes more from the line than the caller asked for.
    auto want = [&] { return std::min(raw.size(), buffer.size() - done); };
    // Right after a request nothing of the answer can be there yet: wait for
    // its first byte before asking for it. An answer whose bytes were taken a
    // moment ago goes on at the line's pace: when its next bytes are not
    // there yet, they are waited for by their line time, not woken up for
    // one by one.
    bool erstWarten = !answerBegun_;
    bool fliesst = answerBegun_ && start - lastBytes_ <= lineTime(2);
    // The rest of an answer on its way: sleep until all but its last byte
    // should be there, then wake on the last one's arrival. A wake-up per byte
    // costs processor time; a sleep for the whole rest ends after the last
    // byte, and by a character or more whenever the line runs a little behind
    // its rate: on a fast line that delay costs more than the wake-up.
    auto waitForRest = [&] {
        std::size_t rest = buffer.size() - done;
        if (rest > 1) waitForLine(rest - 1, deadline);
    };
    if (erstWarten && waitForExpected_) {
        // The answer is at least expectedLength_ long: however soon the
        // module answers, no more than all but its last byte can be here
        // before its request has crossed the line and that many characters
        // have followed. Slept through, its bytes are taken together, and
        // the last one is waited for. A long answer is slept through whole,
        // as much longer as the module's recent answers ended late.
        waitForExpected_ = false;
        const auto bis = std::min(
            answerEnd_.readAt(lineFreeAt_, lineTime(expectedLength_), lineTime(expectedLength_ - 1)), deadline);
        if (bis > start) {
            sleeps_.fetch_add(1, std::memory_order_relaxed);
            schlafenBis(bis);
        }
        erstWarten = false;
    }
    while (done < buffer.size()) {
        ssize_t n = -1;
        errno = EAGAIN;
        const std::size_t gefragt = want();
        if (!erstWarten) {
            reads_.fetch_add(1, std::memory_order_relaxed);
            n = ::read(fd_, raw.data(), gefragt);
        }
        erstWarten = false;
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i)
                // A byte with a parity or framing error: the rest of this
                // answer is worth nothing, the caller fails the exchange.
                if (!take(raw[static_cast<std::size_t>(i)], buffer, done)) return QVL_ERR_READ;
            answerBegun_ = true;
            lastBytes_ = Clock::now();
            // A line that keeps delivering is not dead: the rest gets the
            // time-out again from its last byte, as if read on its own.
            deadline = std::max(deadline, lastBytes_ + std::chrono::milliseconds(readMs_) + lineTime(buffer.size() - done));
            // The last byte is waited for by its arrival: a read right away
            // would find it on its way, not there. A read cut short by the
            // raw buffer leaves the rest waiting: it is taken at once. Only a
            // read that found less than it asked for has caught up with the
            // line and waits for the rest by its line time.
            if (buffer.size() - done == 1) erstWarten = true;
            else if (done < buffer.size() && static_cast<std::size_t>(n) < gefragt) waitForRest();
            fliesst = false;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return QVL_ERR_READ;
        if (fliesst) {
            // Once only: a line that stopped is waited for as below.
            fliesst = false;
            waitForRest();
            continue;
        }
        int left = remainingMs(deadline);
        if (left <= 0) return QVL_ERR_READ_TIMEOUT;
        pollfd p{fd_, POLLIN, 0};
        waits_.fetch_add(1, std::memory_order_relaxed);
        answerEnd_.wokenAgain();
        int r = ::poll(&p, 1, left);
        if (r < 0 && errno != EINTR) return QVL_ERR_READ;
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
            // The line is gone (the device was unplugged, the other side of a
            // pseudo-terminal closed). A raw tty reads 0 bytes both when
            // nothing is there and after a hang-up, so take what is left and fail.
            reads_.fetch_add(1, std::memory_order_relaxed);
            ssize_t last = ::read(fd_, raw.data(), want());
            if (last <= 0) return QVL_ERR_READ;
            for (ssize_t i = 0; i < last; ++i)
                if (!take(raw[static_cast<std::size_t>(i)], buffer, done)) return QVL_ERR_READ;
        }
    }
    return static_cast<int>(done);
}

int Port::flushInput() {
    if (fd_ < 0) return QVL_ERR_READ;
    waitForExpected_ = false;
    // Whatever waits was on the line before the request that follows it: a
    // second copy of the last answer, a late one or noise, never its answer.
    // Taken whole after an answer read whole too, where it would pass for a
    // whole answer of its own.
    ::tcflush(fd_, TCIFLUSH);
    marks_.reset();
    answerBegun_ = false;
    return QVL_OK;
}

bool portInUse(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == EBUSY;
    bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return busy;
}

}  // namespace qvlport

void qvlSetPortOpenForTests(QvlPortOpen open) { qvlport::portOpen() = std::move(open); }
