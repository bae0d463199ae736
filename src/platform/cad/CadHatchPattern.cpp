/*
 * Holds a fixed table of hatch patterns and turns a pattern into line segments that cover a
 * rectangle. Find gives an entry of the table, and Segments lays out each of its line families at
 * the wanted scale. A limit on the number of segments makes Segments give up on a hatch that is
 * too dense, and Spacing tells how close the lines of a family lie before scaling.
 */
#include "platform/cad/CadHatchPattern.h"

#include <QTransform>

#include <cmath>
#include <vector>

namespace {

using Family = CadHatchPattern::Family;

// The line patterns as the common "acad.pat" defines them (pattern units: an inch there):
// angle, origin, offset along and across the line, dashes.
Family family(double angleDeg, double originX, double originY, double along, double across,
              QList<double> dashes = {})
{
    return {angleDeg, QPointF(originX, originY), QPointF(along, across), std::move(dashes)};
}

// the hexagon pattern at size s: three families of dashes whose ends meet at the hexagons' corners
QList<Family> hexagons(double s)
{
    // The hexagon side is 0.125 s. Neighbouring lines lie half the hexagon's height apart, 0.125 s
    // * sqrt(3) / 2 = 0.108253175 s, and are shifted by one and a half sides, 0.1875 s.
    const double along = 0.1875 * s;
    const double across = 0.108253175 * s;
    return {family(0, 0, 0, along, across, {0.125 * s, -0.25 * s}),
            family(120, 0, 0, along, across, {0.125 * s, -0.25 * s}),
            family(60, 0, 0, along, across, {-0.25 * s, 0.125 * s})};
}

} // namespace

CadHatchPattern::CadHatchPattern(QString name, QList<Family> families)
    : m_name(std::move(name)), m_families(std::move(families))
{
}

const CadHatchPattern* CadHatchPattern::Find(const QString& name)
{
    // Built on the first call and kept, so the returned pointers stay good while the program runs.
    static const std::vector<CadHatchPattern> patterns{
        {QStringLiteral("ANSI31"), {family(45, 0, 0, 0, 0.125)}},
        {QStringLiteral("ANSI32"), {family(45, 0, 0, 0, 0.375), family(45, 0.176776695, 0, 0, 0.375)}},
        {QStringLiteral("ANSI33"),
         {family(45, 0, 0, 0, 0.25), family(45, 0.176776695, 0, 0, 0.25, {0.125, -0.0625})}},
        {QStringLiteral("ANSI34"),
         {family(45, 0, 0, 0, 0.75), family(45, 0.176776695, 0, 0, 0.75),
          family(45, 0.353553391, 0, 0, 0.75), family(45, 0.530330086, 0, 0, 0.75)}},
        {QStringLiteral("ANSI35"),
         {family(45, 0, 0, 0, 0.25), family(45, 0.176776695, 0, 0, 0.25, {0.3125, -0.0625, 0, -0.0625})}},
        {QStringLiteral("ANSI36"), {family(45, 0, 0, 0.21875, 0.125, {0.3125, -0.0625, 0, -0.0625})}},
        {QStringLiteral("ANSI37"), {family(45, 0, 0, 0, 0.125), family(135, 0, 0, 0, 0.125)}},
        {QStringLiteral("ANSI38"), {family(45, 0, 0, 0, 0.125), family(135, 0, 0, 0.25, 0.125, {0.3125, -0.1875})}},
        {QStringLiteral("HONEY"), hexagons(1.0)},
        {QStringLiteral("HONEYCOMB"), hexagons(1.2)},
    };
    for (const CadHatchPattern& pattern : patterns) {
        if (pattern.m_name.compare(name, Qt::CaseInsensitive) == 0)
            return &pattern;
    }
    return nullptr;
}

double CadHatchPattern::Spacing() const
{
    // Stays infinite for a pattern without families. Only lines of the same family are compared:
    // ANSI32 gives 0.375.
    double spacing = HUGE_VAL;
    for (const Family& f : m_families)
        spacing = std::min(spacing, std::abs(f.offset.y()));
    return spacing;
}

// Each family in its own frame: u along the lines, v across them. Line k starts at origin +
// k (along u + across v); the dashes repeat from there along u.
bool CadHatchPattern::Segments(const QRectF& bounds, double scale, int maxSegments, QList<QLineF>* segments) const
{
    QList<QLineF> found;
    for (const Family& f : m_families) {
        const double across = f.offset.y() * scale;
        if (!(std::abs(across) > 0) || !std::isfinite(across))
            return false;
        QTransform toFamily;
        // The later call acts on a point first: the origin is taken off, then the turn lays the
        // lines along u.
        toFamily.rotate(-f.angleDeg);
        toFamily.translate(-f.origin.x() * scale, -f.origin.y() * scale);
        const QRectF box = toFamily.mapRect(bounds);
        const QTransform toBounds = toFamily.inverted();
        const double along = f.offset.x() * scale;
        double period = 0;
        for (const double dash : f.dashes)
            period += std::abs(dash) * scale;
        const double firstLine = std::floor(box.top() / std::abs(across));
        const double lastLine = std::ceil(box.bottom() / std::abs(across));
        // Refuses too many lines before any is made; the negated form also catches NaN.
        if (!(lastLine - firstLine <= maxSegments))
            return false;
        const auto first = static_cast<long long>(firstLine);
        const auto last = static_cast<long long>(lastLine);
        for (long long k = first; k <= last; ++k) {
            const double v = k * std::abs(across);
            // v counts upwards, so with a negative across the line at k is the pattern's line -k
            // and takes that line's shift.
            const double shift = (across > 0 ? k : -k) * along;
            // A period of zero would never move u on, so such lines are drawn whole.
            if (f.dashes.isEmpty() || !(period > 0)) {
                found.append(toBounds.map(QLineF(box.left(), v, box.right(), v)));
            } else {
                // The last start of a period at or before the left edge. With shift 0.21875,
                // period 0.4375 and left edge 1 the floor gives 1, so u = 0.65625.
                double u = shift + std::floor((box.left() - shift) / period) * period;
                while (u < box.right()) {
                    for (const double dash : f.dashes) {
                        const double length = std::abs(dash) * scale;
                        // A negative dash is a gap and only moves u; a zero one gives a segment
                        // without length, a dot.
                        if (dash >= 0 && u + length >= box.left())
                            found.append(toBounds.map(QLineF(u, v, u + length, v)));
                        u += length;
                    }
                    if (found.size() > maxSegments)
                        return false;
                }
            }
            if (found.size() > maxSegments)
                return false;
        }
    }
    // Reached only when all families fitted, so a false result leaves *segments untouched.
    segments->append(found);
    return true;
}
