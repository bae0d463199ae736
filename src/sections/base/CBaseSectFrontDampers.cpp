// A damper in the front wall of a section in the executive drawing: where its wall stands, the
// damper in the side elevations and the plan, its face with frame and height dimensions in an end
// view, and what stands in front of it.
#include "sections/base/CBaseSect.h"

#include "offer/UnitRow.h"
#include "production/CadObjectWriter.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperDepths.h"
#include "sections/base/DamperOffsets.h"
#include "sections/base/DamperWallRules.h"
#include "sections/base/FrontDamperWall.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>

using namespace cad;

namespace {

constexpr int kPlanMode = 0;
constexpr int kSideElevationMode = 1;
// a chamber's damper part drawn behind the chamber's own damper
constexpr int kSecondDamperPart = 28;
// the casing's outer edge in the end views and the plan, from the drawing's origin
constexpr double kEdge = 50.0;
// the end-view faces of a second unit stand this far beyond the first unit's net width
constexpr double kSecondUnitGap = 100.0;
// an inward damper wider than the wall less this keeps clear of the profile by the flange
constexpr double kWideInwardMargin = 50.0;
constexpr double kWideInwardShift = 20.0;
// the flange that the plan of an inward damper keeps from the profile
constexpr double kInwardFlangeAllowance = 20.0;
// the position of the part after the split in the unit's geometry queries
constexpr int kSecondPart = 99;

// alignA and alignB codes
constexpr int kAlignFarEnd = 5;
constexpr int kAlignGivenOffset = 6;
constexpr int kAlignCentred = 1;
constexpr int kAlignBFarEnd = 2;
constexpr int kAlignNearEnd = 3;

// the two dampers of a count-2 record: one above the other, or side by side
constexpr qint16 kStacked = 1;
constexpr qint16 kSideBySide = 0;

bool IsRecuperator(int type)
{
    return type == SectionType::PlateRecovery || type == SectionType::RotaryRecovery;
}

// The damper's face in an end view with its frame and the height dimensions beside it. The face
// and frame are drawn at the unit's ends and at the split; the dimensions always.
void AddFaceFrameAndDimensions(CBaseSect& section, SectionUnit& offer, infoPannelliSezione& module,
                               const CBaseSect& holder, double y1, bool inward, qint16 at)
{
    const infoSerranda& record = holder.m_casing.dampers[0];
    const bool vertical = offer.Unit().m_bVertical;
    const double flange = section.m_casing.damper.flangeMm;
    const int type = section.GetTypeCode();
    const double netWidth = offer.GetNetWidth(at);
    const double netHeight = offer.GetNetHeight(at);
    const double y2 = y1 + record.sizeB;
    const bool rowStart = holder.IsAtRowStart();

    // the section's start end when it opens its module against the air, else its far end
    const bool startEnd = section.IsFirstInModule() && !holder.m_casing.damper.downstream
                          && !(section.IsAtRowStart() && vertical);
    const qint16 view = startEnd ? kEndView : kOtherEndView;
    const bool drawn = (holder.IsAtSplitPosition() && view == kOtherEndView)
                       || (rowStart && view == kEndView)
                       || (rowStart && vertical && view == kOtherEndView);

    double faceX = kEdge + DamperOffsetAt(record.offsetsA, 0);
    if (inward && record.sizeA > netWidth - kWideInwardMargin)
        faceX += kWideInwardShift;
    if (offer.UnitCasing().m_bSecondUnitFaceShift && !offer.UnitCasing().m_bSecondUnitFaceShiftOff)
        faceX += offer.GetNetWidth(kSecondPart) + kSecondUnitGap;

    CadObjectWriter faces(module.cadObjects, at, section.DamperLayer());
    faces.SetDashed(inward || holder.GetTypeCode() == kSecondDamperPart);
    faces.SetViews({view}, offer.NextObjectGroup());
    const auto face = [&](double x, double bottom, double top) {
        faces.Rectangle(x, record.sizeA, bottom, top);
    };
    const auto frame = [&](double x, double bottom, double top) {
        faces.Rectangle(x - flange, record.sizeA + 2 * flange, bottom - flange, top + flange);
    };
    const bool pair = record.count == 2;
    if (drawn)
        face(faceX, y1, y2);
    if (pair && record.stackCode == kStacked) {
        const double bottom = DamperOffsetAt(record.offsetsB, 0);
        face(faceX, bottom, bottom + record.sizeB);
    }

    // height dimensions from the casing's bottom to the damper and from the damper to its top
    double bottom = kEdge;
    double top = netHeight + kEdge;
    const bool raised = (vertical && type == SectionType::ThreeDamperChamber) || IsRecuperator(type);
    const double sectionHeight = section.GetHeight();
    if (raised && offer.GetHeightPlusPanel(at) <= record.drawY1) {
        bottom = offer.GetHeightPlusPanel(at) + kEdge;
        if (sectionHeight <= offer.UnitCasing().m_dStackHeightLimit)
            bottom -= offer.GetFrameProfileSize();
        top = sectionHeight;
    }
    const double dimensionX = record.sizeA / 3 + faceX;
    const auto dimension = [&](double from, double to) {
        module.cadObjects.current.text1.clear();
        module.cadObjects.current.text2.clear();
        module.cadObjects.AddDimensionObject(dimensionX, from, to, 0.0, view, at, 0.0, QString(),
                                             -1);
    };
    const bool fullHeight = sectionHeight == offer.GetHeightPlusPanel(at);
    switch (record.alignB) {
    case kAlignCentred:
        dimension(bottom, y1);
        dimension(y2, top);
        break;
    case kAlignBFarEnd:
        if (fullHeight)
            dimension(bottom, y1);
        break;
    case kAlignNearEnd:
        if (fullHeight)
            dimension(y2, netHeight + bottom);
        break;
    default:
        break;
    }

    if (!drawn)
        return;
    frame(faceX, y1, y2);
    if (pair && record.stackCode == kSideBySide) {
        const double second = kEdge + DamperOffsetAt(record.offsetsA, 1);
        frame(second, y1, y2);
        face(second, y1, y2);
    } else if (pair && record.stackCode == kStacked) {
        const double up = netHeight / 2 + kEdge;
        frame(faceX, y1 + up, y2 + up);
    }
}

} // namespace

