#pragma once
// A simulated module whose status follows the control the program writes,
// the program on-line to it, and a runner that drives an open command window
// step by step: each step acts once its condition holds (checked from the
// event loop the window's own loop runs), so no test waits for ticks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "analysis/command_window_frame.h"
#include "app/version_check.h"
#include "catalogue/live_values.h"
#include "catalogue/transfer_groups.h"
#include "comm/qvlv2_link.h"
#include "common/window_helpers.h"
#include "transfers/transfer_fixture.h"
#include "ui/ui_qt.h"

namespace cmd_test {

// Steps of a window test: when `bis` holds, `tun` runs and the next step waits.
struct Schritt {
    std::function<bool()> bis;
    std::function<void()> tun;
};

// Runs the steps while the window's loop runs; gives up through the close
// flag after the hang limit (the window then leaves as on Cancel).
class Ablauf {
public:
    explicit Ablauf(std::vector<Schritt> s) : schritte_(std::move(s)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // A step's action may wait for the module inside; the next step
            // waits until it is over.
            if (laeuft_ || i_ >= schritte_.size()) return;
            if (!schritte_[i_].bis()) return;
            auto tun = schritte_[i_].tun;
            ++i_;
            laeuft_ = true;
            if (tun) tun();
            laeuft_ = false;
        });
        timer_.start(2);
    }
    std::size_t erledigt() const { return i_; }
    bool fertig() const { return i_ == schritte_.size(); }

private:
    std::vector<Schritt> schritte_;
    std::size_t i_ = 0;
    bool laeuft_ = false;
    QTimer timer_;
};

inline int panel() { return rBefehlsZustand().panel; }
inline bool offen() { return panel() > 0 && orva_test::takesEvents(panel()); }

