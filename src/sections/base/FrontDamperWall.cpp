/*
 * Finds the x of a front damper's wall through a chain of layout cases, each returning its own
 * result. Vertical units are settled first, then units without a split, then sections after the
 * split and last those up to it, so every case relies on the earlier ones having returned. Within
 * a case the section type, the damper's side and its direction pick a reference x and shift it by
 * profile, frame depth or half a panel.
 */
#include "sections/base/FrontDamperWall.h"

#include "offer/UnitRow.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionUnit.h"

#include <stdexcept>

namespace {

} // namespace

FrontDamperWall FrontDamperWallAt(CBaseSect& section, const infoPannelliSezione& module,
                                  const CBaseSect& holder, double x0, bool inward, int position)
{
    const SectionUnit& offer = *section.m_pUnit;
    const int count = offer.GetSectionCount();
    if (position < 1 || position > count)
        throw std::out_of_range("front damper outside the unit");
    const int split = offer.Unit().m_nSplitIndex;
    const double d = offer.UnitCasing().m_nDamperFrameDepth;
    const double p = offer.GetFrameProfileSize();
    const double halfPanel = offer.GetPanelThickness() / 2.0;
    const double farEnd = holder.m_casing.dampers[0].drawWidth;
    const double moduleX = module.length;
    const bool downstream = holder.m_casing.damper.downstream;
    const int type = section.GetTypeCode();
    const bool recuperator = type == SectionType::PlateRecovery || type == SectionType::RotaryRecovery;
    const bool last = position == count;

    if (offer.Unit().m_bVertical) {
        if (position >= 2 && position <= split)
            return {x0, false};
        // Only position 1 can still get here, as the test above took the others up to the split.
        if (position <= split)
            return {farEnd, true};
        if (last && type != SectionType::ThreeDamperChamber && type != SectionType::PlateRecovery)
            return {farEnd, true};
        // the part after the split starts over: its first damper stands before the wall
        if (position == split + 1)
            return inward ? FrontDamperWall{x0 + p, true} : FrontDamperWall{x0 - d, false};
        return {x0 + p, true};
    }

    if (split == -1) {
        if (!downstream) {
            FrontDamperWall wall{moduleX + p, false};
            // A single section is first and last at once; the count test keeps its wall at the
            // module start.
            if (last && count > 1)
                wall = {farEnd - p - (inward ? d : 0.0), true};
            if (section.IsAtRowStart() && !inward)
                wall.x -= d;
            return wall;
        }
        if (section.IsAtSplitPosition() && offer.UnitCasing().m_nSecondRowMarker
            && offer.UnitCasing().m_nSecondRowMarkerPos < position)
            return {x0 - d, false};
        // behind the fan: against the section's far end, a damper chamber without profile
        double x = moduleX + farEnd - (holder.GetTypeCode() == SectionType::TwoDamperChamber ? 0.0 : p);
        if (inward) {
            x -= p + d;
            // At the split half a panel replaces the profile. With p 50, d 100 and a half panel of
            // 25, an inward damper moves back 125 instead of 150.
            if (section.IsAtSplitPosition())
                x += p - halfPanel;
        }
        return {x, true};
    }

    if (position > split) {
        // An ordinary last section skips this block and takes the wall at its far end.
        if (!last || type == SectionType::ThreeDamperChamber || recuperator) {
            if (!downstream) {
                double x = recuperator ? x0 - d : x0;
                // Replaces the x above entirely; for a three-damper chamber the wall is then p
                // alone, without the module start.
                if (inward)
                    x = type == SectionType::ThreeDamperChamber ? p : moduleX + p;
                return {x, false};
            }
            double x = inward ? p : x0;
            if (section.IsAtSplitPosition())
                x += moduleX;
            // Overrides both steps before it, so direction and split position do not matter for
            // this type.
            if (type == SectionType::ThreeDamperChamber)
                x = section.GetLength() - d + p;
            return {x, true};
        }
        return {inward ? farEnd - p - d : farEnd, true};
    }

    // From here on the section lies at or before the split. An outward damper stands its frame
    // depth before x0, an inward one half a panel behind it.
    if (section.IsAtRowStart())
        return {inward ? x0 + halfPanel : x0 - d, false};
    if (type == SectionType::ThreeDamperChamber)
        return {downstream ? section.GetLength() - d + p : p, false};
    return {moduleX + p, false};
}
