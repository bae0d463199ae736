// One coil rated or designed: the physics against hand calculations and published figures, and the
// contract the coil forms rely on.
#include "CoilFixtures.h"

#include "air/CGas.h"
#include "air/CoilPsychrometrics.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilEngine.h"
#include "platform/coillib/CoilFluids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using namespace coiltest;

// One const engine shared by the tests of this file, built at first use.
const CoilEngine& engine()
{
    static const CoilEngine e;
    return e;
}

// Rates and checks the return value, 1 for a rated coil. A mismatch prints the engine's error
// code, and the result is returned even then, so later expectations still run. Warnings do not
// show here, because a coil with a warning also returns 1.
CoilRatingResult rated(const CoilRatingInput& in, int expectedReturn = 1)
{
    CoilRatingResult out;
    EXPECT_EQ(engine().rate(in, out), expectedReturn) << "error " << out[CoilOut::ErrorCode];
    return out;
}

// Air pressure in bar, as CGas takes it.
constexpr double kP = 1.013;

// Air-side heat from the program's own humid-air model, kW.
double airSideKW(const CoilRatingInput& in, const CoilRatingResult& out)
{
    const CGas gas;
    // The nominal flow counts as dry air at 1.204 kg/m³: 9720 m³/h is 3.25 kg/s. The tests that
    // work out a flow from a velocity rely on the same convention.
    const double dryAir = 1.204 * in[CoilIn::AirFlow] / 3600.0;
    const double xIn = gas.GetHumidityRatio(in[CoilIn::AirInletTemperature], in[CoilIn::InletRelativeHumidity], kP) / 1000.0;
    // The outlet moisture is what remains after the condensate: 30 kg/h out of 3.25 kg/s of dry
    // air lowers the ratio by 0.0026 kg/kg. A wrong condensate therefore shows up as a broken
    // energy balance.
    const double xOut = xIn - out[CoilOut::CondensateKgh] / 3600.0 / dryAir;
    return dryAir * std::fabs(gas.GetEnthalpy(in[CoilIn::AirInletTemperature], xIn, kP)
                              - gas.GetEnthalpy(out[CoilOut::OutletAirTemperature], xOut, kP)) / 1000.0;
}

// Fluid-side heat from the flow, the temperatures and the water's specific heat, kW.
double waterSideKW(const CoilRatingInput& in, const CoilRatingResult& out)
{
    const double tIn = in[CoilIn::FluidInletTemperature];
    const double tOut = out[CoilOut::FluidOutletTemperatureOut];
    const double mass = out[CoilOut::FluidMassFlowKgh] / 3600.0;
    // Uses the specific heat of plain water at the mean temperature, so this check suits coils
    // without glycol only.
    return mass * WaterProperties(0.5 * (tIn + tOut)).cp * std::fabs(tIn - tOut) / 1000.0;
}

TEST(CoilRating, HeatingCoilMatchesHandWindowAndBalances)
{
    const CoilRatingInput in = HeatingCoil();
    const CoilRatingResult out = rated(in);
    EXPECT_EQ(out[CoilOut::ErrorCode], 0);
    // The windows come from a hand estimate. For example, 100 kW over 20 K of water needs about
    // 1.19 kg/s, some 4390 l/h at the density of 70 °C water, inside the flow window below.
    EXPECT_GT(CapacityKW(out), 95);
    EXPECT_LT(CapacityKW(out), 115);
    EXPECT_GT(out[CoilOut::OutletAirTemperature], 24);
    EXPECT_LT(out[CoilOut::OutletAirTemperature], 29);
    EXPECT_GT(out[CoilOut::FluidFlowLhOut], 4200);
    EXPECT_LT(out[CoilOut::FluidFlowLhOut], 5000);
    EXPECT_GT(out[CoilOut::AirPressureDropPa], 28);
    EXPECT_LT(out[CoilOut::AirPressureDropPa], 40);
    // The record asks for this outlet temperature, so the engine has to find the flow that gives
    // it.
    EXPECT_NEAR(out[CoilOut::FluidOutletTemperatureOut], 50.0, 0.005);
    // Heating removes no moisture, so these two are exact values and not approximations.
    EXPECT_EQ(out[CoilOut::CondensateKgh], 0.0);
    EXPECT_EQ(out[CoilOut::SensibleRatio], 1.0);
    // energy: air side = fluid side = capacity
    EXPECT_NEAR(airSideKW(in, out) / CapacityKW(out), 1.0, 1e-3);
    EXPECT_NEAR(waterSideKW(in, out) / CapacityKW(out), 1.0, 2e-3);
    // fluid flow in l/h at the inlet temperature
    EXPECT_NEAR(out[CoilOut::FluidFlowLhOut] * WaterProperties(70).density / 1000.0, out[CoilOut::FluidMassFlowKgh], 1e-6);
}

// Cooling 27 °C/50 % air with 7 °C water takes the fins below the dew point. Condensate, a
// sensible ratio below 1 and a moist outlet must therefore appear together, and both energy
// balances must still close.
TEST(CoilRating, CoolingCoilCondensesAndBalances)
{
    const CoilRatingInput in = CoolingCoil();
    const CoilRatingResult out = rated(in);
    EXPECT_GT(CapacityKW(out), 55);
    EXPECT_LT(CapacityKW(out), 70);
    EXPECT_GT(out[CoilOut::OutletAirTemperature], 13.5);
    EXPECT_LT(out[CoilOut::OutletAirTemperature], 15.5);
    EXPECT_GT(out[CoilOut::OutletRelativeHumidity], 80);
    EXPECT_LT(out[CoilOut::OutletRelativeHumidity], 92);
    EXPECT_GT(out[CoilOut::CondensateKgh], 25);
    EXPECT_LT(out[CoilOut::CondensateKgh], 35);
    // Strictly between 0 and 1: part of the heat goes into cooling the air and part into
    // condensing its moisture.
    EXPECT_GT(out[CoilOut::SensibleRatio], 0.0);
    EXPECT_LT(out[CoilOut::SensibleRatio], 1.0);
    EXPECT_NEAR(airSideKW(in, out) / CapacityKW(out), 1.0, 1e-3);
    EXPECT_NEAR(waterSideKW(in, out) / CapacityKW(out), 1.0, 2e-3);
    // second law: the air leaves warmer than the water came in, its enthalpy above saturation there
    EXPECT_GT(out[CoilOut::OutletAirTemperature], 7.0);
    // dry share of the pressure drop: 83–87 Pa for six rows, wet rows at 1.3 times
    EXPECT_NEAR(out[CoilOut::AirPressureDropPa] / 1.3, 85, 6);
}

