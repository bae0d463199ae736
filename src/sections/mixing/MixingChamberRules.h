#pragma once

class CCamereMiscela;

// The accessory grid of a mixing chamber page as the chamber's rules see it. Both writes apply
// the value to the section without telling it.
class MixingChamberGrid
{
public:
    virtual ~MixingChamberGrid() = default;
    // the row of the kind gets the value
    virtual void Set(int kind, int value) = 0;
    // the row that changed gets the value
    virtual void Force(int value) = 0;
};

// What the rules read of the unit at the chamber.
struct MixingChamberUnit
{
    double netWidth = 0.0;  // mm, at the chamber's position
    bool vertical = false;  // the two parts stand one above the other
};

// The rules that tie the accessory choices of a mixing chamber (types 6, 7 and 8 and its damper
// parts) to one another after the user chose value in the row of kind: dampers on one wall of the
// chamber and its parts exclude each other, the chamber's damper options follow its walls, and a
// type-8 chamber takes the damper size of the wall chosen.
void ApplyMixingChamberRules(CCamereMiscela& chamber, int kind, int value, MixingChamberGrid& grid,
                             const MixingChamberUnit& unit);
