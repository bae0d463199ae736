#include "air/CGas.h"
#include "air/CoilPsychrometrics.h"

#include <gtest/gtest.h>

namespace {

TEST(CoilPsychrometrics, InletHumidityByTheCollectorFormulas)
{
    // x = 10 g/kg at 25 °C: p_v = 0.01 · 101.3 / 0.632
    const double rhFromX = 100.0 * 0.01 * 101.3 / (0.01 + 0.622) / CoilSaturationPressure(25);
    EXPECT_NEAR(rhFromX, 50.37, 0.01);
    EXPECT_NEAR(CoilRelativeHumidityFromWetBulb(20, 25, 1.013), 63.44, 0.01);
    EXPECT_EQ(CoilRelativeHumidityFromWetBulb(101, 105, 1.013), -999.0);
    // the program's humid-air model and the coil formula share one saturation law
    EXPECT_DOUBLE_EQ(CoilSaturationPressure(20), CGas().GetSaturationPressure(20));
    EXPECT_NEAR(CoilSaturationPressure(100), 101.3, 1.5);
}

} // namespace
