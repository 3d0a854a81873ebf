// One status tick on-line with the main panel showing its live values, as
// the user has it, on the layouts users have: a ZT4 enhanced controller
// (card type 3) and a GN6 given eight channels (a module of the family has
// one), both second generation. The figure is
// the program's CPU time per tick (the calling thread only, so the simulated
// module's thread and the wait on the line are left out) with the repaint
// that follows it (the events the tick leaves are processed inside the
// clock), against its bound of 2 ms, and its share of the tick period of
// 0.5 s. The line is paced at the module's baud rate, as a real one would be.
// The main window is shown on the display the program runs on: scripts/bench.sh
// gives it an X server of its own, so the repaint goes to a window system as
// the user's does.
//
// The same tick in the window program itself, measured from outside
// (BM_StatusTickWindowProgram, below). Also here: how long a click on the
// main panel waits for the window while the program is on-line at 9600 baud
// (BM_ClickWhileOnline, below). First, what a wait costs any work on the
// machine the figures are taken on (BM_WorkingSetAfterWait).
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "online_window.h"
#include "program_run.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/program_hooks.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "qvllib/qvllib.h"
#include "resources/main_panels.h"
#include "sim/sim_module.h"
#include "sim/sim_ports.h"
#include "ui/message_box.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "ui/ui_screen.h"

namespace {

constexpr double kPeriodeSekunden = 0.5;
constexpr double kSchrankeUs = 2000.0;
constexpr double kKlickSchrankeMs = 100.0;
constexpr int kStatusGruppe = 4;      // a channel's status word: its instance is the channel
constexpr int kStatusPosition = 200;
constexpr int kLesen = 0x10;
using Clock = std::chrono::steady_clock;

double threadCpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The screen the window is shown on: on a screen smaller than the main
// window's own size (1425x858) the window is shown zoomed down, and the tick
// paints less.
void bildschirm(benchmark::State& state) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        state.counters["screen_width"] = s->size().width();
        state.counters["screen_height"] = s->size().height();
    }
}

// The spread of the ticks' own figures beside their mean: the median tick
// and the tenth slowest of a hundred. They tell a run whose every tick is
// slower (the machine as a whole) from one whose mean a few ticks move (the
// host holding the processor now and then).
void verteilung(benchmark::State& state, const std::string& name, std::vector<double> us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters[name + "_median"] = us[us.size() / 2];
    state.counters[name + "_p90"] = us[std::min(us.size() - 1, us.size() * 9 / 10)];
}

