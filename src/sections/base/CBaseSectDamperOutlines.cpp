// The outline of a damper in the executive drawing: its body, the flange marks at its corners, its
// blades and the box of its actuator, for a damper in a front wall, a side wall or the top.
#include "sections/base/CBaseSect.h"

#include "production/CadObjectWriter.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperCornerMarks.h"
#include "sections/base/SectionUnit.h"

#include <cmath>

using namespace cad;

namespace {

// The mode in which AddFrontDamperRecord draws the two side elevations from y1 and y2; with
// another mode it draws the plan from y1 and h and does not read y2.
constexpr int kSideElevationMode = 1;
constexpr qint16 kOtherPlan = 5;
// blades seen across an end wall or in the plan go on the drawing's base layer
const QString kBaseLayer = QStringLiteral("0");
// the lip of the left top marks of a top damper in the end views
constexpr double kTopEndLip = 20.0;
// GetNoIndex answers: the unit's layout decides, or the actuator stands on a fixed side
constexpr int kActuatorByLayout = -1;
constexpr int kActuatorLow = 1;
// alignA of a damper against the far end of its wall
constexpr int kAlignFarEnd = 5;

// The near side of the unit: handing 1 and not the far side, or another handing and the far side.
bool IsNearSide(int handing, bool farSide)
{
    // The far side flips the answer of the handing: handing 1 gives true with farSide false and
    // false with farSide true, while handing 0 gives false and true.
    return (handing == 1) != farSide;
}

// What every outline call shares: its writer on the section's damper layer with one new group
// number, the section's damper margins and actuator, and the unit's damper depth.
struct DamperOutline
{
    // Takes one new group number from the unit, so a caller must have checked its unit pointer
    // first. The number is handed out even if the caller then draws nothing for its view.
    DamperOutline(CBaseSect& section, SectionUnit& offer, infoPannelliSezione& module, qint16 position,
                  bool dashed)
        : layer(section.DamperLayer()),
          group(offer.NextObjectGroup()),
          objects(module.cadObjects, position, layer),
          flange(section.m_casing.damper.flangeMm),
          lip(section.m_casing.damper.lipMm),
          depth(offer.UnitCasing().m_nDamperFrameDepth),
          actuator(section.HasDamperActuator()),
          actuatorWidth(section.GetDefault15()),
          actuatorLength(section.GetDefault150())
    {
        objects.SetDashed(dashed);
    }

    // Members are initialised in this order, whatever the initialiser list says, and objects is
    // built from layer, so layer must stay ahead of it. The three outline methods also unpack the
    // struct by position, with a and b standing for actuatorWidth and actuatorLength. Swapping two
    // doubles here would still compile and would silently exchange their meaning there.
    const QString layer;
    const qint32 group;
    CadObjectWriter objects;
    const double flange;
    const double lip;
    const double depth;
    const bool actuator;
    const double actuatorWidth;
    const double actuatorLength;
};

} // namespace

