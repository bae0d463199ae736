#include "air/CGas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double P = 1.013;

TEST(CGas, StateAt20Degrees50Percent)
{
    const CGas gas;
    const double x = gas.GetHumidityRatio(20, 50, P);
    EXPECT_NEAR(gas.GetSaturationPressure(20), 2.346, 0.0005);
    EXPECT_NEAR(x, 7.29, 0.005);
    EXPECT_NEAR(gas.GetSpecificHeat(20, 50, P), 1012.4, 0.05);
    EXPECT_NEAR(gas.GetSpecificHeat(20, 0, P), 1006.4, 0.05);
    const double h = gas.GetEnthalpy(20, x / 1000, P);
    EXPECT_NEAR(h, 38553, 0.5);
    EXPECT_DOUBLE_EQ(gas.GetEnthalpyFromRH(20, 50, P), h);
    EXPECT_NEAR(gas.GetDensity(20, 50, P), 1.199, 0.0005);
    EXPECT_NEAR(gas.GetDensity(20, 0, P), 1.204, 0.0005);
    EXPECT_NEAR(gas.GetRHFromEnthalpy(h, 20, P), 50.0, 1e-9);
    EXPECT_NEAR(gas.GetRHFromHumidity(20, x, P), 50.0, 1e-9);
    EXPECT_NEAR(gas.GetDewPointFromEnthalpy(20, h, P), 9.34, 0.005);
    EXPECT_NEAR(gas.GetDewPointFromHumidity(7.29, P), 9.35, 0.005);
    EXPECT_NEAR(gas.GetThermalConductivity(20), 0.0257, 0.00005);
    EXPECT_NEAR(gas.GetViscosity(20, 0), 1.81e-5, 0.005e-5);
}

TEST(CGas, Constants)
{
    const CGas gas;
    EXPECT_EQ(gas.GetMolarMass(), 29.8);
    EXPECT_EQ(gas.GetMolarMassRatio(), 0.622);
    EXPECT_EQ(gas.GetBoilingPoint(), 100.0);
    EXPECT_EQ(gas.GetSaturationTemperature(2.0), -99.0);
    EXPECT_EQ(gas.GetLatentHeat(), -99.0);
}

TEST(CGas, HumidityRatioReservedResults)
{
    const CGas gas;
    for (double t : {-30.0, 0.0, 20.0, 60.0}) {
        EXPECT_EQ(gas.GetHumidityRatio(t, 0, P), 0.0) << t;
        EXPECT_EQ(gas.GetHumidityRatio(t, 150, P), gas.GetHumidityRatio(t, 100, P)) << t;
        EXPECT_EQ(gas.GetHumidityRatio(t, -5, P), -99.0) << t;
    }
}

TEST(CGas, DensityReservedAndDryResults)
{
    const CGas gas;
    EXPECT_EQ(gas.GetDensity(20, -5, P), -999.0);
    EXPECT_EQ(gas.GetDensity(20, 0, P), 100 * P * 3.485 / (20 + 273.15));
}

