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
    // The supply air leaving the exchanger: °C and relative humidity %.
    struct AirState
    {
        double tempC = 0.0;
        double relHumidityPct = 0.0;
    };
    // The supply air that the chosen exchanger gives in summer or in winter; zeros, as a chosen
    // result without values, while nothing is chosen.
    virtual AirState GetSupplyOutletState(bool /*summer*/) const { return {}; }
    // Whether an exchanger has been chosen for the section.
    virtual bool HasSelection() const { return false; }
    // an exchanger is never cut between transport modules
    double GetMaxModuleLength() override { return 90000.0; }

protected:
    CRecuperatoreSect() = default;
};
