#pragma once

class CBaseSect;
struct infoPannelliSezione;

// Where a front damper's wall stands along the unit in the executive drawing, and whether the
// damper sits at the section's outlet end ("far"), which moves its add-ons back past the profile.
struct FrontDamperWall
{
    double x = 0.0;
    bool far = false;
};

// The wall of the holder's front damper in the section at that position (1-based), from the unit's
// layout: one row without split, the parts before and after the split, or a vertical unit. x0 is
// the caller's x of the section, the holder's drawWidth the x of its far end and the module's
// length the x of the module start. std::out_of_range for a position outside the unit.
FrontDamperWall FrontDamperWallAt(CBaseSect& section, const infoPannelliSezione& module,
                                  const CBaseSect& holder, double x0, bool inward, int position);