// What a wait costs the work that follows it on this machine, apart from
// the program: the processor time of one pass over a working set of 1 MiB
// after the thread has slept for the time given (0: right after the last
// pass). On a computer of its own the set stays in the processor's caches
// between passes; on a host shared with other machines their work pushes it
// out while the thread waits, and the pass reads it again from memory. A
// tick works between its waits for the module's answers, so its figures
// below move with this one: read them beside it.
void BM_WorkingSetAfterWait(benchmark::State& state) {
    constexpr std::size_t kBytes = std::size_t{1} << 20;
    constexpr std::size_t kZeile = 64;
    std::vector<unsigned char> satz(kBytes, 1);
    // The lines in an order the processor cannot guess ahead.
    std::vector<std::size_t> folge(kBytes / kZeile);
    for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = i * kZeile;
    std::shuffle(folge.begin(), folge.end(), std::mt19937(7));
    const auto warten = std::chrono::microseconds(state.range(0));
    double cpu = 0.0;
    unsigned summe = 0;
    for (auto _ : state) {
        if (warten.count() > 0) std::this_thread::sleep_for(warten);
        const double t = threadCpuSekunden();
        for (std::size_t o : folge) summe += satz[o];
        cpu += threadCpuSekunden() - t;
    }
    benchmark::DoNotOptimize(summe);
    state.counters["us_per_pass"] =
        cpu * 1e6 / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_WorkingSetAfterWait)->Arg(0)->Arg(1000)->Arg(40000)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_StatusTickOnline(benchmark::State& state) {
    OnLine online(state, static_cast<orva_sim::Family>(state.range(0)), static_cast<int>(state.range(1)),
                  static_cast<int>(state.range(2)));
    if (!online.ok()) return;
    const UiEvent tick{0, 0, UI_EVENT_TIMER_TICK, 0, 0};
    // The first ticks are not timed: meanwhile the window system places and
    // sizes the window just shown, and the first statuses lay out the menu,
    // the tool bar and the page labels; each of these paints the window whole
    // once, which belongs to opening it, not to the tick the user waits on.
    for (int i = 0; i < 5 && cGetKomFlag() == 1; ++i) {
        iGetKartenStatus_cb(tick);
        while (bStatusTickUnterwegs()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
    }
    double cpu = 0.0;
    std::vector<double> jeTick;
    const long schreibenVorher = lGetLeitungSchreibZaehler();
    long lesenVorher = 0, wartenVorher = 0, schlafenVorher = 0;
    qvl_Conn_ReadCalls(qvlGetConnection(), lesenVorher, wartenVorher, schlafenVorher);
    for (auto _ : state) {
        // The channel the user looks at: the one whose page is shown.
        const double t = threadCpuSekunden();
        iGetKartenStatus_cb(tick);
        // The tick's further exchanges run as steps from the event loop.
        while (bStatusTickUnterwegs()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // What the tick changed is painted when the event loop next runs.
        QApplication::processEvents();
        const double dieser = threadCpuSekunden() - t;
        cpu += dieser;
        jeTick.push_back(dieser * 1e6);
        if (cGetKomFlag() != 1) {
            state.SkipWithError("the link was lost");
            break;
        }
    }
    const double proTick = cpu / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    vMitSchranke(state, "cpu_us_per_tick", proTick * 1e6, kSchrankeUs);
    verteilung(state, "cpu_us_per_tick", std::move(jeTick));
    state.counters["share_of_period_pct"] = 100.0 * proTick / kPeriodeSekunden;
    // What the port's reads cost per exchange: its system reads, its waits
    // for bytes and its sleeps by the line time (each wait or sleep wakes
    // the program once).
    long lesen = 0, warten = 0, schlafen = 0;
    qvl_Conn_ReadCalls(qvlGetConnection(), lesen, warten, schlafen);
    const double austausche = static_cast<double>(std::max(1L, lGetLeitungSchreibZaehler() - schreibenVorher));
    state.counters["reads_per_exchange"] = static_cast<double>(lesen - lesenVorher) / austausche;
    state.counters["waits_per_exchange"] = static_cast<double>(warten - wartenVorher) / austausche;
    state.counters["sleeps_per_exchange"] = static_cast<double>(schlafen - schlafenVorher) / austausche;
    state.counters["exchanges_per_tick"] =
        austausche / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    bildschirm(state);
    state.counters["zoom"] = uiGetPanelZoom(online.panel());
}
// family (0 ZT4, 3 GN6), generation, channels (0: the family's own)
BENCHMARK(BM_StatusTickOnline)->Args({0, 2, 0})->Args({3, 2, 8})->Unit(benchmark::kMicrosecond)->Iterations(200);

// The status tick in the window program itself, as the user starts it
// ("orva PORT", no other argument) on-line to the paced simulated module and
// shown on the display the benchmark runs on, measured from outside: the
// processor time of the program's main thread (its run time as the kernel
// counts it) per tick, against the same bound of 2 ms. A tick begins with its
// status read: the time is taken when the module receives that request,
// while the program waits for the answer. The program's start, its start-up
// read and the ticks of the first 32 seconds the window is shown are left
// out: meanwhile the window is placed, sized and painted whole, and the
// window layer looks every 50 ms whether a window manager has framed it (on a
// display without one, as here, for half a minute; with one, for a second),
// which wakes the program ten times a tick. Forty ticks are timed. Beside
// the figure, for information: the same over forty ticks of that first half
// minute, from the tenth on (cpu_us_per_tick_while_framing). The modules are
// those of the benchmark above: a ZT4 enhanced controller, and a GN6 given
// eight channels (its configuration string names eight solenoid outputs).
void BM_StatusTickWindowProgram(benchmark::State& state) {
    constexpr std::size_t kUngezaehlt = 64;
    constexpr std::size_t kGezaehlt = 40;
    const auto family = static_cast<orva_sim::Family>(state.range(0));
    // The simulated module lays down its values by the catalogue of this
    // process, which the benchmarks before left with their module's state and
    // values (a GN6's eight channels): a ZT4 laid down so holds values out of
    // its limits, which the program resets with a message that waits for the
    // user. The module starts from the state of a fresh process.
    vResetOrvadefState();
    vResetParamStore();
    auto profile = orva_sim::makeProfile(family, 2, static_cast<int>(state.range(1)));
    if (const int kanaele = static_cast<int>(state.range(2)); kanaele > 0) {
        // A module with that many channels names a solenoid output for each
        // in its configuration string, from which the program counts them.
        for (int i = 0; i < 8; ++i)
            profile.configuration[static_cast<std::size_t>(8 + i)] = i < kanaele ? 'P' : 'X';
        profile.channels = kanaele;
        profile.solenoids = std::max(profile.solenoids, kanaele);
    }
    for (auto _ : state) {
        orva_sim::SimModule sim(profile);
        std::filesystem::path arbeit;
        if (!programm_lauf::laufVorbereiten(state, sim, "window", arbeit)) return;
        std::mutex m;
        std::vector<double> cpu;
        std::vector<Clock::time_point> zeit;
        programm_lauf::Lauf lauf({sim.portPath()}, arbeit, true);
        sim.setV2RequestHook([&](int g, int pnu, int kind, int) {
            if (g != kStatusGruppe || pnu != kStatusPosition || kind != kLesen) return;
            const double c = lauf.cpu();
            std::lock_guard lock(m);
            cpu.push_back(c);
            zeit.push_back(Clock::now());
        });
        const auto bis = Clock::now() + std::chrono::minutes(4);
        for (;;) {
            {
                std::lock_guard lock(m);
                if (cpu.size() > kUngezaehlt + kGezaehlt) break;
            }
            if (!lauf.laeuft() || Clock::now() > bis) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        lauf.beenden();
        sim.setV2RequestHook(nullptr);
        sim.stop();
        const std::string fehler = lauf.fehler();
        std::error_code ec;
        std::filesystem::remove_all(arbeit, ec);
        std::lock_guard lock(m);
        if (cpu.size() <= kUngezaehlt + kGezaehlt || cpu[kUngezaehlt] < 0 || cpu[kUngezaehlt + kGezaehlt] < 0) {
            std::fprintf(stderr, "%s", fehler.c_str());
            state.SkipWithError(("the program ticked " + std::to_string(cpu.size()) + " times").c_str());
            return;
        }
        const double proTick = (cpu[kUngezaehlt + kGezaehlt] - cpu[kUngezaehlt]) / kGezaehlt;
        vMitSchranke(state, "cpu_us_per_tick", proTick * 1e6, kSchrankeUs);
        // Each tick's own figure: the processor time from its status request
        // to the next one's (the event loop's work between two ticks included).
        std::vector<double> jeTick;
        for (std::size_t i = kUngezaehlt; i < kUngezaehlt + kGezaehlt; ++i)
            if (cpu[i] >= 0 && cpu[i + 1] >= 0) jeTick.push_back((cpu[i + 1] - cpu[i]) * 1e6);
        verteilung(state, "cpu_us_per_tick", std::move(jeTick));
        constexpr std::size_t kAnfang = 10;
        if (cpu[kAnfang] >= 0 && cpu[kAnfang + kGezaehlt] >= 0)
            state.counters["cpu_us_per_tick_while_framing"] = (cpu[kAnfang + kGezaehlt] - cpu[kAnfang]) / kGezaehlt * 1e6;
        state.counters["tick_period_ms"] =
            std::chrono::duration<double, std::milli>(zeit[kUngezaehlt + kGezaehlt] - zeit[kUngezaehlt]).count() /
            kGezaehlt;
        bildschirm(state);
    }
}
// family (0 ZT4, 3 GN6 at 9600 baud), card type, channels (0: the family's own)
BENCHMARK(BM_StatusTickWindowProgram)->Args({0, 3, 0})->Args({3, 3, 8})->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Takes the clicks the benchmark posts to the main panel and notes when each
// arrives; the click does nothing else.
class KlickFalle : public QObject {
public:
    std::atomic<bool> erwartet{false};
    Clock::time_point angekommen{};
    QEventLoop* schleife = nullptr;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && erwartet) {
            angekommen = Clock::now();
            erwartet = false;
            if (schleife) schleife->quit();
            return true;
        }
        return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease;
    }
};

// A click on the main panel while the program is on-line to a GN6 given eight channels
// at its 9600 baud, with the panel's timer running the status tick every
// 0.5 s as the user has it: how long the click waits before the window takes
// it. The clicks come at moments spread over the tick period. The figure is
// the slowest click's wait ("click_wait_ms", bound 100 ms beyond the longest
// exchange on the wire: a window that answers within a tenth of a second
// answers at once to the eye), with the median beside it. The tick reads one exchange at a time from the event loop,
// so a click waits at most for the exchange on the line when it comes:
// "longest_exchange_ms" is the longest of them, request and answer on the wire.
void BM_ClickWhileOnline(benchmark::State& state) {
    OnLine online(state, orva_sim::Family::GN6, 2, 8);
    if (!online.ok()) return;
    QWidget* ziel = uiPanelContentWidget(iGetKanalPage(iGetKanalNr()));
    if (!ziel) {
        state.SkipWithError("no channel page");
        return;
    }
    KlickFalle falle;
    ziel->installEventFilter(&falle);
    online.sim().clearWireLog();
    uiSetTimerEnabled(online.panel(), MAIN_TIMER, true);
    std::vector<double> wartezeiten;
    std::mt19937 zufall(55);
    std::uniform_int_distribution<int> pause(40, 540);
    for (auto _ : state) {
        QEventLoop schleife;
        falle.schleife = &schleife;
        const auto warte = std::chrono::milliseconds(pause(zufall));
        Clock::time_point gesendet{};
        std::thread nutzer([&] {
            std::this_thread::sleep_for(warte);
            const QPointF punkt(5, 5);
            gesendet = Clock::now();
            falle.erwartet = true;
            QCoreApplication::postEvent(ziel, new QMouseEvent(QEvent::MouseButtonPress, punkt, ziel->mapToGlobal(punkt),
                                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(ziel, new QMouseEvent(QEvent::MouseButtonRelease, punkt,
                                                              ziel->mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                                                              Qt::NoModifier));
        });
        schleife.exec();
        nutzer.join();
        falle.schleife = nullptr;
        wartezeiten.push_back(std::chrono::duration<double, std::milli>(falle.angekommen - gesendet).count());
        if (cGetKomFlag() != 1) {
            state.SkipWithError("the link was lost");
            break;
        }
    }
    uiSetTimerEnabled(online.panel(), MAIN_TIMER, false);
    while (bStatusTickUnterwegs()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ziel->removeEventFilter(&falle);
    if (wartezeiten.empty()) return;
    std::sort(wartezeiten.begin(), wartezeiten.end());
    // A click that comes while a telegram is on the line is taken once its
    // answer is in: no program can cut an exchange short. At 9600 baud the
    // longest exchange alone is longer than a tenth of a second, so the bound
    // is the tenth of a second on top of the longest exchange on the wire.
    const double laengster = laengsterAustauschMs(online.sim().wireLog());
    vMitSchranke(state, "click_wait_ms", wartezeiten.back(), kKlickSchrankeMs + laengster);
    state.counters["click_wait_median_ms"] = wartezeiten[wartezeiten.size() / 2];
    state.counters["longest_exchange_ms"] = laengster;
}
BENCHMARK(BM_ClickWhileOnline)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
