// The dimensions of a damper in the executive drawing: where the damper stands in its wall, and
// the chains and dimension lines that measure it in the side elevation, the plan and the end view.
#include "sections/base/CBaseSect.h"

#include "offer/SectionRowState.h"
#include "offer/UnitFigures.h"
#include "offer/UnitRow.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperDepths.h"
#include "sections/base/DamperOffsets.h"
#include "sections/base/SectionUnit.h"

#include <cmath>

using namespace cad;

namespace {


constexpr qint32 kChain = 5;

// dimension styles: plain, before the wall, after it (at the outlet end or beyond the unit's
// far side), and the production style of a top damper's lengths
constexpr double kStyleBefore = 1.0;
constexpr double kStyleAfter = 2.0;
constexpr double kStyleTop = 4.0;
constexpr double kStylePlain = 0.0;

// the casing's outer edge in the plan and the end views, from the drawing's origin
constexpr double kEdge = 50.0;
// a chain stands this far beyond the damper's depth
constexpr double kChainGap = 100.0;
// the flange that a damper against an end of the plan keeps from the profile
constexpr double kFlangeAllowance = 20.0;

// alignA: along the first axis of the wall
constexpr int kCentredA = 4;
constexpr int kFarEndA = 5;
constexpr int kGivenOffsetA = 6;
constexpr int kByHandA = 7;
// alignB: along the second axis
constexpr int kCentredB = 1;
constexpr int kFarEndB = 2;
constexpr int kNearEndB = 3;

QString DimensionLayer()
{
    return QStringLiteral("QUOTE");
}

bool IsRecuperator(int type)
{
    return type == SectionType::PlateRecovery || type == SectionType::RotaryRecovery;
}

// The second part's plan beside the first; with the stack extra when the unit asks for it.
double SecondRowShift(const SectionUnit& offer, bool withStackExtra)
{
    double shift = SecondPartPlanShift(offer);
    if (withStackExtra && offer.UnitCasing().m_nStackOffsetSwitch != 0 && offer.Unit().m_nConnectionSide == 0)
        shift += offer.UnitCasing().m_dExtraStackOffset;
    return shift;
}

// y1 of a damper of height h along the second axis of a wall of net height netHeight, by alignB;
// a damper set by hand stands at its offset when it fits below room, else against the far end.
double SideElevationY1(int alignB, double p, double netHeight, double h, const QList<double>& offsets,
                       double room)
{
    switch (alignB) {
    case kCentredB:
        return p + (netHeight - h) / 2;
    case kFarEndB:
        return netHeight - h;
    case kNearEndB:
        return p;
    default: {
        const double offset = DamperOffsetAt(offsets, 0);
        return offset + h <= room ? offset + p : netHeight - h;
    }
    }
}

// y1 of a damper of width w across the plan by alignA; a damper set by hand stands at its offset
// past the profile when it fits the net width, else against the far end.
double PlanY1(int alignA, double centred, double w, double netWidth, double p,
              const QList<double>& offsets)
{
    switch (alignA) {
    case kCentredA:
        return centred;
    case kFarEndA:
        return 0.0;
    case kGivenOffsetA:
        return netWidth - w;
    default: {
        const double offset = DamperOffsetAt(offsets, 0);
        return offset + w <= netWidth ? offset + p : netWidth - w;
    }
    }
}

void StoreDrawnRectangle(infoSerranda& record, const std::array<double, 4>& rect)
{
    record.drawX = rect[0];
    record.drawWidth = rect[1];
    record.drawY1 = rect[2];
    record.drawY2 = rect[3];
}

} // namespace

