// Property evaluations per second of the humid-air model, and whole humidifier calculations on it.
// Run: build/release/benchmarks/humid_air_properties
#include "sections/humidifiers/AtomiserDesign.h"
#include "air/CGas.h"
#include "sections/humidifiers/HumidifierDuty.h"

#include "BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double P = 1.013;

// The state sweeps -20 to 60 °C and 10 to 100 % so no call repeats the last one.
template<typename Property>
void Evaluate(benchmark::State& state, Property property)
{
    // through a base pointer, as the calculations hold their gas
    const std::unique_ptr<const CGas> gas = std::make_unique<CGas>();
    int i = 0;
    for (auto _ : state) {
        // The temperature runs from -20 to 59 and the humidity from 10 to 100. As 80 and 91 share
        // no factor, a pair comes back only after 80 * 91 = 7280 iterations; i = 80, for example,
        // pairs -20 again but with 90 %.
        const double t = -20.0 + (i % 80);
        const double rh = 10.0 + (i % 91);
        // The property's type is a template parameter, so the compiler can inline the lambda and
        // add little to the gas call being measured.
        benchmark::DoNotOptimize(property(*gas, t, rh));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void SaturationPressure(benchmark::State& state)
{
    // The humidity is still computed by the sweep but not used here, which keeps the loop the same
    // for every property.
    Evaluate(state, [](const CGas& gas, double t, double) { return gas.GetSaturationPressure(t); });
}

void HumidityRatio(benchmark::State& state)
{
    Evaluate(state, [](const CGas& gas, double t, double rh) { return gas.GetHumidityRatio(t, rh, P); });
}

void EnthalpyFromRH(benchmark::State& state)
{
    Evaluate(state,
             [](const CGas& gas, double t, double rh) { return gas.GetEnthalpyFromRH(t, rh, P); });
}

void Density(benchmark::State& state)
{
    Evaluate(state, [](const CGas& gas, double t, double rh) { return gas.GetDensity(t, rh, P); });
}

void DewPointFromEnthalpy(benchmark::State& state)
{
    Evaluate(state, [](const CGas& gas, double t, double rh) {
        // Each item is two evaluations, the enthalpy and then the dew point from it;
        // EnthalpyFromRH measures the first one alone.
        return gas.GetDewPointFromEnthalpy(t, gas.GetEnthalpyFromRH(t, rh, P), P);
    });
}

void DewPointFromHumidity(benchmark::State& state)
{
    // humidity ratios from 0 to 24 g/kg
    Evaluate(state, [](const CGas& gas, double t, double rh) {
        // Over the sweep this argument runs from 1 (t = -20, rh = 10) to 29.75 (t = 59, rh = 100).
        return gas.GetDewPointFromHumidity(t / 4 + 5 + rh / 10, P);
    });
}

void HumidifierEfficiencyMode(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        // A new duty each time, so the fields not set below keep their defaults. The inlet states
        // repeat after 40 iterations: 15 °C occurs with 20 % and with 40 %.
        HumidifierDuty duty;
        duty.inletTempC = 15.0 + (i % 20);
        duty.inletRelHumidityPct = 20.0 + (i % 40);
        benchmark::DoNotOptimize(ComputeHumidifier(duty, false));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void HighPressureAtomiser(benchmark::State& state)
{
    // The input is fixed, so unlike the sweeps above every iteration works out the same design.
    const HighPressureAtomiserInput in{
        .duty = {.inletTempC = 25,
                 .inletRelHumidityPct = 30,
                 .humidityIncreaseGPerKg = 3,
                 .outlet = {.tempC = 17.55, .relHumidityPct = 71.2}},
        .airFlowM3h = 20000,
        .unitWidthMm = 2000,
        .unitHeightMm = 1800,
        .panelThicknessMm = 50,
        .sectionLengthMm = 1000};
    for (auto _ : state) {
        // The design and the overlap start afresh in each iteration, so nothing carries over from
        // the previous one.
        AtomiserDesign design;
        double overlap = 0;
        DesignHighPressureAtomiser(in, overlap, design);
        benchmark::DoNotOptimize(design.valid);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(SaturationPressure);
BENCHMARK(HumidityRatio);
BENCHMARK(EnthalpyFromRH);
BENCHMARK(Density);
BENCHMARK(DewPointFromEnthalpy);
BENCHMARK(DewPointFromHumidity);
BENCHMARK(HumidifierEfficiencyMode);
BENCHMARK(HighPressureAtomiser);

ZEF_BENCHMARK_MAIN()
