#include "drawings/ProductionDrawing.h"

#include "drawings/ModuleDrawingValues.h"
#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadGraphicList.h"
#include "platform/cad/CadLayer.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"

#include <algorithm>
#include <cmath>

using namespace ModuleDrawingValues;

namespace {

constexpr int kLastSideFace = 3;
constexpr double kChainClearance = 100.0;   // the outermost chain position stands this far out
constexpr double kCompartmentGap = 100.0;   // between the unit and its technical compartment

bool IsEndFace(int face)
{
    return face == 0 || face == 2;
}

bool IsPlanFace(int face)
{
    return face == kTopFace || face == kBottomFace;
}

// Rows of dimensions that the panel dimensions leave free: all when their layer is missing, one
// when it is hidden.
int FreePanelRows(const CadDrawing& drawing)
{
    const CadLayer* panelDimensions = drawing.Layer(QStringLiteral("QUOTEPANNELLI"));
    if (!panelDimensions)
        return 2;
    return panelDimensions->IsVisible() ? 0 : 1;
}

// An end view frames a module twice where it has a side offset or starts the second part: the
// width dimension graphic `made` repeats, on the same line and over it, one made before, and its
// text would stand on that one's. It is taken out again.
void DropRepeatedWidth(CadDrawing& drawing, int made)
{
    CadGraphicList& graphics = drawing.Graphics();
    const CadGraphic* added = graphics.Item(made);
    if (!added || added->Kind() != CadGraphicKind::HorizontalDimension)
        return;
    const double from = std::min(added->Vertex(1).x, added->Vertex(2).x);
    const double to = std::max(added->Vertex(1).x, added->Vertex(2).x);
    for (int i = 0; i < made; ++i) {
        const CadGraphic* earlier = graphics.Item(i);
        if (earlier->Kind() != CadGraphicKind::HorizontalDimension || earlier->Vertex(3).y != added->Vertex(3).y)
            continue;
        const double a = std::min(earlier->Vertex(1).x, earlier->Vertex(2).x);
        const double b = std::max(earlier->Vertex(1).x, earlier->Vertex(2).x);
        if (b - a == to - from && a < to && from < b) {
            graphics.TakeOut(made);
            return;
        }
    }
}

} // namespace