// Draws either the side elevations or the plan, as mode decides. The bladesFlag is read in
// opposite senses: in the side elevations blades are added when it is false, in the plan when it
// is true. The holder matters just for the actuator of a dashed damper, whose alignment is then
// read from the holder's record instead of this section's.
void CBaseSect::AddFrontDamperRecord(infoPannelliSezione& module, double x, double w, double y1,
                                     double y2, int mode, double h, bool dashed, bool bladesFlag,
                                     qint16 position, CBaseSect* holder)
{
    // Without a unit there is no group number or damper depth to draw with, so the call leaves the
    // drawing unchanged.
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    const qint16 pos = position == -1 ? qint16(m_nPosition) : position;
    DamperOutline outline(*this, offer, module, pos, dashed);
    auto& [layer, group, objects, flange, lip, depth, actuator, a, b] = outline;
    const double right = x + w;

    if (mode == kSideElevationMode) {
        objects.SetViews({kSideElevation, kOtherSideElevation}, group);
        // Rectangle takes the left edge and a width, but then the two y edges, not a height.
        objects.Rectangle(x, w, y1, y2);
        if (!bladesFlag) {
            // The blade run is cut to whole units, and the absolute value keeps it positive if y1
            // lies above y2.
            const int length = int(std::abs(y2 - y1));
            for (const qint16 view : {kSideElevation, kOtherSideElevation})
                offer.AddBladesAlongY(x, y1, view, length, module, pos, group, layer);
        }
        DrawCornerMarksAlongY(objects, x, right, y1, y2, flange, lip, lip);
        return;
    }

    const double bottom = y1;
    const double top = y1 + h;
    objects.SetViews({kPlan}, group);
    objects.Rectangle(x, depth, bottom, top);
    if (bladesFlag) {
        const int length = int(std::abs(top - bottom));
        for (const qint16 view : {kPlan, kOtherPlan})
            offer.AddBladesAlongY(x, bottom, view, length, module, pos, group, kBaseLayer);
    }
    DrawCornerMarksAlongY(objects, x, right, bottom, top, flange, lip, flange, flange);
    if (!actuator)
        return;

    // Unless the switch says otherwise, the actuator sits above the damper. When the layout
    // decides, a dashed damper has it above just for alignment 5, and an undashed one for a second
    // layout code other than 0.
    bool above = true;
    switch (GetNoIndex()) {
    case kActuatorByLayout: {
        const int alignA = (holder ? holder : this)->m_casing.dampers[0].alignA;
        above = dashed ? alignA == kAlignFarEnd : offer.UnitCasing().m_nSecondLayoutCode != 0;
        break;
    }
    case kActuatorLow:
        above = false;
        break;
    default:
        break;
    }
    // The box is centred on the damper's width and touches its edge: with x 0, w 600, a 100, b 150
    // and top 400 it spans 250 to 350 across and 400 to 550 upward.
    if (above)
        objects.Rectangle(x + w / 2 - a / 2, a, top, top + b);
    else
        objects.Rectangle(x + w / 2 - a / 2, a, bottom - b, bottom);
}

// Draws the one view asked for; another view code adds no objects, though a group number has been
// used by then. The handing and farSide together choose which elevation gets the damper and where
// the blades and the actuator lie in the plan.
void CBaseSect::AddSideDamperRecord(infoPannelliSezione& module, double x, double w, double y1,
                                    double y2, int view, bool dashed, bool farSide,
                                    double bladeLength, bool verticalBlades)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    const qint16 pos = qint16(m_nPosition);
    DamperOutline outline(*this, offer, module, pos, dashed);
    auto& [layer, group, objects, flange, lip, depth, actuator, a, b] = outline;
    const bool near = IsNearSide(offer.UnitCasing().m_nHanding, farSide);
    // an actuator beside a damper with vertical blades: left of it, or right of it when dashed
    const double actuatorLeft = dashed ? x + w : x - b;

    if (view == kSideElevation) {
        // A side damper shows in one elevation only, the one its wall faces, unlike front and top
        // dampers, which go to both.
        objects.SetViews({near ? kSideElevation : kOtherSideElevation}, group);
        const double frameLeft = x - flange;
        const double frameWidth = w + 2 * flange;
        const double frameBottom = y1 - flange;
        const double frameTop = y2 + flange;
        objects.Rectangle(x, w, y1, y2);
        objects.Rectangle(frameLeft, frameWidth, frameBottom, frameTop);
        if (actuator) {
            if (!verticalBlades) {
                // The box stands on the damper's own top edge y2, not on the frame's, so it
                // overlaps the flange strip above the damper.
                objects.Rectangle(frameLeft + frameWidth / 2 - a / 2, a, y2, y2 + b);
            } else {
                // This centres the box on the frame's height: a frame from -30 to 430 with a 100
                // gives 430 - (100 + 460) / 2 = 150, so the box runs from 150 to 250 around the
                // middle at 200.
                const double bottom = frameTop - (a + std::abs(frameTop - frameBottom)) / 2;
                objects.Rectangle(actuatorLeft, b, bottom, bottom + a);
            }
        }
    } else if (view == kPlan) {
        objects.SetViews({kPlan}, group);
        objects.Rectangle(x, w, y1, y2);
        if (!verticalBlades && !dashed)
            offer.AddBladesAlongX(x, near ? y2 - depth : y2, kPlan, int(bladeLength), module, pos,
                                  group, layer);
        DrawCornerMarksAlongX(objects, x, x + w, y1, y2, flange, lip, near == dashed);
        if (actuator && verticalBlades) {
            // For a near, undashed damper the terms put the box on the damper's middle: y1 0, y2
            // 100 and a 40 give 50 + 20 - 40 = 30, so it runs from 30 to 70.
            const double half = std::abs(y2 - y1) / 2;
            double bottom;
            if (!near)
                bottom = dashed ? y2 - depth / 2 - a / 2 : y2 + half - a / 2;
            else
                bottom = (dashed ? y1 - depth / 2 - a / 2 : y1 + half + a / 2) - a;
            objects.Rectangle(actuatorLeft, b, bottom, bottom + a);
        }
    } else if (view == kEndView || view == kOtherEndView) {
        objects.SetViews({qint16(view)}, group);
        objects.Rectangle(x, w, y1, y2);
        if (verticalBlades && !dashed) {
            // the far end view sees the unit the other way round
            const int handing = view == kEndView ? offer.UnitCasing().m_nHanding : (offer.UnitCasing().m_nHanding != 1 ? 1 : 0);
            // The handing has already been swapped for the other end view, so one test serves
            // both. If it fails, the blades start one damper depth to the left of x.
            const bool fromX = (handing == 1 && !farSide) || (handing == 0 && farSide);
            const double bladesX = fromX ? x : x - depth;
            // These blades are passed -1 in place of the outline's group number, and the base
            // layer instead of the damper layer.
            offer.AddBladesAlongY(bladesX, y1, qint16(view), int(bladeLength), module, pos, -1,
                                  kBaseLayer);
        }
        objects.Line(x + w, y2, x + w, y2 + flange);
        objects.Line(x, y2, x, y2 + flange);
        objects.Line(x, y1 - flange, x, y1);
        objects.Line(x + w, y1 - flange, x + w, y1);
    }
}

