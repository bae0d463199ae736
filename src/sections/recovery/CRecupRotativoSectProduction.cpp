// The heat wheel in the casing and the executive drawing: the module it widens, the outline of
// its casing in the side elevations and the plan, and its dampers.
//
// The module record's fields as the wheel uses them: `slot` is the face index of the casing
// computation's call (0 to 3), `length` the module start S, `width` and `sideOffset` the module's
// width and how far the wheel stands out on each side; `inUse` and `secondProductionFlag` are the
// module's frame and second production flags.
#include "sections/recovery/CRecupRotativoSect.h"

#include "offer/UnitRow.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

using namespace cad;

namespace {

constexpr qint32 kMark = 3;
constexpr qint16 kNoSection = -1;
// the wheel's casing depth the fixed length is centred on, mm
constexpr double kCasingDepthMm = 290.0;
// the outline of a single-level unit stands this far above the unit's top, mm
constexpr double kOutlineRise = 30.0;
// the height dimensions beside the casing, and the line along the upper deck under its top, mm
constexpr double kDimensionInset = 150.0;
constexpr double kDeckLineDrop = 20.0;
// panel divisions after the section's end, on its door side of choice
constexpr int kDivisionsAfterSection = -2;

} // namespace

double CRecupRotativoSect::GetWheelOffset()
{
    return (m_casing.fixedLengthMm - kCasingDepthMm) * 0.5 + Offer().GetProfileSize();
}

std::pair<CSerrandeSect*, CSerrandeSect*> CRecupRotativoSect::FrontDampers()
{
    if (GetHeight() <= Offer().UnitCasing().m_nModuleSizeLimit)
        return {&m_exhaustDamper, &m_outdoorDamper};
    return {&m_outdoorDamper, &m_exhaustDamper};
}

void CRecupRotativoSect::ComputeFrameProfiles(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    module.inUse = 0;
    module.secondProductionFlag = 1;
    if (module.slot > 0) {
        module.secondProductionFlag = 0;
        return;
    }
    // the module's width is its net width, inside the frame's profiles, as the decks' are: the
    // wheel's frame is then as wide outside as the report and the data sheet give the unit there
    const double netWidth = Offer().GetNetWidth(m_nPosition);
    module.width = std::max(netWidth, netWidth + GetSideExtra2());
    module.sideOffset = std::max(0.0, (module.width - netWidth) / 2.0);
}

void CRecupRotativoSect::BuildProductionParts(infoPannelliSezione& module)
{
    if (module.slot == 1)
        BuildRecoveryDamperParts(module);
    if (module.slot != 0)
        return;

    // the production lengths carry the casing depth and the diameter through the call
    std::array<double, 2>& lengths = m_wheel.productionLengthsMm;
    bool taken = false;
    if (lengths[0] == 0.0) {
        lengths[0] = m_wheel.chosen.casingDepthMm;
        taken = true;
    }
    if (lengths[1] == 0.0) {
        lengths[1] = m_wheel.chosen.diameterMm;
        taken = true;
    }
    const auto release = qScopeGuard([&lengths, taken] {
        if (taken)
            lengths = {0.0, 0.0};
    });

    const SectionUnit& offer = Offer();
    if (offer.Unit().m_bVertical || offer.Unit().m_bStacked)
        AddStackedCasingOutline(module);
    else
        AddCasingOutline(module);

    const double drainPanX = GetStoredLength();
    if (drainPanX != -1.0)
        BuildDrainPans(module, drainPanX, this);
    AddPanelDivisions(module, kDivisionsAfterSection, 0);
}

