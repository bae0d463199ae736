/*
 * Turns the vertices and named properties of a graphic into plane geometry and drawing style:
 * arcs, circles, lines, outlines, pens and hatches. The functions keep no state and only read the
 * graphic. Failure shows as false, null or an empty result, and out parameters then stay
 * unwritten, so callers must look at the result first.
 */
#include "platform/cad/CadShapes.h"

#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadHatchPattern.h"
#include "platform/values/ColorRef.h"

#include <cmath>

namespace cadshapes {

// The arc of bulge b = tan(a / 4) from p0 to p1: radius r = d (1 + b^2) / (4 |b|) for the chord
// d, centre on the chord's perpendicular (d / 2) / tan(a / 2) to the left of the chord.
bool arcFromBulge(const CadPoint& p0, const CadPoint& p1, double bulge, Arc* arc)
{
    const double chord = std::hypot(p1.x - p0.x, p1.y - p0.y);
    // A zero bulge would divide by zero in the radius below. The negated comparison also turns
    // away a chord that is not a number.
    if (bulge == 0 || !std::isfinite(bulge) || !(chord > 0) || !std::isfinite(chord))
        return false;
    // The tangent's sign puts the centre on the proper side: left of the chord for a positive
    // angle below half a turn, right for one above it. From (0, 0) to (2, 0) with bulge 1 the
    // angle is pi, the centre (1, 0) and the radius 2 * 2 / 4 = 1; the arc runs counter-clockwise,
    // through (1, -1).
    const double angle = 4 * std::atan(bulge);
    const double toCentre = chord / 2 / std::tan(angle / 2);
    const double ux = (p1.x - p0.x) / chord;
    const double uy = (p1.y - p0.y) / chord;
    arc->centre = {(p0.x + p1.x) / 2 - uy * toCentre, (p0.y + p1.y) / 2 + ux * toCentre, p0.z};
    arc->radius = chord * (1 + bulge * bulge) / (4 * std::abs(bulge));
    arc->startRad = std::atan2(p0.y - arc->centre.y, p0.x - arc->centre.x);
    // The signed sweep, not an end angle, is kept, so arcs of more than half a turn stay
    // unambiguous.
    arc->sweepRad = angle;
    return true;
}

bool circle(const CadGraphic& graphic, CadPoint* centre, double* radius)
{
    if (graphic.VertexCount() < 2)
        return false;
    *centre = graphic.Vertex(0).Point();
    const CadVertex& on = graphic.Vertex(1);
    *radius = std::hypot(on.x - centre->x, on.y - centre->y);
    return true;
}

QList<QLineF> doubleLines(const CadGraphic& graphic)
{
    if (graphic.VertexCount() < 2)
        return {};
    const QPointF p0(graphic.Vertex(0).x, graphic.Vertex(0).y);
    const QPointF p1(graphic.Vertex(1).x, graphic.Vertex(1).y);
    const CadValue* width = graphic.StoredProperties().Find(QStringLiteral("$DLINEWID"));
    const double half = width ? cadvalue::toDouble(*width) / 2 : 0;
    const double length = QLineF(p0, p1).length();
    if (half == 0 || !(length > 0) || !std::isfinite(length))
        return {QLineF(p0, p1)};
    // The chord's unit vector turned left by 90 degrees, times half the width. From (0, 0) to (10,
    // 0) with width 4 it is (0, 2), so the lines lie at y = 2 and y = -2.
    const QPointF normal(-(p1.y() - p0.y()) / length * half, (p1.x() - p0.x()) / length * half);
    QList<QLineF> lines{QLineF(p0 + normal, p1 + normal), QLineF(p0 - normal, p1 - normal)};
    // "$DLINECS" and "$DLINECE" close the start and the end
    const auto capped = [&graphic](const char* name) {
        const CadValue* cap = graphic.StoredProperties().Find(QLatin1String(name));
        return cap && cadvalue::toInt32(*cap) != 0;
    };
    if (capped("$DLINECS"))
        lines.append(QLineF(p0 + normal, p0 - normal));
    if (capped("$DLINECE"))
        lines.append(QLineF(p1 + normal, p1 - normal));
    return lines;
}

QList<QLineF> polyline(const CadGraphic& graphic)
{
    QList<QLineF> lines;
    for (int i = 1; i < graphic.VertexCount(); ++i) {
        const CadVertex& a = graphic.Vertex(i - 1);
        const CadVertex& b = graphic.Vertex(i);
        lines.append(QLineF(a.x, a.y, b.x, b.y));
    }
    return lines;
}

QPolygonF outline(const CadGraphic& graphic)
{
    QPolygonF polygon;
    for (int i = 0; i < graphic.VertexCount(); ++i)
        polygon.append(QPointF(graphic.Vertex(i).x, graphic.Vertex(i).y));
    return polygon;
}

namespace {

// Null both when the property is missing and when it holds something other than text. The pointer
// leads into the graphic's own properties, so use it before they change.
const QString* textProperty(const CadGraphic& graphic, const QString& name)
{
    const CadValue* value = graphic.StoredProperties().Find(name);
    return value ? std::get_if<QString>(value) : nullptr;
}

// a positive number, 1 otherwise
double scaleProperty(const CadGraphic& graphic, const QString& name)
{
    const CadValue* value = graphic.StoredProperties().Find(name);
    const double given = value ? cadvalue::toDouble(*value) : 1.0;
    return given > 0 && std::isfinite(given) ? given : 1.0;
}

} // namespace

bool dashedPen(const CadGraphic& graphic, double* scale)
{
    const QString* style = textProperty(graphic, QStringLiteral("PENSTYLE"));
    if (!style || style->compare(QLatin1String("DASHED"), Qt::CaseInsensitive) != 0)
        return false;
    *scale = scaleProperty(graphic, QStringLiteral("PENSCALE"));
    return true;
}

std::optional<QColor> penColour(const CadGraphic& graphic)
{
    const CadValue* value = graphic.StoredProperties().Find(QStringLiteral("PenColor"));
    if (!value)
        return std::nullopt;
    const qint32 colour = cadvalue::toInt32(*value);
    if (colour < 0)
        return std::nullopt;
    return colorFromColorRef(quint32(colour));
}

const CadHatchPattern* hatchPattern(const CadGraphic& graphic, double* scale)
{
    const QString* style = textProperty(graphic, QStringLiteral("BrushStyle"));
    // The scale is written only when a pattern is found; with a null result the caller's value
    // stays as it was.
    const CadHatchPattern* pattern = style ? CadHatchPattern::Find(*style) : nullptr;
    if (pattern)
        *scale = scaleProperty(graphic, QStringLiteral("BrushScale"));
    return pattern;
}

// A missing style, or one that is not text, counts as solid too, but only on a graphic of the
// hatch kind.
bool solidFill(const CadGraphic& graphic)
{
    const QString* style = textProperty(graphic, QStringLiteral("BrushStyle"));
    return graphic.Kind() == CadGraphicKind::Hatch
           && (!style || style->isEmpty() || style->compare(QLatin1String("SOLID"), Qt::CaseInsensitive) == 0);
}

} // namespace cadshapes
