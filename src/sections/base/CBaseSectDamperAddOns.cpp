// What stands in front of a damper in the executive drawing: a second damper, a hatched strip, a
// 200 mm hood, a louvre and a line element, at the damper's wall and at the unit's outlet end.
#include "sections/base/CBaseSect.h"

#include "offer/UnitRow.h"
#include "production/CadViews.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperDepths.h"
#include "sections/base/DamperWallRules.h"
#include "sections/base/SectionUnit.h"

#include <cmath>

using namespace cad;

namespace {

constexpr int kPlanMode = 0;
constexpr int kSideElevationMode = 1;
constexpr double kHoodDepth = 200.0;

} // namespace

void CBaseSect::AddFrontDamperAddOns(infoPannelliSezione& module, CBaseSect& holder, double wallX,
                                     double y1, double y2, qint16 view, bool inward,
                                     qint16 position)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    const infoSerranda& record = holder.m_casing.dampers[0];
    // damper depth, frame profile, half a panel, hatched strip and louvre depths
    // named values, not a structured binding: clang 14 cannot capture bindings in lambdas
    const DamperDepths depths = DamperDepthsOf(*this);
    const double d = depths.damper, p = depths.profile, halfPanel = depths.halfPanel;
    const double th = depths.hatchedStrip, lv = depths.louvre;
    const int length = int(std::abs(y2 - y1));
    const bool opening = IsPlainOpening(DamperRoutine::FrontAddOns, *this, holder);
    const bool vertical = offer.Unit().m_bVertical;
    const bool afterSplit = vertical && offer.Unit().m_nSplitIndex != -1
                            && holder.GetPosition() == offer.Unit().m_nSplitIndex + 1;
    const bool pastFarWall = DamperStandsPastFarWall(holder);
    const bool atInlet = !pastFarWall
                         && (holder.GetPosition() == 1 || m_nTypeCode == SectionType::PlateRecovery
                             || (m_nTypeCode == SectionType::ThreeDamperChamber && vertical) || afterSplit);
    // a plate recuperator's damper behind the fan: its add-ons stand past the wall
    const bool downstreamPlate =
        holder.m_casing.damper.downstream && m_nTypeCode == SectionType::PlateRecovery && !vertical;
    const int count = offer.GetSectionCount();
    const bool atOutlet = pastFarWall || (m_nPosition == count && count > 1);
    const bool drawsBlock = view == kSideElevation || view == kPlan;
    // the outlet copies lengthen the section in the side elevation only
    const auto extendOutlet = [&](double depth) {
        if (view == kSideElevation)
            m_casing.damper.outletExtensionMm += depth;
    };
    const auto has = [&](DamperAddOn addOn) {
        return HasDamperAddOn(DamperWall::Front, addOn, *this, holder, inward);
    };

    // the running x of the add-ons drawn so far, and where the outlet copies start from
    double runX = wallX;
    double anchorX = wallX;
    bool secondDamper = false;
    bool hatched = false;
    // past the inside of the wall for an inward damper at the outlet
    const auto inwardOutletStart = [&] {
        if (inward) {
            anchorX += halfPanel;
            runX = anchorX;
        }
    };
    // the outlet x of the strip, hood and louvre beyond runX plus their own depth
    const auto outletOffset = [&] {
        double x = 0;
        if (!opening)
            x += d;
        if (secondDamper && (opening || inward))
            x += d;
        if (!secondDamper && !inward)
            x += p;
        return x;
    };

    if (has(DamperAddOn::SecondDamper)) {
        secondDamper = true;
        const auto drawDamper = [&](double x) {
            if (!drawsBlock)
                return;
            if (view == kSideElevation)
                AddFrontDamperRecord(module, x, d, y1, y2, kSideElevationMode, record.sizeB, inward,
                                     record.bladesFlag, position, nullptr);
            else
                AddFrontDamperRecord(module, x, d, y1, y2, kPlanMode, record.sizeA, inward,
                                     record.bladesFlag, position, nullptr);
        };
        if (atInlet) {
            double x = opening ? wallX - d : wallX - 2 * d;
            if (inward)
                x = wallX;
            if (downstreamPlate)
                x = wallX + p + d;
            drawDamper(x);
            runX = anchorX = x;
        }
        if (atOutlet) {
            if (!inward)
                extendOutlet(d);
            const double x = inward ? runX - d : opening ? runX + p : runX + p + d;
            drawDamper(x);
            runX = anchorX = x;
        }
    }

    // the hatched strip and the hood share their rules, each with its own depth
    const auto frontBlock = [&](double depth, const auto& draw) {
        if (atInlet) {
            double s = inward ? wallX - d - halfPanel : runX;
            bool side = false;
            if (downstreamPlate) {
                side = true;
                s = runX + 2 * d + depth + p;
                if (secondDamper)
                    s -= p + d;
                if (opening)
                    s -= p + 2 * d;
            }
            if (drawsBlock)
                draw(!opening && !secondDamper && !inward ? s - d : s, side);
            runX = anchorX = wallX;
        }
        if (atOutlet) {
            inwardOutletStart();
            if (drawsBlock)
                draw(runX + depth + outletOffset(), true);
            extendOutlet(depth);
        }
    };
    if (has(DamperAddOn::HatchedStrip)) {
        hatched = true;
        frontBlock(th, [&](double x, bool) { AddHatchedStrip(view, y2, length, module, x); });
    }
    if (has(DamperAddOn::Projection)) {
        frontBlock(kHoodDepth, [&](double x, bool side) {
            AddProjection200(view, y2, length, module, x, side);
        });
    }

    if (has(DamperAddOn::Louvre)) {
        if (atInlet) {
            if (!downstreamPlate) {
                if (secondDamper)
                    runX += opening ? d : 2 * d;
                if (inward)
                    runX = anchorX = wallX - d - halfPanel;
            } else {
                runX += 2 * d + lv + p;
                if (secondDamper)
                    runX += 2 * d;
                if (opening)
                    runX -= p + 2 * d;
                anchorX = runX;
            }
            double endX = runX;
            if (!opening && !inward)
                endX -= d;
            if (secondDamper && !inward)
                endX -= d;
            if (hatched)
                endX -= th;
            AddDamperStripRecords(view, y2, length, module, endX, 0);
        }
        if (atOutlet) {
            inwardOutletStart();
            double endX = runX + lv + outletOffset();
            if (hatched)
                endX += d;
            AddDamperStripRecords(view, y2, length, module, endX, 0);
            extendOutlet(lv);
        }
    }

    if (has(DamperAddOn::LineElement)) {
        if (atInlet) {
            double x = wallX;
            if (downstreamPlate) {
                x = wallX + 2 * d + p;
                if (secondDamper)
                    x += 2 * d;
                if (opening)
                    x -= 2 * d + p;
            }
            if (!opening)
                x -= d;
            if (secondDamper)
                x -= d;
            AddEdgeLineRecord(view, y2, length, module, x);
        }
        if (atOutlet) {
            double x = module.length + 2 * p + GetLength();
            if (!opening && !secondDamper)
                x += d;
            AddEdgeLineRecord(view, y2, length, module, x);
        }
    }
}