TEST(CoilRating, RowsSweepCoolsFurtherAndCostsPressure)
{
    CoilRatingInput in = CoolingCoil();
    // The starting values are beyond any result, so the first row count passes and each later one
    // is compared with the count before it.
    double lastT = 100;
    double lastDp = 0;
    double lastQ = 0;
    for (int rows = 1; rows <= 12; ++rows) {
        in[CoilIn::Rows] = rows;
        const CoilRatingResult out = rated(in);
        EXPECT_LT(out[CoilOut::OutletAirTemperature], lastT) << rows;
        EXPECT_GT(out[CoilOut::AirPressureDropPa], lastDp) << rows;
        EXPECT_GT(CapacityKW(out), lastQ) << rows;
        // Given rows come back unchanged; the engine must not replace them.
        EXPECT_EQ(out[CoilOut::RowsOut], rows);
        lastT = out[CoilOut::OutletAirTemperature];
        lastDp = out[CoilOut::AirPressureDropPa];
        lastQ = CapacityKW(out);
    }
}

// Runs single-coil ratings over several geometries, depths, velocities and fluids and checks what
// must hold whatever the numbers are: temperature limits, energy balance, whole counts and
// repeatability. A new geometry can join by adding a row to the table.
TEST(CoilRating, InvariantsOverSampleCoils)
{
    struct Case
    {
        int geometry;
        int rows;
        double velocity;
        double glycolPercent;
        int glycolCode;
        bool cooling;
    };
    const Case cases[] = {{2, 1, 1.5, 0, 0, false},  {2, 4, 2.5, 0, 0, true},   {2, 8, 3.5, 30, 1, true},  {113, 2, 2.0, 0, 0, false},
                          {113, 6, 3.0, 30, 2, true}, {94, 3, 2.5, 30, 2, false}, {94, 10, 2.0, 0, 0, true}, {1, 2, 3.0, 0, 0, false},
                          {1, 6, 1.5, 30, 1, true},  {94, 12, 3.5, 0, 0, true}};
    for (const Case& c : cases) {
        CoilRatingInput in = c.cooling ? CoolingCoil() : HeatingCoil();
        in[CoilIn::Geometry] = c.geometry;
        in[CoilIn::Rows] = c.rows;
        // The circuits are left to the engine, so that its choice is covered as well and can be
        // fed back further down.
        in[CoilIn::Circuits] = 0;
        in[CoilIn::AirFlow] = c.velocity * 1.2 * 0.9 * 3600;
        in[CoilIn::FinnedHeight] = c.geometry == 1 ? 900 : 960;
        if (c.glycolPercent > 0) {
            in[CoilIn::GlycolPercent] = c.glycolPercent;
            in[CoilIn::GlycolCode] = c.glycolCode;
        }
        const CoilRatingResult out = rated(in);
        SCOPED_TRACE(testing::Message() << "geometry " << c.geometry << " rows " << c.rows);
        const double tIn = in[CoilIn::AirInletTemperature];
        const double tOut = out[CoilOut::OutletAirTemperature];
        const double fluidIn = in[CoilIn::FluidInletTemperature];
        // The air moves towards the fluid's inlet temperature but cannot pass it, from either
        // side.
        if (c.cooling) {
            EXPECT_LT(tOut, tIn);
            EXPECT_GT(tOut, fluidIn);
            EXPECT_LE(out[CoilOut::OutletRelativeHumidity], 100.0);
        } else {
            EXPECT_GT(tOut, tIn);
            EXPECT_LT(tOut, fluidIn);
            EXPECT_EQ(out[CoilOut::CondensateKgh], 0.0);
        }
        EXPECT_GE(out[CoilOut::CondensateKgh], 0.0);
        EXPECT_NEAR(airSideKW(in, out) / CapacityKW(out), 1.0, 1e-3);
        // Rows and circuits are held as doubles; comparing with the floor shows that they carry no
        // fraction.
        EXPECT_EQ(out[CoilOut::RowsOut], std::floor(out[CoilOut::RowsOut]));
        EXPECT_EQ(out[CoilOut::CircuitsOut], std::floor(out[CoilOut::CircuitsOut]));
        EXPECT_GT(out[CoilOut::Price], 0.0);
        EXPECT_GT(out[CoilOut::SensibleRatio], 0.0);
        EXPECT_LE(out[CoilOut::SensibleRatio], 1.0);
        // same record, same answer; re-rating the returned flow gives the same coil
        CoilRatingResult again;
        // The whole value table is compared exactly, so a rating may not depend on anything left
        // over from an earlier call.
        engine().rate(in, again);
        EXPECT_EQ(again.values, out.values);
        CoilRatingInput rerate = in;
        // Gives the chosen circuits and flow back as input. The engine then takes them as fixed,
        // where before it had to find them, and both ways must lead to the same coil.
        rerate[CoilIn::Circuits] = out[CoilOut::CircuitsOut];
        rerate[CoilIn::FluidFlowLh] = out[CoilOut::FluidFlowLhOut];
        const CoilRatingResult second = rated(rerate);
        EXPECT_NEAR(CapacityKW(second) / CapacityKW(out), 1.0, 1e-4);
        EXPECT_NEAR(second[CoilOut::OutletAirTemperature], tOut, 1e-3);
        EXPECT_NEAR(second[CoilOut::FluidOutletTemperatureOut], out[CoilOut::FluidOutletTemperatureOut], 1e-3);
    }
}

