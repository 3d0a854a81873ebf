#pragma once
// One serial port on termios, opened exclusively, with timed reads and writes.
// The building block of the connections of qvllib.h; nothing outside the
// library uses it.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qvlport {

// With parity on, the line marks a byte that arrived with a parity or framing
// error (or a break) as 0xFF 0x00 and the byte, and doubles a good 0xFF. The
// decoder turns that stream back into the bytes and tells a marked one; its
// state carries over from one read to the next.
class MarkDecoder {
public:
    enum class Result { None, Byte, Marked };
    // Takes the next byte of the line; Byte hands out `out`.
    Result feed(std::uint8_t in, std::uint8_t& out);
    void reset() { state_ = 0; }

private:
    int state_ = 0;  // 0 plain, 1 after 0xFF, 2 after 0xFF 0x00
};

// When to read an answer of a known length. A long answer is slept through
// whole, not woken up for again at its last byte: it is read once all of it
// can be there, that is, after its line time and as much longer as the
// module's recent answers ended late. A sleep that was not long enough shows
// how late the answer ended; one that was long enough shortens the next a
// little, so that a module that has become quicker is followed too. A short
// answer is read as its last byte arrives: a wake-up after it would cost a
// fast line more than the wake-up at the byte.
class AnswerEnd {
public:
    using Clock = std::chrono::steady_clock;
    // The moment to read an answer that takes `whole` on the line (all but
    // its last character `allButLast`) after its request left at `lineFree`.
    Clock::time_point readAt(Clock::time_point lineFree, std::chrono::microseconds whole,
                             std::chrono::microseconds allButLast);
    // The answer's rest was waited for after that moment.
    void wokenAgain() { wokenAgain_ = true; }
    // The answer came whole, its last bytes at `lastBytes`, and took `whole`
    // on the line.
    void ended(Clock::time_point lineFree, std::chrono::microseconds whole, Clock::time_point lastBytes);
    // The answer did not come whole: it tells nothing.
    void forget() { sleptWhole_ = wokenAgain_ = false; }

private:
    bool sleptWhole_ = false;
    bool wokenAgain_ = false;
    std::chrono::microseconds late_{0};  // how late the recent answers ended
};

class Port {
public:
    Port() = default;
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // Opens path exclusively and applies the current settings.
    int open(const std::string& path);
    // Closes and opens the same path again with the same settings.
    int reopen();
    void close();
    bool isOpen() const { return fd_ >= 0; }

    int configure(int baudRate, int parity, int dataBits, int stopBits);
    int setFlags(int flags);
    int flags() const { return flags_; }
    void setTimeouts(int readMs, int writeMs);
    // Writes a request. `shortestAnswer`, where the caller knows it, is the
    // fewest bytes any answer to it can have (0: not known).
    int write(std::span<const std::uint8_t> bytes, std::size_t shortestAnswer = 0);
    int read(std::span<std::uint8_t> buffer);
    // Discards what waits on the line.
    int flushInput();

    // What the reads cost since the port was opened: the system's reads, the
    // waits for bytes to arrive and the sleeps by the line time. Each wait and
    // each sleep wakes the program up once.
    // They may be looked at from another thread while a read runs.
    struct ReadCalls {
        long reads = 0;
        long waits = 0;
        long sleeps = 0;
    };
    ReadCalls readCalls() const { return {reads_.load(), waits_.load(), sleeps_.load()}; }
    // How long the port expects the answer to the last request to be at
    // least (0: nothing known); it sleeps until all but its last byte can
    // be there before it reads.
    std::size_t expectedAnswer() const { return expectedLength_; }

private:
    int applySettings();
    int readLine(std::span<std::uint8_t> buffer);
    // How long chars characters take on the line at the current settings.
    std::chrono::microseconds lineTime(std::size_t chars) const;
    // Sleeps while chars characters cross the line, but not past deadline.
    void waitForLine(std::size_t chars, std::chrono::steady_clock::time_point deadline);
    // A request goes out: the answer to the one before is noted, and what is
    // known of the new one's length is taken up.
    void expectAnswerTo(std::span<const std::uint8_t> bytes, std::size_t shortestAnswer);
    // Hands out one byte of the line; false when it was a marked one.
    bool take(std::uint8_t in, std::span<std::uint8_t> buffer, std::size_t& done);

    std::string path_;    // as given by the caller
    int fd_ = -1;
    int baud_ = 9600;
    int parity_ = 0;
    int dataBits_ = 8;
    int stopBits_ = 1;
    int flags_ = 0;
    int readMs_ = 100;
    int writeMs_ = 100;
    MarkDecoder marks_;
    bool marking_ = false;  // the line marks bad bytes (as the tty took the setting)
    // Where the line stands between reads: nothing since the last write or
    // flush (the answer starts after the module's turn), or bytes taken last
    // at `lastBytes_` (an answer on its way).
    bool answerBegun_ = false;
    std::chrono::steady_clock::time_point lastBytes_{};
    // The last read delivered all it was asked for: the line and the module
    // on it work, so a write need not wait in the driver for its bytes to
    // leave; a read time-out then counts from `lineFreeAt_`, when they have
    // crossed the line.
    bool lineGood_ = false;
    // What the answers to the last requests of several bytes came to. A
    // request asks the module what it asked before (a status word, a group
    // of live values): its answer is as long as the shorter of the last two,
    // or longer; any answer is at least as long as the shortest so far, or
    // as the shortest its request can have where the caller tells that and
    // it is shorter (early on, the shortest so far may be a long one; before
    // the first answer nothing is expected). So
    // the port sleeps from the request until all but the answer's last byte
    // can be there, takes them, and wakes once more for the last (a long
    // answer it sleeps through whole, see AnswerEnd): no wake-up for its
    // first byte nor for those in between. A length noted wrongly
    // costs time only, never a byte: every read still takes what it asks.
    struct Learned {
        std::vector<std::uint8_t> request;
        std::size_t lengths[2] = {0, 0};
    };
    std::vector<Learned> learned_;        // the most recent last
    std::size_t shortestAnswer_ = 0;      // of all answers noted; 0 none yet
    std::vector<std::uint8_t> request_;   // the last write, when it had several bytes
    std::size_t takenSinceWrite_ = 0;     // bytes handed out since it
    bool waitForExpected_ = false;        // the first read of its answer still to come
    std::size_t expectedLength_ = 0;      // that answer's length at least
    AnswerEnd answerEnd_;                 // when to read that answer
    std::chrono::steady_clock::time_point lineFreeAt_{};
    std::atomic<long> reads_{0};
    std::atomic<long> waits_{0};
    std::atomic<long> sleeps_{0};
};

// Whether a port is held by a connection of this process or by another program.
bool portInUse(const std::string& path);

// termios speed constant for a baud rate; false when the rate is not supported.
bool baudToSpeed(int baudRate, unsigned& speed);

}  // namespace qvlport
