// The run-around pair: loop balance, efficiencies against the liquid-coupled closed form and the
// published range, the sizes that follow the unit, the return codes.
#include "CoilFixtures.h"

#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace coiltest;

// One engine serves the tests of this file; it is built at first use and is const, so a rating
// cannot change it for the next test.
const CoilEngine& engine()
{
    static const CoilEngine e;
    return e;
}

// Coils count from 1: as RunAroundPair fills them, coil 1 lies in the outdoor air and coil 2 in
// the exhaust air.
double coilValue(const PairRatingResult& out, int coil, PairCoilOut::Offset field)
{
    return out[PairRatingResult::coilField(coil, field)];
}

struct Rated
{
    int code;
    PairRatingResult out;
};

// Accepts any code from zero up, which includes results that miss a demand, such as
// PairBelowMinimumEfficiency. Tests that expect refused input call ratePair directly.
Rated rated(const PairRatingInput& in)
{
    Rated r;
    r.code = engine().ratePair(in, r.out);
    EXPECT_GE(r.code, 0);
    return r;
}

TEST(CoilPair, LoopBalancesAndEfficienciesLieBetweenZeroAndOne)
{
    const Rated r = rated(RunAroundPair(8, 2.5, 2.2));
    // Neither the loop flow nor the circuits are given, so the engine picks them and reports that
    // with this code.
    EXPECT_EQ(r.code, PairFlowChosen);
    const double q1 = coilValue(r.out, 1, PairCoilOut::CoilCapacityKW);
    const double q2 = coilValue(r.out, 2, PairCoilOut::CoilCapacityKW);
    EXPECT_GT(q1, 10);
    // In a steady loop the heat taken from the exhaust air is the heat given to the outdoor air.
    EXPECT_NEAR(q1 / q2, 1.0, 1e-3);
    // The loop is closed: the fluid leaving one coil enters the other at the same temperature,
    // checked in both directions.
    EXPECT_NEAR(coilValue(r.out, 1, PairCoilOut::CoilFluidInletTemperature), coilValue(r.out, 2, PairCoilOut::CoilFluidOutletTemperature), 1e-4);
    EXPECT_NEAR(coilValue(r.out, 2, PairCoilOut::CoilFluidInletTemperature), coilValue(r.out, 1, PairCoilOut::CoilFluidOutletTemperature), 1e-9);
    for (double eta : {coilValue(r.out, 1, PairCoilOut::CoilEfficiency), coilValue(r.out, 2, PairCoilOut::CoilEfficiency),
                       r.out[PairTailOut::PairEfficiency]}) {
        EXPECT_GT(eta, 0.0);
        EXPECT_LT(eta, 1.0);
    }
    // the outdoor air warms, the exhaust air cools
    EXPECT_GT(coilValue(r.out, 1, PairCoilOut::CoilOutletAirTemperature), -5);
    EXPECT_LT(coilValue(r.out, 2, PairCoilOut::CoilOutletAirTemperature), 22);
    EXPECT_EQ(coilValue(r.out, 1, PairCoilOut::CoilRowsOut), 8);
    EXPECT_FALSE(r.out.designation[0].isEmpty());
    EXPECT_TRUE(r.out.designation[1].startsWith(QStringLiteral("RR P40 8R 1200x960 2.5 ")));
    EXPECT_TRUE(r.out.connection[0].endsWith(QLatin1Char('"')));
}

TEST(CoilPair, RunAroundEfficiencyInThePublishedRange)
{
    // literature: run-around gross efficiency 40–65 %; ecodesign asks 68 %; water in the loop
    const Rated shallow = rated(RunAroundPair(8, 2.5, 2.2, 0));
    EXPECT_GT(shallow.out[PairTailOut::PairEfficiency], 0.45);
    EXPECT_LT(shallow.out[PairTailOut::PairEfficiency], 0.60);
    // Four more rows, closer fins and a lower face velocity together must lift the pair into the
    // higher band.
    const Rated deep = rated(RunAroundPair(12, 2.0, 1.8, 0));
    EXPECT_GT(deep.out[PairTailOut::PairEfficiency], 0.62);
    EXPECT_LT(deep.out[PairTailOut::PairEfficiency], 0.72);
    PairRatingInput demanding = RunAroundPair(8, 2.5, 2.2, 0);
    // The demand is a fraction, not a percentage. The same pair was shown above to stay below
    // 0.60, so 0.68 is out of its reach.
    demanding[PairIn::MinimumEfficiency] = 0.68;
    const Rated refused = rated(demanding);
    EXPECT_EQ(refused.code, PairBelowMinimumEfficiency);
    // A pair below the demanded efficiency is still fully rated; the code alone carries the
    // verdict.
    EXPECT_GT(coilValue(refused.out, 1, PairCoilOut::CoilCapacityKW), 0);
}

