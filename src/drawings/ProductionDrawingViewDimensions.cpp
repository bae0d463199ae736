#include "drawings/ProductionDrawing.h"

#include "drawings/ModuleDrawingValues.h"
#include "drawings/ViewType.h"
#include "offer/COffer.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadLayer.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <algorithm>
#include <cmath>

using namespace ModuleDrawingValues;

namespace {

constexpr int kPlan = 4;
constexpr int kFromBelow = 5;
constexpr double kModuleGap = 100.0;       // between two modules, and the chains from the unit
constexpr double kPlanBandGap = 750.0;     // between the plan's two bands
constexpr double kLeftChainStart = -400.0; // a side view's left chains start from here
constexpr double kEndViewLeftChain = -200.0;
// a vertical dimension's points stand this far right of the x it is given
constexpr double kVerticalPointShift = 50.0;

double Whole(double value)
{
    return std::trunc(value);
}

double Protrusion(double value)
{
    return std::max(value, 0.0);
}

// The top dampers of the first part: in a unit that is not vertical a heat recovery section at the
// split stands for them.
double TopProtrusionBeforeSplit(const COffer& offer)
{
    const int count = offer.GetSectionCount();
    if (offer.Unit().m_bVertical)
        return TopDamperProtrusion(offer, std::clamp(offer.Unit().m_nSplitIndex, 0, count));
    const CBaseSect* split = SplitSection(offer);
    if (split && (split->GetTypeCode() == SectionType::RotaryRecovery || split->GetTypeCode() == SectionType::PlateRecovery))
        return Protrusion(split->m_casing.damper.topExtensionMm);
    return TopDamperProtrusion(offer, count);
}

// The length of a vertical unit's first part along its lower row: its return-side modules and the
// modules that start after the split, each in the frame profiles it is drawn with.
double FirstPartLength(const COffer& offer)
{
    const double profile = offer.GetProfileSize();
    const auto& modules = offer.UnitCasing().m_arrModulePanels;
    const qsizetype walked = modules.size() - (offer.Unit().m_nTechCompartment != 0 && !modules.isEmpty() ? 1 : 0);
    double sum = 0.0;
    for (qsizetype i = 0; i < walked; ++i) {
        const infoPannelliSezione& module = modules.at(i);
        // the upper level of a pack through both levels stands over the pack's module
        if (module.lastSection > offer.Unit().m_nSplitIndex + 1 || IsUpperLevelOfThePack(offer, i))
            continue;
        const bool evenSlot = module.slot % 2 == 0;
        if (module.length > 0 && evenSlot && module.returnSide)
            sum += module.length + 2 * profile + (module.slot == 2 ? profile : 0.0);
        else if (module.splitStart && evenSlot)
            sum += module.length + 2 * profile;
    }
    return sum;
}

} // namespace

CadExtents ProductionDrawing::ExtentsAcross(int first, double low, double high) const
{
    const CadGraphicList& graphics = Drawing().Graphics();
    const double yv = m_nViewYOffset;
    CadExtents box;
    for (int i = first; i < graphics.Count(); ++i) {
        const CadExtents e = CadDimensionPicture::ShownExtents(*graphics.Item(i));
        if (!e.IsEmpty() && e.Max().y > low + yv && e.Min().y < high + yv)
            box.Add(e);
    }
    return box;
}