TEST(CoilRating, CapacityRisesWithFlowTemperatureDifferenceAndFins)
{
    CoilRatingInput in = HeatingCoil();
    // A given flow leaves the fluid outlet temperature as a result. Otherwise the 50 °C asked for
    // in the record would set the flow, and the effects below could not be separated.
    in[CoilIn::FluidFlowLh] = 2000;
    double last = 0;
    for (double flow : {2000.0, 3000.0, 5000.0, 8000.0}) {
        in[CoilIn::FluidFlowLh] = flow;
        const double q = CapacityKW(rated(in));
        EXPECT_GT(q, last) << flow;
        last = q;
    }
    // The flow stays at 8000 l/h, the last value of the loop above, while the fin pitch closes
    // from 4.0 to 1.6 mm and adds surface.
    last = 0;
    for (double pitch : {4.0, 3.0, 2.5, 2.0, 1.6}) {
        in[CoilIn::FinPitch] = pitch;
        const CoilRatingResult out = rated(in);
        EXPECT_GT(CapacityKW(out), last) << pitch;
        last = CapacityKW(out);
    }
    // Back to the pitch of the sample coil, so that the last loop changes the water temperature
    // alone.
    in[CoilIn::FinPitch] = 2.0;
    last = 0;
    // The first inlet, 40 °C, is below the 50 °C outlet still in the record; it can be rated
    // because the flow is given and the outlet follows from it.
    for (double water : {40.0, 55.0, 70.0, 90.0}) {
        in[CoilIn::FluidInletTemperature] = water;
        const double q = CapacityKW(rated(in));
        EXPECT_GT(q, last) << water;
        last = q;
    }
}

TEST(CoilRating, GlycolLowersCapacityAtEqualFlow)
{
    CoilRatingInput in = CoolingCoil();
    // The same litres per hour for each mixture: glycol carries less heat per litre and is more
    // viscous, so the capacity must fall with each step.
    in[CoilIn::FluidFlowLh] = 9000;
    // The first rating is without glycol and serves as the baseline for 20 %.
    double last = CapacityKW(rated(in));
    for (double percent : {20.0, 30.0, 40.0}) {
        in[CoilIn::GlycolCode] = 2;
        in[CoilIn::GlycolPercent] = percent;
        const double q = CapacityKW(rated(in));
        EXPECT_LT(q, last) << percent;
        last = q;
    }
}

TEST(CoilRating, WetCapacityFollowsTheEnthalpyPotential)
{
    // catalogue rule of thumb: capacity ∝ h_air(EWB) − h_sat(EWT); 80 °F DB / 67 °F WB, water 45 °F
    const auto f2c = [](double f) { return (f - 32) / 1.8; };
    CoilRatingInput in = CoolingCoil();
    // Relative humidity is cleared so that the wet bulb set below describes the moisture.
    in[CoilIn::InletRelativeHumidity] = 0;
    in[CoilIn::AirInletTemperature] = f2c(80);
    in[CoilIn::InletWetBulb] = f2c(67);
    in[CoilIn::FluidInletTemperature] = f2c(45);
    // A fixed flow keeps the water side alike in the three ratings, which leaves the enthalpy
    // difference to set the ratio.
    in[CoilIn::FluidFlowLh] = 11000;
    in[CoilIn::Rows] = 6;
    const double reference = CapacityKW(rated(in));
    in[CoilIn::FluidInletTemperature] = f2c(50);
    // In Btu/lb the air holds about 31.6 and saturated air about 17.65 at 45 °F and 20.3 at 50 °F:
    // (31.6 - 20.3) / (31.6 - 17.65) = 0.81.
    EXPECT_NEAR(CapacityKW(rated(in)) / reference, 0.810, 0.03);
    // The water returns to 45 °F so that the second ratio shows the wet bulb alone.
    in[CoilIn::FluidInletTemperature] = f2c(45);
    in[CoilIn::InletWetBulb] = f2c(72);
    EXPECT_NEAR(CapacityKW(rated(in)) / reference, 1.301, 0.03);
}

TEST(CoilRating, DryPressureDropPerRowBelowRippledFins)
{
    // rippled fins, 1 row, 10 fpi, 500 fpm: 1/2" tubes 24.9 Pa, 5/8" 39.9 Pa; plain fins less
    struct Case
    {
        int geometry;
        double rippled;
        double lowShare;
    };
    for (const Case& c : {Case{2, 24.9, 0.4}, Case{94, 39.9, 0.35}}) {
        CoilRatingInput in = HeatingCoil();
        in[CoilIn::Geometry] = c.geometry;
        in[CoilIn::FinnedHeight] = 960;
        in[CoilIn::Rows] = 1;
        in[CoilIn::FinPitch] = 2.5;
        in[CoilIn::AirInletTemperature] = 20;
        // Dry air and water only a few kelvin warmer keep the coil free of condensate and the air
        // close to 20 °C, as a dry pressure drop needs.
        in[CoilIn::InletRelativeHumidity] = 0;
        in[CoilIn::FluidInletTemperature] = 25;
        in[CoilIn::FluidOutletTemperature] = 23;
        // 500 fpm is 2.54 m/s at the real air density. The engine reads the flow at 1.204 kg/m³,
        // so the volume is scaled by the ratio of the two densities.
        in[CoilIn::AirFlow] = 2.54 * 1.2 * 0.96 * 3600 * CGas().GetDensity(20, 0, kP) / 1.204;
        const double dp = rated(in)[CoilOut::AirPressureDropPa];
        // The plain fins must lie between a share of the rippled figure and the figure itself:
        // about 10 to 24.9 Pa for geometry 2, and 14 to 39.9 Pa for geometry 94.
        EXPECT_GT(dp, c.lowShare * c.rippled) << c.geometry;
        EXPECT_LT(dp, c.rippled) << c.geometry;
    }
}