TEST(CoilPair, EfficiencyRisesWithRowsAndFins)
{
    const double base = rated(RunAroundPair(6, 2.5, 2.2)).out[PairTailOut::PairEfficiency];
    PairRatingInput more = RunAroundPair(6, 2.5, 2.2);
    more[PairRatingInput::coilField(1, PairIn::CoilRows)] = 8;
    EXPECT_GT(rated(more).out[PairTailOut::PairEfficiency], base);
    // Starts afresh so that the eight rows are on coil 2 alone; otherwise the gain of coil 1 would
    // hide a missing effect.
    more = RunAroundPair(6, 2.5, 2.2);
    more[PairRatingInput::coilField(2, PairIn::CoilRows)] = 8;
    EXPECT_GT(rated(more).out[PairTailOut::PairEfficiency], base);
    EXPECT_GT(rated(RunAroundPair(6, 2.0, 2.2)).out[PairTailOut::PairEfficiency], base);
}

TEST(CoilPair, ChosenLoopFlowIsNearTheBest)
{
    const Rated chosen = rated(RunAroundPair(8, 2.5, 2.2));
    const double flow = coilValue(chosen.out, 1, PairCoilOut::CoilFluidFlowLh);
    // Tries 30 % less and 40 % more than the chosen flow. The chosen flow may lose to either by at
    // most 0.01, one percentage point of efficiency.
    for (double factor : {0.7, 1.4}) {
        PairRatingInput given = RunAroundPair(8, 2.5, 2.2);
        given[PairIn::LoopFlowLh] = factor * flow;
        const Rated other = rated(given);
        // With the flow given and the circuits left at zero, the code names the circuits as the
        // engine's choice.
        EXPECT_EQ(other.code, PairCircuitsChosen);
        EXPECT_GE(chosen.out[PairTailOut::PairEfficiency], other.out[PairTailOut::PairEfficiency] - 0.01) << factor;
    }
}

TEST(CoilPair, ReferenceEfficiencyIgnoresTheDesignAir)
{
    PairRatingInput in = RunAroundPair(8, 2.5, 2.2);
    // A given flow keeps the engine from choosing another one for the changed air, which would
    // move the efficiency by itself.
    in[PairIn::LoopFlowLh] = 5000;
    const double reference = rated(in).out[PairTailOut::PairEfficiency];
    in[PairRatingInput::coilField(1, PairIn::CoilAirTemperature)] = -15;
    in[PairRatingInput::coilField(2, PairIn::CoilAirTemperature)] = 26;
    in[PairRatingInput::coilField(2, PairIn::CoilAirRelativeHumidity)] = 60;
    // Colder outdoor air and warmer, moister exhaust air must leave the reported efficiency as it
    // was, to rounding.
    EXPECT_NEAR(rated(in).out[PairTailOut::PairEfficiency], reference, 1e-9);
}

TEST(CoilPair, DryBalancedPairFollowsTheLiquidCoupledClosedForm)
{
    // both air streams dry and equal: 1/ε = 1/ε₁ + 1/ε₂ − 1 when loop and air rates are equal,
    // in general 1/ε = C_min/(ε₁ C₁) + C_min/(ε₂ C₂) − C_min/C_loop; each ε_k of the coil alone
    PairRatingInput in = RunAroundPair(6, 2.5, 2.0);
    in[PairIn::LoopFlowLh] = 3000;
    in[PairRatingInput::coilField(1, PairIn::CoilAirTemperature)] = 5;
    in[PairRatingInput::coilField(2, PairIn::CoilAirTemperature)] = 25;
    // Without moisture nothing condenses, so the heat of each coil is sensible only and each air
    // stream has a constant heat capacity rate, as the closed form requires.
    in[PairRatingInput::coilField(1, PairIn::CoilAirRelativeHumidity)] = 0;
    in[PairRatingInput::coilField(2, PairIn::CoilAirRelativeHumidity)] = 0;
    const Rated r = rated(in);
    // Coil 1 warms the outdoor air, so its fluid inlet is the hot side of the loop.
    const double tHot = coilValue(r.out, 1, PairCoilOut::CoilFluidInletTemperature);
    const double tCold = coilValue(r.out, 1, PairCoilOut::CoilFluidOutletTemperature);
    const double q = coilValue(r.out, 1, PairCoilOut::CoilCapacityKW);
    // Heat capacity rate of the loop in kW/K, worked back from the heat and the fluid's
    // temperature change.
    const double loopRate = q / (tHot - tCold);
    double sum = 0;
    double airMin = 1e9;
    double airRate[2];
    double coilEps[2];
    for (int coil = 1; coil <= 2; ++coil) {
        // the coil alone: water-side ε from its own fluid and air temperatures
        const double airIn = coil == 1 ? 5.0 : 25.0;
        const double airOut = coilValue(r.out, coil, PairCoilOut::CoilOutletAirTemperature);
        const double fluidIn = coilValue(r.out, coil, PairCoilOut::CoilFluidInletTemperature);
        airRate[coil - 1] = q / std::fabs(airOut - airIn);
        const double cmin = std::min(airRate[coil - 1], loopRate);
        // Effectiveness is the heat moved over the most that could move: the smaller rate times
        // the difference between the two inlet temperatures.
        coilEps[coil - 1] = q / (cmin * std::fabs(fluidIn - airIn));
        airMin = std::min(airMin, airRate[coil - 1]);
    }
    // Sums the general form given above. With equal rates and both coils at 0.6 it is 2 / 0.6 - 1
    // = 2.333, so the pair reaches 0.429.
    for (int k = 0; k < 2; ++k)
        sum += airMin / (coilEps[k] * std::min(airRate[k], loopRate));
    sum -= airMin / loopRate;
    const double closedForm = 1.0 / sum;
    // 20 K is the difference between the two air inlets, 25 and 5 °C, the most either stream could
    // change.
    const double engineEps = q / (airMin * 20.0);
    EXPECT_NEAR(engineEps / closedForm, 1.0, 0.005);
    EXPECT_NEAR(r.out[PairTailOut::PairEfficiency], coilValue(r.out, 1, PairCoilOut::CoilEfficiency), 0.01);
}

