// Coil ratings per second over sample coils sized like the sample units (faces 0.3–5 m²,
// 1.5–3.5 m/s): a dry rating, a wet 12-row rating, a design, the water-coil command's sequence
// and the run-around pair.
// Run: build/release/benchmarks/coil_rating
#include "platform/coillib/CoilEngine.h"
#include "platform/coillib/CoilFixtures.h"

#include "BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace coillib;

struct SampleCoil
{
    double lengthMm;
    double heightMm;
    double velocity;
};

// The list is built on the first call and then shared, so a call inside a timed loop costs no
// rebuilding.
const std::vector<SampleCoil>& sampleCoils()
{
    static const std::vector<SampleCoil> coils{{600, 510, 1.5}, {900, 720, 2.0}, {1200, 900, 2.5},
                                               {1600, 1200, 2.8}, {2000, 1500, 3.0}, {2400, 2100, 3.5}};
    return coils;
}

// Fills the inputs the ratings have in common. The caller sets rows, circuits, fluid flow or an
// outlet target on the returned copy, according to what its rating is given.
CoilRatingInput coil(const SampleCoil& c, bool cooling)
{
    CoilRatingInput in;
    in[CoilIn::Geometry] = 2;
    // Square millimetres become square metres and seconds become hours: 600 x 510 mm at 1.5 m/s is
    // 0.306 m² and 1652.4 m3/h.
    in[CoilIn::AirFlow] = c.velocity * c.lengthMm * c.heightMm * 1e-6 * 3600;
    in[CoilIn::FinPitch] = 2.5;
    in[CoilIn::FinnedLength] = c.lengthMm;
    in[CoilIn::FinnedHeight] = c.heightMm;
    in[CoilIn::CoilKindCode] = 1;
    in[CoilIn::FluidCode] = 1;
    in[CoilIn::FinMaterial] = 1;
    in[CoilIn::FinThickness] = 0.11;
    in[CoilIn::TubeWall] = 0.40;
    // Cooling takes air at 30 °C and 55 % against water from 7 to 12 °C; heating takes air at -5
    // °C and 80 % against water from 70 to 50 °C.
    in[CoilIn::AirInletTemperature] = cooling ? 30 : -5;
    in[CoilIn::InletRelativeHumidity] = cooling ? 55 : 80;
    in[CoilIn::FluidInletTemperature] = cooling ? 7 : 70;
    in[CoilIn::FluidOutletTemperature] = cooling ? 12 : 50;
    return in;
}

// Calls make once for each sample coil before the timed loop, so only the engine's rating is
// measured.
template <typename Make>
void Rate(benchmark::State& state, Make make)
{
    const CoilEngine engine;
    std::vector<CoilRatingInput> inputs;
    for (const SampleCoil& c : sampleCoils())
        inputs.push_back(make(c));
    CoilRatingResult out;
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps round the six coils, so the time reported is a mean over their sizes.
        benchmark::DoNotOptimize(engine.rate(inputs[i % inputs.size()], out));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void RatingDry(benchmark::State& state)
{
    Rate(state, [](const SampleCoil& c) {
        CoilRatingInput in = coil(c, false);
        in[CoilIn::Rows] = 2;
        in[CoilIn::Circuits] = 10;
        // The flow follows face area and air velocity: the first coil gets 600 x 510 x 1.5 x 0.003
        // = 1377 l/h.
        in[CoilIn::FluidFlowLh] = c.lengthMm * c.heightMm * c.velocity * 0.003;
        return in;
    });
}

void RatingWet12Rows(benchmark::State& state)
{
    Rate(state, [](const SampleCoil& c) {
        CoilRatingInput in = coil(c, true);
        in[CoilIn::Rows] = 12;
        in[CoilIn::Circuits] = 16;
        in[CoilIn::FluidFlowLh] = c.lengthMm * c.heightMm * c.velocity * 0.006;
        return in;
    });
}

void Design(benchmark::State& state)
{
    Rate(state, [](const SampleCoil& c) {
        CoilRatingInput in = coil(c, true);
        in[CoilIn::TargetOutletAirTemperature] = 16;
        return in;
    });
}

// The water-coil command with a maximum fluid pressure drop: the estimate, then the halving loop.
void WaterCoilCommand(benchmark::State& state)
{
    const CoilEngine engine;
    CoilRatingResult out;
    std::size_t i = 0;
    for (auto _ : state) {
        // Built anew each time, because the steps below overwrite its rows, circuits and pressure
        // drop limit.
        CoilRatingInput in = coil(sampleCoils()[i % sampleCoils().size()], true);
        in[CoilIn::TargetOutletAirTemperature] = 16;
        in[CoilIn::MaxFluidPressureDrop] = 40;
        engine.rate(in, out);
        // The estimate's rows are kept and the limit is cleared before the loop, whose ratings
        // write over out.
        in[CoilIn::Rows] = out[CoilOut::RowsOut];
        in[CoilIn::MaxFluidPressureDrop] = 0;
        // The start value is read once. From 16 circuits the loop rates 16, 8, 4, 2 and 1; an odd
        // count goes on in fractions, and a value below 1 gives no rating.
        for (double circuits = out[CoilOut::CircuitsOut]; circuits >= 1; circuits /= 2) {
            in[CoilIn::Circuits] = circuits;
            benchmark::DoNotOptimize(engine.rate(in, out));
        }
        ++i;
    }
    // One item here is the whole command, an estimate and its halvings, so the rate does not
    // compare directly with the single ratings above.
    state.SetItemsProcessed(state.iterations());
}

// A run-around pair with the loop flow and circuits chosen by the engine.
void Pair(benchmark::State& state)
{
    const CoilEngine engine;
    const PairRatingInput in = coiltest::RunAroundPair(8, 2.5, 2.2);
    PairRatingResult out;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.ratePair(in, out));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(RatingDry);
BENCHMARK(RatingWet12Rows);
BENCHMARK(Design);
BENCHMARK(WaterCoilCommand);
BENCHMARK(Pair);

ZEF_BENCHMARK_MAIN()
