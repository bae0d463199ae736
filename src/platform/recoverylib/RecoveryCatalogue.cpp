#include "platform/recoverylib/RecoveryCatalogue.h"

#include <cmath>

// Sample data of our own, not any maker's: chosen to land inside the published ranges of heat
// wheels and plate exchangers (100-200 Pa, 50-85 % dry efficiency at 1-5 m/s face velocity).
namespace RecoveryCatalogue {

const std::vector<RotorFamily>& rotorFamilies()
{
    static const std::vector<RotorFamily> families = {
        {0, 'C', 0.0, 1.00},  // aluminium
        {1, 'C', 0.0, 1.20},  // epoxy-coated aluminium
        {2, 'C', 0.0, 1.10},  // aluminium, reinforced hub
        {5, 'C', 0.0, 1.25},  // aluminium, stainless casing
        {10, 'C', 0.0, 1.30}, // seawater-resistant alloy
        {11, 'C', 0.0, 1.40}, // coated, stainless casing
        {12, 'C', 0.0, 1.35}, // high-temperature
        {6, 'E', 0.55, 1.30}, // hygroscopic surface
        {7, 'E', 0.55, 1.45}, // hygroscopic, coated
        {4, 'S', 0.90, 1.60}, // desiccant coating
        {8, 'S', 0.90, 1.75}, // desiccant coating, high capacity
    };
    return families;
}

const RotorFamily& rotorFamily(int code)
{
    for (const RotorFamily& family : rotorFamilies()) {
        if (family.code == code)
            return family;
    }
    return rotorFamilies().front();
}

double wheelCasingWeight(double diameter)
{
    return 28.0 * diameter + 22.0 * diameter * diameter;
}

double wheelMotorPower(double diameter)
{
    if (diameter <= 1.0)
        return 90.0;
    if (diameter <= 1.6)
        return 180.0;
    if (diameter <= 2.2)
        return 250.0;
    if (diameter <= 2.8)
        return 370.0;
    if (diameter <= 3.5)
        return 550.0;
    return 750.0;
}

double wheelBasePrice(double diameter, double waveHeight, const RotorFamily& family)
{
    return family.priceFactor * (650.0 + 1350.0 * diameter * diameter) * std::sqrt(kDefaultWaveHeight / waveHeight);
}

const std::vector<PlateFamily>& plateFamilies()
{
    static const std::vector<PlateFamily> families = {
        {0, QStringLiteral("H"), 0.15e-3, 200.0, 2700.0, false, {2.0, 2.5, 3.0, 3.5, 4.0}, 1.00, 1.15, 1.00},
        {1, QStringLiteral("H2"), 0.15e-3, 200.0, 2700.0, false, {2.0, 2.4, 2.8, 3.2}, 1.15, 1.35, 1.15},
        {2, QStringLiteral("P"), 0.4e-3, 0.2, 905.0, true, {2.5, 3.0, 3.5, 4.0}, 1.00, 1.15, 1.30},
        {3, QStringLiteral("Z"), 0.2e-3, 200.0, 2700.0, false, {2.5, 3.0, 3.5, 4.0}, 1.00, 1.20, 1.25},  // the views offer it in 600 and 1200 mm
        {4, QStringLiteral("F"), 0.2e-3, 200.0, 2700.0, false, {4.0, 5.0}, 1.00, 1.10, 1.10},
    };
    return families;
}

const PlateFamily& plateFamily(int code)
{
    for (const PlateFamily& family : plateFamilies()) {
        if (family.code == code)
            return family;
    }
    return plateFamilies().front();
}

double frameExecutionPriceFactor(int execution)
{
    if (execution == 1)
        return 1.06;
    if (execution == 7)
        return 1.18;
    return 1.0;
}

double plateModuleWidth(double side)
{
    if (side >= 600.0)
        return 1200.0;
    if (side >= 425.0)
        return 1000.0;
    if (side == 415.0)
        return 700.0;
    return 600.0;
}

int plateModuleCount(double packLength, double side)
{
    return static_cast<int>(std::ceil(packLength / plateModuleWidth(side)));
}

} // namespace RecoveryCatalogue
