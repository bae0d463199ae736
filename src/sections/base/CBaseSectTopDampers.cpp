// Dampers in the top of a section in the executive drawing: a strip in the side elevation, the
// face in the end view and each damper in the plan, and what stands on them.
#include "sections/base/CBaseSect.h"

#include "production/CadViews.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperDepths.h"
#include "sections/base/DamperOffsets.h"
#include "sections/base/DamperWallRules.h"

#include <algorithm>

using namespace cad;

namespace {

constexpr int kAlignFarEnd = 5;
// a top damper past this x is not the module's first
constexpr double kModuleStartX = 50.0;

// The section's own opening accessory value for its type; without it the plan draws no frame.
bool HasOwnOpening(const CBaseSect& section)
{
    switch (section.GetTypeCode()) {
    case 6:
        return section.GetAccessoryValue(21) == 52;
    case 7:
    case 8:
        return section.GetAccessoryValue(263) == 717;
    case SectionType::PlateRecovery:
        return section.GetAccessoryValue(221) == 588;
    default:
        return true;
    }
}

} // namespace

// Works from the side elevation outward: the strip's y range found first also serves the end view,
// while the plan is computed separately for each damper. Sizes and offsets come from the holder's
// first damper record, depths and inset from this section, so the two must not be swapped when
// holder is another section.
void CBaseSect::BuildTopDamperParts(infoPannelliSezione& module, CBaseSect& holder, double x0,
                                    bool inward, double topY, int view, qint16 position)
{
    if (!m_pUnit)
        return;
    infoSerranda& record = holder.m_casing.dampers[0];
    // named values, not a structured binding: clang 14 cannot capture bindings in lambdas
    const DamperDepths depths = DamperDepthsOf(*this);
    const double d = depths.damper, p = depths.profile, halfPanel = depths.halfPanel;
    const double halfInset = m_casing.damper.insetMm / 2.0;
    const bool opening = IsPlainOpening(DamperRoutine::TopBuilder, *this, holder);

    // The extension is kept on this section, not on the holder. Only an outward damper adds height
    // above the top; the opening branch below takes it back to 0.
    m_casing.damper.topExtensionMm = inward ? 0.0 : d;
    double yTop = topY;
    // A topY of -1 asks for the default: the module's topValue, or the section's own height where
    // that is 0.
    if (yTop == -1)
        yTop = module.topValue != 0.0 ? module.topValue : GetHeight();

    // side elevation: a strip of the damper depth under the top, inside it when inward
    const bool closesAfterStart = IsLastInModule() && x0 > kModuleStartX
                                  && m_nTypeCode != SectionType::ThreeDamperChamber
                                  && m_nTypeCode != SectionType::PlateRecovery;
    // An inward strip starts half the inset further along, except in a section that closes its
    // module and starts past kModuleStartX; the two section types named above keep the shift even
    // there.
    const double stripX = x0 + (inward && !closesAfterStart ? halfInset : 0.0);
    // With a top at 1000, a damper depth of 120 and a half panel of 25, an outward strip runs from
    // 1000 to 1120 and an inward one from 855 to 975.
    const double stripY1 = yTop - (inward ? d + halfPanel : 0.0);
    const double stripY2 = stripY1 + d;
    // The position is written back to the holder's record, for an opening too. drawWidth takes the
    // far x of the strip, not its width.
    record.drawX = stripX;
    record.drawWidth = stripX + record.sizeB;
    record.drawY1 = stripY1;
    record.drawY2 = stripY2;

    // the further dampers along the section
    const bool behindModuleStart = m_nTypeCode == SectionType::ThreeDamperChamber && !IsFirstInModule();
    // With stackCode 0 the dampers share one x, otherwise each has its own offset. In a three
    // damper chamber that does not start its module they stand one profile further back.
    const auto furtherX = [&](int j) {
        double x = record.stackCode == 0 ? x0 : x0 + DamperOffsetAt(record.offsetsB, j);
        if (behindModuleStart)
            x -= p;
        return x;
    };
    // A count of 0 still draws one damper.
    const int count = std::max(1, int(record.count));

    const double faceX = DamperOffsetAt(record.offsetsA, 0) + p;
    const double faceWidth = record.alignA == kAlignFarEnd ? faceX + record.sizeA : record.sizeA;
    if (!opening) {
        AddTopDamperRecord(module, stripX, record.sizeB, stripY1, stripY2, kSideElevation, false,
                           inward, record.sizeB, position, &holder);
        for (int j = 1; j < count; ++j) {
            const double x = furtherX(j);
            // A further damper at the x of the first would only repeat its strip in this view; the
            // plan below draws it all the same.
            if (x != x0)
                AddTopDamperRecord(module, x, record.sizeB, stripY1, stripY2, kSideElevation,
                                   false, inward, record.sizeB, position, &holder);
        }
        AddTopDamperRecord(module, faceX, faceWidth, stripY1, stripY2, kEndView, false, inward,
                           record.sizeA, position, &holder);
    } else {
        // A plain opening has no damper standing on the top, so nothing extends above it.
        m_casing.damper.topExtensionMm = 0.0;
    }
    AddTopDamperAddOns(module, holder, faceX, faceWidth, stripY1, stripY2, kEndView, inward);

    // plan: each damper across the section by alignA, framed only where the top is an opening
    const bool insetShift = record.standardFlag || inward;
    const bool noFrame = !HasOwnOpening(*this) && !record.openingOnly;
    // The shift moves only the plan rectangles across the section; the elevation and the end view
    // stay where they are.
    const double shift = StackedDamperShift(holder, m_nPosition, true);
    for (int i = 0; i < count; ++i) {
        const double x = i == 0 ? x0 + (inward ? halfInset : 0.0) : furtherX(i);
        const double offsetA = DamperOffsetAt(record.offsetsA, i);
        double y1 = 0;
        double y2 = 0;
        if (record.alignA == kAlignFarEnd) {
            // The inset moves the damper by opposite signs in the two alignments. With a profile
            // of 50, sizeA 400, offset 100 and half inset 10, the far end case gives 160 to 560
            // and the other case 140 to 540.
            y2 = p + record.sizeA + offsetA + (insetShift ? halfInset : 0.0);
            y1 = y2 - record.sizeA;
        } else {
            y1 = offsetA + p - (insetShift ? halfInset : 0.0);
            y2 = y1 + record.sizeA;
        }
        AddTopDamperRecord(module, x, record.sizeB, y1 + shift, y2 + shift, view, noFrame, inward,
                           record.sizeA, position, &holder);
    }
    AddTopDamperAddOns(module, holder, stripX, stripX + record.sizeB, stripY1, stripY2,
                       kSideElevation, inward);
}

