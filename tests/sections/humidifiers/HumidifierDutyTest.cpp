#include "air/CGas.h"
#include "sections/humidifiers/HumidifierDuty.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double P = kHumidifierPressureBar;

HumidifierDuty Inlet(double t, double rh)
{
    HumidifierDuty duty;
    duty.inletTempC = t;
    duty.inletRelHumidityPct = rh;
    return duty;
}

bool HasAtMostTwoDecimals(double x)
{
    return std::fabs(x * 100 - std::round(x * 100)) < 1e-6;
}

TEST(ComputeHumidifier, ZeroInletGivesZeroOutletInEveryMode)
{
    for (bool enabled : {true, false}) {
        for (bool givenQuantity : {true, false}) {
            HumidifierDuty duty = Inlet(0, 0);
            duty.enabled = enabled;
            duty.outlet.tempC = 14;
            duty.outlet.relHumidityPct = 90;
            EXPECT_TRUE(ComputeHumidifier(duty, givenQuantity));
            EXPECT_EQ(duty.outlet.tempC, 0.0);
            EXPECT_EQ(duty.outlet.relHumidityPct, 0.0);
        }
    }
}

TEST(ComputeHumidifier, DisabledChangesNothing)
{
    HumidifierDuty duty = Inlet(25, 30);
    duty.enabled = false;
    duty.outlet.tempC = 14;
    duty.outlet.relHumidityPct = 90;
    EXPECT_TRUE(ComputeHumidifier(duty, false));
    EXPECT_EQ(duty.outlet.tempC, 14.0);
    EXPECT_EQ(duty.outlet.relHumidityPct, 90.0);
}

TEST(ComputeHumidifier, EfficiencyModeNeedsAnInletAboveMinus10)
{
    for (double t : {-10.0, -15.0}) {
        HumidifierDuty duty = Inlet(t, 50);
        duty.outlet.tempC = 3;
        EXPECT_FALSE(ComputeHumidifier(duty, false)) << t;
        EXPECT_EQ(duty.outlet.tempC, 3.0);
    }
    // the given-quantity mode does not check the inlet temperature
    HumidifierDuty duty = Inlet(-15, 50);
    duty.humidityIncreaseGPerKg = 0.1;
    EXPECT_TRUE(ComputeHumidifier(duty, true));
}

// With the start values (70 %, no loss) air at 25 °C, 30 % cools along its enthalpy and gains
// humidity; the outlet has two decimals.
TEST(ComputeHumidifier, EfficiencyModeFollowsTheInletEnthalpy)
{
    const CGas gas;
    HumidifierDuty duty = Inlet(25, 30);
    ASSERT_TRUE(ComputeHumidifier(duty, false));
    EXPECT_LT(duty.outlet.tempC, 25.0);
    EXPECT_GT(duty.outlet.relHumidityPct, 30.0);
    EXPECT_TRUE(HasAtMostTwoDecimals(duty.outlet.tempC)) << duty.outlet.tempC;
    EXPECT_TRUE(HasAtMostTwoDecimals(duty.outlet.relHumidityPct)) << duty.outlet.relHumidityPct;
    const double h1 = gas.GetEnthalpyFromRH(25, 30, P);
    EXPECT_NEAR(gas.GetEnthalpyFromRH(duty.outlet.tempC, duty.outlet.relHumidityPct, P), h1, 80);
    // reference: the same rules worked independently
    EXPECT_DOUBLE_EQ(duty.outlet.tempC, 17.55);
    EXPECT_DOUBLE_EQ(duty.outlet.relHumidityPct, 71.29);

    // 70 % of the 4.30 g/kg that separate the inlet from adiabatic saturation (14.3 °C)
    const double x1 = gas.GetHumidityRatio(25, 30, P);
    const double added = gas.GetHumidityRatio(duty.outlet.tempC, duty.outlet.relHumidityPct, P) - x1;
    EXPECT_NEAR(added, 0.7 * 4.30, 0.01);
}

TEST(ComputeHumidifier, EfficiencyAndLossScaleTheAddedWater)
{
    const CGas gas;
    const double x1 = gas.GetHumidityRatio(30, 40, P);
    struct Case { double efficiencyPct; double waterLossPct; };
    const Case cases[] = {{90, 0}, {90, 10}, {60, 0}, {85, 50}};
    double reference = 0;
    for (const Case& c : cases) {
        HumidifierDuty duty = Inlet(30, 40);
        duty.efficiencyPct = c.efficiencyPct;
        duty.waterLossPct = c.waterLossPct;
        ASSERT_TRUE(ComputeHumidifier(duty, false));
        // the water added per unit of effective efficiency is the distance to saturation
        const double added = gas.GetHumidityRatio(duty.outlet.tempC, duty.outlet.relHumidityPct, P) - x1;
        EXPECT_NEAR(duty.outlet.addedGPerKg, added, 0.011) << "the humidity added, as the outlet holds it";
        const double perPercent = added / (c.efficiencyPct * (1 - c.waterLossPct / 100));
        if (reference == 0)
            reference = perPercent;
        EXPECT_NEAR(perPercent, reference, reference * 0.01) << c.efficiencyPct << " " << c.waterLossPct;
    }
}