// A unit of one level: the casing above the unit's top, its axis down to the profiles, the wheel
// across the plan and its mark, with the distances to the section's ends.
void CRecupRotativoSect::AddCasingOutline(infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const double a = m_wheel.productionLengthsMm[0];
    const double b = m_wheel.productionLengthsMm[1];
    const double s = module.length;
    const double p = offer.GetProfileSize();
    const double h = GetHeight();
    const double l = GetLength();
    const double netWidth = offer.GetNetWidth(m_nPosition);
    const double x0 = GetWheelOffset() + s + p;
    const double y0 = offer.GetNetHeight(m_nPosition) + 2.0 * p + kOutlineRise;
    const double xm = x0 + b / 2.0;
    const qint16 at = qint16(m_nPosition);
    const auto add = [&](qint16 view, qint32 kind, double x1, double x2, double y1, double y2) {
        module.cadObjects.append(infoOggettiCad::Make(view, kind, x1, x2, y1, y2, at));
    };
    add(kSideElevation, kRectangle, x0, b, y0, y0 + a);
    add(kOtherSideElevation, kRectangle, x0, b, y0, y0 + a);
    add(kSideElevation, kLine, xm, xm, y0 + a, h - p);
    add(kOtherSideElevation, kLine, xm, xm, y0 + a, h - p);
    add(kOtherSideElevation, kLine, xm, xm, p, y0);
    add(kSideElevation, kLine, xm, xm, p, y0);
    add(kPlan, kLine, xm, xm, (netWidth - b) / 2.0 + p, (netWidth + b) / 2.0 + p);
    add(kPlan, kMark, x0 + b, x0 + b + m_wheel.productionCount / 2.0, netWidth / 2.0 + p, netWidth / 2.0 + p);
    module.cadObjects.AddRecoveryObject(y0, s + p, x0, 0.0, kNoSection, kSideElevation, 0.0, QString(), kNoGroup);
    module.cadObjects.AddRecoveryObject(y0, x0 + b, s + l + p, 0.0, kNoSection, kSideElevation, 0.0, QString(),
                                        kNoGroup);
}

// A unit of two levels: the wheel standing across both, with its block, the casing's sides to
// the panels and the line along the upper deck, in the side elevation and the plan.
void CRecupRotativoSect::AddStackedCasingOutline(infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const double a = m_wheel.productionLengthsMm[0];
    const double b = m_wheel.productionLengthsMm[1];
    const double s = module.length;
    const double p = offer.GetProfileSize();
    const double h = GetHeight();
    const double l = GetLength();
    const double t = offer.PanelThicknessFromCode(SectionUnit::kOwnPanelCode) / 2;
    const double x1 = GetWheelOffset() + s;
    const double y1 = (h - b) / 2.0;
    const double y2 = y1 + b;
    const double deckY = offer.GetNetHeight(SectionUnit::kSupplyPart) + offer.GetFixedReal50() - kDeckLineDrop;
    const qint16 at = qint16(m_nPosition);
    const auto add = [&](qint16 view, qint32 kind, double left, double right, double bottom, double top) {
        module.cadObjects.append(infoOggettiCad::Make(view, kind, left, right, bottom, top, at));
    };
    const auto height = [&](double bottom, double top) {
        module.cadObjects.AddDimensionObject(x1 + kDimensionInset, bottom, top, 0.0, kSideElevation, at, 0.0,
                                             kDimensionLayer, kNoGroup);
    };

    add(kSideElevation, kRectangle, x1, a, y1, y2);
    module.drawings.append(RecoveryBlock(kSideElevation, x1 + a / 2.0, y2 - std::abs(y2 - y1) / 2.0));
    add(kSideElevation, kLine, x1, x1, y2, h - t);
    height(y2, h - t);
    add(kSideElevation, kLine, x1 + a, x1 + a, y2, h - t);
    add(kSideElevation, kLine, x1, x1, t, y1);
    height(t, y1);
    add(kSideElevation, kLine, x1 + a, x1 + a, t, y1);
    add(kSideElevation, kLine, s, x1, deckY, deckY);
    add(kSideElevation, kLine, x1 + a, s + l, deckY, deckY);

    const double planY1 = (module.width - b) / 2.0 + p;
    const double planY2 = planY1 + b;
    const double planTop = offer.GetWidthForSection(SectionUnit::kSupplyPart) + t;
    add(kPlan, kRectangle, x1, a, planY1, planY2);
    module.drawings.append(RecoveryBlock(kPlan, x1 + a / 2.0, planY2 - std::abs(planY2 - planY1) / 2.0));
    add(kPlan, kLine, x1, x1, planY2, planTop);
    add(kPlan, kLine, x1 + a, x1 + a, planY2, planTop);
    add(kPlan, kLine, x1, x1, t, planY1);
    add(kPlan, kLine, x1 + a, x1 + a, t, planY1);
}