TEST(CoilPair, SizesFollowTheUnit)
{
    PairRatingInput in = RunAroundPair(8, 2.5, 2.2);
    // With this flag the widths and heights entered below are the space inside the unit, and the
    // engine derives the finned sizes from them.
    in[PairIn::SizesFollowUnit] = 1;
    in[PairRatingInput::coilField(1, PairIn::CoilWidth)] = 1455;
    in[PairRatingInput::coilField(1, PairIn::CoilHeight)] = 1085;
    in[PairRatingInput::coilField(2, PairIn::CoilWidth)] = 1305;
    in[PairRatingInput::coilField(2, PairIn::CoilHeight)] = 1140;
    const Rated r = rated(in);
    const struct
    {
        PairTailOut::Offset width, height;
        double innerWidth, overall;
    } coils[] = {{PairTailOut::Coil1FinnedWidth, PairTailOut::Coil1FinnedHeight, 1455, r.out[PairRatingResult::coilField(1, PairCoilOut::CoilOverallWidth)]},
                 {PairTailOut::Coil2FinnedWidth, PairTailOut::Coil2FinnedHeight, 1305, r.out[PairRatingResult::coilField(2, PairCoilOut::CoilOverallWidth)]}};
    // The finned width moves in steps of 10 mm and the height in steps of the 40 mm tube pitch.
    // The overall width must fit inside the unit and leave less than 20 mm unused.
    for (const auto& c : coils) {
        const double width = r.out[c.width];
        const double height = r.out[c.height];
        EXPECT_GT(width, 0);
        EXPECT_EQ(std::fmod(width, 10.0), 0.0);
        EXPECT_EQ(std::fmod(height, 40.0), 0.0);
        EXPECT_LE(c.overall, c.innerWidth);
        EXPECT_GT(c.overall, c.innerWidth - 20);
    }
    // 1000 is 25 pitches of 40 mm. 27 pitches (1080) would go into 1085 mm, so more comes off the
    // height than rounding alone.
    EXPECT_EQ(r.out[PairTailOut::Coil1FinnedHeight], 1000);
}

TEST(CoilPair, InvalidInputAndTheCodesInTheirOrder)
{
    PairRatingInput bad = RunAroundPair(8, 2.5, 2.2);
    // Spoiling one coil is enough to refuse the whole pair.
    bad[PairRatingInput::coilField(2, PairIn::CoilGeometry)] = 13;
    PairRatingResult out;
    EXPECT_EQ(engine().ratePair(bad, out), PairInvalidInput);
    EXPECT_EQ(out[PairTailOut::PairEfficiency], 0.0);
    bad = RunAroundPair(8, 2.5, 2.2);
    bad[PairRatingInput::coilField(1, PairIn::CoilAirTemperature)] = std::nan("");
    EXPECT_EQ(engine().ratePair(bad, out), PairInvalidInput);
    // codes far outside any integer
    bad = RunAroundPair(8, 2.5, 2.2);
    bad[PairRatingInput::coilField(1, PairIn::CoilGeometry)] = 1e300;
    EXPECT_EQ(engine().ratePair(bad, out), PairInvalidInput);

    PairRatingInput given = RunAroundPair(8, 2.5, 2.2);
    // With flow and both circuit counts given, nothing is left for the engine to choose, and the
    // plain code comes back.
    given[PairIn::LoopFlowLh] = 5000;
    given[PairRatingInput::coilField(1, PairIn::CoilCircuits)] = 12;
    given[PairRatingInput::coilField(2, PairIn::CoilCircuits)] = 12;
    EXPECT_EQ(rated(given).code, PairRated);
    PairRatingInput tight = given;
    // Coil 1's circuits go back to the engine, together with a pressure drop limit that no count
    // can meet.
    tight[PairRatingInput::coilField(1, PairIn::CoilCircuits)] = 0;
    tight[PairIn::PairMaxFluidPressureDrop] = 0.01;
    const Rated over = rated(tight);
    EXPECT_EQ(over.code, TargetNotReached);
    // The engine ends at 24 circuits, one for each tube of a row: 960 mm / 40 mm.
    EXPECT_EQ(coilValue(over.out, 1, PairCoilOut::CoilCircuitsOut), 24);
}

} // namespace