TEST(ComputeHumidifier, ZeroEfficiencyLeavesTheInletState)
{
    HumidifierDuty duty = Inlet(25, 30);
    duty.efficiencyPct = 0;
    ASSERT_TRUE(ComputeHumidifier(duty, false));
    // within the bisection's 50 J/kg
    EXPECT_NEAR(duty.outlet.tempC, 25.0, 0.05);
    EXPECT_NEAR(duty.outlet.relHumidityPct, 30.0, 0.2);
}

TEST(ComputeHumidifier, GivenQuantityAddsDeltaXLessTheLoss)
{
    const CGas gas;
    const double x1 = gas.GetHumidityRatio(25, 30, P);
    struct Case { double humidityIncreaseGPerKg; double waterLossPct; };
    for (const Case& c : {Case{3, 0}, Case{4, 25}, Case{1.5, 0}}) {
        HumidifierDuty duty = Inlet(25, 30);
        duty.humidityIncreaseGPerKg = c.humidityIncreaseGPerKg;
        duty.waterLossPct = c.waterLossPct;
        ASSERT_TRUE(ComputeHumidifier(duty, true)) << c.humidityIncreaseGPerKg;
        const double added = gas.GetHumidityRatio(duty.outlet.tempC, duty.outlet.relHumidityPct, P) - x1;
        EXPECT_NEAR(added, c.humidityIncreaseGPerKg * (1 - c.waterLossPct / 100), 0.01) << c.humidityIncreaseGPerKg;
        EXPECT_DOUBLE_EQ(duty.outlet.addedGPerKg, c.humidityIncreaseGPerKg * (1 - c.waterLossPct / 100)) << c.humidityIncreaseGPerKg;
    }
    HumidifierDuty duty = Inlet(25, 30);
    duty.humidityIncreaseGPerKg = 3;
    ASSERT_TRUE(ComputeHumidifier(duty, true));
    EXPECT_DOUBLE_EQ(duty.outlet.tempC, 17.55);
    EXPECT_DOUBLE_EQ(duty.outlet.relHumidityPct, 71.2);
}

// Steam from a generator brings its own heat. Worked by hand on the humid-air model: 20 °C, 20 %
// holds x1 = 2.894 g/kg, h1 = 1005.6 * 20 + 0.002894 * (595 + 9.2) kcal * 4185 = 27.45 kJ/kg.
// Saturated steam at 1.013 bar is at 100 °C: (595 + 46) kcal/kg * 4.185 = 2682.6 kJ/kg, so 3 g/kg
// of it add 8.05 kJ/kg: h2 = 35.49 kJ/kg at x2 = 5.894 g/kg, which the air holds at 20.45 °C
// and 39.4 %. Evaporating the same water adiabatically keeps h1: cp 1006.3 J/(kg K) at 12.5 °C,
// 27 447 = 1006.3 t + 0.005894 * (595 + 0.46 t) * 4185 gives t = 12 770.4 / 1017.65 = 12.548 °C.
TEST(ComputeHumidifier, SteamAddsItsEnthalpyAndTheAirKeepsItsTemperature)
{
    HumidifierDuty steam = Inlet(20, 20);
    steam.humidityIncreaseGPerKg = 3;
    ASSERT_TRUE(ComputeHumidifier(steam, true, HumidificationProcess::Steam));
    // within the bisection's 50 J/kg
    EXPECT_NEAR(steam.outlet.tempC, 20.45, 0.05);
    EXPECT_NEAR(steam.outlet.relHumidityPct, 39.4, 0.2);
    EXPECT_TRUE(HasAtMostTwoDecimals(steam.outlet.tempC)) << steam.outlet.tempC;

    HumidifierDuty water = Inlet(20, 20);
    water.humidityIncreaseGPerKg = 3;
    ASSERT_TRUE(ComputeHumidifier(water, true, HumidificationProcess::Adiabatic));
    EXPECT_NEAR(water.outlet.tempC, 12.548, 0.05);
}

// The efficiency mode adds the same water whatever brings it; only the outlet's heat differs.
TEST(ComputeHumidifier, SteamInEfficiencyModeAddsTheSameWater)
{
    const CGas gas;
    HumidifierDuty steam = Inlet(25, 30);
    HumidifierDuty water = Inlet(25, 30);
    ASSERT_TRUE(ComputeHumidifier(steam, false, HumidificationProcess::Steam));
    ASSERT_TRUE(ComputeHumidifier(water, false, HumidificationProcess::Adiabatic));
    EXPECT_GT(steam.outlet.tempC, 25.0);
    EXPECT_LT(steam.outlet.tempC, 26.0);
    EXPECT_LT(steam.outlet.relHumidityPct, water.outlet.relHumidityPct);
    EXPECT_NEAR(gas.GetHumidityRatio(steam.outlet.tempC, steam.outlet.relHumidityPct, P),
                gas.GetHumidityRatio(water.outlet.tempC, water.outlet.relHumidityPct, P), 0.02);
}

// More water than the air can hold: the outlet would pass saturation, the call fails and the
// previous outlet stays.
TEST(ComputeHumidifier, BeyondSaturationFailsAndKeepsTheOutlet)
{
    HumidifierDuty duty = Inlet(25, 30);
    duty.outlet.tempC = 18;
    duty.outlet.relHumidityPct = 70;
    EXPECT_FALSE(ComputeHumidifier(duty, true));    // deltax 5 g/kg
    EXPECT_EQ(duty.outlet.tempC, 18.0);
    EXPECT_EQ(duty.outlet.relHumidityPct, 70.0);
}

} // namespace