TEST(CoilRating, CarryOverWarningOnlyOnWetCoilsAboveTheLimit)
{
    struct Case
    {
        bool wet;
        double velocity;
        double finPitch;
        bool warns;
    };
    // The cases bracket the limit: at 2.5 mm pitch it lies between 2.7 and 2.9 m/s, and at 2.0 mm
    // below 2.6. The dry coil at 3.5 m/s shows that velocity alone does not warn.
    for (const Case& c : {Case{true, 2.9, 2.5, true}, Case{true, 2.7, 2.5, false}, Case{true, 2.6, 2.0, true},
                          Case{false, 3.5, 2.5, false}}) {
        CoilRatingInput in = c.wet ? CoolingCoil() : HeatingCoil();
        in[CoilIn::Rows] = 2;
        in[CoilIn::FinPitch] = c.finPitch;
        in[CoilIn::FluidFlowLh] = 12000;
        in[CoilIn::Circuits] = 30;
        const double density = CGas().GetDensity(in[CoilIn::AirInletTemperature], in[CoilIn::InletRelativeHumidity], kP);
        const double x = CGas().GetHumidityRatio(in[CoilIn::AirInletTemperature], in[CoilIn::InletRelativeHumidity], kP) / 1000;
        // Turns the velocity of the moist air on the 1.2 x 0.9 m face into the nominal flow: mass
        // of moist air, divided by 1 + x for its dry part, then by 1.204 for the volume.
        in[CoilIn::AirFlow] = c.velocity * 1.08 * density / (1 + x) / 1.204 * 3600;
        const CoilRatingResult out = rated(in);
        // Comparing two booleans fails on a missing warning as well as on one that should not be
        // there.
        EXPECT_EQ(out[CoilOut::WarningCode] == double(CarryOver), c.warns) << c.velocity << " " << c.finPitch;
    }
}

// The contract of the coil forms.

TEST(CoilRatingContract, WaterCoilResultsAreWholeAndSurfacePerRow)
{
    CoilRatingInput in = HeatingCoil();
    in[CoilIn::Rows] = 3;
    in[CoilIn::Circuits] = 0;
    const CoilRatingResult out = rated(in);
    EXPECT_EQ(out[CoilOut::ErrorCode], 0);
    EXPECT_EQ(out[CoilOut::RowsOut], 3);
    EXPECT_EQ(out[CoilOut::CircuitsOut], std::floor(out[CoilOut::CircuitsOut]));
    // For a water coil the surface is per row, so it is multiplied by the three rows. By hand the
    // coil has about 74.6 m², which makes Surface about 24.9.
    EXPECT_NEAR(out[CoilOut::Surface] * 3, HandOuterArea(1200, 900, 3, 30, 25.98, 12.45, 2.0, 0.11), 1e-9);
    EXPECT_GT(out[CoilOut::Price], 0);
    // The sizes, fin thickness, tube wall and humidity come back as they were entered, because
    // nothing in this record calls for a change.
    EXPECT_EQ(out[CoilOut::RatedHeight], 900);
    EXPECT_EQ(out[CoilOut::RatedLength], 1200);
    EXPECT_EQ(out[CoilOut::FinThicknessUsed], 0.11);
    EXPECT_EQ(out[CoilOut::TubeWallUsed], 0.40);
    EXPECT_EQ(out[CoilOut::InletRelativeHumidityOut], 50);
}

TEST(CoilRatingContract, RefrigerantCoilsReturnTotalSurfaceAndSectionLengths)
{
    const CoilRatingResult evaporator = rated(Evaporator());
    // Here the surface is that of the whole coil, without the factor for the rows. Code that reads
    // Surface has to know which kind of coil it came from.
    EXPECT_NEAR(evaporator[CoilOut::Surface], HandOuterArea(1200, 900, 4, 30, 25.98, 12.45, 2.5, 0.11), 1e-9);
    EXPECT_EQ(evaporator[CoilOut::SectionLength], 300);
    const CoilRatingResult condenser = rated(Condenser());
    EXPECT_NEAR(condenser[CoilOut::Surface], HandOuterArea(1200, 900, 3, 30, 25.98, 12.45, 2.0, 0.11), 1e-9);
    EXPECT_EQ(condenser[CoilOut::SectionLength], 160);
    // The section length depends on the depth: the condenser goes from 160 with three rows to 250
    // with six.
    CoilRatingInput deep = Condenser();
    deep[CoilIn::Rows] = 6;
    EXPECT_EQ(rated(deep)[CoilOut::SectionLength], 250);
    // the refrigerant absorbs what the air gives: Q = ṁ (h_fg + c_p,v SH + c_p,l SC)
    const RefrigerantData& r410a = *CoilCatalogue::builtIn().refrigerant(16);
    // Heat released per kg in kJ: condensing at 45 °C, 10 K of superheat and 3 K of subcooling.
    // The three numbers repeat those of Condenser() and have to change with it.
    const double perKg = RefrigerantLatentHeat(r410a, 45) + r410a.vapourCp * 10 + r410a.liquidCp * 3;
    EXPECT_NEAR(condenser[CoilOut::FluidMassFlowKgh] / 3600 * perKg / CapacityKW(condenser), 1.0, 1e-9);
    // The pressure reported is the one on the dew line at the condensing temperature.
    EXPECT_NEAR(condenser[CoilOut::CondensingPressureOut], RefrigerantDewPressureBar(r410a, 45), 1e-9);
    EXPECT_GT(evaporator[CoilOut::CondensateKgh], 0);
    EXPECT_GT(evaporator[CoilOut::DistributorDiameter], 0);
}

// The refrigerant's pressure drop comes as a pressure too, not 0: in kelvin of saturation
// temperature times R410A's saturation slope near 5 °C (933 kPa at 5 °C, 906 at 4 °C and 961 at
// 6 °C in the ASHRAE tables: about 27.5 kPa/K).
TEST(CoilRatingContract, TheRefrigerantsPressureDropAlsoInKilopascals)
{
    const CoilRatingResult evaporator = rated(Evaporator());
    const double dropKPa = evaporator[CoilOut::FluidPressureDropKPa];
    const double dropK = evaporator[CoilOut::RefrigerantPressureDropK];
    // Stops the test here, since the ratio below divides by this value.
    ASSERT_GT(dropK, 0.0);
    EXPECT_GT(dropKPa, 0.0);
    // The 15 % leaves room for the slope to differ a little from its value at exactly 5 °C.
    EXPECT_NEAR(dropKPa / dropK, 27.5, 27.5 * 0.15);
}

