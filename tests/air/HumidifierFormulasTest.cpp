/*
 * Pins the humidifier's sizing formulas to fixed results, from pack efficiency and separator
 * weight to nozzle sizing. Most tests walk a table of cases and stream the failing input into the
 * message. The nozzle test follows a chain: air flow and nozzle type give an air mass, and that
 * mass gives the nozzle count and the pump size, while the rack type depends on the nozzle type
 * alone.
 */
#include "air/HumidifierFormulas.h"

#include <gtest/gtest.h>

namespace {

TEST(HumidifierFormulas, PackEfficiencyByThickness)
{
    struct Case { int value; double efficiency; };
    // The values are matched as codes, not as a scale: 308, 309 and 310 give 60, 85 and 0.
    const Case cases[] = {{680, 90}, {309, 85}, {308, 60}, {0, 0}, {-1, 0}, {310, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PackEfficiency(c.value), c.efficiency) << c.value;
}

TEST(HumidifierFormulas, SeparatorClasses)
{
    struct Case { int (*classOf)(int); int value; int expected; };
    // The same code can mean different classes: 187 is class 1 as a pack material and 7 as a
    // nozzle material.
    const Case cases[] = {
        {PackMaterialClass, 187, 1}, {PackMaterialClass, 186, 2}, {PackMaterialClass, 184, 3},
        {PackMaterialClass, 185, 4}, {PackMaterialClass, 548, 5}, {PackMaterialClass, 547, 6},
        {PackMaterialClass, 200, 7}, {PackMaterialClass, -1, 7},
        {PackSizeClass, 556, 1}, {PackSizeClass, 557, 5}, {PackSizeClass, 624, 6},
        {NozzleMaterialClass, 200, 1}, {NozzleMaterialClass, 199, 2}, {NozzleMaterialClass, 197, 3},
        {NozzleMaterialClass, 198, 4}, {NozzleMaterialClass, 539, 5}, {NozzleMaterialClass, 538, 6},
        {NozzleMaterialClass, 187, 7},
        {NozzleSizeClass, 540, 1}, {NozzleSizeClass, 543, 4}, {NozzleSizeClass, 544, 5},
        {NozzleSizeClass, 0, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.classOf(c.value), c.expected) << c.value;
}

TEST(HumidifierFormulas, CasingSheetArea)
{
    EXPECT_DOUBLE_EQ(CasingSheetArea(1500, 2000), 3.21);
    EXPECT_DOUBLE_EQ(CasingSheetArea(0, 0), 0.0);
}

// Blade separators (material classes 1, 5, 6) weigh by their blades over the inner width; plate
// separators by the face of the row and a weight per m² of their class.
TEST(HumidifierFormulas, SeparatorWeight)
{
    struct Case { int material; int size; double expected; };
    // The blade classes give one weight at sizes 3, 1 and 6, so size does not count for them. A
    // plate weighs its 1.45 m by 1.1 m face times the class's weight: 1.595 m² at 48 kg is 76.56.
    // Size 6 gives a plate no weight.
    const Case cases[] = {
        {1, 3, 28.862374}, {5, 1, 28.862374}, {6, 6, 28.862374},
        {4, 1, 1450 * 1100 * 11 / 1e6}, {4, 3, 30.305}, {4, 5, 1450 * 1100 * 26 / 1e6}, {4, 6, 0},
        {2, 3, 76.56}, {3, 1, 1450 * 1100 * 25 / 1e6}, {7, 5, 1450 * 1100 * 60 / 1e6}, {7, 6, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SeparatorWeight(c.material, c.size, 1100, 1400, 1450), c.expected, 1e-9)
            << c.material << "/" << c.size;
}

TEST(HumidifierFormulas, NozzleSizing)
{
    // type 546 in a unit of 10 000 m³/h
    const double m = NozzleAirMass(10000, 546);
    EXPECT_DOUBLE_EQ(m, 10800);
    // One nozzle is added to the whole multiples of 420: 10800 / 420 is 25.7, so 25 + 1 = 26. An
    // exact multiple therefore still adds one, as the 420 case below shows.
    EXPECT_EQ(NozzleCount(m), 26);
    EXPECT_EQ(NozzleRackType(546), 2);
    EXPECT_EQ(NozzlePumpSize(m), 2);

    EXPECT_DOUBLE_EQ(NozzleAirMass(10000, 545), 6000);
    EXPECT_DOUBLE_EQ(NozzleAirMass(10000, 614), 9000);
    EXPECT_DOUBLE_EQ(NozzleAirMass(10000, 0), 12000);
    EXPECT_EQ(NozzleRackType(545), 1);
    EXPECT_EQ(NozzleRackType(614), 1);
    EXPECT_EQ(NozzleCount(419.9), 1);
    EXPECT_EQ(NozzleCount(420), 2);
}

TEST(HumidifierFormulas, NozzlePumpSizeThresholds)
{
    struct Case { double m; int size; };
    // A threshold belongs to the larger size: 5999.9 gives 1 and 6000 gives 2.
    const Case cases[] = {
        {0, 1}, {5999.9, 1}, {6000, 2}, {14999, 2}, {15000, 3}, {31000, 4}, {48500, 5}, {62999, 5},
        {63000, 6}, {149999, 6}, {150000, 7}, {1e7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NozzlePumpSize(c.m), c.size) << c.m;
}

} // namespace
