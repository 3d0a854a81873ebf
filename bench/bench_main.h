#pragma once
// The main of a benchmark program that needs the Qt application. Windows are
// made offscreen unless QT_QPA_PLATFORM names another platform.

#include <QApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Puts a figure beside its bound and their ratio into the benchmark's
// counters: "<name>", "<name>_bound" and "<name>_ratio" (1.0 is the bound).
inline void vMitSchranke(benchmark::State& state, const std::string& name, double figure, double bound) {
    state.counters[name] = figure;
    state.counters[name + "_bound"] = bound;
    state.counters[name + "_ratio"] = bound > 0 ? figure / bound : 0.0;
}

// Every benchmark process keeps its settings and its port list in a data
// folder of its own, so that programs run side by side (or the user's own
// settings) never list or pick each other's modules. Removed at the end.
class BenchDatenOrdner {
public:
    BenchDatenOrdner() {
        std::string muster = (std::filesystem::temp_directory_path() / "orva-bench-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) return;
        pfad_ = muster;
        ::setenv("XDG_DATA_HOME", pfad_.c_str(), 1);
        ::unsetenv("ORVA_PORTS");
    }
    ~BenchDatenOrdner() {
        std::error_code ec;
        if (!pfad_.empty()) std::filesystem::remove_all(pfad_, ec);
    }
    BenchDatenOrdner(const BenchDatenOrdner&) = delete;
    BenchDatenOrdner& operator=(const BenchDatenOrdner&) = delete;

private:
    std::string pfad_;
};

#define ORVA_QT_BENCHMARK_MAIN()                                                                 \
    int main(int argc, char** argv) {                                                            \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        BenchDatenOrdner datenOrdner;                                                            \
        QApplication app(argc, argv);                                                            \
        benchmark::Initialize(&argc, argv);                                                      \
        benchmark::RunSpecifiedBenchmarks();                                                     \
        benchmark::Shutdown();                                                                   \
        return 0;                                                                                \
    }
