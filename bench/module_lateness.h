#pragma once
// How late the simulated module takes the program's bytes, for the read
// benchmarks that count its share of a read apart from the program's.
//
// The module paces its side of the line by sleeping: it takes a request's
// bytes once it has found them on its pseudo-terminal (woken from its wait
// or watching the line) and their characters have crossed, each logged when
// its sleep ends. Its log then puts every request of the program later than
// the moment its last byte could have crossed the line: by the kernel's
// hand-over of the bytes, the module thread's wake-up and the end of its
// sleep. All of that delays the answer too, and each later request, so it
// counts in the time of a read; none of it is the program's.
//
// The log alone cannot tell that lateness: it holds the module's times, not
// the moments the program wrote. It is measured apart, on the same module
// after the read, by a client that writes the read's last request again and
// again as the program does (each right after the answer to the one before)
// and keeps the moment of each write: the module's log time of a request's
// last byte less that moment and the request's time on the line is the
// module's lateness for that request. The median of them is counted for
// every request the program made in the read.
//
// The same client also measures the way back: the pseudo-terminal hands
// the module's bytes on to the other side some time after the module gave
// them (a kernel worker takes them over, often on another processor), and
// a reader waiting for them wakes only then. The client keeps the moment
// its read took an answer's last byte; that moment less the module's log
// time of the byte is the hand-over of the answer. Its median is counted
// for every answer of the read: it too falls into the program's turns of
// the log, but no program can take a byte before it is handed over.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/sim_module.h"

namespace modul_verspaetung {

using Clock = std::chrono::steady_clock;

inline double sekunden(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A request of the program and the length of the module's answer to it, as
// the log of a read holds them.
struct Austausch {
    std::vector<std::uint8_t> anfrage;
    std::size_t antwort = 0;
};

// The runs of the program's bytes in a log (a request each, as the program
// writes a request at once): how many there are.
inline std::size_t anfragen(const std::vector<orva_sim::WireEvent>& log) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].fromProgram && (i == 0 || !log[i - 1].fromProgram)) ++n;
    return n;
}

// The last request of a log that the module answered, with its answer's length.
inline std::optional<Austausch> letzterAustausch(const std::vector<orva_sim::WireEvent>& log) {
    std::size_t ende = log.size();
    while (ende > 0 && log[ende - 1].fromProgram) --ende;  // a last request without an answer
    std::size_t antwortBeginn = ende;
    while (antwortBeginn > 0 && !log[antwortBeginn - 1].fromProgram) --antwortBeginn;
    std::size_t anfrageBeginn = antwortBeginn;
    while (anfrageBeginn > 0 && log[anfrageBeginn - 1].fromProgram) --anfrageBeginn;
    if (anfrageBeginn == antwortBeginn || antwortBeginn == ende) return std::nullopt;
    Austausch a;
    for (std::size_t i = anfrageBeginn; i < antwortBeginn; ++i) a.anfrage.push_back(log[i].byte);
    a.antwort = ende - antwortBeginn;
    return a;
}

