#pragma once
// A user's steps through a window that waits for its user (a modal loop),
// driven from a timer: a step is done once the window is ready for it, and
// the next one waits until the step's effect is there.
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace orva_test {

struct Schritt {
    std::function<void()> tun;
    std::function<bool()> bis;  // when the step's effect is there; empty: at once
};

class Schritte {
public:
    // `bereit` tells when the window takes the next step.
    Schritte(std::vector<Schritt> schritte, std::function<bool()> bereit)
        : schritte_(std::move(schritte)), bereit_(std::move(bereit)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { weiter(); });
        timer_.start(5);
    }
    Schritte(const Schritte&) = delete;
    Schritte& operator=(const Schritte&) = delete;

    // Steps done so far.
    std::size_t getan() const { return i_; }
    // Every step done. The last one counts once done and its effect is there:
    // where it ends the window's loop, no timeout comes any more to count it.
    bool alle() const {
        if (i_ >= schritte_.size()) return true;
        return i_ + 1 == schritte_.size() && angefangen_ && (!schritte_.back().bis || schritte_.back().bis());
    }
    void anhalten() { timer_.stop(); }

private:
    void weiter() {
        if (i_ >= schritte_.size()) return timer_.stop();
        if (!angefangen_) {
            if (!bereit_()) return;
            schritte_[i_].tun();
            angefangen_ = true;
        }
        if (schritte_[i_].bis && !schritte_[i_].bis()) return;
        ++i_;
        angefangen_ = false;
    }

    std::vector<Schritt> schritte_;
    std::function<bool()> bereit_;
    QTimer timer_;
    std::size_t i_ = 0;
    bool angefangen_ = false;
};

}  // namespace orva_test
