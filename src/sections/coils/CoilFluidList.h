#pragma once

#include <QList>
#include <QtGlobal>

// The fluids the coil forms list, by the code a coil holds: water on the water coil's form, the
// refrigerants the coil engine rates on the evaporator's and the condenser's (steam first on the
// condenser's), in the order the forms list them.
struct Refrigerant
{
    const char* name;
    qint32 code;
};
inline constexpr Refrigerant kRefrigerants[] = {
    {"R134a", 4},  {"R407c", 12}, {"R404a", 13}, {"R410A", 16}, {"R22", 5},   {"R407F", 72}, {"R448A", 78},
    {"R449A", 79}, {"R507A", 15}, {"R452A", 81}, {"R513A", 80}, {"R32", 82},
};
inline constexpr qint32 kWaterFluid = 1;

// The codes of the refrigerants, in the order the forms list them.
inline QList<int> RefrigerantFluids()
{
    QList<int> codes;
    for (const Refrigerant& r : kRefrigerants)
        codes.append(r.code);
    return codes;
}
