/*
 * Reduces graphics to straight line segments, and a text to a four-cornered box, in drawing
 * coordinates. Strokes asks OwnStrokes for a graphic's segments in its own coordinates, maps them,
 * then calls itself for the block a reference names and for the graphic's children, passing the
 * matrix down. TextBox works on its own from a label and a matrix. Both measure text through
 * CadRenderer::TextLength, so the layout agrees with the painted letters.
 */
#include "platform/cad/CadInk.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadHatchPattern.h"
#include "platform/cad/CadRenderer.h"
#include "platform/cad/CadShapes.h"

#include <cmath>
#include <numbers>

namespace {

// a circle is drawn as this many chords, an arc as its share of them
constexpr int kChordsOfACircle = 48;
// Past this count Segments returns false and adds nothing, so the area counts with its sides
// alone.
constexpr int kMostPatternLines = 20000;
// the descent of the letters below the base line, of the capitals' height
constexpr double kDescent = 0.25;

// The point enters with z = 0 and the mapped z is dropped, so the result is the view straight down
// on the drawing plane.
QPointF Mapped(const CadMatrix& placed, const QPointF& p)
{
    const CadPoint q = placed.Map({p.x(), p.y(), 0});
    return {q.x, q.y};
}

void AddArc(QList<QLineF>& strokes, const QPointF& centre, double radius, double startRad, double sweepRad)
{
    // The chord count is the arc's share of 48, rounded up: a half circle gets 24, and a sliver
    // still gets 2. The sweep may be negative (clockwise), hence abs here and the signed value in
    // the loop.
    const int chords = std::max(2, int(std::ceil(kChordsOfACircle * std::abs(sweepRad) / (2 * std::numbers::pi))));
    QPointF from = centre + QPointF(std::cos(startRad), std::sin(startRad)) * radius;
    for (int i = 1; i <= chords; ++i) {
        // Each angle is worked out from the start instead of being summed up, so rounding does not
        // pile up and the last chord ends at startRad + sweepRad.
        const double a = startRad + sweepRad * i / chords;
        const QPointF to = centre + QPointF(std::cos(a), std::sin(a)) * radius;
        strokes.append(QLineF(from, to));
        from = to;
    }
}

void AddPolygon(QList<QLineF>& strokes, const QPolygonF& polygon)
{
    // The modulo joins the last corner to the first, so the polygon must not repeat its first
    // point or a side of length 0 is added. For an empty polygon the loop never runs and nothing
    // is divided by 0.
    for (qsizetype i = 0; i < polygon.size(); ++i)
        strokes.append(QLineF(polygon[i], polygon[(i + 1) % polygon.size()]));
}

void AddHatch(QList<QLineF>& strokes, const CadGraphic& graphic, const QPolygonF& outline)
{
    double scale = 1;
    const CadHatchPattern* pattern = cadshapes::hatchPattern(graphic, &scale);
    QList<QLineF> lines;
    if (pattern && pattern->Segments(outline.boundingRect(), scale, kMostPatternLines, &lines))
        strokes.append(lines);
}

// the strokes of the graphic itself, in its own coordinates
QList<QLineF> OwnStrokes(const CadGraphic& graphic)
{
    QList<QLineF> strokes;
    switch (graphic.Kind()) {
    case CadGraphicKind::Circle: {
        CadPoint centre;
        double radius = 0;
        if (cadshapes::circle(graphic, &centre, &radius))
            AddArc(strokes, {centre.x, centre.y}, radius, 0, 2 * std::numbers::pi);
        break;
    }
    case CadGraphicKind::Arc: {
        cadshapes::Arc arc;
        // Without two vertices, or when the bulge yields no arc, the vertices are joined by
        // straight lines instead.
        if (graphic.VertexCount() >= 2
            && cadshapes::arcFromBulge(graphic.Vertex(0).Point(), graphic.Vertex(1).Point(), graphic.Bulge(), &arc))
            AddArc(strokes, {arc.centre.x, arc.centre.y}, arc.radius, arc.startRad, arc.sweepRad);
        else
            strokes = cadshapes::polyline(graphic);
        break;
    }
    // A hatched area counts with its border although the renderer paints no outline for it, so an
    // area without pattern lines still takes up room.
    case CadGraphicKind::Box:
    case CadGraphicKind::Hatch:
        AddPolygon(strokes, cadshapes::outline(graphic));
        AddHatch(strokes, graphic, cadshapes::outline(graphic));
        break;
    case CadGraphicKind::DoubleLine:
        strokes = cadshapes::doubleLines(graphic);
        break;
    case CadGraphicKind::Leader:
    case CadGraphicKind::HorizontalDimension:
    case CadGraphicKind::VerticalDimension:
    case CadGraphicKind::LinearDimension:
        // A null picture gives no strokes. The frame is drawn only round text that is more than
        // blanks; TextLength trims the text itself, so it may be passed untrimmed.
        if (const CadDimensionPicture* picture = graphic.DimensionPicture()) {
            strokes = picture->lines;
            for (const QPolygonF& arrow : picture->arrows)
                AddPolygon(strokes, arrow);
            if (picture->framedText && !picture->label.text.trimmed().isEmpty())
                AddPolygon(strokes, picture->TextFrame(
                                        CadRenderer::TextLength(picture->label.text, picture->label.font, picture->label.height)));
        }
        break;
    case CadGraphicKind::Line:
    case CadGraphicKind::TwoPointLine:
        strokes = cadshapes::polyline(graphic);
        break;
    // These have no strokes of their own; Strokes adds a group's children and a reference's block.
    case CadGraphicKind::Group:
    case CadGraphicKind::Text:
    case CadGraphicKind::BlockReference:
        break;
    }
    return strokes;
}

} // namespace