bool CBaseSect::ReservedM()
{
    return false;
}

double CBaseSect::ReservedC()
{
    return 0.0;
}

double CBaseSect::StackedDamperShift(CBaseSect& holder, int position, bool heightLimitOnly)
{
    const SectionUnit& offer = Offer();
    if (!offer.Unit().m_bVertical || offer.Unit().m_nSplitIndex == -1 || position != offer.Unit().m_nSplitIndex + 1)
        return 0.0;
    if (GetModuleKind() != 1 || !holder.AsMixingChamber())
        return 0.0;
    const bool withinLimit = GetHeight() <= offer.UnitCasing().m_dStackHeightLimit;
    const bool stays =
        (m_nTypeCode == SectionType::ThreeDamperChamber && withinLimit
         && (heightLimitOnly || offer.UnitCasing().m_nStackOffsetSwitch != 1))
        || (IsRecuperator(m_nTypeCode) && withinLimit
            && (heightLimitOnly || offer.GetWidthPlusPanel(position) >= ReservedC()));
    if (stays)
        return 0.0;
    double shift = SecondPartPlanShift(offer);
    if (offer.UnitCasing().m_nStackOffsetSwitch != 0 && offer.UnitCasing().m_nSecondLayoutCode == 0)
        shift += offer.UnitCasing().m_dExtraStackOffset;
    return shift;
}

bool CBaseSect::DamperStandsPastFarWall(const CBaseSect& holder) const
{
    const bool plateBehindFan = m_nTypeCode == SectionType::PlateRecovery && !(m_pUnit && m_pUnit->Unit().m_bVertical);
    return holder.m_casing.damper.downstream && IsRecuperator(m_nTypeCode) && !plateBehindFan;
}