void ProductionDrawing::AddViewDimensions(int viewFirst)
{
    const COffer& offer = m_offer;
    if (offer.HasComponentOnlySection())
        return;
    const QString quote;
    const QString executive = QStringLiteral("QUOTEESECUTIVO");
    const int t = m_nCurrentViewType;
    const double sp = Whole(DimensionRowSpacing());
    const double P = offer.GetProfileSize();
    const double fifty = offer.GetFixedReal50();
    const double X0 = m_dLowerLevelOffset;
    const double unitLength = offer.Figures().m_dUnitLength;
    const bool vertical = offer.Unit().m_bVertical;
    const double topAll = TopDamperProtrusion(offer, offer.GetSectionCount());
    const double topBefore = TopProtrusionBeforeSplit(offer);
    const double so = LargestSideOffset(offer);
    const double rp = EndDamperProtrusion(offer);
    const double lp = StartDamperProtrusion(offer);
    const CBaseSect* first = offer.GetSection(0);
    const double vs = vertical && offer.GetSectionCount() > 1 && first
                          ? sp + Protrusion(first->m_casing.damper.inletExtensionMm)
                          : 0.0;
    const double acc = vertical ? FirstPartLength(offer) : 0.0;
    const double H = vertical ? Whole(offer.GetHeight(-1)) : 0.0;
    const bool unitKind1 = offer.Row().m_nUnitKind == 1;
    const auto horizontal = [&](double x1, double x2, double y, int side) {
        AddHorizontalDimension(x1, y, x2, y, side, -1, quote, QString());
    };
    const auto verticalDim = [&](double x, double y1, double y2, int side, const QString& layer) {
        AddVerticalDimension(x, y1, x, y2, side, -1, layer, QString());
    };

    if (IsSideView(t) || t == kPlan || t == kFromBelow) {
        double cp = -3 * sp - BaseDepth(offer);
        const CadLayer* panelDimensions = Drawing().Layer(QStringLiteral("QUOTEPANNELLI"));
        const bool panelRows = !panelDimensions || panelDimensions->IsVisible();
        cp += panelRows ? sp : 2 * sp;
        if (panelRows && IsSideView(t) && HasRaisedModules(offer))
            cp -= sp;
        m_dDimensionChains.back() = cp;
        if (IsSideView(t) && offer.UnitCasing().m_arrModulePanels.size() > 1) {
            const double y = cp - sp;
            horizontal(X0, unitLength, y, kBelowSide);
            if (lp > 0)
                horizontal(X0 - lp, X0, y, kBelowSide);
            if (rp > 0)
                horizontal(unitLength, unitLength + rp, y, kBelowSide);
        }
        if (IsSideView(t) && vertical) {
            const double yt = Whole(Whole(offer.GetPanelThickness() + offer.GetNetHeight(kWholeUnit) + kModuleGap + H
                                          + 2 * sp)
                                    + sp + topAll);
            if (unitLength - acc > acc)
                horizontal(acc, unitLength, yt, kAboveSide);
            horizontal(0, acc, yt, kAboveSide);
        }
    }

    const double unitHeight = offer.GetHeightForSection(kWholeUnit);
    const double ph = unitKind1 ? offer.GetNetHeight(kWholeUnit) + fifty
                                : offer.PanelThicknessFromCode(-1) + offer.GetHeightForSection(kWholeUnit);
    const double maxH = TallestModule(offer);
    double rx = rp + kModuleGap;
    double lo = lp;
    if (lp == 0) {
        const CBaseSect* section = StartSection(offer);
        const bool mixing = section && (section->GetTypeCode() == SectionType::MixingChamber
                                       || section->GetTypeCode() == SectionType::TwoDamperChamber);
        lo = section && !mixing ? kModuleGap : 0.0;
    }
    double lx = kLeftChainStart - lo;
    double XR = unitLength;
    if (t == 0 || t == 2) {
        XR = offer.GetWidth(kWholeUnit) + 2 * P;
        rx = so;
        lx = kEndViewLeftChain - so;
    }
    m_dLowerLevelOffset = XR;

    // The chains stand clear of what the view drew beside the unit (a section's chains, a damper
    // standing out), the inner ones half a row off it.
    const double nw = offer.GetNetWidth(kWholeUnit);
    const bool plan = t == kPlan || t == kFromBelow;
    const double bfh = offer.GetBaseFrameHeight();
    const double planHigh = vertical ? nw + kModuleGap + kPlanBandGap + offer.UnitCasing().m_dDamperRefLength + 2 * P + nw
                                     : nw + 2 * P;
    const CadExtents leftOfUnit = ExtentsAcross(viewFirst, 0.0, plan ? planHigh : unitHeight);
    const CadExtents rightOfUnit = ExtentsAcross(viewFirst, plan ? 0.0 : -bfh, plan ? planHigh : maxH + topBefore);
    const double clear = sp / 2;
    if (!leftOfUnit.IsEmpty())
        lx -= std::max(0.0, lx + kModuleGap + kVerticalPointShift - (leftOfUnit.Min().x - clear));
    if (!rightOfUnit.IsEmpty()) {
        const double reduction = ph != maxH && unitKind1 && !plan ? kModuleGap : 0.0;
        rx += std::max(0.0, rightOfUnit.Max().x + clear - (XR + rx - reduction + sp + kVerticalPointShift));
    }

    // the outer left chain a whole row off the inner one: the inner chain's texts stand on its
    // left, where the outer chain's line ran when the two were only the module gap apart
    const double xl = lx + kModuleGap;
    const double xOuterLeft = xl - std::max(sp, kModuleGap);

    if (t >= 0 && t <= 3) {
        const bool stepped = ph != maxH;
        if (stepped && unitKind1) {
            // the reduction holds for the chains after this one
            rx -= kModuleGap;
            verticalDim(XR + rx + 2 * sp, ph + fifty, maxH, kRightSide, quote);
        }
        const double xa = XR + rx + sp;
        const double xb = XR + rx + 2 * sp;
        const double xc = XR + rx + 3 * sp;
        if (stepped && !unitKind1) {
            verticalDim(xb, ph, maxH, kRightSide, quote);
            verticalDim(xa, ph, ph + fifty, kRightSide, executive);
            verticalDim(xa, ph + fifty, maxH - fifty, kRightSide, quote);
            verticalDim(xa, maxH - fifty, maxH, kRightSide, executive);
        }
        // the left chains measure the lower part as the right ones do: its frame with the roof
        // panel, not the unit's height without it
        verticalDim(xl, 0, fifty, kLeftSide, executive);
        verticalDim(xl, fifty, ph - fifty, kLeftSide, quote);
        verticalDim(xl, ph - fifty, ph, kLeftSide, executive);
        verticalDim(xOuterLeft, 0, ph, kLeftSide, quote);
        if (!unitKind1) {
            verticalDim(xa, 0, fifty, kRightSide, executive);
            verticalDim(xa, fifty, ph - fifty, kRightSide, quote);
            verticalDim(xa, ph - fifty, ph, kRightSide, executive);
        }
        verticalDim(xb, 0, ph, kRightSide, quote);
        verticalDim(xb, -bfh, 0, kRightSide, quote);
        verticalDim(xc, -bfh, maxH, kRightSide, quote);
        if (IsSideView(t) && topBefore > 0)
            verticalDim(xc, maxH, maxH + topBefore, kRightSide, quote);
        return;
    }
    if (!plan)
        return;
    // the net width inside the frame's profiles and the frame's width, the same on both sides
    verticalDim(XR + rx + sp, P, nw + P, kRightSide, quote);
    verticalDim(xl, P, nw + P, kLeftSide, quote);
    verticalDim(xOuterLeft, 0, nw + 2 * P, kLeftSide, quote);
    verticalDim(XR + rx + 2 * sp, 0, nw + 2 * P, kRightSide, quote);
    if (!vertical)
        return;
    // the first part, drawn in the band above the plan
    double Y2 = nw + kModuleGap + kPlanBandGap;
    if (offer.Unit().m_nTechCompartment != 0 && t == kPlan && offer.Unit().m_nConnectionSide == kConnectionsAbovePlan)
        Y2 += offer.UnitCasing().m_dDamperRefLength;
    const double a = unitKind1 ? XR : acc;
    const double xq = sp + a + vs;
    const double xq2 = 2 * sp + a + vs;
    verticalDim(xq, Y2 + P, Y2 + P + nw, kRightSide, quote);
    verticalDim(xq2, Y2, Y2 + 2 * P + nw, kRightSide, quote);
    verticalDim(xl, Y2 + P, Y2 + P + nw, kLeftSide, quote);
    verticalDim(xOuterLeft, Y2, Y2 + 2 * P + nw, kLeftSide, quote);
}