// y1 and y2 are the strip as BuildTopDamperParts computed it, even when an opening left it
// undrawn, so each add-on corrects for the damper depth itself. In the side elevation second is
// the far x; in the end view the louvre is placed from x + second.
void CBaseSect::AddTopDamperAddOns(infoPannelliSezione& module, CBaseSect& holder, double x,
                                   double second, double y1, double y2, qint16 view, bool inward)
{
    if (!m_pUnit)
        return;
    const infoSerranda& record = holder.m_casing.dampers[0];
    // named values, not a structured binding: clang 14 cannot capture bindings in lambdas
    const DamperDepths depths = DamperDepthsOf(*this);
    const double d = depths.damper, halfPanel = depths.halfPanel, lv = depths.louvre;
    const bool opening = IsPlainOpening(DamperRoutine::TopAddOns, *this, holder);
    const bool sideElevation = view == kSideElevation;
    const auto has = [&](DamperAddOn addOn) {
        return HasDamperAddOn(DamperWall::Top, addOn, *this, holder, inward);
    };

    bool secondDamper = false;
    if (has(DamperAddOn::SecondDamper)) {
        secondDamper = true;
        if (sideElevation) {
            // In the side elevation y1 and y2 stay as they are, so the louvre and the line element
            // below add the second damper's depth themselves.
            const double k = inward ? -d : opening ? 0.0 : d;
            AddTopDamperRecord(module, x, record.sizeB, y1 + k, y2 + k, view, false, inward,
                               record.sizeB, -1, nullptr);
        } else {
            const double k = opening ? 0.0 : inward ? -d : d;
            AddTopDamperRecord(module, x, second, y1 + k, y2 + k, view, false, inward,
                               record.sizeB, -1, &holder);
            // Here the strip itself moves up, so the louvre must not add the second damper again.
            // With a strip from 1000 to 1120 and a depth of 120, y1 becomes 1120 and the louvre
            // starts at 1240, the same height as in the side elevation.
            if (!inward) {
                y1 += k;
                y2 += k;
            }
        }
    }

    if (has(DamperAddOn::Louvre)) {
        if (sideElevation) {
            double ys = y2;
            // An opening has no damper of its own, so the louvre comes down by its depth: from
            // 1120 to the top at 1000.
            if (opening)
                ys -= d;
            if (secondDamper && !inward)
                ys += d;
            // This replaces what was computed above. An inward strip lies a depth and a half panel
            // below the top, so adding both brings the louvre back to the top: 855 + 25 + 120 =
            // 1000.
            if (inward)
                ys = y1 + halfPanel + d;
            AddDamperStripRecordPairs(second, ys, module, record.sizeB, ys + lv, false, false);
        } else {
            double ys = y1;
            if (!opening)
                ys += d;
            if (inward && !opening)
                ys += halfPanel;
            AddDamperStripRecordPairs(x + second, ys, module, record.sizeA, ys + lv, false, true);
        }
    }

    if (sideElevation && has(DamperAddOn::LineElement)) {
        double y = y2;
        if (opening)
            y -= d;
        if (secondDamper)
            y += d;
        AddStripRectangle(second, y, module, record.sizeB, y, false);
    }
}
