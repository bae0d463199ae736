#pragma once

#include "sections/base/CBaseSectGrid.h"

// The common part of the two short sections the user enters through a door of their own: the
// inspection section and the UV lamp. Both show their door in the unit drawing, describe
// themselves with the same extra text, take no partition and carry their drain pan and panel
// divisions into the casing.
class CAccessSect : public CBaseSectGrid
{
public:
    explicit CAccessSect(int typeCode);

    // The kind's picture: its name (SymbolStem), "vert" in the second row of the unit, and the
    // symbol's door code from the unit's layout.
    void UpdateSymbolName(bool initialise) override;
    void GetExtraDescription(QStringList& texts) override;
    bool NeedsPartition(bool flag) override;
    // Once complete: the base profiles for the module's first face; any further face is not used.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // The drain pan over the section when the unit has drain pans, then the panel divisions.
    void BuildProductionParts(infoPannelliSezione& module) override;

protected:
    // data-sheet texts of the two kinds
    static constexpr int kPortholeText = 100100;   // "Porthole in the door"
    static constexpr int kLightText = 102440;      // "Inside light"
    static constexpr int kOtherLightText = 102450; // "Inside light with switch"

    // the picture's name before the second-row suffix
    virtual QString SymbolStem() const = 0;
    // whether the unit has drain pans under its sections (a hygienic execution)
    bool UnitHasDrainPans() const;
};