TEST(CoilRatingContract, TargetBeyondTheLargestCoil)
{
    CoilRatingInput water = HeatingCoil();
    // Zero rows ask the engine to design the coil for the target instead of rating a given depth.
    water[CoilIn::Rows] = 0;
    water[CoilIn::Circuits] = 0;
    water[CoilIn::TargetCapacityKW] = 5000;
    CoilRatingResult out;
    // A water coil that misses the target returns 0 with an error, yet the largest coil, 12 rows,
    // is still filled in, so a form can show how far it gets.
    EXPECT_EQ(engine().rate(water, out), 0);
    EXPECT_EQ(out[CoilOut::ErrorCode], TargetNotReached);
    EXPECT_EQ(out[CoilOut::RowsOut], 12);
    EXPECT_GT(CapacityKW(out), 100);

    CoilRatingInput condenser = Condenser();
    condenser[CoilIn::Rows] = 0;
    condenser[CoilIn::TargetCapacityKW] = 5000;
    // A refrigerant coil treats the same miss differently: it returns 1, puts the shortfall in the
    // warning and stops at 8 rows. The caller has to look at both codes.
    EXPECT_EQ(engine().rate(condenser, out), 1);
    EXPECT_EQ(out[CoilOut::ErrorCode], 0);
    EXPECT_EQ(out[CoilOut::WarningCode], DesignNotReached);
    EXPECT_EQ(out[CoilOut::RowsOut], 8);
}

