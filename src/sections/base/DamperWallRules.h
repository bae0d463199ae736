#pragma once

// Which damper walls are plain openings and which add-ons stand in front of a damper, as the
// damper builders and their add-on routines of the executive drawing ask it. The section is the
// one running the routine (its type decides), the holder the object whose damper is drawn: the
// section itself or one of its linked damper parts.

class CBaseSect;

enum class DamperRoutine { FrontBuilder, SideBuilder, TopBuilder, FrontAddOns, SideAddOns, TopAddOns };
enum class DamperWall { Front, Side, Top };
enum class DamperAddOn { SecondDamper, HatchedStrip, Projection, Louvre, LineElement };

// A plain opening: the holder's damper record says so, or the holder has one of the opening
// accessory values that the routine tests for the section's type.
bool IsPlainOpening(DamperRoutine routine, const CBaseSect& section, const CBaseSect& holder);

// Whether the add-on stands in front of the holder's damper on that wall: the holder's record flag
// of the add-on, or one of the wall's accessory values of the add-on on the holder. A line element
// also comes from accessory 99999 on the sections that draw one, and never for an inward damper.
bool HasDamperAddOn(DamperWall wall, DamperAddOn addOn, CBaseSect& section,
                    const CBaseSect& holder, bool inward);