void CBaseSect::BuildFrontDamperParts(infoPannelliSezione& module, CBaseSect& holder, double x0,
                                      bool inward, qint16 position)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    infoSerranda& record = holder.m_casing.dampers[0];
    const qint16 at = position == -1 ? qint16(m_nPosition) : position;
    const auto [d, p, halfPanel, th, lv] = DamperDepthsOf(*this);
    const double halfInset = m_casing.damper.insetMm / 2.0;
    const double flange = m_casing.damper.flangeMm;
    const bool vertical = offer.Unit().m_bVertical;
    const int split = offer.Unit().m_nSplitIndex;
    const bool afterSplit = vertical && split != -1 && at == split + 1;
    const bool downstream = holder.m_casing.damper.downstream;
    const bool opening = IsPlainOpening(DamperRoutine::FrontBuilder, *this, holder);
    const double netWidth = offer.GetNetWidth(at);
    const double netHeight = offer.GetNetHeight(at);
    const bool pair = record.count == 2;

    const FrontDamperWall wall = FrontDamperWallAt(*this, module, holder, x0, inward, at);

    // side elevation: inward, a damper placed by its ends keeps half the inset from that end
    double y1 = record.drawY1;
    if (inward) {
        if (record.alignB == kAlignNearEnd)
            y1 += halfInset;
        else if (record.alignB != kAlignCentred)
            y1 -= halfInset;
    }
    const double y2 = y1 + record.sizeB;

    if (!opening) {
        AddFrontDamperRecord(module, wall.x, d, y1, y2, kSideElevationMode, record.sizeB, inward,
                             record.bladesFlag, position, nullptr);
        record.drawX = wall.x;
        record.drawWidth = d;
        record.drawY1 = y1;
        record.drawY2 = y2;
        if (!inward && IsAtRowStart())
            m_casing.damper.inletExtensionMm = d;
        if (pair && record.stackCode == kStacked) {
            const double upper = netHeight / 2 + 2 * kEdge + DamperOffsetAt(record.offsetsB, 1);
            AddFrontDamperRecord(module, wall.x, d, upper, upper + record.sizeB, kSideElevationMode,
                                 record.sizeB, inward, record.bladesFlag, position, nullptr);
        }
        if (ReservedM() && !vertical) {
            CadObjectWriter partition(module.cadObjects, at, DamperLayer());
            const double x = wall.x + d;
            partition.SetViews({kSideElevation, kOtherSideElevation}, offer.NextObjectGroup());
            partition.Line(x, kEdge, x, netHeight + kEdge);
            partition.SetViews({kPlan}, offer.NextObjectGroup());
            partition.Line(x, kEdge, x, netWidth + kEdge);
        }
    }

    // plan: across the wall by alignA; an inward damper against an end keeps clear of its profile
    const double offsetA = DamperOffsetAt(record.offsetsA, 0);
    const double flangeAllowance =
        p + kInwardFlangeAllowance - halfPanel < flange ? flange - halfInset : 0.0;
    double planY1 = 0;
    double planY2 = 0;
    switch (record.alignA) {
    case kAlignFarEnd:
        planY2 = kEdge + netWidth - offsetA;
        planY1 = planY2 - record.sizeA;
        if (inward) {
            planY1 = kEdge + halfInset + flangeAllowance;
            planY2 = planY1 + record.sizeA;
        }
        break;
    case kAlignGivenOffset:
        planY1 = kEdge + netWidth - offsetA - record.sizeA;
        planY2 = planY1 + record.sizeA;
        if (inward) {
            planY2 = offer.GetWidthPlusPanel(at) - kEdge - halfInset - flangeAllowance;
            planY1 = planY2 - record.sizeA;
        }
        break;
    default:
        planY2 = kEdge + netWidth - offsetA;
        planY1 = planY2 - record.sizeA;
        break;
    }
    const double shift = StackedDamperShift(holder, at, false);
    planY1 += shift;
    planY2 += shift;

    if (!opening) {
        AddFrontDamperRecord(module, wall.x, d, planY1, planY2, kPlanMode, record.sizeA, inward,
                             record.bladesFlag, position, &holder);
        if (pair && record.stackCode == kSideBySide) {
            const double second = kEdge + netWidth - DamperOffsetAt(record.offsetsA, 1);
            AddFrontDamperRecord(module, wall.x, d, second - record.sizeA, second, kPlanMode,
                                 record.sizeA, inward, record.bladesFlag, position, &holder);
        }
        AddFaceFrameAndDimensions(*this, offer, module, holder, y1, inward, at);
    }

    // the add-ons stand against the wall, before the profile at the outlet end
    double addOnX = wall.x;
    const bool beforeSplit = split != -1 && at <= split;
    if (wall.far && !inward && !beforeSplit)
        addOnX -= p;
    const bool chamberOrRecuperator = m_nTypeCode == SectionType::ThreeDamperChamber || IsRecuperator(m_nTypeCode);
    if (chamberOrRecuperator && (IsAtRowStart() || afterSplit) && !DamperStandsPastFarWall(holder))
        addOnX += d;
    if (IsRecuperator(m_nTypeCode) && !vertical && !downstream && !inward)
        addOnX += d;
    for (const qint16 view : {kSideElevation, kOtherSideElevation})
        AddFrontDamperAddOns(module, holder, addOnX, y1, y2, view, inward, position);
    for (int i = 0; i < std::max(1, int(record.count)); ++i)
        AddFrontDamperAddOns(module, holder, addOnX, planY1, planY2, kPlan, inward, position);
}
