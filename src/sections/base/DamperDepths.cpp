#include "sections/base/DamperDepths.h"

#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"

DamperDepths DamperDepthsOf(CBaseSect& section)
{
    const COffer& offer = *section.m_pOffer;
    return {double(offer.UnitCasing().m_nDamperFrameDepth), double(offer.GetFrameProfileSize()),
            offer.GetPanelThickness() / 2.0, section.HatchedStripDepth(), section.GetDefault160(0)};
}

double SecondPartPlanShift(const COffer& offer)
{
    constexpr int kSecondPart = 99;
    constexpr double kGap = 750.0;
    return offer.GetNetWidth(kSecondPart) + 2 * offer.GetFrameProfileSize() + kGap;
}
