/*
 * Gathers drawing depths from the unit and the section, and works out the plan offset of a second
 * part.
 */
#include "sections/base/DamperDepths.h"

#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionUnit.h"

DamperDepths DamperDepthsOf(CBaseSect& section)
{
    const SectionUnit& offer = *section.m_pUnit;
    return {double(offer.UnitCasing().m_nDamperFrameDepth), double(offer.GetFrameProfileSize()),
            offer.GetPanelThickness() / 2.0, section.HatchedStripDepth(), section.GetDefault160(0)};
}

double SecondPartPlanShift(const SectionUnit& offer)
{
    constexpr int kSecondPart = 99;
    constexpr double kGap = 750.0;
    // A net width of 1000 with a 50 profile gives 1000 + 100 + 750 = 1850 mm.
    return offer.GetNetWidth(kSecondPart) + 2 * offer.GetFrameProfileSize() + kGap;
}