// Draws a top damper in one of three kinds of view. The noFrame flag is read in the plan only,
// where it drops the actuator together with the flange frame, and bladeLength in the side
// elevation only.
void CBaseSect::AddTopDamperRecord(infoPannelliSezione& module, double x, double w, double y1,
                                   double y2, int view, bool noFrame, bool dashed,
                                   double bladeLength, qint16 position, CBaseSect* holder)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    // Dashed wins over an explicit position: a dashed damper is written with -1 whatever the
    // caller passed. Otherwise -1 from the caller means this section's own position.
    const qint16 pos = dashed ? qint16(-1) : position == -1 ? qint16(m_nPosition) : position;
    DamperOutline outline(*this, offer, module, pos, dashed);
    auto& [layer, group, objects, flange, lip, depth, actuator, a, b] = outline;
    const int noIndex = GetNoIndex();
    const bool farEnd = (holder ? holder : this)->m_casing.dampers[0].alignA == kAlignFarEnd;
    const double right = x + w;

    if (view == kSideElevation) {
        objects.SetViews({kSideElevation, kOtherSideElevation}, group);
        objects.Rectangle(x, w, y1, y2);
        for (const double y : {y2, y2 - depth}) {
            objects.Line(x - flange, y, x, y);
            objects.Line(right, y, right + flange, y);
        }
        // The lips turn inward at both ends of the height, down from y2 and up from y1, at the
        // outer tips of the flanges.
        for (const double edge : {x - flange, right + flange}) {
            objects.Line(edge, y2 - lip, edge, y2);
            objects.Line(edge, y1, edge, y1 + lip);
        }
        for (const qint16 bladesView : {kSideElevation, kOtherSideElevation})
            offer.AddBladesAlongX(x, y1, bladesView, int(bladeLength), module, pos, group, layer);
    } else if (view == kEndView || view == kOtherEndView) {
        objects.SetPassFlag(true);
        objects.SetViews({kEndView, kOtherEndView}, group);
        objects.Rectangle(x, w, y1, y2);
        DrawCornerMarksAlongY(objects, x, right, y1, y2, flange, kTopEndLip, flange, flange);
        if (!actuator)
            return;
        // the box of view 0 by default beside the right end, level with the damper's middle;
        // view 2 starts from where view 0 put it
        const double middle = y2 - std::abs(y2 - y1) / 2;
        double left0 = right;
        double bottom0 = middle;
        // Only a dashed damper placed by layout moves the box vertically here. With y1 0, y2 100,
        // a 40 and flange 30, the far end gives 50 + 40 - 30 = 60; any other alignment gives -40,
        // so the box hangs directly under the damper.
        if (noIndex == kActuatorByLayout && dashed) {
            if (farEnd)
                bottom0 = middle + a - flange;
            else
                bottom0 = y1 - a;
        } else if (noIndex != kActuatorByLayout && noIndex != kActuatorLow) {
            left0 = x - b;
        }
        // A fixed actuator changes sides between the two end views, which face each other. With x
        // 0, w 600, b 150 and answer 1 it spans 600 to 750 in the first view and -150 to 0 in the
        // other; the remaining fixed answers give the reverse.
        double left2 = left0;
        double bottom2 = bottom0;
        if (noIndex == kActuatorByLayout) {
            if (!dashed)
                left2 = offer.UnitCasing().m_nSecondLayoutCode == 0 ? x : x - b;
            else if (farEnd)
                bottom2 = bottom0 + a - flange;
        } else if (noIndex == kActuatorLow) {
            left2 = x - b;
        } else {
            left2 = right;
        }
        // The body was drawn once for both end views, but the two boxes can differ, so the views
        // are narrowed before each box while the group number stays the same.
        objects.SetViews({kEndView}, group);
        objects.Rectangle(left0, b, bottom0, bottom0 + a);
        objects.SetViews({kOtherEndView}, group);
        objects.Rectangle(left2, b, bottom2, bottom2 + a);
    } else if (view == kPlan) {
        objects.SetViews({kPlan}, group);
        objects.Rectangle(x, w, y1, y2);
        if (noFrame)
            return;
        objects.Rectangle(x - flange, w + 2 * flange, y1 - flange, y2 + flange);
        if (!actuator)
            return;
        // This rule is not the one for front dampers: when the layout decides, the box goes above
        // only if the second layout code is 0 and the damper is dashed and at the far end, so an
        // undashed one has it below.
        bool above = true;
        if (noIndex == kActuatorByLayout)
            above = offer.UnitCasing().m_nSecondLayoutCode == 0 && dashed && farEnd;
        else if (noIndex == kActuatorLow)
            above = false;
        const double left = x + w / 2 - a / 2;
        if (above)
            objects.Rectangle(left, a, y2, y2 + b);
        else
            objects.Rectangle(left, a, y1 - b, y1);
    }
}

