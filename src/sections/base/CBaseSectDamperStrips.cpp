// The small figures the damper drawings are made of: louvre strips, framed hatched strips and
// the 200 mm hood in front of a damper.
#include "sections/base/CBaseSect.h"

#include "production/CadObjectWriter.h"
#include "production/CadViews.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperCornerMarks.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>
#include <cmath>

using namespace cad;

namespace {

// a louvre tooth: 15 mm at 45 degrees
constexpr double kTooth = 21.21;
// the louvre starts this far inside the section's louvre depth
constexpr double kLouvreStartInset = 30.0;
// Length of the two edge lines that lead up to the first louvre tooth.
constexpr double kLouvreFrameLead = 25.0;
constexpr double kLouvreEndBarWidth = 5.0;
constexpr double kLouvreEndBarOverhang = 30.0;
constexpr double kPairEdgeMark = 5.0;
constexpr double kPairEdgeMarkOffset = 2.5;
constexpr double kPairBarThickness = 3.0;
// How far the end bars of an upright louvre reach past it on each side, so a depth of 100 gives
// bars 165 wide.
constexpr double kPairBarOverhang = 32.5;
// above this air flow (m3/h) the hatched strips are twice as deep
constexpr int kWideStripAirFlow = 10000;
constexpr double kNarrowStrip = 20.0;
constexpr double kWideStrip = 40.0;
constexpr double kHoodDepth = 200.0;
constexpr double kHoodSlatGap = 10.0;
// the hood shape every section kind draws
constexpr int kSlopedHood = 2;


// Draws the teeth of a louvre strip between two edges, running from start to end along the strip:
// edge a with its teeth inward toward -v, edge b toward +v. The teeth alternate, the first falling
// from edge a; the last tooth is cut short where the strip ends. point(u, v) maps the strip's
// coordinates to the drawing's.
template<typename Point>
void DrawLouvreTeeth(CadObjectWriter& objects, double start, double end, double a, double b,
                     Point point)
{
    // Every line passes through point, so the same tooth logic serves strips that run along x and
    // strips that run along y.
    const auto line = [&](double u1, double v1, double u2, double v2) {
        const auto [xA, yA] = point(u1, v1);
        const auto [xB, yB] = point(u2, v2);
        objects.Line(xA, yA, xB, yB);
    };
    // Each start is computed from the index instead of being added up, so rounding errors do not
    // build up along the strip. A strip whose end is not beyond its start draws nothing.
    for (int i = 0;; ++i) {
        const double u = start + i * kTooth;
        if (!(u < end))
            return;
        // A remainder of exactly one tooth also counts as the last, so no empty tooth follows.
        // From 0 to 50 the teeth start at 0, 21.21 and 42.42, and the last is cut to 7.58.
        const bool last = end - u <= kTooth;
        const double d = last ? end - u : kTooth;
        const bool falling = i % 2 == 0;  // on edge a
        // Even teeth leave the edge and odd ones come back to it, so each tooth starts where the
        // one before ended. With a at 100 the line goes to 78.79 and returns to 100; edge b
        // mirrors this.
        const double aFrom = falling ? a : a - kTooth;
        const double aTo = falling ? a - d : a - kTooth + d;
        const double bFrom = falling ? b : b + kTooth;
        const double bTo = falling ? b + d : b + kTooth - d;
        if (last) {
            line(u, bFrom, u + d, bTo);
            line(u, aFrom, u + d, aTo);
            return;
        }
        line(u, aFrom, u + kTooth, aTo);
        line(u, bFrom, u + kTooth, bTo);
        // A cross line at the inner tooth level closes each full tooth; the last tooth has
        // returned before this and gets none.
        line(u + kTooth, b + kTooth, u + kTooth, a - kTooth);
    }
}

} // namespace

// An empty layer name in the casing falls back to the fixed name, so damper objects do not end up
// on a nameless layer.
QString CBaseSect::DamperLayer() const
{
    return m_casing.damper.layer.isEmpty() ? QStringLiteral("SERRANDE") : m_casing.damper.layer;
}

