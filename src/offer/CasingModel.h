#pragma once

class COffer;

// The casing production model of a unit as the offer asks it: the casing panels with their
// weight items (COffer::m_arrCasingWeights) and the production data. The production model
// implements it; the offer owns it.
class CasingModel
{
public:
    virtual ~CasingModel() = default;

    // Recomputes the casing panels of the unit and fills the offer's casing weight items.
    virtual void ComputeCasingPanels(COffer& offer) = 0;
    // Recomputes the unit's production data (modules, base frame, profiles, panel list).
    virtual void BuildProductionData(COffer& offer, bool flag) = 0;
};