TEST(CoilRatingContract, RefusedInputsLeaveEverythingEmpty)
{
    struct Case
    {
        const char* what;
        CoilIn::Offset field;
        double value;
        int code;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case spoils a single field of a record that otherwise rates, so the code can only come
    // from that field. The value 1e300 does not fit an int, so the codes have to be range-checked
    // before they are converted.
    for (const Case& c : {Case{"P30", CoilIn::Geometry, 13, GeometryNotAvailable}, Case{"geometry 7", CoilIn::Geometry, 7, UnknownGeometry},
                          Case{"fin pitch", CoilIn::FinPitch, 0.5, BadFins}, Case{"air flow", CoilIn::AirFlow, 0, BadAir},
                          Case{"NaN", CoilIn::FluidInletTemperature, nan, NotFinite}, Case{"15 rows", CoilIn::Rows, 15, BadRows},
                          Case{"glycol", CoilIn::GlycolPercent, 70, BadGlycol}, Case{"fluid", CoilIn::FluidCode, 33, UnknownFluid},
                          Case{"frozen", CoilIn::FluidInletTemperature, -2, FluidFreezing}, Case{"length", CoilIn::FinnedLength, 0, BadDimensions},
                          Case{"hot copper", CoilIn::FluidInletTemperature, 150, TubeNotAllowed},
                          Case{"huge fin code", CoilIn::FinMaterial, 1e300, BadFins}, Case{"huge geometry", CoilIn::Geometry, -1e300, UnknownGeometry}}) {
        CoilRatingInput in = HeatingCoil();
        in[c.field] = c.value;
        CoilRatingResult out;
        EXPECT_EQ(engine().rate(in, out), 0) << c.what;
        EXPECT_EQ(out[CoilOut::ErrorCode], c.code) << c.what;
        for (std::size_t i = 0; i < out.values.size(); ++i) {
            // The fields are named by byte offset and a slot is 8 bytes wide, so slot i has the
            // offset i * 8. Apart from the error code, each slot must be zero, so that no
            // half-finished result reaches a form.
            if (int(i * 8) != CoilOut::ErrorCode) {
                EXPECT_EQ(out.values[i], 0.0) << c.what << " slot " << i * 8;
            }
        }
        EXPECT_TRUE(out.designation.isEmpty() && out.firstConnection.isEmpty() && out.secondConnection.isEmpty());
    }
}

TEST(CoilRatingContract, TargetsThatCannotBeReached)
{
    // These targets are ruled out by the temperatures, whatever the size of the coil, and
    // therefore give TargetImpossible. TargetNotReached is for targets that a larger coil could
    // meet.
    CoilRatingInput air = HeatingCoil();
    air[CoilIn::Rows] = 0;
    air[CoilIn::TargetOutletAirTemperature] = 75;  // beyond the water
    CoilRatingInput fluid = HeatingCoil();
    fluid[CoilIn::FluidOutletTemperature] = -10;    // below the air
    // With air and water both at 20 °C there is no heat to exchange in either direction.
    CoilRatingInput noDifference = HeatingCoil();
    noDifference[CoilIn::AirInletTemperature] = 20;
    noDifference[CoilIn::FluidInletTemperature] = 20;
    for (const CoilRatingInput& in : {air, fluid, noDifference}) {
        CoilRatingResult out;
        EXPECT_EQ(engine().rate(in, out), 0);
        EXPECT_EQ(out[CoilOut::ErrorCode], TargetImpossible);
    }
}

TEST(CoilRatingContract, HalvingLoopOfTheCircuitCount)
{
    CoilRatingInput in = HeatingCoil();
    in[CoilIn::Geometry] = 94;
    in[CoilIn::Rows] = 4;
    in[CoilIn::FinnedHeight] = 1200;
    in[CoilIn::AirFlow] = 12000;
    double lastDrop = 0;
    // 1200 mm at 40 mm pitch gives 30 tubes in a row, so 60 circuits are cut to 30. Fractions from
    // repeated halving go to the nearest whole number: 7.5 to 8, 3.75 to 4 and 1.875 to 2.
    const std::pair<double, double> sentUsed[] = {{60, 30}, {30, 30}, {15, 15}, {7.5, 8}, {3.75, 4}, {1.875, 2}};
    for (const auto& [sent, used] : sentUsed) {
        in[CoilIn::Circuits] = sent;
        const CoilRatingResult out = rated(in);
        EXPECT_EQ(out[CoilOut::ErrorCode], 0);
        EXPECT_EQ(out[CoilOut::CircuitsOut], used);
        // The first two entries both run with 30 circuits and give the same drop, so the
        // comparison starts at 15. Fewer circuits mean a faster flow through a longer path, and
        // the drop must grow.
        if (sent < 30) {
            EXPECT_GT(out[CoilOut::FluidPressureDropKPa], lastDrop) << sent;
        }
        lastDrop = out[CoilOut::FluidPressureDropKPa];
    }
}

// With a maximum fluid pressure drop the engine warns exactly when the drop it shows is above
// the maximum. Chilled water is more viscous at its inlet than on average: an estimate at the
// inlet found no circuit count within 20 kPa although the coil rates at 17 kPa.
TEST(CoilRatingContract, ThePressureDropWarningFollowsTheRatedDrop)
{
    const struct
    {
        double airFlow;
        int rows;
        double maxDropKPa;
    } cases[] = {
        {9720, 8, 22.5}, {14000, 6, 20.0}, {14000, 8, 37.5}, {6000, 6, 7.5},
        {14000, 8, 5.0}, {9720, 6, 2.5}, {9720, 4, 60.0},
    };
    for (const auto& c : cases) {
        CoilRatingInput in = CoolingCoil();
        in[CoilIn::AirFlow] = c.airFlow;
        in[CoilIn::Rows] = c.rows;
        // The engine chooses the circuits under the maximum, which is what makes its choice and
        // its warning worth comparing.
        in[CoilIn::Circuits] = 0;
        in[CoilIn::MaxFluidPressureDrop] = c.maxDropKPa;
        const CoilRatingResult out = rated(in);
        ASSERT_EQ(out[CoilOut::ErrorCode], 0);
        const double drop = out[CoilOut::FluidPressureDropKPa];
        // Checked in both directions: a warning with the drop inside the limit fails just as a
        // silent excess does. The drop compared is the one the user sees, not an estimate made
        // while choosing.
        EXPECT_EQ(out[CoilOut::WarningCode] == PressureDropAboveMaximum, drop > c.maxDropKPa)
            << c.airFlow << " m3/h, " << c.rows << " rows, " << drop << " kPa against " << c.maxDropKPa;
    }
}

TEST(CoilRatingContract, OddRowRetryNeverLosesRows)
{
    CoilRatingInput in = CoolingCoil();
    in[CoilIn::Rows] = 0;
    in[CoilIn::Circuits] = 0;
    // a target just above what six rows give
    in[CoilIn::TargetCapacityKW] = 0;
    // First rates six given rows, only to learn their capacity.
    in[CoilIn::Rows] = 6;
    const double six = CapacityKW(rated(in));
    in[CoilIn::Rows] = 0;
    // 3 % above what six rows give, so a design with this target has to go deeper than six.
    in[CoilIn::TargetCapacityKW] = six * 1.03;
    int rows = 0;
    int lastRows = 0;
    // Plays the caller that asks again with 5 % more margin until it gets eight rows: 0, 5, 10 and
    // so on, up to 45 % in ten calls. The bound keeps the test from running on if eight never
    // comes.
    for (int call = 0; call < 10 && rows != 8; ++call) {
        in[CoilIn::ExtraMargin] = 5.0 * call;
        const CoilRatingResult out = rated(in);
        rows = int(out[CoilOut::RowsOut]);
        // A larger margin may leave the rows as they are but must not take one away, or the
        // caller's loop could swing back and forth.
        EXPECT_GE(rows, lastRows);
        lastRows = rows;
    }
    EXPECT_EQ(rows, 8);
}

TEST(CoilRatingContract, EngineChosenCircuitsNeedAWorkableVelocity)
{
    // a trickle of water: even one circuit stays below 0.2 m/s
    CoilRatingInput in = HeatingCoil();
    in[CoilIn::AirInletTemperature] = 20;  // the water leaves far from freezing
    in[CoilIn::Circuits] = 0;
    // The outlet temperature is cleared, so the flow below determines the rating.
    in[CoilIn::FluidOutletTemperature] = 0;
    // 30 l/h through one tube of 12.45 mm with a 0.40 mm wall moves at about 0.08 m/s, well under
    // the limit.
    in[CoilIn::FluidFlowLh] = 30;
    CoilRatingResult out;
    // When the engine has to choose, too slow a flow is an error; with the circuits given it is a
    // warning and the coil is still rated.
    EXPECT_EQ(engine().rate(in, out), 0);
    EXPECT_EQ(out[CoilOut::ErrorCode], NoCircuitFits);
    // the same flow through given circuits is rated, with the low-velocity warning
    in[CoilIn::Circuits] = 1;
    out = rated(in);
    EXPECT_EQ(out[CoilOut::WarningCode], VelocityLow);
}

TEST(CoilRatingContract, InletHumidityComesBackAsTheCollectorsCompute)
{
    CoilRatingInput in = CoolingCoil();
    in[CoilIn::AirInletTemperature] = 25;
    // The humidity can come in three forms. The relative one is cleared so that the ratio, in
    // g/kg, is the one used; further down the ratio is cleared in turn for the wet bulb.
    in[CoilIn::InletRelativeHumidity] = 0;
    in[CoilIn::InletHumidityRatio] = 10;
    // 10 g/kg at 101.3 kPa is a vapour pressure of 1.60 kPa, which is then set against saturation
    // at 25 °C.
    EXPECT_NEAR(rated(in)[CoilOut::InletRelativeHumidityOut], 50.37, 0.01);
    in[CoilIn::InletHumidityRatio] = 0;
    in[CoilIn::InletWetBulb] = 20;
    EXPECT_NEAR(rated(in)[CoilOut::InletRelativeHumidityOut], 63.44, 0.01);
}

TEST(CoilRatingContract, StackedCoilHeight)
{
    CoilRatingInput in = HeatingCoil();
    in[CoilIn::Geometry] = 94;
    in[CoilIn::FinnedHeight] = 2600;
    in[CoilIn::AirFlow] = 12000;
    // 1280 is 32 pitches of 40 mm, the whole pitches that fit in half of 2600 mm. The result
    // therefore gives the height of one coil of the stack, not the height entered.
    EXPECT_EQ(rated(in)[CoilOut::RatedHeight], 1280);
}

TEST(CoilRatingContract, HumidityAsRelativeHumidityRatioOrWetBulbGivesOneCoil)
{
    const CoilRatingInput byRh = CoolingCoil();
    const double ps = CoilSaturationPressure(27);
    const double pv = 0.5 * ps;
    CoilRatingInput byX = byRh;
    byX[CoilIn::InletRelativeHumidity] = 0;
    // The humidity ratio in g/kg that belongs to 50 % at 27 °C, with the pressures in kPa. The
    // saturation pressure comes from the same function family as the wet bulb below, so the forms
    // can agree to 1e-6.
    byX[CoilIn::InletHumidityRatio] = 1000 * 0.622 * pv / (101.3 - pv);
    // the wet bulb that the collectors' formula turns into 50 %
    double low = 10;
    double high = 27;
    // Bisection: the relative humidity rises with the wet bulb, so the lower bound moves up while
    // the result is under 50 %. 200 halvings of a 17 K span go beyond the precision of a double,
    // so the midpoint is as exact as it can be.
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (CoilRelativeHumidityFromWetBulb(mid, 27, 1.013) < 50 ? low : high) = mid;
    }
    CoilRatingInput byWetBulb = byRh;
    byWetBulb[CoilIn::InletRelativeHumidity] = 0;
    byWetBulb[CoilIn::InletWetBulb] = 0.5 * (low + high);
    const CoilRatingResult reference = rated(byRh);
    // Both records must give back 50 % and then the same capacity and outlet as the reference, so
    // a form may send whichever value its user typed.
    for (const CoilRatingInput& in : {byX, byWetBulb}) {
        const CoilRatingResult out = rated(in);
        EXPECT_NEAR(out[CoilOut::InletRelativeHumidityOut], 50.0, 1e-6);
        EXPECT_NEAR(out[CoilOut::CapacityKcalh], reference[CoilOut::CapacityKcalh], 1e-6 * reference[CoilOut::CapacityKcalh]);
        EXPECT_NEAR(out[CoilOut::OutletAirTemperature], reference[CoilOut::OutletAirTemperature], 1e-6);
    }
}