// Each call takes a new group number, so all that is drawn through one returned writer shares a
// group. The unit pointer is not tested here; callers return early when it is null.
CadObjectWriter CBaseSect::DamperObjects(infoPannelliSezione& module, QList<qint16> views)
{
    CadObjectWriter objects(module.cadObjects, qint16(m_nPosition), DamperLayer());
    objects.SetViews(std::move(views), m_pUnit->NextObjectGroup());
    return objects;
}

// The limit itself belongs to the wide strip: a flow of 9999 gives 20 and 10000 gives 40.
double CBaseSect::HatchedStripDepth() const
{
    return Offer().GetAirFlow(m_nPosition) < kWideStripAirFlow ? kNarrowStrip : kWideStrip;
}

// Draws a louvre lying along x, with y as its upper edge and height measured downward.
void CBaseSect::AddDamperStripRecords(qint16 view, double y, int height,
                                      infoPannelliSezione& module, double endX, int louvreKind)
{
    if (!m_pUnit)
        return;
    CadObjectWriter objects = DamperObjects(module, {view});
    const double louvreDepth = GetDefault160(louvreKind);
    // With endX 500.6 and a louvre depth of 160 the teeth run from 370.6 to 500, as the end is cut
    // to a whole number. The edge lines then start at 345.6, and the two bars cover 340 to 345 and
    // 495 to 500.
    const double x0 = endX - louvreDepth + kLouvreStartInset;
    const double xe = std::trunc(endX);
    const double bottom = y - height;

    DrawLouvreTeeth(objects, x0, xe, y, bottom, [](double u, double v) { return std::pair{u, v}; });

    objects.Line(x0 - kLouvreFrameLead, y, x0, y);
    objects.Line(x0 - kLouvreFrameLead, bottom, x0, bottom);
    const double barBottom = bottom - kLouvreEndBarOverhang;
    const double barTop = y + kLouvreEndBarOverhang;
    objects.Rectangle(xe - louvreDepth, kLouvreEndBarWidth, barBottom, barTop);
    objects.Rectangle(xe - kLouvreEndBarWidth, kLouvreEndBarWidth, barBottom, barTop);
}

// Draws an upright louvre running along y, with x as its right edge and depth measured to the
// left. The length is used as the end coordinate, not as a distance from startY.
void CBaseSect::AddDamperStripRecordPairs(double x, double startY, infoPannelliSezione& module,
                                          double depth, double length, bool plan, bool side)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    const bool fan = m_nTypeCode == SectionType::Fan;
    double end = std::trunc(offer.GetNetHeight(m_nPosition) + offer.GetProfileSize());
    // In the plan even a length of 0 is taken as given; elsewhere 0 keeps the end derived from net
    // height and profile size.
    if (length != 0 || plan)
        end = length;
    // A fan section gets a louvre no longer than its default depth: with startY 0, a depth of 160
    // and length 600 the teeth stop at 160, and the plain rectangle at the end of this method
    // covers 160 to 600.
    if (fan)
        end = std::min(end, std::trunc(GetDefault160(1) + startY));

    QList<qint16> views = plan ? QList<qint16>{4, 5} : side ? QList<qint16>{0, 2}
                                                            : QList<qint16>{1, 3};
    // A fan section keeps the first view of the chosen pair only.
    if (fan)
        views.resize(1);
    CadObjectWriter objects = DamperObjects(module, views);

    const double far = x - depth;
    // The mapping swaps the coordinates, so the strip runs upward and edge a is the right-hand
    // one.
    DrawLouvreTeeth(objects, startY, end, x, far, [](double u, double v) { return std::pair{v, u}; });

    objects.Line(x + kPairEdgeMarkOffset, startY, x + kPairEdgeMarkOffset, startY + kPairEdgeMark);
    objects.Line(far - kPairEdgeMarkOffset, startY, far - kPairEdgeMarkOffset,
                 startY + kPairEdgeMark);
    const double barLeft = far - kPairBarOverhang;
    const double barWidth = depth + 2 * kPairBarOverhang;
    objects.Rectangle(barLeft, barWidth, startY - kPairBarThickness, startY);
    // The first bar lies just outside the start, but this one lies inside the end, which leaves
    // the fan's rectangle free to begin exactly at end.
    objects.Rectangle(barLeft, barWidth, end - kPairBarThickness, end);
    if (fan)
        objects.Rectangle(far, depth, end, length);
}

