// Saturated air as the coil rows read it: the tabulated curve against the humid-air law it
// stands for, and against published psychrometric tables.
#include "air/CGas.h"
#include "platform/coillib/CoilAir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace coillib;

double lawEnthalpy(double t)
{
    const CGas gas;
    return gas.GetEnthalpy(t, gas.GetHumidityRatio(t, 100.0, CoilAir::kPressureBar) / 1000.0, CoilAir::kPressureBar);
}

TEST(CoilAir, SaturatedAirFollowsTheHumidAirLawBetweenTheTableNodes)
{
    const CoilAir air;
    // off-node temperatures over the whole range, the steep end near 95 °C included
    for (double t = -59.93; t < 95.0; t += 0.37) {
        SCOPED_TRACE(t);
        const double h = lawEnthalpy(t);
        EXPECT_NEAR(air.saturatedEnthalpy(t), h, 1e-7 * std::max(std::fabs(h), 1000.0));
        const double x = CGas().GetHumidityRatio(t, 100.0, CoilAir::kPressureBar) / 1000.0;
        EXPECT_NEAR(air.saturationRatio(t), x, 1e-7 * std::max(x, 1e-3));
        const double slope = (lawEnthalpy(t + 1e-4) - lawEnthalpy(t - 1e-4)) / 2e-4;
        EXPECT_NEAR(air.saturatedSlope(t), slope, 1e-5 * slope);
        EXPECT_NEAR(air.saturationTemperature(h), t, 1e-7);
    }
}

TEST(CoilAir, SaturatedEnthalpyAgreesWithPublishedTables)
{
    // ASHRAE Fundamentals, thermodynamic properties of moist air at 101.325 kPa (kJ/kg of dry air)
    const struct
    {
        double t;
        double hKJ;
    } table[] = {{0.0, 9.473}, {10.0, 29.35}, {20.0, 57.55}, {30.0, 100.0}};
    const CoilAir air;
    for (const auto& row : table) {
        SCOPED_TRACE(row.t);
        EXPECT_NEAR(air.saturatedEnthalpy(row.t) / 1000.0, row.hKJ, 0.01 * row.hKJ + 0.1);
        EXPECT_NEAR(air.saturationTemperature(row.hKJ * 1000.0), row.t, 0.3);
    }
}

TEST(CoilAir, SaturationOutsideTheRangeStaysAtItsEnds)
{
    const CoilAir air;
    EXPECT_DOUBLE_EQ(air.saturationTemperature(-1e9), -60.0);
    EXPECT_DOUBLE_EQ(air.saturationTemperature(1e12), 95.0);
    EXPECT_DOUBLE_EQ(air.saturatedEnthalpy(-80.0), air.saturatedEnthalpy(-60.0));
    EXPECT_DOUBLE_EQ(air.saturationRatio(120.0), air.saturationRatio(95.0));
    // a rating gone wrong upstream carries its NaN on, as the law does, and reads nothing outside
    // the table
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(air.saturatedEnthalpy(nan)));
    EXPECT_TRUE(std::isnan(air.saturatedSlope(nan)));
    EXPECT_TRUE(std::isnan(air.saturationRatio(nan)));
    EXPECT_TRUE(std::isnan(air.saturationTemperature(nan)));
}

} // namespace