TEST(CoilRatingContract, CheckPageRecordRatesLikeTheWaterCoil)
{
    // The same coil described in two ways. One record carries the glycol percentage and the safety
    // in GlycolPercent and Safety, the other in GlycolPercentThirdKind and ExtraMargin, each with
    // its own glycol code.
    CoilRatingInput view = HeatingCoil();
    view[CoilIn::GlycolCode] = 4;
    view[CoilIn::GlycolPercent] = 30;
    view[CoilIn::FluidFlowLh] = 4000;
    view[CoilIn::Safety] = 10;
    CoilRatingInput check = view;
    // Leaving these at zero must not change the rating, because the second record does not fill
    // them.
    for (CoilIn::Offset unused : {CoilIn::FluidCode, CoilIn::FrameCode, CoilIn::VersionConstant, CoilIn::ToleranceCode}) {
        check[unused] = 0;
    }
    check[CoilIn::GlycolCode] = 3;
    check[CoilIn::GlycolPercent] = 0;
    check[CoilIn::GlycolPercentThirdKind] = 30;
    check[CoilIn::Safety] = 0;
    check[CoilIn::ExtraMargin] = 10;
    const CoilRatingResult a = rated(view);
    const CoilRatingResult b = rated(check);
    for (CoilOut::Offset field : {CoilOut::CapacityKcalh, CoilOut::OutletAirTemperature, CoilOut::OutletRelativeHumidity,
                                  CoilOut::FluidOutletTemperatureOut, CoilOut::FluidFlowLhOut, CoilOut::FluidMassFlowKgh}) {
        // Exact equality: both records have to lead to the same calculation, not just to close
        // results.
        EXPECT_EQ(a[field], b[field]) << field;
    }
}

TEST(CoilRatingContract, OnlyNamedSlotsAreWritten)
{
    // The slots that a rating may fill. A new output field has to be added here, or the test fails
    // as soon as it carries a value.
    const std::set<int> named{CoilOut::CapacityKcalh, CoilOut::OutletAirTemperature, CoilOut::OutletRelativeHumidity,
                              CoilOut::FluidOutletTemperatureOut, CoilOut::FluidFlowLhOut, CoilOut::FluidMassFlowKgh,
                              CoilOut::AirPressureDropPa, CoilOut::FluidPressureDropKPa, CoilOut::MarginReached, CoilOut::RatedHeight,
                              CoilOut::SectionLength, CoilOut::CoilDepth, CoilOut::FluidVelocity, CoilOut::SensibleRatio,
                              CoilOut::CondensateKgh, CoilOut::ErrorCode, CoilOut::RowsOut, CoilOut::CircuitsOut, CoilOut::Price,
                              CoilOut::WeightKg, CoilOut::SubcoolingUsed, CoilOut::SuperheatUsed, CoilOut::DistributorDiameter,
                              CoilOut::CondensingTemperatureOut, CoilOut::CondensingPressureOut, CoilOut::EvaporatingPressure,
                              CoilOut::Surface, CoilOut::RefrigerantPressureDropK, CoilOut::InletRelativeHumidityOut,
                              CoilOut::InternalVolumeM3, CoilOut::RatedLength, CoilOut::TubeWallUsed, CoilOut::OverallLength,
                              CoilOut::OverallHeight, CoilOut::RowsDepth, CoilOut::ConnectionPosition, CoilOut::WarningCode,
                              CoilOut::FinThicknessUsed};
    // One record of each kind, because water coils, evaporators and condensers fill different
    // slots.
    for (const CoilRatingInput& in : {HeatingCoil(), CoolingCoil(), Evaporator(), Condenser()}) {
        const CoilRatingResult out = rated(in);
        for (std::size_t i = 0; i < out.values.size(); ++i) {
            if (!named.count(int(i * 8))) {
                EXPECT_EQ(out.values[i], 0.0) << "slot " << i * 8;
            }
        }
    }
}