// A ring or toggle set by the user (value, then its commit event).
inline void waehle(int control, int value) {
    uiSetInt(panel(), control, value);
    uiPostUserEvent(UiEvent{panel(), control, UI_EVENT_COMMIT, 0, 0});
}
inline void druecke(int control) { uiPostUserEvent(UiEvent{panel(), control, UI_EVENT_COMMIT, 0, 0}); }
// Closes the open command window as a user does: by Escape or by its close box.
inline void schliessen(bool escape) {
    QWidget* w = uiPanelWidget(panel());
    QApplication::setActiveWindow(w);
    if (escape) QTest::keyClick(w, Qt::Key_Escape);
    else w->close();
}
inline void tasteRunter(int control) {
    QTest::mousePress(uiControlWidget(panel(), control), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}
inline void tasteHoch(int control) {
    QTest::mouseRelease(uiControlWidget(panel(), control), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// Takes a channel under control: "Remote ORVA", then "Active", until the
// status poll shows both.
inline std::vector<Schritt> uebernehmen(int channel) {
    return {
        {[] { return offen(); }, [channel] { waehle(pBefehlsFenster()->opRing[channel], BEF_REMOTE); }},
        {[channel] { return pBefehlsFenster() && pBefehlsFenster()->betriebsart[channel] == BEF_REMOTE; },
         [channel] { waehle(pBefehlsFenster()->bzRing[channel], BEF_AKTIV); }},
        {[channel] { return pBefehlsFenster() && pBefehlsFenster()->regelart[channel] == BEF_AKTIV; }, nullptr},
    };
}

class Modul : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void verbinden(orva_sim::Family fam, int kanaele = 2, int karte = 1) {
        verbinden(orva_sim::makeProfile(fam, GetParam(), karte), kanaele);
    }
    void verbinden(orva_sim::Profile p, int kanaele) {
        gen_ = p.generation;
        ASSERT_NO_FATAL_FAILURE(online(std::move(p), gen_, kanaele));
        ASSERT_NO_FATAL_FAILURE(identifizieren());
        // No live-value table of an earlier test in the same process: the
        // main panel builds it for the module it shows.
        if (!psGetAnzWertArray().empty()) DelAnzWertArray(psGetAnzWertArray().data());
        sim_->setStatusFollowsControl(true);
        vSetAnzFreiKanaele(kanaele - 1);
        for (int c = 0; c < kanaele; ++c) {
            vSetControlByte(1, c, 0);
            vSetStatusByte(1, c, 0);
        }
        vSetSpeichernFlag(0);
        // The pointer stays on a pressed key unless a test moves it away.
        uiScriptPointer(true, 5, 5, true);
        sim_->clearWrites();
        // Only catches a hang (generously: the first generation is slow on a busy
        // machine): the window then leaves through the close flag.
        watchdog_ = std::make_unique<QTimer>();
        watchdog_->setSingleShot(true);
        QObject::connect(watchdog_.get(), &QTimer::timeout, [] { uiSetCloseFlag(true); });
        watchdog_->start(90000);
    }
    void TearDown() override {
        if (HasFailure() && sim_) {
            for (const auto& w : sim_->writes())
                std::printf("write %d/%d/%d = %u '%s'\n", w.code, w.item, w.instance, w.number, w.text.c_str());
        }
        watchdog_.reset();
        uiScriptPointer(false, 0, 0, false);
        uiSetCloseFlag(false);
        xfer_test::Online<testing::TestWithParam<int>>::TearDown();
    }

    // As at the start-up read: the module's type, software version and
    // configuration string are read from it and the version check sets the
    // capability flags from them.
    void identifizieren() {
        for (int p : {10541, 10542}) ASSERT_EQ(cReadAutoSingleValue(p, 0, nullptr), 0) << p;
        std::string typ;
        cGetParamValue(10541, 0, &typ, nullptr, nullptr);
        ASSERT_EQ(iCheckVersion(typ.c_str(), VERSION_MODE_MODUL), VERSION_OK) << typ;
        // The generation the module was found to speak, as the connection test leaves it.
        vSetQVLV2Flag(gen_ == 2 ? 1 : 0);
    }
    // Where a parameter travels: (group, position) or (write code, item).
    std::pair<int, int> adresse(int param) const {
        int g = 0;
        const int nr = iGetParamGruppeMC(&g, param);
        return {g, nr};
    }
    // A direct output: first generation one value number per output, second
    // one value whose instance is the output.
    std::vector<long long> direkt(int basis, int output) const {
        return gen_ == 2 ? werte(basis, output) : werte(basis + output);
    }
    // The values the module was given for a parameter, in order.
    std::vector<long long> werte(int param, int instance = -1) const {
        const auto [code, item] = adresse(param);
        std::vector<long long> v;
        for (const auto& w : sim_->writes()) {
            if (w.code != code || w.item != item) continue;
            if (gen_ == 2 && instance >= 0 && w.instance != instance) continue;
            v.push_back(gen_ == 2 && w.text.empty() ? static_cast<long long>(w.number) : std::atoll(w.text.c_str()));
        }
        return v;
    }
    // The writes of some parameters in the order they went: (parameter, value).
    std::vector<std::pair<int, long long>> folge(std::vector<int> params) const {
        std::vector<std::pair<int, long long>> v;
        for (const auto& w : sim_->writes())
            for (int p : params) {
                const auto [code, item] = adresse(p);
                if (w.code != code || w.item != item) continue;
                v.emplace_back(p, gen_ == 2 && w.text.empty() ? static_cast<long long>(w.number)
                                                               : std::atoll(w.text.c_str()));
            }
        return v;
    }
    // The control bytes (first generation) or the low bytes of the control
    // words (second) written for a channel.
    std::vector<int> steuerBytes(int channel) const {
        std::vector<int> v;
        for (const auto& w : sim_->writes()) {
            if (gen_ == 1 && w.code == 0xAA && w.item == 32 + 2 * channel) v.push_back(static_cast<int>(w.number));
            if (gen_ == 2 && w.code == 4 && w.item == 201 && w.instance == channel)
                v.push_back(static_cast<int>(w.number & 0xFF));
        }
        return v;
    }
    // The control words of manual operation for a channel.
    std::vector<long long> steuerWorte(int channel) const {
        std::vector<long long> v;
        for (const auto& w : sim_->writes()) {
            if (gen_ == 1 && w.code == 186 && w.item == 32 + channel) v.push_back(std::atoll(w.text.c_str()));
            if (gen_ == 2 && w.code == 4 && w.item == 201 && w.instance == channel) v.push_back(w.number);
        }
        return v;
    }
    // Status byte 1 of a channel as the module shows it now.
    int modulStatus(int channel) const {
        if (gen_ == 1) return sim_->statusByte(32 + 2 * channel);
        auto v = sim_->v2(4, 200, channel);
        return v ? static_cast<int>(v->number & 0xFF) : -1;
    }
    int gen_ = 2;
    std::unique_ptr<QTimer> watchdog_;
};

inline std::vector<Schritt> operator+(std::vector<Schritt> a, const std::vector<Schritt>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace cmd_test
