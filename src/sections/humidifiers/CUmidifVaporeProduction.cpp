// The steam and atomising humidifier in the executive drawing and the casing: its lances, the
// producer's cabinet and the two frame profiles of the atomisers.
#include "sections/humidifiers/CUmidifVapore.h"

#include "offer/UnitRow.h"
#include "production/CadObjectWriter.h"
#include "production/CadViews.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>

using namespace cad;

namespace {

// the mark of a lance's steam outlet in the side elevation
constexpr qint32 kLanceMark = 3;
constexpr double kLanceBox = 100.0;

// The atomisers' frame: the first profile this far into the section, the second further on;
// both move on in a long section, the second also in a wide unit.
constexpr double kFirstFrameProfile = 305.0;
constexpr double kSecondFrameProfile = 865.0;
constexpr double kLongSection = 1300.0;
constexpr double kLongSectionShift = 305.0;
constexpr double kWideUnit = 1800.0;
constexpr double kWideUnitShift = 50.0;

} // namespace

void CUmidifVapore::BuildProductionParts(infoPannelliSezione& module)
{
    if (module.slot > 0 || !m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    const int variant = Variant();
    const double profile = offer.GetFrameProfileSize();
    const CBaseSect* previous = offer.GetPrevSection(m_nPosition, 1);
    double x0 = module.length + profile + (SectionUnit::IsCoilSection(previous, 0) ? 0.0 : 20.0);
    CadObjectWriter objects(module.cadObjects, qint16(m_nPosition), QStringLiteral("int"));

    // the lances across the unit, evenly over its inner height
    if (variant != kPlainSteam) {
        const int lanceCount = variant == kNetworkSteam ? lances.producerCount : std::max(lances.count, 1);
        const double spacing = offer.GetInnerHeight(m_nPosition) / lanceCount;
        objects.SetViews({kSideElevation}, offer.NextObjectGroup());
        for (int i = 0; i < lanceCount; ++i) {
            const double y = i * spacing + profile + 100.0;
            objects.Rectangle(x0, kLanceBox, y, y + kLanceBox);
            objects.Object(kLanceMark, x0 + 50.0, x0 + 50.0, y + 50.0, y + 70.0);
        }
    }

    // the lance's head outside the casing and the lance itself, in the plan
    const double lance = variant == kResistanceSteam ? lances.resistanceLengthMm : lances.lengthMm;
    const double height = GetHeight();
    const bool nearSide = offer.Unit().m_nInspectionSide == 1;
    objects.SetViews({kPlan}, offer.NextObjectGroup());
    if (nearSide) {
        objects.Rectangle(x0, kLanceBox, -10.0, 0.0);
        objects.Rectangle(x0 + 30.0, 40.0, lance - 70.0, -70.0);
    } else {
        objects.Rectangle(x0, kLanceBox, height, height + 10.0);
        objects.Rectangle(x0 + 30.0, 40.0, height - 70.0 - lance, height + 70.0);
    }

    // the producer's cabinet beside the unit
    if (variant == kNetworkSteam) {
        const double width = producerUnit.cabinetMm[0];
        x0 = x0 + profile + 160.0;
        objects.SetViews({kSideElevation}, offer.NextObjectGroup());
        objects.Rectangle(x0, width, profile, producerUnit.cabinetMm[1] + profile);
        objects.SetViews({kPlan}, offer.NextObjectGroup());
        objects.Rectangle(x0, width, -30.0 - producerUnit.cabinetMm[2], -30.0);
    }

    CUmidificatore::BuildProductionParts(module);
    if (variant == kHighPressureAtomiser || variant == kCompressedAirAtomiser)
        AddPanelDivisions(module, -2, 1);
}

void CUmidifVapore::ComputeFrameProfiles(infoPannelliSezione& module)
{
    CUmidificatore::ComputeFrameProfiles(module);
    const int variant = Variant();
    if (variant != kHighPressureAtomiser && variant != kCompressedAirAtomiser)
        return;
    const SectionUnit& offer = Offer();
    double first = kFirstFrameProfile;
    double second = kSecondFrameProfile;
    if (GetLength() >= kLongSection) {
        first += kLongSectionShift;
        second += kLongSectionShift;
    }
    if (offer.GetWidthForSection(m_nPosition) > kWideUnit)
        second += kWideUnitShift;
    fit.firstFrameMm = m_casing.moduleStartXMm + first;
    AddProfile(module, offer.Unit().m_nInspectionSide == 1 ? 1 : 3, fit.firstFrameMm, 0.0,
               offer.GetNetHeight(m_nPosition), false);
    AddNeighbourProfiles(module, int(second));
    fit.frameSpacingMm = second - first;
}
