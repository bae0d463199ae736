// Heat-recovery selections per second: wheel candidates and plate rows as the recovery views ask
// for them. Run: build/release/benchmarks/heat_recovery
#include "platform/recoverylib/RecoveryLibrary.h"

#include "platform/recoverylib/RecoveryRequests.h"

#include "BenchmarkRun.h"

#include <benchmark/benchmark.h>

namespace {

using namespace RecoveryRequests;

// one candidate diameter, solution 1 read back as the wheel view does
void WheelCandidateWinter(benchmark::State& state)
{
    const RecSelInput in = wheel(1400.0, 7200.0, kWinter, 2.0);
    RecRecord out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecoveryLibrary::SelectRec(in));
        benchmark::DoNotOptimize(RecoveryLibrary::GetRecResults(1, out));
    }
    state.SetItemsProcessed(state.iterations());
}

// a unit's twelve candidates, 900 to 2000 mm
void WheelSelectionOfTwelve(benchmark::State& state)
{
    std::vector<RecSelInput> candidates;
    for (double d = 900.0; d <= 2000.0; d += 100.0) {
        candidates.push_back(wheel(d, 7200.0, kWinter, 2.0));
        candidates.back()[RecIn::MaxPressureDrop] = 150.0;
        candidates.back()[RecIn::MinEfficiency] = 67.0;
    }
    RecRecord out{};
    for (auto _ : state) {
        for (const RecSelInput& in : candidates) {
            if (RecoveryLibrary::SelectRec(in) > 0) {
                RecoveryLibrary::GetRecResults(1, out);
                benchmark::DoNotOptimize(RecoveryLibrary::RecModelInfo(1));
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// one spacing rated: design point and thermal efficiency
void PlateSpacing(benchmark::State& state, const Climate& climate)
{
    const RecSelInput in = plate(900.0, 1600.0, 2.0, climate, 0, 2.5);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecoveryLibrary::SelectRec(in));
    state.SetItemsProcessed(state.iterations());
}

// one catalogue row of the plain family: five spacings
void PlateRowWinter(benchmark::State& state)
{
    const RecSelInput in = plate(900.0, 1600.0, 2.0, kWinter);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecoveryLibrary::SelectRec(in));
    state.SetItemsProcessed(state.iterations());
}

// a plate view's selection: four rows, every solution read back
void PlateSelectionOfFourRows(benchmark::State& state, const Climate& climate)
{
    const std::vector<RecSelInput> rows = {plate(900.0, 1600.0, 2.0, climate, 0), plate(900.0, 1600.0, 2.0, climate, 1),
                                           plate(811.0, 1600.0, 2.0, climate, 0), plate(1164.0, 1600.0, 2.0, climate, 0)};
    RecRecord out{};
    for (auto _ : state) {
        for (const RecSelInput& in : rows) {
            const int n = RecoveryLibrary::SelectRec(in);
            for (int j = 1; j <= n; ++j) {
                RecoveryLibrary::GetRecResults(j, out);
                benchmark::DoNotOptimize(RecoveryLibrary::RecModelInfo(j));
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(WheelCandidateWinter);
BENCHMARK(WheelSelectionOfTwelve);
BENCHMARK_CAPTURE(PlateSpacing, dry, kDry);
BENCHMARK_CAPTURE(PlateSpacing, winter, kWinter);
BENCHMARK(PlateRowWinter);
BENCHMARK_CAPTURE(PlateSelectionOfFourRows, winter, kWinter);
BENCHMARK_CAPTURE(PlateSelectionOfFourRows, dry, kDry);

ZEF_BENCHMARK_MAIN()
