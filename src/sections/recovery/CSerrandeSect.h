#pragma once

#include "sections/base/CBaseSect.h"

// One of the three dampers of a heat recovery section (outdoor air and exhaust air type 27,
// recirculation type 30). The section owns it; the damper page only shows its choices. It has no
// catalogue row of its own and never stands in the unit's row.
class CSerrandeSect : public CBaseSect
{
public:
    explicit CSerrandeSect(int typeCode);

    // Tells the main window even while the offer loads: the unit drawing shows the damper's
    // choices.
    void OnAccessoryChanged(int kind, int value) override;
    // Nothing: the recovery section loads the damper's options with its own.
    void LoadMachineData(int idModel) override;
};