// The port of the module opened as the program opens it: raw, at the
// module's baud rate, with even parity where the module uses it (the module
// paces its side by what the port is set to).
class Kunde {
public:
    Kunde(const std::string& pfad, const orva_sim::Profile& profil) {
        fd_ = ::open(pfad.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        termios tio{};
        speed_t geschwindigkeit = B9600;
        switch (profil.baud) {
            case 19200: geschwindigkeit = B19200; break;
            case 38400: geschwindigkeit = B38400; break;
            case 57600: geschwindigkeit = B57600; break;
            case 115200: geschwindigkeit = B115200; break;
            default: break;
        }
        if (::tcgetattr(fd_, &tio) != 0) {
            schliessen();
            return;
        }
        ::cfmakeraw(&tio);
        tio.c_cflag |= CLOCAL | CREAD;
        if (profil.parity) tio.c_cflag |= PARENB;
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        ::cfsetispeed(&tio, geschwindigkeit);
        ::cfsetospeed(&tio, geschwindigkeit);
        // A pseudo-terminal may keep its framing; the speed is what counts.
        ::tcsetattr(fd_, TCSANOW, &tio);
        ::tcflush(fd_, TCIFLUSH);
    }
    ~Kunde() { schliessen(); }
    Kunde(const Kunde&) = delete;
    Kunde& operator=(const Kunde&) = delete;

    bool ok() const { return fd_ >= 0; }
    // The moment the last answer's last byte was read.
    Clock::time_point empfangen() const { return empfangen_; }
    // Writes the request and reads its answer; the moment just before the
    // write, or nullopt when the answer did not come whole within a second.
    std::optional<Clock::time_point> austauschen(const Austausch& a) {
        const Clock::time_point geschrieben = Clock::now();
        if (::write(fd_, a.anfrage.data(), a.anfrage.size()) != static_cast<ssize_t>(a.anfrage.size()))
            return std::nullopt;
        std::size_t da = 0;
        const auto bis = Clock::now() + std::chrono::seconds(1);
        std::uint8_t puffer[512];
        while (da < a.antwort) {
            const ssize_t n = ::read(fd_, puffer, std::min(sizeof puffer, a.antwort - da));
            if (n > 0) {
                da += static_cast<std::size_t>(n);
                empfangen_ = Clock::now();
                continue;
            }
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Clock::now()).count();
            if (rest <= 0) return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(rest));
        }
        return geschrieben;
    }

private:
    void schliessen() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
    Clock::time_point empfangen_{};
};

// The module's median lateness per request in seconds, from `runden`
// exchanges of the read's last request; nullopt when it cannot be measured
// (no answered request in the log, the port does not open, answers missing).
// `uebergabe` (when given) gets the median hand-over of an answer to the
// program's side in seconds (-1 when not measured). The module's log is
// cleared.
inline std::optional<double> messen(orva_sim::SimModule& sim, const orva_sim::Profile& profil,
                                    const std::vector<orva_sim::WireEvent>& leseLog, int runden = 60,
                                    double* uebergabe = nullptr) {
    if (uebergabe) *uebergabe = -1;
    const auto austausch = letzterAustausch(leseLog);
    if (!austausch) return std::nullopt;
    const double zeichen = (profil.parity ? 11.0 : 10.0) / profil.baud;
    std::vector<Clock::time_point> geschrieben, empfangen;
    {
        Kunde kunde(sim.portPath(), profil);
        if (!kunde.ok()) return std::nullopt;
        sim.clearWireLog();
        for (int i = 0; i < runden; ++i) {
            const auto t = kunde.austauschen(*austausch);
            if (!t) return std::nullopt;
            geschrieben.push_back(*t);
            empfangen.push_back(kunde.empfangen());
        }
    }
    const auto log = sim.takeWireLog();
    // The log time of each request's last byte and of each answer's last
    // byte, in order.
    std::vector<Clock::time_point> letzteBytes, letzteAntwortBytes;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const bool letztes = i + 1 == log.size() || log[i + 1].fromProgram != log[i].fromProgram;
        if (!letztes) continue;
        (log[i].fromProgram ? letzteBytes : letzteAntwortBytes).push_back(log[i].at);
    }
    if (letzteBytes.size() != geschrieben.size()) return std::nullopt;
    if (uebergabe && letzteAntwortBytes.size() == empfangen.size()) {
        std::vector<double> u;
        for (std::size_t i = 0; i < empfangen.size(); ++i) u.push_back(sekunden(empfangen[i] - letzteAntwortBytes[i]));
        std::sort(u.begin(), u.end());
        *uebergabe = u[u.size() / 2];
    }
    const double anfrageZeit = static_cast<double>(austausch->anfrage.size()) * zeichen;
    std::vector<double> spaet;
    for (std::size_t i = 0; i < geschrieben.size(); ++i)
        spaet.push_back(sekunden(letzteBytes[i] - geschrieben[i]) - anfrageZeit);
    std::sort(spaet.begin(), spaet.end());
    return spaet[spaet.size() / 2];
}

}  // namespace modul_verspaetung