void CBaseSect::BuildProductionGeometry(CBaseSect& holder, int view, std::array<double, 4>& rect,
                                        int group, int index)
{
    const SectionUnit& offer = Offer();
    infoSerranda& record = holder.m_casing.dampers[0];
    const double p = offer.GetFrameProfileSize();
    const double netHeight = offer.GetNetHeight(m_nPosition);
    const double netWidth = offer.GetNetWidth(m_nPosition);
    const double widthPlusPanel = offer.GetWidthPlusPanel(m_nPosition);
    double& y1 = rect[2];
    double& y2 = rect[3];

    const bool topOrSide = group == 1 || group == 3;
    const bool front = group == 2 || group == 5;
    if ((topOrSide || front) && view == kPlan) {
        const double w = group == 3 ? record.sizeB : record.sizeA;
        double centred = (widthPlusPanel - w) / 2;
        if (front) {
            // the dampers side by side with a profile between them, or each centred in its span
            if (index >= 0 && index < record.spansA.size())
                centred = (record.spansA[index] - w) / 2 + (record.spansA[0] + p) * index;
            else
                centred = (widthPlusPanel - (p * (record.count - 1) + record.count * w)) / 2;
        }
        y1 = PlanY1(record.alignA, centred, w, netWidth, p, record.offsetsA);
        y2 = y1 + w;
    } else if (topOrSide && view == kSideElevation) {
        const double h = group == 3 && !record.bladesFlag ? record.sizeA : record.sizeB;
        const QList<double>& offsets = group == 3 ? record.offsetsA : record.offsetsB;
        y1 = SideElevationY1(record.alignB, p, netHeight, h, offsets, netHeight);
        // the upper row of a unit divided by the offer's rules sits half a panel lower
        if (record.alignB == kCentredB && m_place.onTop && offer.Row().m_nUnitKind == 1)
            y1 -= offer.PanelThicknessFromCode(-1) / 2;
        y2 = y1 + h;
        StoreDrawnRectangle(record, rect);
    } else if (front && view == kSideElevation) {
        const double h = record.sizeB;
        y1 = SideElevationY1(record.alignB, p, netHeight, h, record.offsetsB, netHeight - h);
        y2 = y1 + h;
        StoreDrawnRectangle(record, rect);
    }
}