TEST(CoilRatingContract, ConnectionTextsAndDesignations)
{
    // A steam coil made from the condenser: another fluid code, the condensing pressure given, one
    // row and colder air.
    CoilRatingInput steam = Condenser();
    steam[CoilIn::FluidCode] = 9;
    steam[CoilIn::Geometry] = 94;
    steam[CoilIn::CondensingPressure] = 3;
    steam[CoilIn::Rows] = 1;
    steam[CoilIn::AirInletTemperature] = 10;
    const CoilRatingResult water = rated(HeatingCoil());
    const CoilRatingResult evaporator = rated(Evaporator());
    const CoilRatingResult condenser = rated(Condenser());
    const CoilRatingResult steamCoil = rated(steam);
    const CoilCatalogue catalogue = CoilCatalogue::builtIn();
    // The text must match a pipe size of the catalogue character for character, so that a form can
    // look it up.
    const auto isInch = [&](const QString& text) {
        return std::any_of(catalogue.pipeSizes.begin(), catalogue.pipeSizes.end(), [&](const PipeSizeData& p) { return p.text == text; });
    };
    EXPECT_TRUE(isInch(water.firstConnection) && water.firstConnection.endsWith(QLatin1Char('"')));
    EXPECT_EQ(water.firstConnection, water.secondConnection);
    EXPECT_TRUE(isInch(steamCoil.firstConnection) && isInch(steamCoil.secondConnection));
    // Refrigerant connections are tube diameters in millimetres. The part before the first space
    // must parse as a number, so "22 mm" reads as 22.
    for (const CoilRatingResult* refrigerant : {&evaporator, &condenser}) {
        for (const QString& text : {refrigerant->firstConnection, refrigerant->secondConnection}) {
            EXPECT_TRUE(text.endsWith(QStringLiteral(" mm"))) << qPrintable(text);
            bool ok = false;
            EXPECT_GT(text.section(QLatin1Char(' '), 0, 0).toDouble(&ok), 0);
            EXPECT_TRUE(ok);
        }
    }
    for (const CoilRatingResult* out : {&water, &evaporator, &condenser, &steamCoil}) {
        const QString& d = out->designation;
        EXPECT_LE(d.size(), 45) << qPrintable(d);
        // Both directions again: the steam coil must carry this mark and the other three must not.
        EXPECT_EQ(d.contains(QStringLiteral("AC ")), out == &steamCoil) << qPrintable(d);
        // the fallback of the recovery form: text between the last "C" and the end gives the connection
        const QString withTolerance = d + QStringLiteral("-1");
        // Cuts out what stands between the last "C" and the last "-" after the tolerance is
        // appended: a text ending in C 2"-1 gives 2". It works only while no other "C" follows the
        // connection mark and no "-" follows the appended one.
        const QString fallback = withTolerance.mid(withTolerance.lastIndexOf(QLatin1Char('C')) + 1,
                                                   withTolerance.lastIndexOf(QLatin1Char('-')) - withTolerance.lastIndexOf(QLatin1Char('C')) - 1)
                                     .trimmed();
        EXPECT_TRUE(fallback == out->firstConnection || fallback == out->secondConnection) << qPrintable(d);
    }
    // Kind, geometry, rows, finned length x height, fin pitch, circuits and the connection mark,
    // in the order that the fallback above depends on.
    EXPECT_TRUE(water.designation.startsWith(QStringLiteral("HW P3012 2R 1200x900 2 15F C")));
}

} // namespace

// A design that goes past its target by more than its tolerance class (2 K or 5 % for class 1,
// 4 K or 10 % for class 2) says so with warning 10400; given rows have no target to pass.
TEST(CoilRatingContract, ADesignPastItsTargetBeyondTheToleranceSaysSo)
{
    // The two-row coil is rated first, and the targets below are set relative to its results. The
    // cases thus hold the intended distance even if the engine's figures shift.
    CoilRatingInput twoRows = HeatingCoil();
    twoRows[CoilIn::Circuits] = 0;
    const CoilRatingResult two = rated(twoRows);
    CoilRatingInput oneRow = twoRows;
    oneRow[CoilIn::Rows] = 1;
    const double oneRowOutletC = rated(oneRow)[CoilOut::OutletAirTemperature];
    const double outletC = two[CoilOut::OutletAirTemperature];
    const double capacityKw = CapacityKW(two);
    // If one row could meet a target, the design would stop there and the overshoot would no
    // longer be the one in the label. The margins of 6 K and 12 % lie beyond the largest distances
    // in the table, 5 K and 8 %.
    ASSERT_LT(oneRowOutletC, outletC - 6.0) << "one row falls short of every target below";
    ASSERT_LT(CapacityKW(rated(oneRow)), capacityKw / 1.12);
    EXPECT_EQ(two[CoilOut::WarningCode], NoWarning) << "rows given";

    // Each distance is tried against a class that allows it or one that does not: 3 K passes the 2
    // K of class 1 but stays within the 4 K of class 2, and 8 % does the same with 5 and 10 %.
    const struct
    {
        const char* what;
        double outletTargetC;   // 0: the capacity target
        double capacityTargetKw;
        int toleranceClass;
        int warning;
    } cases[] = {
        {"1 K past an outlet target", outletC - 1.0, 0.0, 1, NoWarning},
        {"3 K past an outlet target, class 1", outletC - 3.0, 0.0, 1, TargetOvershot},
        {"3 K past an outlet target, class 2", outletC - 3.0, 0.0, 2, NoWarning},
        {"5 K past an outlet target, class 2", outletC - 5.0, 0.0, 2, TargetOvershot},
        {"3 % past a capacity", 0.0, capacityKw / 1.03, 1, NoWarning},
        {"8 % past a capacity, class 1", 0.0, capacityKw / 1.08, 1, TargetOvershot},
        {"8 % past a capacity, class 2", 0.0, capacityKw / 1.08, 2, NoWarning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilRatingInput in = twoRows;
        // Zero rows start a design; of the two targets set below, one is zero in each case and so
        // does not count.
        in[CoilIn::Rows] = 0;
        in[CoilIn::TargetOutletAirTemperature] = c.outletTargetC;
        in[CoilIn::TargetCapacityKW] = c.capacityTargetKw;
        in[CoilIn::ToleranceCode] = c.toleranceClass;
        const CoilRatingResult out = rated(in);
        // Confirms that the design landed on the coil the targets were worked out from; with
        // another depth the expected warning would mean nothing.
        EXPECT_EQ(out[CoilOut::RowsOut], 2);
        EXPECT_EQ(out[CoilOut::WarningCode], c.warning);
    }
}
