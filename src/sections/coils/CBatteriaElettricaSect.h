#pragma once

#include "sections/coils/CBatteriaSect.h"

// Electric heater section.
class CBatteriaElettricaSect : public CBatteriaSect
{
public:
    CBatteriaElettricaSect();

    // kg: the sheet-metal pieces of a valid heater; it has no rows and no coil block.
    double GetWeight() override;

    double ElectricPower = 0.0;   // kW (column potenza)
    qint32 StageCount = 1;        // power stages (column nstadi)
    qint32 posCombo = 0;          // stored and read back, nothing else sets it
    qint32 IdBatteria = 0;        // stored and read back, nothing else sets it
    bool HeaterCalculated = false;  // calculated since the power was last edited; not stored
};