void CBaseSect::AddDimensionLines(const std::array<double, 4>& rect, int view, CBaseSect& holder,
                                  bool secondRow, infoPannelliSezione& module)
{
    if (!m_pUnit)
        return;
    const SectionUnit& offer = *m_pUnit;
    const infoSerranda& record = holder.m_casing.dampers[0];
    const auto [d, p, halfPanel, th, lv] = DamperDepthsOf(*this);
    const int position = m_nPosition;
    const bool vertical = offer.Unit().m_bVertical;
    const int split = offer.Unit().m_nSplitIndex;
    const bool secondPartStart = vertical && split != -1 && position == split + 1;
    const double accessories = GetAccessoryOffset(&holder);

    infoOggettiCad chain;
    chain.kind = kChain;
    chain.view = view == kSideElevation ? kSideElevation : kPlan;
    chain.sectionPos = qint16(position);
    if (!(vertical && position == 1))
        chain.layer = DimensionLayer();

    // beyond the damper at the outlet end, else before it, clear of what stands at the inlet
    const bool downstream = holder.m_casing.damper.downstream;
    if ((position == offer.GetSectionCount() && position > 1) || downstream) {
        chain.pen = kStyleAfter;
        chain.x1 = record.drawX + kChainGap + (downstream ? d : 0.0) + accessories;
    } else {
        chain.pen = kStyleBefore;
        chain.x1 = rect[0] - d - kChainGap + (record.standardFlag ? d : 0.0);
        if (m_nTypeCode == SectionType::PlateRecovery
            || ((position == 1 || secondPartStart) && !record.standardFlag)) {
            chain.x1 -= accessories;
            if (view == kSideElevation)
                m_casing.damper.inletExtensionMm += accessories;
        }
    }

    if (view == kSideElevation) {
        chain.y1 = rect[2];
        chain.y2 = chain.y1 + record.sizeB;
        chain.x2 = GetComponentDepth(&holder, secondRow, nullptr);
        const double top = module.topValue;
        if (top != 0.0) {
            chain.y3 = top > 0.0 && chain.y1 >= top ? top + chain.y1 : top;
        } else {
            chain.y3 = offer.GetHeightForSection(holder.GetPosition()) + offer.GetPanelThickness();
            const bool aboveRecuperator = IsRecuperator(m_nTypeCode) && chain.y1 >= chain.y3;
            const bool ownStackedChamber = m_nTypeCode == SectionType::ThreeDamperChamber && vertical && &holder == this;
            if (module.rowCode == 0 && (aboveRecuperator || ownStackedChamber))
                chain.y3 = GetHeight();
        }
        if (m_nTypeCode == SectionType::ThreeDamperChamber && vertical && &holder != this)
            chain.y3 = chain.y2;
        module.cadObjects.append(chain);
        return;
    }

    // the plan: the chain's second span starts at the near edge, its top is the far edge
    const double widthPlusPanel = offer.GetWidthPlusPanel(position);
    chain.x2 = 0.0;
    chain.y3 = widthPlusPanel;

    const bool twoAcrossTallWall =
        record.count == 2 && record.sizeB >= offer.GetNetHeight(position) / 2;
    if (twoAcrossTallWall) {
        module.cadObjects.AddDimensionObject(chain.x1, widthPlusPanel, rect[3], 0.0, kPlan,
                                             qint16(position), chain.pen, QString(), -1);
        module.cadObjects.AddDimensionObject(chain.x1, rect[3], rect[2], 0.0, kPlan,
                                             qint16(position), chain.pen, QString(), -1);
    }

    double stackedShift = 0.0;
    if (GetModuleKind() == 1 && m_nTypeCode == SectionType::ThreeDamperChamber && AsMixingChamber() == &holder
        && secondPartStart && GetHeight() <= offer.UnitCasing().m_nModuleSizeLimit) {
        stackedShift = SecondRowShift(offer, true);
        chain.y3 += stackedShift;
    }

    // a standard damper against an end of the plan is measured alone, after the gap beside it
    const double inset = m_casing.damper.insetMm;
    const double flange = m_casing.damper.flangeMm;
    const double flangeExtra = p + kFlangeAllowance - halfPanel < flange ? flange - inset / 2 : 0.0;
    const auto measureAlone = [&](double gapFrom, double gapTo) {
        chain.kind = kVerticalDimension;
        chain.x2 = chain.x1;
        infoOggettiCad gap = chain;
        gap.y1 = gapFrom;
        gap.y2 = gapTo;
        module.cadObjects.append(gap);
    };
    switch (record.alignA) {
    case kGivenOffsetA:
        chain.y2 = chain.y3 - kEdge;
        chain.y1 = chain.y2 - record.sizeA;
        if (record.standardFlag) {
            chain.y1 -= inset + flangeExtra;
            measureAlone(stackedShift + kEdge, chain.y1 - kEdge);
        }
        break;
    case kFarEndA:
        chain.y1 = kEdge;
        chain.y2 = record.sizeA + kEdge;
        if (record.standardFlag) {
            chain.y2 += inset + flangeExtra;
            measureAlone(chain.y2 + kEdge, chain.y3 - kEdge);
        }
        break;
    default:
        if (record.alignA == kByHandA) {
            chain.y2 = offer.GetNetWidth(position) + kEdge - DamperOffsetAt(record.offsetsA, 0);
            chain.y1 = chain.y2 - record.sizeA;
        } else {
            chain.y1 = DamperOffsetAt(record.offsetsA, 0) + kEdge;
            chain.y2 = chain.y1 + record.sizeA;
        }
        if (record.standardFlag && record.alignB == kCentredB) {
            chain.y1 -= inset / 2;
            chain.y2 += inset / 2;
        }
        break;
    }

    if (twoAcrossTallWall) {
        chain.y3 = rect[2];
        chain.y2 = widthPlusPanel - kEdge - DamperOffsetAt(record.offsetsA, 1);
        chain.y1 = chain.y2 - record.sizeA;
    }

    // x2 is the y of a chain's second span; a dimension line keeps its x
    const auto moveSecondSpan = [&](double shift) {
        if (chain.kind == kChain)
            chain.x2 += shift;
    };
    if (chain.y2 > chain.y3) {
        const double shift = SecondRowShift(offer, false);
        chain.y3 += shift;
        moveSecondSpan(shift);
    }
    if (secondRow) {
        const double shift = SecondRowShift(offer, true);
        chain.y1 += shift;
        chain.y2 += shift;
        chain.y3 += shift;
        moveSecondSpan(shift);
    }
    module.cadObjects.append(chain);
}

