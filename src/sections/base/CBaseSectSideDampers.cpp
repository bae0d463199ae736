// Dampers in a side wall of a section in the executive drawing: each damper in the side
// elevation, across the wall in the plan and in the end views, and what stands in front of it.
#include "sections/base/CBaseSect.h"

#include "production/CadObjectWriter.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperDepths.h"
#include "sections/base/DamperOffsets.h"
#include "sections/base/DamperWallRules.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>
#include <cmath>

using namespace cad;

namespace {

constexpr int kAlignNearEnd = 3;
constexpr double kHoodDepth = 200.0;
// the end views draw the damper from the casing's bottom edge, 50 mm up, unless placed from it
constexpr double kEdge = 50.0;

// The unit's near side is the side at plan y 0 for handing 1; a side damper faces it when it
// is not on the far side. Seen from the other end (view 2) the sides change over.
bool FacesNearSide(int handing, bool farSide, qint16 view)
{
    const bool near = (handing == 1 && !farSide) || (handing == 0 && farSide);
    return view == kOtherEndView ? !near : near;
}

// Whether the wall lies at 0 (else at W + 2p): in the plan the near side of handing 1 does, in
// the end views its far side.
bool PlanWallAtZero(int handing, bool farSide)
{
    return (handing == 1) != farSide;
}

bool EndWallAtZero(int handing, bool farSide)
{
    return (handing == 1) == farSide;
}

} // namespace

void CBaseSect::BuildSideDamperParts(infoPannelliSezione& module, CBaseSect& holder, double x0,
                                     bool inward, bool farSide)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    infoSerranda& record = holder.m_casing.dampers[0];
    // named values, not a structured binding: clang 14 cannot capture bindings in lambdas
    const DamperDepths depths = DamperDepthsOf(*this);
    const double d = depths.damper, p = depths.profile, halfPanel = depths.halfPanel;
    const double halfInset = m_casing.damper.insetMm / 2.0;
    const int handing = offer.UnitCasing().m_nHanding;
    const double wallWidth = offer.GetNetWidth(m_nPosition) + 2 * p;
    const bool opening = IsPlainOpening(DamperRoutine::SideBuilder, *this, holder);
    const bool outside = !record.standardFlag && !inward;
    const bool turned = record.bladesFlag;
    const double entryY1 = record.drawY1;
    const double width = turned ? record.sizeA : record.sizeB;
    const double height = turned ? record.sizeB : record.sizeA;
    // a chamber's linked damper in a section that closes its module moves past the profile
    const bool pastProfile = inward && m_nTypeCode == SectionType::ThreeDamperChamber && &holder != this
                             && IsLastInModule() && !IsFirstInModule();

    for (int i = 0; i < std::max(1, int(record.count)); ++i) {
        double x = x0 + DamperOffsetAt(turned ? record.offsetsB : record.offsetsA, i);
        if (pastProfile)
            x += p;
        double y1 = entryY1;
        if (inward)
            y1 += record.alignB == kAlignNearEnd ? halfInset : -halfInset;
        const double y2 = y1 + height;
        if (!opening) {
            AddSideDamperRecord(module, x, width, y1, y2, kSideElevation, inward, farSide, height,
                                turned);
            record.drawX = x;
            record.drawWidth = x + width;
            record.drawY1 = y1;
            record.drawY2 = y2;
        }

        // plan: a strip across the wall, outside it or inside the casing
        const bool atZero = PlanWallAtZero(handing, farSide);
        double planY2 = atZero ? 0.0 : wallWidth;
        double planY1 = 0.0;
        if (outside) {
            planY1 = atZero ? planY2 - d : planY2 + d;
        } else {
            const double in = handing == 1 ? halfPanel : p;
            planY2 += atZero ? in : -in;
            planY1 = atZero ? planY2 + d : planY2 - d;
            if (handing != 1)
                planY1 += y1;
        }
        const double shift = StackedDamperShift(holder, m_nPosition, true);
        planY1 += shift;
        planY2 += shift;
        if (!opening)
            AddSideDamperRecord(module, x, width, planY1, planY2, kPlan, inward, farSide, height,
                                turned);

        for (const qint16 view : {kEndView, kOtherEndView}) {
            const int seenHanding = view == kEndView ? handing : (handing == 1 ? 0 : 1);
            const bool endAtZero = EndWallAtZero(seenHanding, farSide);
            double endX = endAtZero ? 0.0 : wallWidth;
            double endW = endAtZero ? -d : d;
            if (!outside) {
                endX += endAtZero ? p : -p;
                endW = -endW;
            }
            double endY1 = entryY1 + (record.alignB == kAlignNearEnd ? 0.0 : kEdge);
            if (inward)
                endY1 += halfInset;
            const double endY2 = endY1 + height;
            if (!opening)
                AddSideDamperRecord(module, endX, endW, endY1, endY2, view, inward, farSide,
                                    height, turned);
            AddSideDamperAddOns(module, holder, endX, endW, endY1, endY2, view, farSide, inward);
        }
        AddSideDamperAddOns(module, holder, x, width, planY1, planY2, kPlan, farSide, inward);
    }
}