// Draws a vertical edge running from y down by length. It is a strip of zero width, so the left
// and right corners coincide and each end gets its zero-length line twice, matching the four
// corner lines of AddStripRectangle.
void CBaseSect::AddEdgeLineRecord(qint16 view, double y, int length, infoPannelliSezione& module,
                                  double x)
{
    if (!m_pUnit)
        return;
    // DamperObjects uses the unit pointer without testing it, so the check above has to come
    // first.
    CadObjectWriter objects = DamperObjects(module, {view});
    const double bottom = y - length;
    objects.Rectangle(x, 0.0, bottom, y);
    for (const double end : {bottom, y}) {
        objects.Line(x, end, x, end);
        objects.Line(x, end, x, end);
    }
}

// Here x is the right edge and the strip extends to the left by width. A zero-length line marks
// each of the four corners.
void CBaseSect::AddStripRectangle(double x, double y1, infoPannelliSezione& module, double width,
                                  double y2, bool plan)
{
    if (!m_pUnit)
        return;
    CadObjectWriter objects =
        DamperObjects(module, plan ? QList<qint16>{kPlan, kOtherPlan} : QList<qint16>{kSideElevation, kOtherSideElevation});
    const double left = x - width;
    objects.Rectangle(left, width, y1, y2);
    for (const double cornerX : {left, x})
        for (const double cornerY : {y1, y2})
            objects.Line(cornerX, cornerY, cornerX, cornerY);
}