void CBaseSect::AddDimensionLines2(const std::array<double, 4>& rect, int view, CBaseSect& holder,
                                   infoPannelliSezione& module)
{
    if (!m_pUnit)
        return;
    const SectionUnit& offer = *m_pUnit;
    const infoSerranda& record = holder.m_casing.dampers[0];
    const int position = m_nPosition;
    const bool vertical = offer.Unit().m_bVertical;
    const int split = offer.Unit().m_nSplitIndex;
    const bool last = position >= offer.GetSectionCount();

    infoOggettiCad o;
    o.view = view == kSideElevation ? kSideElevation : kPlan;
    o.x1 = rect[0];
    if (vertical && position <= split)
        o.sectionPos = qint16(position);
    else
        o.layer = DimensionLayer();

    if (view == kSideElevation) {
        // the damper's length above it, clear of what stands on it
        const double accessories = GetAccessoryOffset(&holder);
        o.kind = kHorizontalDimension;
        o.pen = kStyleTop;
        o.x2 = o.x1 + record.sizeB;
        o.y1 = o.y2 = record.drawY2 + accessories;
        m_casing.damper.topExtensionMm += accessories;
        module.cadObjects.append(o);

        // the gap to the unit's end after it, or to the module's start (or the last damper) before
        const bool toUnitEnd = (last && m_nTypeCode != SectionType::ThreeDamperChamber)
                               || (last && m_nTypeCode == SectionType::ThreeDamperChamber && record.extraFlag)
                               || (position == 1 && vertical && split > 1);
        if (toUnitEnd) {
            o.x1 = rect[0] + record.sizeB;
            o.x2 = offer.Figures().m_dUnitLength;
        } else if (vertical && split != -1 && position == split + 1) {
            o.x1 = m_casing.sideBoundsMm[0];
            o.x2 = rect[0];
            o.penScale = DamperOffsetAt(record.offsetsB, 0);
        } else {
            // In the section's second half the gap runs from the section's damper before it; so
            // also for a further damper of the section where that damper ends inside the section
            // before it, though a wide damper starts in the first half.
            const double middle = m_casing.sideBoundsMm[0] + std::abs(m_casing.sideBoundsMm[1] - m_casing.sideBoundsMm[0]) / 2;
            std::array<double, 2> ownBefore{};
            GetDamperRect(ownBefore, 1);
            const bool afterOwn = &holder != this && ownBefore[0] > m_casing.sideBoundsMm[0] && ownBefore[0] <= rect[0];
            std::array<double, 4> bounds{};
            GetModuleRange(bounds, rect[0] >= middle || afterOwn ? 1 : 0, 1);
            o.x1 = bounds[0];
            o.x2 = rect[0];
        }
        module.cadObjects.append(o);
        return;
    }

    // the plan: a chain across the unit a third into the damper's length
    const double widthPlusPanel = offer.GetWidthPlusPanel(position);
    o.kind = kChain;
    o.pen = last ? kStyleAfter : kStyleBefore;
    o.x1 = last ? record.drawX + record.sizeB / 3 : rect[0] + std::abs(rect[1] - rect[0]) / 3;
    o.x2 = kEdge;
    o.y1 = kEdge + DamperOffsetAt(record.offsetsA, 0);
    o.y2 = o.y1 + record.sizeA;
    o.y3 = widthPlusPanel - kEdge;
    if (record.standardFlag) {
        const double halfInset = m_casing.damper.insetMm / 2.0;
        if (record.alignA == kGivenOffsetA) {
            o.y1 -= halfInset;
            o.y2 -= halfInset;
        } else if (record.alignA == kFarEndA) {
            o.y1 += halfInset;
        }
    }
    if (record.count == 2) {
        const double second = kEdge + DamperOffsetAt(record.offsetsA, 1);
        o.y3 = second;
        module.cadObjects.AddDimensionObject(o.x1, widthPlusPanel - kEdge, second + record.sizeA, 0.0,
                                             kPlan, qint16(position), o.pen, QString(), -1);
        module.cadObjects.AddDimensionObject(o.x1, second, second + record.sizeA, 0.0, kPlan,
                                             qint16(position), o.pen, QString(), -1);
    }
    module.cadObjects.append(o);
}

