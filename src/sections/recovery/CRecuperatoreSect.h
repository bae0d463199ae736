#pragma once

#include "sections/base/CBaseSect.h"

// The base of the heat recovery sections (plate and rotary exchangers).
class CRecuperatoreSect : public CBaseSect
{
public:
    // Dry thermal efficiency of the chosen exchanger, %; 0 while nothing is chosen.
    virtual double GetThermalEfficiency() { return 0.0; }
    // Pressure drop of an air side, Pa: 2 the supply side, 3 the return side.
    virtual double GetSidePressureDrop(int) { return -1.0; }
    // an exchanger is never cut between transport modules
    double GetMaxModuleLength() override { return 90000.0; }

protected:
    CRecuperatoreSect() = default;
};
