// Cost of the catalogue's lookups. The id of a number is two table reads, so
// looking up the first and the last known number costs the same, and a walk
// over all numbers costs less per number than a binary search over them (shown
// beside it for comparison).
#include "catalogue/catalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<int> knownNumbers()
{
    std::vector<int> v;
    for (int id = 0; id < kParamCount; ++id) v.push_back(iParamNrOfId(id));
    return v;
}

void BM_ParamIdFirstNumber(benchmark::State& state)
{
    int nr = 101;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nr);
        benchmark::DoNotOptimize(iParamId(nr));
    }
}
BENCHMARK(BM_ParamIdFirstNumber);

void BM_ParamIdLastNumber(benchmark::State& state)
{
    int nr = 900003;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nr);
        benchmark::DoNotOptimize(iParamId(nr));
    }
}
BENCHMARK(BM_ParamIdLastNumber);

void BM_ParamIdAllNumbers(benchmark::State& state)
{
    const std::vector<int> numbers = knownNumbers();
    for (auto _ : state)
        for (int nr : numbers) benchmark::DoNotOptimize(iParamId(nr));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(numbers.size()));
}
BENCHMARK(BM_ParamIdAllNumbers);

// Reference: what a search over the sorted numbers would cost.
void BM_BinarySearchAllNumbers(benchmark::State& state)
{
    const std::vector<int> numbers = knownNumbers();
    for (auto _ : state)
        for (int nr : numbers)
            benchmark::DoNotOptimize(std::lower_bound(numbers.begin(), numbers.end(), nr) - numbers.begin());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(numbers.size()));
}
BENCHMARK(BM_BinarySearchAllNumbers);

// A list walk as the transfers and files do it: the storage map for each master-list entry.
void BM_StorageMapMasterList(benchmark::State& state)
{
    for (auto _ : state)
        for (int nr : MasterParamList()) {
            int type = 0;
            benchmark::DoNotOptimize(pvGetParamInfo(&type, nr, 0));
        }
    state.SetItemsProcessed(state.iterations() * kMasterParamCount);
}
BENCHMARK(BM_StorageMapMasterList);

void BM_TagsMasterList(benchmark::State& state)
{
    std::string tags;
    for (auto _ : state)
        for (int nr : MasterParamList()) {
            vGetParamVersion(tags, nr);
            benchmark::DoNotOptimize(tags.data());
        }
    state.SetItemsProcessed(state.iterations() * kMasterParamCount);
}
BENCHMARK(BM_TagsMasterList);

void BM_NamesMasterList(benchmark::State& state)
{
    std::string name;
    for (auto _ : state)
        for (int nr : MasterParamList()) {
            cGetParamName(name, nr, 0, 1);
            benchmark::DoNotOptimize(name.data());
        }
    state.SetItemsProcessed(state.iterations() * kMasterParamCount);
}
BENCHMARK(BM_NamesMasterList);

} // namespace

BENCHMARK_MAIN();
