#pragma once

#include "platform/cad/CadMatrix.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPolygonF>

#include <optional>

class CadGraphic;
class CadHatchPattern;

// The plane geometry that the kinds of graphic stand for, shared by everything that draws or
// exports them.
namespace cadshapes {

// A circular arc: centre, radius, the angle of its start and the angle it turns through
// (radians, counter-clockwise when positive).
struct Arc
{
    CadPoint centre;
    double radius = 0;
    double startRad = 0;
    double sweepRad = 0;
};

// The arc from p0 to p1 with the bulge tan(a / 4) of its angle a; false for a straight line (bulge
// 0, not finite, or the two points together).
bool arcFromBulge(const CadPoint& p0, const CadPoint& p1, double bulge, Arc* arc);

// the centre and radius of a circle graphic (vertex 0 the centre, vertex 1 on it); false when it
// has fewer than two vertices
bool circle(const CadGraphic& graphic, CadPoint* centre, double* radius);

// the two lines of a double line, half "$DLINEWID" to either side of its two vertices, and the
// caps across its start and end that "$DLINECS" and "$DLINECE" ask for; the centre line alone
// when it has no width
QList<QLineF> doubleLines(const CadGraphic& graphic);

// the lines a graphic's vertices make, one after the other
QList<QLineF> polyline(const CadGraphic& graphic);
// the polygon of a graphic's vertices in the plane
QPolygonF outline(const CadGraphic& graphic);

// The dashes of the pen style "DASHED" at "PENSCALE" 1, in drawing units: dash, gap.
constexpr double kDashedDash = 100.0;
constexpr double kDashedGap = 50.0;

// true when the graphic's pen is dashed ("PENSTYLE" "DASHED"), with its "PENSCALE"
bool dashedPen(const CadGraphic& graphic, double* scale);

// The graphic's own pen colour ("PenColor" as a COLORREF); none when it takes its layer's (any
// negative value: the drawing routines give -3).
std::optional<QColor> penColour(const CadGraphic& graphic);

// The hatch pattern of a graphic ("BrushStyle") and its "BrushScale"; null when it names none.
const CadHatchPattern* hatchPattern(const CadGraphic& graphic, double* scale);
// a hatch graphic without a pattern: "BrushStyle" empty or "SOLID"
bool solidFill(const CadGraphic& graphic);

} // namespace cadshapes
