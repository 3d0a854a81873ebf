// A hold-to-run key of the valve operation window on-line with a paced ZT4
// enhanced controller (second generation), the main window shown with its
// live values as after the start-up read: the window's poll pass is as the
// user has it, each channel's status and then the live values group by group.
// The figure is the time from letting the key go (or from the pointer
// leaving it) to the module having taken the zero current. The window looks
// for the user before every exchange of its pass, so a release waits at most
// for the exchange on the line: the bound of the slowest release is the
// longest exchange of the pass on the wire, the zero write's own bytes on the
// wire and 5 ms for the program's turn between them.
//
// The key is pressed and let go from another thread, as the windowing system
// delivers a user's input: the events reach the window whenever its loop
// next looks at them, which may be in the middle of a status poll or of the
// live values' refresh. A random pause before each release spreads the
// releases over the pass.
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "online_window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "analysis/command_window_frame.h"
#include "analysis/solenoid_drive.h"
#include "catalogue/live_values.h"
#include "catalogue/scaling.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "resources/command_panels.h"
#include "sim/sim_module.h"
#include "ui/message_box.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

using Uhr = std::chrono::steady_clock;

constexpr int kDirektGruppe = 5;      // second generation: the direct currents
constexpr int kDirektPosition = 200;
constexpr int kMagnet = 0;            // solenoid A of channel 0
constexpr int kStatusGruppe = 4;      // a channel's status word: its instance is the channel
constexpr int kStatusPosition = 200;
constexpr int kLesen = 0x10;
constexpr double kProgrammZugMs = 5.0;   // the program's turn between the exchange and the zero
constexpr auto kWarteHoechstens = std::chrono::seconds(5);

// What the module took last for the solenoid, and when.
struct Beobachter {
    std::mutex m;
    std::condition_variable cv;
    Uhr::time_point nullUm{};
    bool hatNull = false;
    bool hatStrom = false;

    void genommen(std::uint32_t wert) {
        std::lock_guard l(m);
        if (wert == 0) {
            hatNull = true;
            nullUm = Uhr::now();
        } else {
            hatStrom = true;
        }
        cv.notify_all();
    }
    void zuruecksetzen() {
        std::lock_guard l(m);
        hatNull = hatStrom = false;
    }
    bool warteStrom() {
        std::unique_lock l(m);
        return cv.wait_for(l, kWarteHoechstens, [this] { return hatStrom; });
    }
    bool warteNull(Uhr::time_point& um) {
        std::unique_lock l(m);
        if (!cv.wait_for(l, kWarteHoechstens, [this] { return hatNull; })) return false;
        um = nullUm;
        return true;
    }
};

// Runs f on the user-interface thread when its loop next takes events.
template <class F>
void imFensterThread(F f) {
    QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection);
}

// The button goes down or up on the key, delivered with the window's next events.
void maus(QWidget* w, QEvent::Type art) {
    imFensterThread([w, art] {
        const QPointF p(5, 5);
        QMouseEvent e(art, p, p, Qt::LeftButton, art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    });
}

void waehle(int control, int wert) {
    const int p = rBefehlsZustand().panel;
    uiSetInt(p, control, wert);
    uiPostUserEvent(UiEvent{p, control, UI_EVENT_COMMIT, 0, 0});
}

// The bytes the program sent for the write the module took at `um`: those
// after the module's last answer before it.
std::size_t schreibBytes(const orva_sim::SimModule& sim, Uhr::time_point um) {
    const auto log = sim.wireLog();
    std::size_t n = 0;
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->at > um) continue;
        if (!it->fromProgram) break;
        ++n;
    }
    return n;
}

