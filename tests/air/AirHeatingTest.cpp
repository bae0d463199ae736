#include "air/AirHeating.h"

#include "air/CGas.h"

#include <gtest/gtest.h>

namespace {

// Worked by hand at 101.3 kPa with the ASHRAE moist-air relations (saturation pressures from its
// table, W = 0.621945 pv / (p - pv), moist air (p - pv) / (287.055 T) + pv / (461.5 T),
// cp = 1.006 + 1.86 W kJ per kg of dry air):
// - 20 kW on 10000 m³/h at 6.2 °C and 62 %: pv 0.5882 kPa, W 3.633 g/kg, 1.2605 kg/m³,
//   3.4886 kg/s of dry air, cp 1.01276: +5.661 K, so 11.86 °C; psat 1.3899 kPa, so 42.3 %.
// - 10 kW on 3000 m³/h at 20 °C and 50 %: pv 1.1695 kPa, W 7.264 g/kg, 1.1985 kg/m³,
//   0.99157 kg/s of dry air, cp 1.01951: +9.892 K, so 29.89 °C; psat 4.218 kPa, so 27.7 %.
TEST(AirHeating, ThePowerWarmsTheAirAtTheSameHumidityRatio)
{
    const struct
    {
        const char* what;
        AirStream inlet;
        double powerKw;
        double tempC;
        double relHumidityPct;
    } cases[] = {
        {"cool damp air", {6.2, 62.0, 10000.0}, 20.0, 11.86, 42.3},
        {"room air", {20.0, 50.0, 3000.0}, 10.0, 29.89, 27.7},
        {"no power", {6.2, 62.0, 10000.0}, 0.0, 6.2, 62.0},
        {"no flow: nothing to heat", {6.2, 62.0, 0.0}, 20.0, 6.2, 62.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AirStream outlet = HeatAirStream(c.inlet, c.powerKw, kHumidifierPressureBar);
        EXPECT_NEAR(outlet.tempC, c.tempC, 0.03);
        EXPECT_NEAR(outlet.relHumidityPct, c.relHumidityPct, 0.3);
        EXPECT_EQ(outlet.flowM3h, c.inlet.flowM3h);
    }
}

} // namespace
