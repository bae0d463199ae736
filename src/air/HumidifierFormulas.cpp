/*
 * Maps accessory value ids to classes, efficiencies and factors, and turns dimensions and air flow
 * into areas, weights and counts. The material and size classes are the inputs of SeparatorWeight;
 * the mass from NozzleAirMass is what NozzleCount and NozzlePumpSize take. Ids that are not listed
 * raise no error but fall to a default or to the class after the list.
 */
#include "air/HumidifierFormulas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// 1-based position of value in the class list, or the class after the list.
template<std::size_t N>
int ClassOf(int value, const std::array<int, N>& values)
{
    // The order of a list defines its class numbers, so entries must not be rearranged. A value
    // not found gives N + 1: class 7 for the six materials, class 6 for the five sizes.
    const auto it = std::find(values.begin(), values.end(), value);
    return int(it - values.begin()) + 1;
}

// Plate separator weight per m² of face (kg) by size class 1 to 5; size class 6 weighs nothing.
double PlateSeparatorWeightPerM2(int materialClass, int sizeClass)
{
    static constexpr std::array<double, 5> kThin{11, 15, 19, 22, 26};         // material class 4
    static constexpr std::array<double, 5> kThick{25, 36, 48, 54, 60};        // material classes 2, 3, 7
    if (sizeClass < 1 || sizeClass > 5)
        return 0.0;
    // Every material class other than 4 that gets here takes the thick row; the blade classes 1, 5
    // and 6 are handled earlier in SeparatorWeight.
    return (materialClass == 4 ? kThin : kThick)[sizeClass - 1];
}

} // namespace

double PackEfficiency(int thicknessValue)
{
    switch (thicknessValue) {
    case 680: return 90.0;
    case 309: return 85.0;
    case 308: return 60.0;
    default: return 0.0;
    }
}

int PackMaterialClass(int materialValue)
{
    return ClassOf(materialValue, std::array{187, 186, 184, 185, 548, 547});
}

int PackSizeClass(int sizeValue)
{
    return ClassOf(sizeValue, std::array{556, 553, 554, 555, 557});
}

int NozzleMaterialClass(int materialValue)
{
    return ClassOf(materialValue, std::array{200, 199, 197, 198, 539, 538});
}

int NozzleSizeClass(int sizeValue)
{
    return ClassOf(sizeValue, std::array{540, 541, 542, 543, 544});
}

double CasingSheetArea(double width, double length)
{
    // Floor plus a 30 mm strip along each of the four sides, in mm² turned into m²: 1000 by 500 mm
    // gives (500000 + 60000 + 30000) / 1000000 = 0.59.
    return (width * length + 2 * width * 30 + 2 * length * 30) / 1000000.0;
}

double SeparatorWeight(int materialClass, int sizeClass, double innerHeight, double innerWidth,
                       double rowBaseWidth)
{
    const double hi = innerHeight;
    const double wi = innerWidth;
    // blade separators
    if (materialClass == 1 || materialClass == 5 || materialClass == 6)
        return (hi / 1000 + 0.075) * std::trunc((wi + 80) / 33 - 1) * 0.32
               + (2 * wi / 1000 + 0.16 + 2 * hi / 1000) * 0.21 * 7.81 * 1.5;
    return rowBaseWidth * hi * PlateSeparatorWeightPerM2(materialClass, sizeClass) / 1000000.0;
}

double NozzleAirMass(double airFlow, int nozzleType)
{
    const double m = airFlow * 1.2;
    switch (nozzleType) {
    case 545: return m * 0.5;
    case 546: return m * 0.9;
    case 614: return m * 0.75;
    default: return m;
    }
}

int NozzleCount(double airMass)
{
    // One more than the full multiples of 420 kg/h: 839 gives 2, 840 gives 3, and no air still
    // gives 1.
    return 1 + int(std::trunc(airMass / 420));
}

int NozzleRackType(int nozzleType)
{
    return nozzleType == 546 ? 2 : 1;
}

int NozzlePumpSize(double airMass)
{
    static constexpr std::array<double, 6> kThresholds{6000, 15000, 31000, 48500, 63000, 150000};
    // Counts the thresholds reached, a mass equal to one included: 6000 gives size 2, 20000 size
    // 3, and 150000 or more size 7.
    return 1 + int(std::count_if(kThresholds.begin(), kThresholds.end(),
                                 [&](double threshold) { return airMass >= threshold; }));
}