void ProductionDrawing::AddModuleDimensions(double xEnd, double height, double xStart,
                                            const infoPannelliSezione& module, double yBase, int face, int, int,
                                            bool dimensionOption)
{
    const COffer& offer = m_offer;
    const QString none;
    const double pa = module.profileSize > 0 ? module.profileSize : offer.GetFixedReal50();
    const double pb = module.profileSize > 0 ? module.profileSize : offer.GetProfileSize();
    double s = DimensionRowSpacing();
    const double up = TopDamperAllowance(offer, module, s);
    const double so = LargestSideOffset(offer);
    const double rp = EndDamperProtrusion(offer);
    const double lp = StartDamperProtrusion(offer);
    const int k = FreePanelRows(Drawing());
    const infoPannelliSezione* compartment =
        offer.Unit().m_nTechCompartment != 0 && IsPlanFace(face) ? &LastModule(offer) : nullptr;
    const bool isCompartment = compartment == &module;
    const bool compartmentOnly = offer.UnitCasing().m_productionView.compartmentOnly;
    // the frame is drawn with the module's profile (the unit's where it has none of its own): its
    // length dimension ends where the frame does
    const double frameEnd = xEnd + 2 * pb;

    // the chain's level and side, and whether the length dimensions are made
    bool upperLength = true;
    bool length = true;
    double level = 0.0;
    int side = kBelowSide;
    double& outermostChain = m_dDimensionChains.back();
    if (module.upperRow || (offer.Unit().m_bVertical && module.returnSide)) {
        const double base = face <= kLastSideFace ? yBase + height + 2 * pa + s + up : yBase + height + pa + s + so;
        level = base + s;
        side = kAboveSide;
        if (IsEndFace(face))
            upperLength = length = false;
        outermostChain = base - kChainClearance;
    } else {
        if (face == 1 || face == 3) {
            level = k * s - 2 * s - BaseDepth(offer);
            // under the row of the raised modules' bases
            if (k == 0 && HasRaisedModules(offer))
                level -= s;
        } else if (IsEndFace(face)) {
            if (module.width == offer.GetNetWidth(kWholeUnit)) {
                level = -(offer.GetBaseFrameHeight() + s);
            } else {
                level = offer.Unit().m_dUnitHeight;
                side = kAboveSide;
                s = -s;
            }
        } else if (IsPlanFace(face)) {
            const bool connectionsBelow = offer.Unit().m_nConnectionSide == kConnectionsBelowPlan;
            level = (connectionsBelow ? -3 : -2) * s + k * s - so;
            if (m_nViewYOffset != 0 && face == kTopFace)
                length = false;
            if (compartment && connectionsBelow)
                level -= 2 * pb + compartment->width + (isCompartment ? 0.0 : 3 * s);
            if (isCompartment && offer.Unit().m_nConnectionSide == kConnectionsAbovePlan) {
                level = module.width + 2 * pb + 2 * s + (compartmentOnly ? 0.0 : offer.GetWidthPlusPanel(kWholeUnit));
                side = kAboveSide;
            }
        }
        outermostChain = level - kChainClearance;
    }

    if (upperLength && face <= kLastSideFace && dimensionOption) {
        const double y = yBase + height + 2 * pa + up + 2 * s;
        AddHorizontalDimension(xStart, y, frameEnd, y, kAboveSide, -1, none, none);
    }
    if (IsPlanFace(face)) {
        // the panel joints across the face, from its bottom edge up to the last joint
        const double y0 = yBase + pb;
        int previous = TruncateToInt32(y0);
        for (const infoOmega& omega : FaceAt(module, face).omegas) {
            if (omega.excluded || !omega.horizontal || omega.divisionOnly)
                continue;
            const int xj = TruncateToInt32(xStart + omega.positionX + omega.length / 2);
            const int yj = TruncateToInt32(y0 + omega.positionY);
            AddVerticalDimension(xj, previous, xj, yj, kLeftSide, -1, QStringLiteral("QUOTEPANNELLI"), none);
            previous = yj;
        }
    }
    if (length) {
        const int made = Drawing().Graphics().Count();
        AddHorizontalDimension(xStart, level, frameEnd, level, side, -1, none, none);
        if (IsEndFace(face))
            DropRepeatedWidth(Drawing(), made);
        if (offer.UnitCasing().m_arrModulePanels.size() == 1 && (m_nCurrentViewType == 1 || m_nCurrentViewType == 3)) {
            if (lp > 0)
                AddHorizontalDimension(xStart - lp, level, xStart, level, kBelowSide, -1, none, none);
            if (rp > 0)
                AddHorizontalDimension(frameEnd, level, frameEnd + rp, level, kBelowSide, -1, none, none);
        }
    }
    if (isCompartment) {
        // the compartment's width and its two profiles, beside the unit or beside itself alone
        double y1 = -(2 * pb + module.width);
        double y2 = 0.0;
        if (offer.Unit().m_nConnectionSide != kConnectionsBelowPlan) {
            y1 = compartmentOnly ? 0.0 : offer.GetWidthPlusPanel(kWholeUnit);
            y2 = y1 + 2 * pb + module.width;
        }
        const double x = compartmentOnly ? xStart + module.length + 2 * s
                                         : rp + kCompartmentGap + offer.Figures().m_dUnitLength + 2 * s;
        const double xv = x - s;
        AddVerticalDimension(xv, y1, xv, y1 + pb, kRightSide, -1, none, none);
        AddVerticalDimension(xv, y1 + pb, xv, y2 - pb, kRightSide, -1, none, none);
        AddVerticalDimension(xv, y2 - pb, xv, y2, kRightSide, -1, none, none);
        AddVerticalDimension(x, y1, x, y2, kRightSide, -1, none, none);
    }
}
