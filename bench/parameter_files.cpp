// Saving and loading a full 8-channel data set (ZT4 enhanced controller with
// CANopen and the profile generator): the time per file and, as a counter, per
// parameter line. Saving builds the file's bytes and writes them through a
// temporary file and a rename; loading cuts the lines and takes every data
// line and the profile section into the data set.
#include "catalogue/profile_store.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "files/parameter_file_format.h"
#include "files/parameter_load.h"
#include "files/parameter_save.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

void vollerSatz()
{
    std::string k(64, 'X');
    std::fill(k.begin() + 38, k.end(), '0');
    k[20] = '3';
    k[21] = 'C';
    vSetDevice(0);
    vSetKonfigByte(k);
    vSetKartentyp(k.c_str());
    vSetFeldbus(k.c_str());
    vSetAnzahlMagnete(k.c_str());
    vSetAnzAktKanaele(8);
    vFillMasterParamTypes();
    cSetParamValue(100106, 0, nullptr, 0, 0.0);
    vSetProfGenFlag(1);
    vInitProfile();
    for (int s = 0; s < 14; ++s) {
        tsSequenzTemp().dSollPos = 10.0 * s;
        int n = iAnzSequenzen(s % kAnzProfile, 1);
        tsSequenzUebernehmen(tsSequenzAdr(s % kAnzProfile, &n));
    }
}

std::size_t zeilen(const std::string& datei) { return static_cast<std::size_t>(std::count(datei.begin(), datei.end(), '\n')); }

void BM_SaveFull8ChannelSet(benchmark::State& state)
{
    vollerSatz();
    const std::string pfad = "/tmp/orva_bench_" + std::to_string(::getpid()) + ".par";
    std::size_t n = 0;
    for (auto _ : state) {
        const std::string datei = sParameterDateiInhalt("ORVA", "4.0.2.2");
        benchmark::DoNotOptimize(bDateiAtomarSchreiben(pfad, datei));
        n = zeilen(datei);
    }
    std::remove(pfad.c_str());
    state.counters["lines"] = static_cast<double>(n);
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_SaveFull8ChannelSet)->Unit(benchmark::kMicrosecond);

void BM_LoadFull8ChannelSet(benchmark::State& state)
{
    vollerSatz();
    const std::string datei = sParameterDateiInhalt("ORVA", "4.0.2.2");
    const std::size_t n = zeilen(datei);
    for (auto _ : state) {
        const auto z = vDateiZeilen(datei);
        std::string alt;
        benchmark::DoNotOptimize(
            bDateiZeilenUebernehmen(std::span<const std::string_view>(z).subspan(4), "3", "bench.par", &alt));
        iSequenzLoeschen();
    }
    state.counters["lines"] = static_cast<double>(n);
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadFull8ChannelSet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
