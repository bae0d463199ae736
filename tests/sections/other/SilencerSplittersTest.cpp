/*
 * Checks the arithmetic behind a splitter silencer without a section, unit or database. One
 * function divides a face width into splitters and passages and gives the velocity between them,
 * and a second turns that geometry into the free area. Two more reach a pressure drop by different
 * routes, one by interpolating between table points, the other by a power of the velocity.
 */
#include "sections/other/SilencerSplitters.h"

#include <gtest/gtest.h>

TEST(SilencerSplitters, AsManySplittersAsFitWithTheRestAtTheSideWalls)
{
    // worked by hand: n = W / 200, side = (W - 100 n - 100 (n - 1)) / 2, free width = 2 side +
    // 100 (n - 1), area = free width × H, v = Q / 3600 / area
    const struct
    {
        const char* what;
        double width, height, airFlow;
        int count;
        double side, area, velocity;
    } cases[] = {
        {"a width of whole steps", 1000.0, 700.0, 12600.0, 5, 50.0, 0.35, 10.0},
        {"a width between steps", 780.0, 650.0, 4680.0, 3, 140.0, 0.312, 4.1666666667},
        {"narrower than one splitter and its passage", 150.0, 400.0, 2160.0, 0, 125.0, 0.06, 10.0},
        {"exactly one splitter and its passage", 200.0, 500.0, 1800.0, 1, 50.0, 0.05, 10.0},
        {"no width: no free area and no velocity", 0.0, 500.0, 1800.0, 0, 50.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SilencerSplitters s = ComputeSilencerSplitters(c.width, c.height, c.airFlow);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.splitterWidthMm, 100.0);
        EXPECT_EQ(s.passageWidthMm, 100.0);
        EXPECT_EQ(s.heightMm, c.height);
        // With no splitter the formula still yields a side value: for 150 mm it is (150 + 100) / 2
        // = 125. It is an intermediate figure, since twice 125 less 100 gives back the 150 mm
        // face.
        EXPECT_DOUBLE_EQ(s.sidePassageWidthMm, c.side);
        EXPECT_NEAR(SilencerFreeArea(s), c.area, 1e-12);
        EXPECT_NEAR(s.freeAreaVelocityMs, c.velocity, 1e-9);
    }
    // below one step the whole face is free
    const SilencerSplitters narrow = ComputeSilencerSplitters(150.0, 400.0, 0.0);
    EXPECT_NEAR(SilencerFreeArea(narrow), 150.0 * 400.0 / 1e6, 1e-12);
}

TEST(SilencerSplitters, ANewSilencerHasTheDefaultsUntilItsGeometryIsComputed)
{
    const SilencerSplitters s;
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.passageWidthMm, 100.0);
    EXPECT_EQ(s.splitterWidthMm, 200.0);
    EXPECT_EQ(s.heightMm, 0.0);
    EXPECT_EQ(s.sidePassageWidthMm, 100.0);
    EXPECT_EQ(s.freeAreaVelocityMs, 0.0);
}

TEST(SilencerSplitters, TheTableDropRunsInHalfMetreStepsFromFourMetresASecond)
{
    // P6 is never read
    const std::array<double, 6> p{10.0, 20.0, 40.0, 70.0, 110.0, 999.0};
    const struct
    {
        const char* what;
        double velocity;
        double drop;
    } cases[] = {
        {"still air", 0.0, 0.0},
        {"below 4 m/s a share of P1", 3.0, 7.5},
        {"just below 4 m/s", 3.99, 9.975},
        {"4 m/s is P1", 4.0, 10.0},
        {"half way to P2", 4.25, 15.0},
        {"4.5 m/s is P2", 4.5, 20.0},
        {"between P3 and P4", 5.2, 52.0},
        {"most of the way to P5", 5.9, 102.0},
        {"6 m/s is P5", 6.0, 110.0},
        {"above 6 m/s stays P5", 8.0, 110.0},
    };
    // Points lie 0.5 m/s apart, with straight lines between them: 5.2 m/s is 0.2 / 0.5 of the way
    // from 40 to 70, so 52. Below 4 m/s the line starts at zero: 3 / 4 of 10 is 7.5.
    for (const auto& c : cases)
        EXPECT_NEAR(SilencerTablePressureDrop(c.velocity, p), c.drop, 1e-9) << c.what;
}

TEST(SilencerSplitters, PressureDropGrowsWithThePowerOfThePassageVelocity)
{
    // 3 m³/s through 0.3 m² is 10 m/s: 0.8 × 10^1.95 = 0.8 × 89.1251 Pa
    EXPECT_NEAR(SilencerPressureDrop(0.8, 1.0, 0.3, 10800.0), 71.300, 1e-3);
    // a coefficient doubles the velocity: 2^1.95 = 3.8637 times the drop
    EXPECT_NEAR(SilencerPressureDrop(0.8, 2.0, 0.3, 10800.0), 71.300 * 3.86375, 1e-2);
    EXPECT_EQ(SilencerPressureDrop(0.0, 1.0, 0.3, 10800.0), 0.0) << "no length chosen";
    EXPECT_EQ(SilencerPressureDrop(0.8, 1.0, 0.3, 0.0), 0.0) << "no air";
    // Flow over an area of 0 has no finite velocity, so the zero has to come from a test made
    // before the division.
    EXPECT_EQ(SilencerPressureDrop(0.8, 0.0, 0.0, 10800.0), 0.0) << "a model without catalogue row";
}