// Each law switches at a temperature; the values on both sides show which side the boundary takes.
TEST(CGas, LawsSwitchAtTheirBoundaries)
{
    const CGas gas;
    struct Case { const char* what; double value; double expected; };
    const Case cases[] = {
        // specific heat: T = 450 K still uses the polynomial
        {"cp at 450 K", gas.GetSpecificHeat(176.85, 0, P), 1014.63225},
        {"cp at 450.15 K", gas.GetSpecificHeat(177.0, 0, P), 1016.82868},
        // conductivity uses T = t + 273.16; 600 K still uses the polynomial
        {"k at 600 K", gas.GetThermalConductivity(326.84), 0.0465816},
        {"k at 601 K", gas.GetThermalConductivity(327.84), (0.05227 * 601 + 15.27) * 0.001},
        // viscosity: 600 K already uses the linear law
        {"mu at 600 K", gas.GetViscosity(326.85, 0), 3.0579e-5},
        {"mu at 599 K", gas.GetViscosity(325.85, 0), 6.605e-8 * 599 - 2.858e-11 * 599 * 599 + 1.2e-6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, std::fabs(c.expected) * 1e-9) << c.what;
}

TEST(CGas, DewPointFromEnthalpyEdges)
{
    const CGas gas;
    // no vapour above the dry-air enthalpy: below the range of the vapour-pressure law
    EXPECT_EQ(gas.GetDewPointFromEnthalpy(20, gas.GetEnthalpy(20, 0, P), P), -50.0);
    EXPECT_EQ(gas.GetDewPointFromEnthalpy(20, gas.GetEnthalpy(20, 0, P) - 100, P), -50.0);
    // saturated air: the temperature itself
    for (double t : {-20.0, 5.0, 20.0, 45.0})
        EXPECT_EQ(gas.GetDewPointFromEnthalpy(t, gas.GetEnthalpyFromRH(t, 100, P), P), t) << t;
}

TEST(CGas, DewPointFromHumidityStopsAtTheRangeEnds)
{
    const CGas gas;
    EXPECT_NEAR(gas.GetDewPointFromHumidity(gas.GetHumidityRatio(80, 100, P) + 50, P), 80.0, 0.001);
    EXPECT_NEAR(gas.GetDewPointFromHumidity(0.0, P), -50.0, 0.01);
    // a target met at the first guess returns 15 at once
    EXPECT_EQ(gas.GetDewPointFromHumidity(gas.GetHumidityRatio(15, 100, P), P), 15.0);
}

// The dew point of a humidity ratio gives that humidity ratio back at saturation, within the
// bisection's 0.01 g/kg, over the whole range and at other pressures.
TEST(CGas, DewPointGivesBackTheHumidityRatio)
{
    const CGas gas;
    for (double p : {0.9, 1.013, 1.01325}) {
        for (double x = 0.05; x < 250; x *= 1.3) {
            const double td = gas.GetDewPointFromHumidity(x, p);
            EXPECT_NEAR(gas.GetHumidityRatio(td, 100, p), x, 0.01) << x << " g/kg at " << p << " bar";
        }
    }
}

TEST(CGas, EnthalpyRisesWithTemperatureAndHumidity)
{
    const CGas gas;
    for (double t = -30; t < 60; t += 2.5) {
        for (double x = 0; x < 30; x += 1.5) {
            const double h = gas.GetEnthalpy(t, x / 1000, P);
            EXPECT_GT(gas.GetEnthalpy(t + 2.5, x / 1000, P), h) << t << " °C " << x << " g/kg";
            EXPECT_GT(gas.GetEnthalpy(t, (x + 1.5) / 1000, P), h) << t << " °C " << x << " g/kg";
        }
        for (double rh = 0; rh < 100; rh += 10)
            EXPECT_GT(gas.GetEnthalpyFromRH(t, rh + 10, P), gas.GetEnthalpyFromRH(t, rh, P))
                << t << " °C " << rh;
    }
}

// The relative humidity recovered from a state's enthalpy or humidity ratio is the one it was made of.
TEST(CGas, RelativeHumidityRoundTrips)
{
    const CGas gas;
    for (double t : {-15.0, 0.0, 12.5, 30.0, 50.0}) {
        for (double rh : {5.0, 35.0, 80.0, 100.0}) {
            const double h = gas.GetEnthalpyFromRH(t, rh, P);
            const double x = gas.GetHumidityRatio(t, rh, P);
            EXPECT_NEAR(gas.GetRHFromEnthalpy(h, t, P), rh, 1e-9) << t << " °C " << rh;
            EXPECT_NEAR(gas.GetRHFromHumidity(t, x, P), rh, 1e-9) << t << " °C " << rh;
        }
    }
}

// Every property reaches the others through the virtual interface: a gas whose vapour
// saturates at twice the pressure is half as humid at the same vapour content.
class DoubleSaturationGas : public CGas
{
public:
    double GetSaturationPressure(double t) const override { return 2 * CGas::GetSaturationPressure(t); }
};

TEST(CGas, DerivedGasChangesDependentProperties)
{
    const CGas air;
    const DoubleSaturationGas other;
    EXPECT_DOUBLE_EQ(other.GetHumidityRatio(20, 50, P), air.GetHumidityRatio(20, 100, P));
    EXPECT_DOUBLE_EQ(other.GetRHFromHumidity(20, air.GetHumidityRatio(20, 100, P), P), 50.0);
    EXPECT_DOUBLE_EQ(other.GetSpecificHeat(20, 50, P), air.GetSpecificHeat(20, 100, P));
    EXPECT_DOUBLE_EQ(other.GetDensity(20, 50, P), air.GetDensity(20, 100, P));
    EXPECT_DOUBLE_EQ(other.GetEnthalpyFromRH(20, 50, P), air.GetEnthalpyFromRH(20, 100, P));
    EXPECT_NE(other.GetDewPointFromHumidity(7.29, P), air.GetDewPointFromHumidity(7.29, P));
}

} // namespace