void BM_ValveKeyRelease(benchmark::State& state) {
    const bool wegziehen = state.range(0) == 1;
    OnLine online(state, orva_sim::Family::ZT4, 2, 0);
    if (!online.ok()) return;
    orva_sim::SimModule& sim = online.sim();
    const auto profile = orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 3);
    if (cGetAnalyseDatenFlag() != 1 || psGetAnzWertArray().empty()) {
        state.SkipWithError("the main window shows no live values");
        return;
    }
    vMeldungScript({});
    sim.setStatusFollowsControl(true);
    Beobachter b;
    sim.setV2WriteHook([&b](int g, int pnu, int inst, const orva_sim::WireValue& v) {
        if (g == kDirektGruppe && pnu == kDirektPosition && inst == kMagnet) b.genommen(v.number);
    });
    // The passes of the window's poll: each reads channel 0's status once.
    std::atomic<long> durchlaeufe{0};
    sim.setV2RequestHook([&durchlaeufe](int g, int pnu, int kind, int inst) {
        if (g == kStatusGruppe && pnu == kStatusPosition && kind == kLesen && inst == 0) ++durchlaeufe;
    });
    uiScriptPointer(true, 5, 5, true);
    const double zeichenMs = (profile.parity ? 11.0 : 10.0) * 1000.0 / profile.baud;

    std::vector<double> zeiten;
    double schreibMs = 0.0, durchlaufMs = 0.0, laengsterMs = 0.0;
    std::thread nutzer;
    std::string fehler;
    auto bedienen = [&](QWidget* taste) {
        // The window's pass while idle: how long it takes and its longest exchange.
        sim.clearWireLog();
        const long d0 = durchlaeufe;
        const auto t0 = Uhr::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const long passes = durchlaeufe - d0;
        durchlaufMs = passes > 0 ? std::chrono::duration<double, std::milli>(Uhr::now() - t0).count() / passes : 0.0;
        laengsterMs = laengsterAustauschMs(sim.wireLog());
        std::mt19937 zufall(26);
        std::uniform_real_distribution<double> pause(0.0, 1.5 * durchlaufMs);
        for (auto _ : state) {
            b.zuruecksetzen();
            imFensterThread([] { uiScriptPointer(true, 5, 5, true); });
            maus(taste, QEvent::MouseButtonPress);
            if (!b.warteStrom()) {
                fehler = "the key sent no current";
                state.SkipWithError(fehler.c_str());
                break;
            }
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(pause(zufall)));
            const auto los = Uhr::now();
            if (wegziehen) imFensterThread([] { uiScriptPointer(true, -20, 5, true); });
            else maus(taste, QEvent::MouseButtonRelease);
            Uhr::time_point null;
            if (!b.warteNull(null)) {
                fehler = "no zero current after the release";
                state.SkipWithError(fehler.c_str());
                break;
            }
            const double ms = std::chrono::duration<double, std::milli>(null - los).count();
            state.SetIterationTime(ms / 1000.0);
            zeiten.push_back(ms);
            schreibMs = static_cast<double>(schreibBytes(sim, null)) * zeichenMs;
            // A drag-off leaves the button down: it comes up off the key.
            if (wegziehen) maus(taste, QEvent::MouseButtonRelease);
        }
        imFensterThread([] {
            uiScriptPointer(true, 5, 5, true);
            uiPostUserEvent(UiEvent{rBefehlsZustand().panel, P_VENTBET_OK_TASTE, UI_EVENT_COMMIT, 0, 0});
        });
    };

    // Take channel 0 under control, then hand the key to the user thread.
    QTimer schritte;
    int schritt = 0;
    QObject::connect(&schritte, &QTimer::timeout, [&] {
        auto* f = pBefehlsFenster();
        if (!f) return;
        const int taste = rVentilKanaele()[0].ctrl[VK_TASTE1];
        if (schritt == 0) {
            waehle(f->opRing[0], BEF_REMOTE);
            ++schritt;
        } else if (schritt == 1 && f->betriebsart[0] == BEF_REMOTE) {
            waehle(f->bzRing[0], BEF_AKTIV);
            ++schritt;
        } else if (schritt == 2 && f->regelart[0] == BEF_AKTIV && !uiGetDimmed(f->panel, taste)) {
            uiSetInt(f->panel, rVentilKanaele()[0].ctrl[VK_STROM1], 50);
            ++schritt;
            nutzer = std::thread(bedienen, uiControlWidget(f->panel, taste));
        }
    });
    schritte.start(2);
    // Only catches a hang: the window then leaves as on Cancel.
    QTimer::singleShot(120000, [] { uiSetCloseFlag(true); });
    vInitVentilDirekt();
    schritte.stop();
    if (nutzer.joinable()) nutzer.join();
    sim.setV2WriteHook(nullptr);
    sim.setV2RequestHook(nullptr);
    uiSetCloseFlag(false);
    uiScriptPointer(false, 0, 0, false);
    if (!fehler.empty() || zeiten.empty()) return;
    std::sort(zeiten.begin(), zeiten.end());
    vMitSchranke(state, "release_max_ms", zeiten.back(), laengsterMs + schreibMs + kProgrammZugMs);
    state.counters["release_median_ms"] = zeiten[zeiten.size() / 2];
    state.counters["longest_exchange_ms"] = laengsterMs;
    state.counters["zero_write_wire_ms"] = schreibMs;
    state.counters["poll_pass_ms"] = durchlaufMs;
}
// 0: the key is let go; 1: the pointer leaves the key with the button down.
BENCHMARK(BM_ValveKeyRelease)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