void CBaseSect::AddSideDamperAddOns(infoPannelliSezione& module, CBaseSect& holder, double x,
                                    double w, double y1, double y2, qint16 view, bool farSide,
                                    bool inward)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    const infoSerranda& record = holder.m_casing.dampers[0];
    // named values, not a structured binding: clang 14 cannot capture bindings in lambdas
    const DamperDepths depths = DamperDepthsOf(*this);
    const double d = depths.damper, p = depths.profile, halfPanel = depths.halfPanel;
    const double th = depths.hatchedStrip, lv = depths.louvre;
    const bool opening = IsPlainOpening(DamperRoutine::SideAddOns, *this, holder);
    const bool near = FacesNearSide(offer.UnitCasing().m_nHanding, farSide, view);
    const bool plan = view == kPlan;
    const double len = record.bladesFlag ? record.sizeA : record.sizeB;
    const auto has = [&](DamperAddOn addOn) {
        return HasDamperAddOn(DamperWall::Side, addOn, *this, holder, inward);
    };
    // outward from the wall: -y in the plan and +x in the end views on the near side
    const auto outward = [&](double amount) { return near == plan ? -amount : amount; };
    const auto extend = [&](double depth) {
        if (!plan && near)
            holder.m_casing.damper.outletExtensionMm += depth;
    };
    const int rectLength = int(std::abs(y2 - y1));
    double xr = x;
    double y1r = y1;
    double y2r = y2;
    bool secondDamper = false;

    if (has(DamperAddOn::SecondDamper)) {
        secondDamper = true;
        if (!opening) {
            const double move = inward ? -d : d;
            if (plan) {
                y1r += outward(move);
                y2r += outward(move);
                AddSideDamperRecord(module, x, w, y1r, y2r, kPlan, inward, farSide, len,
                                    record.bladesFlag);
            } else {
                xr += outward(move);
                AddSideDamperRecord(module, xr, w, y1r, y2r, view, inward, farSide,
                                    record.bladesFlag ? record.sizeB : record.sizeA,
                                    record.bladesFlag);
                if (near && !inward)
                    extend(d);
            }
        }
    }

    // in the end views each block stands beyond the wall, past the profile when inward and past
    // the second damper
    const auto endViewX = [&](double depth) {
        double at = xr + (near ? depth : 0.0);
        if (inward)
            at += near ? p : -p;
        if (secondDamper)
            at += near ? d : -d;
        return at;
    };

    if (has(DamperAddOn::HatchedStrip)) {
        if (plan) {
            double y = y1r;
            if (inward && near)
                y -= d;
            if (inward)
                y += near ? -halfPanel : d + halfPanel;
            if (!near)
                y += th;
            if (opening && !secondDamper)
                y += near ? d : -d;
            if (inward && secondDamper)
                y += near ? -d : d;
            y1r = y;
            AddHatchedStripPlan(kPlan, y, int(len), module, x + w);
        } else {
            AddHatchedStrip(view, y2r, int(std::abs(y2r - y1r)), module, endViewX(th));
            extend(th);
        }
    }

    if (has(DamperAddOn::Projection)) {
        if (plan) {
            double yb = y1r;
            if (secondDamper && (opening || inward))
                yb += near ? -d : d;
            if (opening)
                yb += near ? d : -d;
            if (inward)
                yb += near ? -(d + halfPanel) : d + halfPanel;
            y1r = yb;
            CadObjectWriter hood(module.cadObjects, qint16(m_nPosition), QStringLiteral("SERRANDE"));
            hood.SetViews({kPlan}, offer.NextObjectGroup());
            hood.Rectangle(x, len, yb, yb);
            const double reach = near ? yb - kHoodDepth : yb + kHoodDepth;
            hood.Rectangle(x, len, std::min(yb, reach), std::max(yb, reach));
        } else {
            AddProjection200(view, y2r, int(std::abs(y2r - y1r)), module, endViewX(kHoodDepth),
                             near);
            extend(kHoodDepth);
        }
    }

    if (has(DamperAddOn::Louvre)) {
        if (plan) {
            if (opening && !secondDamper)
                y1r += near ? d : -d;
            double ys = y1r;
            if (inward)
                ys += near ? -(d + halfPanel) : d + halfPanel;
            if (inward && secondDamper)
                ys += near ? -d : d;
            if (near)
                ys -= lv;
            y1r = ys;
            AddDamperStripRecordPairs(x + w, ys, module, len, ys + lv, true, false);
        } else {
            AddDamperStripRecords(view, y2, rectLength, module, endViewX(lv), 0);
            extend(lv);
        }
    }

    if (plan && has(DamperAddOn::LineElement)) {
        double y = y1r;
        if (opening)
            y += near ? d : -d;
        AddStripRectangle(x + w, y, module, len, y, true);
    }
}
