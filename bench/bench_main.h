#pragma once
// The main of a benchmark program that needs the Qt application. Windows are
// made offscreen unless QT_QPA_PLATFORM names another platform.

#include <QApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include <string>

// Puts a figure beside its bound and their ratio into the benchmark's
// counters: "<name>", "<name>_bound" and "<name>_ratio" (1.0 is the bound).
inline void vMitSchranke(benchmark::State& state, const std::string& name, double figure, double bound) {
    state.counters[name] = figure;
    state.counters[name + "_bound"] = bound;
    state.counters[name + "_ratio"] = bound > 0 ? figure / bound : 0.0;
}

#define ORVA_QT_BENCHMARK_MAIN()                                                                 \
    int main(int argc, char** argv) {                                                            \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);                                                            \
        benchmark::Initialize(&argc, argv);                                                      \
        benchmark::RunSpecifiedBenchmarks();                                                     \
        benchmark::Shutdown();                                                                   \
        return 0;                                                                                \
    }
