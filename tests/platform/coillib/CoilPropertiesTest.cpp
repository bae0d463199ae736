// Fluid and air properties of the coil engine against published values.
#include "platform/coillib/CoilFluids.h"

#include <gtest/gtest.h>

namespace {

using namespace coillib;

// Each result is divided by its published value, so 1e-8 is a relative tolerance and is equally
// strict for pressures that lie thousands of times apart.
TEST(CoilFluids, SteamTablesOfIapwsIf97)
{
    // verification values of the IAPWS-IF97 release
    EXPECT_NEAR(SteamSaturationPressureMPa(300) / 0.353658941e-2, 1.0, 1e-8);
    EXPECT_NEAR(SteamSaturationPressureMPa(500) / 0.263889776e1, 1.0, 1e-8);
    EXPECT_NEAR(SteamSaturationPressureMPa(600) / 0.123443146e2, 1.0, 1e-8);
    EXPECT_NEAR(SteamSaturationTemperatureK(0.1) / 372.755919, 1.0, 1e-8);
    EXPECT_NEAR(SteamSaturationTemperatureK(1) / 453.035632, 1.0, 1e-8);
    EXPECT_NEAR(SteamSaturationTemperatureK(10) / 584.149488, 1.0, 1e-8);
    // the steam limits of the program are these absolute pressures
    EXPECT_NEAR(10 * SteamSaturationPressureMPa(260 + 273.15), 46.92, 0.01);
    // The function takes kelvin and returns MPa, hence the 273.15 and the factor 10 to bar.
    EXPECT_NEAR(10 * SteamSaturationPressureMPa(300 + 273.15), 85.88, 0.01);
}

TEST(CoilFluids, WaterAgainstSteamTables)
{
    // Water is densest near 4 °C, so this point checks the top of the density curve.
    EXPECT_NEAR(WaterProperties(4).density, 999.97, 1.0);
    EXPECT_NEAR(WaterProperties(20).density, 998.2, 1.0);
    EXPECT_NEAR(WaterProperties(20).viscosity, 1.00e-3, 0.02e-3);
    EXPECT_NEAR(WaterProperties(80).viscosity, 0.355e-3, 0.01e-3);
    EXPECT_NEAR(WaterProperties(20).cp, 4184, 5);
}

TEST(CoilFluids, GlycolFreezingPointsByVolume)
{
    EXPECT_NEAR(GlycolFreezingPoint(GlycolFamily::Propylene, 30), -13.13, 0.01);
    EXPECT_NEAR(GlycolFreezingPoint(GlycolFamily::Ethylene, 30), -14.63, 0.01);
    // Without glycol the curve of either family must end at water's 0 °C, within 0.02 K.
    EXPECT_NEAR(GlycolFreezingPoint(GlycolFamily::Propylene, 0), 0.0, 0.02);
    EXPECT_NEAR(GlycolFreezingPoint(GlycolFamily::Ethylene, 0), 0.0, 0.02);
    // published by-volume points within a kelvin
    EXPECT_NEAR(GlycolFreezingPoint(GlycolFamily::Propylene, 40), -20.6, 1.0);
    EXPECT_NEAR(GlycolFreezingPoint(GlycolFamily::Ethylene, 50), -36.8, 1.0);
}

TEST(CoilFluids, GlycolHeatCapacityFactorsOfSelectionNotes)
{
    // gpm x factor x ΔT: water 511, EG 30 % 465, PG 30 % 483 — ρ c_p relative to water
    const CoilCatalogue catalogue = CoilCatalogue::builtIn();
    const LiquidProperties water = WaterProperties(15);
    // Compares ρ c_p at 15 °C, the heat carried per litre and kelvin. The targets are 465 / 511 =
    // 0.910 for ethylene and 483 / 511 = 0.945 for propylene, each with 4 % of itself as
    // tolerance.
    const auto factor = [&](GlycolFamily family) {
        const LiquidProperties p = CoilLiquid(catalogue, family, 30).at(15);
        return p.density * p.cp / (water.density * water.cp);
    };
    EXPECT_NEAR(factor(GlycolFamily::Ethylene), 465.0 / 511.0, 0.04 * 465.0 / 511.0);
    EXPECT_NEAR(factor(GlycolFamily::Propylene), 483.0 / 511.0, 0.04 * 483.0 / 511.0);
    // ethylene glycol 30 % by volume at 26.7 °C: 1.7 mPa s
    EXPECT_NEAR(CoilLiquid(catalogue, GlycolFamily::Ethylene, 30).at(26.7).viscosity, 1.7e-3, 0.15 * 1.7e-3);
}

TEST(CoilFluids, RefrigerantDewLinesAgainstPressureTemperatureCharts)
{
    const CoilCatalogue catalogue = CoilCatalogue::builtIn();
    // Gauge pressure in psi becomes absolute bar: 118.8 psig is (118.8 + 14.696) x 0.0689476 =
    // 9.20 bar.
    const auto barAbsolute = [](double psig) { return (psig + 14.696) * 0.0689476; };
    const auto celsius = [](double f) { return (f - 32.0) / 1.8; };
    struct Point
    {
        int code;
        double fahrenheit;
        double psig;
    };
    // Each refrigerant is checked at a low and a high temperature, so both the level and the slope
    // of its dew line have to fit.
    for (const Point& point : {Point{16, 40, 118.8}, Point{16, 120, 419.5}, Point{5, 40, 68.6}, Point{5, 120, 260.0},
                           Point{4, 40, 35.0}, Point{4, 120, 171.2}, Point{13, -20, 16.8}, Point{13, 40, 86.9}}) {
        // The codes in the list must exist in the catalogue, because the returned pointer is
        // dereferenced at once.
        const double bar = RefrigerantDewPressureBar(*catalogue.refrigerant(point.code), celsius(point.fahrenheit));
        EXPECT_NEAR(bar / barAbsolute(point.psig), 1.0, 0.01) << point.code << " at " << point.fahrenheit << " °F";
    }
    // The reference points into the local catalogue, which has to outlive it.
    const RefrigerantData& r410a = *catalogue.refrigerant(16);
    // The temperature function must undo the pressure function: 7.5 °C goes to a pressure and
    // comes back within 1e-9 K.
    EXPECT_NEAR(RefrigerantDewTemperature(r410a, RefrigerantDewPressureBar(r410a, 7.5)), 7.5, 1e-9);
}

} // namespace
