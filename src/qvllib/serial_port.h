#pragma once
// One serial port on termios, opened exclusively, with timed reads and writes.
// The building block of the connections of qvllib.h; nothing outside the
// library uses it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace qvlport {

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
    void setTimeouts(int readMs, int writeMs);
    int write(std::span<const std::uint8_t> bytes);
    int read(std::span<std::uint8_t> buffer);
    int flushInput();

private:
    int applySettings();
    // How long chars characters take on the line at the current settings.
    std::chrono::microseconds lineTime(std::size_t chars) const;

    std::string path_;    // as given by the caller
    int fd_ = -1;
    int baud_ = 9600;
    int parity_ = 0;
    int dataBits_ = 8;
    int stopBits_ = 1;
    int flags_ = 0;
    int readMs_ = 100;
    int writeMs_ = 100;
};

// Whether a port is held by a connection of this process or by another program.
bool portInUse(const std::string& path);

// termios speed constant for a baud rate; false when the rate is not supported.
bool baudToSpeed(int baudRate, unsigned& speed);

}  // namespace qvlport
