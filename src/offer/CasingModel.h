#pragma once

class COffer;

// The production data build of a unit as the offer asks it. The production model implements it;
// the offer owns it.
class CasingModel
{
public:
    virtual ~CasingModel() = default;

    // Recomputes the unit's production data (modules, base frame, profiles, panel list).
    virtual void BuildProductionData(COffer& offer, bool flag) = 0;
};
