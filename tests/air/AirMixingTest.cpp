#include "air/AirMixing.h"

#include "air/CGas.h"

#include <gtest/gtest.h>

namespace {

// 3000 m³/h at -10 °C and 80 % with 2000 m³/h at 20 °C and 50 %, worked by hand at 101.3 kPa
// (ASHRAE moist air: W = 0.621945 pv / (p - pv), dry air (p - pv) / (287.055 T),
// h = 1.006 t + W (2501 + 1.86 t) kJ/kg): 4014 and 2380 kg/h of dry air, 1.383 and 7.286 g/kg,
// -6.63 and 38.61 kJ/kg; mixed 3.580 g/kg and 10.21 kJ/kg, so 1.24 °C and 87 %.
TEST(AirMixing, DenserColdAirWeighsMoreThanItsVolume)
{
    const AirStream mixed = MixAirStreams({-10.0, 80.0, 3000.0}, {20.0, 50.0, 2000.0}, kHumidifierPressureBar);
    EXPECT_NEAR(mixed.tempC, 1.24, 0.1) << "the volume-weighted mean would be 2.0";
    EXPECT_NEAR(mixed.relHumidityPct, 87.0, 1.5);
    EXPECT_EQ(mixed.flowM3h, 5000.0);
}

// 5000 m³/h at -26 °C and 80 % with 5000 m³/h at 20 °C and 50 %, by hand as above: 7135 and 5950
// kg/h of dry air, 0.36 and 7.25 g/kg, -25.3 and 38.5 kJ/kg; mixed 3.49 g/kg and 3.74 kJ/kg, which
// at -4.9 °C is above the 2.61 g/kg that saturated air holds there. The water beyond saturation
// condenses to fog and its heat warms the air: saturated air of 3.74 kJ/kg is at -3.5 °C
// (2.91 g/kg).
TEST(AirMixing, AMixtureBeyondSaturationLeavesSaturatedWithItsFog)
{
    const AirStream mixed = MixAirStreams({-26.0, 80.0, 5000.0}, {20.0, 50.0, 5000.0}, kHumidifierPressureBar);
    EXPECT_EQ(mixed.relHumidityPct, 100.0);
    EXPECT_NEAR(mixed.tempC, -3.5, 0.2);
    EXPECT_EQ(mixed.flowM3h, 10000.0);
    // just short of saturation the mixture is as mixed
    const AirStream damp = MixAirStreams({-10.0, 80.0, 3000.0}, {20.0, 50.0, 2000.0}, kHumidifierPressureBar);
    EXPECT_LT(damp.relHumidityPct, 100.0);
}

TEST(AirMixing, TheMixtureLiesOnTheLineBetweenTheTwoStates)
{
    // the humidity ratio is the dry-air mass-weighted mean: the mixture's state, read back,
    // divides the line between the two streams in the ratio of their masses
    const CGas gas;
    const double p = kHumidifierPressureBar;
    const AirStream a{32.0, 40.0, 1000.0};
    const AirStream b{24.0, 60.0, 3000.0};
    const AirStream mixed = MixAirStreams(a, b, p);
    const double wa = gas.GetHumidityRatio(a.tempC, a.relHumidityPct, p);
    const double wb = gas.GetHumidityRatio(b.tempC, b.relHumidityPct, p);
    const double wm = gas.GetHumidityRatio(mixed.tempC, mixed.relHumidityPct, p);
    const double ha = gas.GetEnthalpyFromRH(a.tempC, a.relHumidityPct, p);
    const double hb = gas.GetEnthalpyFromRH(b.tempC, b.relHumidityPct, p);
    const double hm = gas.GetEnthalpyFromRH(mixed.tempC, mixed.relHumidityPct, p);
    EXPECT_NEAR((wm - wb) / (wa - wb), (hm - hb) / (ha - hb), 1e-6);
    // about a quarter of the way from b, a little less: a is the lighter, warmer stream
    EXPECT_GT(mixed.tempC, 24.0 + 8.0 * 0.23);
    EXPECT_LT(mixed.tempC, 24.0 + 8.0 * 0.25);
}

TEST(AirMixing, EdgeCases)
{
    struct Case
    {
        const char* what;
        AirStream first;
        AirStream second;
        AirStream expected;
    };
    const Case cases[] = {
        {"no second flow: the first as it is", {-10.0, 80.0, 4000.0}, {20.0, 50.0, 0.0}, {-10.0, 80.0, 4000.0}},
        {"no first flow: the second as it is", {-10.0, 80.0, 0.0}, {20.0, 50.0, 2500.0}, {20.0, 50.0, 2500.0}},
        {"no flow at all: the first without flow", {5.0, 70.0, 0.0}, {20.0, 50.0, 0.0}, {5.0, 70.0, 0.0}},
        {"two equal states: that state", {18.0, 45.0, 1200.0}, {18.0, 45.0, 800.0}, {18.0, 45.0, 2000.0}},
    };
    for (const Case& c : cases) {
        const AirStream mixed = MixAirStreams(c.first, c.second, kHumidifierPressureBar);
        EXPECT_NEAR(mixed.tempC, c.expected.tempC, 1e-9) << c.what;
        EXPECT_NEAR(mixed.relHumidityPct, c.expected.relHumidityPct, 1e-9) << c.what;
        EXPECT_EQ(mixed.flowM3h, c.expected.flowM3h) << c.what;
    }
}

} // namespace
