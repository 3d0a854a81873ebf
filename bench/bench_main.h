#pragma once
// The main of a benchmark program that needs the Qt application. Windows are
// made offscreen unless QT_QPA_PLATFORM names another platform.

#include <QApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#define ORVA_QT_BENCHMARK_MAIN()                                                                 \
    int main(int argc, char** argv) {                                                            \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);                                                            \
        benchmark::Initialize(&argc, argv);                                                      \
        benchmark::RunSpecifiedBenchmarks();                                                     \
        benchmark::Shutdown();                                                                   \
        return 0;                                                                                \
    }