// Draws an upright strip to the left of x and downward from y. Asked for the side elevation, it
// draws in the other side elevation as well.
void CBaseSect::AddHatchedStrip(qint16 view, double y, int length, infoPannelliSezione& module,
                                double x)
{
    if (!m_pUnit)
        return;
    const double t = HatchedStripDepth();
    CadObjectWriter objects = DamperObjects(module, view == kSideElevation ? QList<qint16>{view, kOtherSideElevation}
                                                                           : QList<qint16>{view});
    const double bottom = y - length;
    objects.Rectangle(x - t, t, bottom, y);
    DrawCornerMarksAlongY(objects, x - t, x, bottom, y, m_casing.damper.flangeMm, m_casing.damper.lipMm, m_casing.damper.lipMm);
    // The strip depth is also the spacing, which makes the hatching run at 45 degrees. With length
    // 100 and depth 20 the lines start 20, 40, 60 and 80 below y; a strip no longer than its depth
    // gets none.
    for (int k = 1; y - k * t > bottom; ++k)
        objects.Line(x - t, y - k * t, x, y - k * t + t);
}

// The lying counterpart of AddHatchedStrip: length runs to the left from x and depth downward from
// y. It draws in the given view alone.
void CBaseSect::AddHatchedStripPlan(qint16 view, double y, int length, infoPannelliSezione& module,
                                    double x)
{
    if (!m_pUnit)
        return;
    const double t = HatchedStripDepth();
    CadObjectWriter objects = DamperObjects(module, {view});
    const double left = x - length;
    objects.Rectangle(left, length, y - t, y);
    DrawCornerMarksAlongX(objects, left, x, y - t, y, m_casing.damper.flangeMm, m_casing.damper.lipMm);
    for (int k = 1; x - k * t > left; ++k)
        objects.Line(x - k * t, y - t, x - k * t + t, y);
}

// Draws the hood for the side elevations or the plan, and only if the section's default shape is
// the sloped one. The side flag mirrors the slope: without it the top rises toward x, with it
// toward the outer edge. The plan is a plain rectangle that ignores the flag.
void CBaseSect::AddProjection200(qint16 view, double y, int length, infoPannelliSezione& module,
                                 double x, bool side)
{
    if (!m_pUnit || GetDefaultTwo() != kSlopedHood)
        return;
    CadObjectWriter objects(module.cadObjects, qint16(m_nPosition), DamperLayer());
    const qint32 group = m_pUnit->NextObjectGroup();
    const double outer = x - kHoodDepth;
    const double bottom = y - length;
    if (view == kSideElevation) {
        objects.SetViews({kSideElevation, kOtherSideElevation}, group);
        if (!side) {
            objects.Line(outer, y - kHoodDepth, x, y);
            objects.Line(outer, bottom, outer, y - kHoodDepth);
        } else {
            objects.Line(outer, y, x, y - kHoodDepth);
            objects.Line(x, bottom, x, y - kHoodDepth);
        }
        objects.Line(outer, bottom, x, bottom);
        // Slats are spaced 200 apart below the slope and rise by 200. A length of 1000 gives
        // three, while 400 or less gives none, because a slat has to start above the bottom edge.
        for (int k = 1; kHoodDepth * (k + 1) < length; ++k) {
            const double lower = y - kHoodDepth * (k + 1);
            const double upper = y - kHoodDepth * k;
            if (!side)
                objects.Line(outer, lower, x - kHoodSlatGap, upper);
            else
                objects.Line(x, lower, outer + kHoodSlatGap, upper);
        }
    } else if (view == kPlan) {
        objects.SetViews({kPlan}, group);
        // The plan rectangle is written with position -1 instead of the section's own, so this has
        // to be set before it is drawn.
        objects.SetSectionPos(-1);
        objects.Rectangle(outer, kHoodDepth, bottom, y);
    }
}
