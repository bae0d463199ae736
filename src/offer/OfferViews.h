#pragma once

class CBaseSect;

// What the offer tells the windows that show its unit's sections while it loads a unit; the main
// frame provides it, so the offer model needs no window. Every notice arrives on the user-interface
// thread.
class OfferViews
{
public:
    virtual ~OfferViews() = default;

    // The unit's sections are about to be destroyed: their views must go first.
    virtual void DestroySectionViews() = 0;
    // A section rebuilt from the stored rows, at the end of the row, wants its view. False when
    // the view cannot be made; the rebuild then stops.
    virtual bool AddSectionView(CBaseSect& section) = 0;
    // Every section of the unit is rebuilt: the views show the whole unit.
    virtual void UnitRebuilt() = 0;
};
