#pragma once
// A pseudo-terminal pair for tests: the master side stays with the test (or
// the simulated module), the slave side's path is what the program opens as
// its serial port.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orva_sim {

class Pty {
public:
    Pty();  // opens a new pair; ok() tells whether that worked
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return master_ >= 0; }
    const std::string& path() const { return path_; }
    int masterFd() const { return master_; }

    // Writes all bytes to the master side (what the program then reads).
    bool send(std::span<const std::uint8_t> bytes);
    bool send(const std::vector<std::uint8_t>& bytes) { return send(std::span<const std::uint8_t>(bytes)); }
    // Reads what the program wrote, waiting up to timeoutMs for the first byte
    // and then collecting until the line is quiet for quietMs.
    std::vector<std::uint8_t> receive(int timeoutMs, int quietMs = 20);
    // The line speed the program set on its side (baud), and whether it asked
    // for parity; 0 when unknown.
    int lineBaud() const;
    bool lineParity() const;
    // The program's input checks: parity checked and bad bytes marked.
    bool lineMarksBadBytes() const;
    // Reads exactly n bytes or fewer when timeoutMs passes.
    std::vector<std::uint8_t> receiveExactly(std::size_t n, int timeoutMs);
    // How many bytes of the program wait to be read, without waiting: poll()
    // and read() on a terminal first wait for the kernel worker that is
    // handing bytes on, which puts a watching thread to sleep.
    int waiting() const;

private:
    int master_ = -1;
    int slaveKeep_ = -1;  // keeps the line up while the program closes and reopens its side
    std::string path_;
};

}  // namespace orva_sim