void CBaseSect::AddDimensionLines3(const std::array<double, 4>& rect, CBaseSect& holder,
                                   infoPannelliSezione& module)
{
    if (!m_pUnit)
        return;
    const SectionUnit& offer = *m_pUnit;
    const infoSerranda& record = holder.m_casing.dampers[0];
    const int position = m_nPosition;
    const double p = offer.GetFrameProfileSize();
    const int halfDepth = offer.UnitCasing().m_nDamperFrameDepth / 2;

    // beside the unit on the inspection side
    const bool inspectionSide = offer.Unit().m_nInspectionSide == 1;
    const double x = inspectionSide ? offer.GetNetWidth(position) + 2 * p + halfDepth : -halfDepth;
    const double style = inspectionSide ? kStyleAfter : kStyleBefore;

    // the upper chamber of a stacked unit measures from the lower part's top
    const double unitHeight = offer.GetHeight(position);
    const bool stackedChamber = offer.Unit().m_bVertical && m_nTypeCode == SectionType::ThreeDamperChamber;
    const double lift = unitHeight - (GetHeight() > m_casing.damper.dimensionLimitMm ? 0.0 : p);
    const double height = std::abs(rect[3] - rect[2]);
    const auto dimension = [&](double from, double to, double distance, double dimensionStyle) {
        module.cadObjects.AddDimensionObject(x, from, to, distance, kEndView, -1, dimensionStyle,
                                             QString(), -1);
    };

    if (record.alignB == kNearEndB) {
        double up = record.standardFlag ? m_casing.damper.insetMm / 2.0 : 0.0;
        if (stackedChamber && DamperOffsetAt(record.offsetsA, 0) >= unitHeight)
            up += lift;
        dimension(rect[2] + up, rect[3] + up, height, kStylePlain);
        return;
    }
    double bottom = kEdge;
    if (stackedChamber && DamperOffsetAt(record.offsetsA, 0) > unitHeight)
        bottom += lift;
    dimension(bottom, record.drawY1, record.drawY1 - bottom, style);
    dimension(record.drawY1, record.drawY2, height, style);
}

void CBaseSect::AddCadObject(double x, int view, CBaseSect& holder, const QString& layer,
                             infoPannelliSezione& module)
{
    if (!m_pUnit)
        return;
    const infoSerranda& record = holder.m_casing.dampers[0];
    const double chainX = x - kChainGap - m_pUnit->UnitCasing().m_nDamperFrameDepth;

    infoOggettiCad chain;
    chain.kind = kChain;
    chain.pen = kStyleBefore;
    chain.view = view == kSideElevation ? kSideElevation : kPlan;
    chain.x1 = chainX;
    chain.y1 = record.drawY1;
    chain.y2 = record.drawY2;
    if (view == kSideElevation) {
        chain.x2 = m_casing.sideBoundsMm[2];
        chain.y3 = record.drawY1;
    } else {
        chain.x2 = m_casing.planBoundsMm[2];
        chain.y3 = m_casing.planBoundsMm[3];
    }
    module.cadObjects.append(chain);

    if (view != kSideElevation)
        return;
    module.cadObjects.AddDimensionObject(chainX, record.drawY1, record.drawY2, -1.0, kSideElevation,
                                         -1, kStylePlain, layer, -1);
    module.cadObjects.AddDimensionObject(chainX, record.drawY2, GetHeight(), -1.0, kSideElevation,
                                         -1, kStylePlain, layer, -1);
}