namespace cadink {

QList<QLineF> Strokes(const CadDrawing& drawing, const CadGraphic& graphic, const CadMatrix& placed)
{
    QList<QLineF> strokes;
    for (const QLineF& line : OwnStrokes(graphic))
        strokes.append(QLineF(Mapped(placed, line.p1()), Mapped(placed, line.p2())));
    if (graphic.Kind() == CadGraphicKind::BlockReference) {
        if (const CadBlock* block = drawing.Block(graphic.BlockName())) {
            // The right-hand matrix acts first: a point of the block goes through the reference's
            // placement and then through placed. Swapping the factors would misplace blocks nested
            // in turned or scaled ones.
            const CadMatrix inside = placed * graphic.Placement();
            for (int i = 0; i < block->Graphics().Count(); ++i)
                strokes.append(Strokes(drawing, *block->Graphics().Item(i), inside));
        }
    }
    // Children share the coordinates of their parent, so they get placed and not the matrix used
    // inside a block.
    for (int i = 0; i < graphic.Children().Count(); ++i)
        strokes.append(Strokes(drawing, *graphic.Children().Item(i), placed));
    return strokes;
}

QPolygonF TextBox(const CadDimensionPicture::Label& label, const CadMatrix& placed)
{
    const QString text = label.text.trimmed();
    const double rad = label.angleDeg * std::numbers::pi / 180;
    const QPointF anchor = Mapped(placed, label.anchor);
    // Direction and height are found by mapping a step along the text and one across it, so
    // turning, scaling and mirroring all show in the two vectors.
    QPointF along = Mapped(placed, label.anchor + QPointF(std::cos(rad), std::sin(rad))) - anchor;
    const QPointF up = Mapped(placed, label.anchor + QPointF(-std::sin(rad), std::cos(rad)) * label.height) - anchor;
    const double height = std::hypot(up.x(), up.y());
    const double alongLength = std::hypot(along.x(), along.y());
    // Written as !(x > 0) so that NaN is turned away along with 0; the division below needs a
    // positive length.
    if (!(height > 0) || !(alongLength > 0) || text.isEmpty())
        return QPolygonF();
    along /= alongLength;
    // The floor for five characters of height 2 is 0.8 * 2 * 5 = 8, whatever the font measures.
    const double length = std::max(CadRenderer::TextLength(text, label.font, height), 0.8 * height * double(text.size()));
    double start = label.alignment & Qt::AlignHCenter ? -length / 2 : label.alignment & Qt::AlignRight ? -length : 0.0;
    // a mirrored text reads forwards: turned back along its line when that runs leftwards, its
    // alignment then from the other end
    const bool mirrored = along.x() * up.y() - along.y() * up.x() < 0;
    const bool turnedBack = mirrored && along.x() < 0;
    if (turnedBack) {
        // Reversing the direction needs the start counted from the other end to keep the box in
        // place: with length 10, a left-aligned start of 0 becomes -10 and a right-aligned -10
        // becomes 0, while a centred -5 stays.
        along = -along;
        start = -length - start;
    }
    // its letters stand on the base line, or hang below it when the mirror turned it upside down
    const QPointF rise = mirrored && !turnedBack ? up : QPointF(-along.y(), along.x()) * height;
    // The box begins a quarter of the height below the base line and is 1.25 heights tall: for
    // height 4 it reaches from -1 to 4.
    const QPointF foot = anchor + along * start - rise * kDescent;
    const QPointF across = along * length;
    const QPointF high = rise * (1 + kDescent);
    return QPolygonF{foot, foot + across, foot + across + high, foot + high};
}

} // namespace cadink
