/*
 * Turns the stored vertices and "$DIM" properties of a dimension or leader into lines, arrows and
 * a label ready to draw. Of does this work, with the helpers reading properties and building
 * arrows; TextLabel does the same for plain text graphics. ShownExtents builds on both to add the
 * estimated text box to a graphic's extents. Coordinates are the drawing's, y up, so a QRectF's
 * top() is here the lowest y.
 */
#include "platform/cad/CadDimensionPicture.h"

#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadGraphicList.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// A property that is not stored counts as 0, so a missing "$DIMASZ" means no arrows and a missing
// "$DIMTAD" means text centred on its point.
double number(const CadGraphic& graphic, const QString& name)
{
    const CadValue* value = graphic.StoredProperties().Find(name);
    return value ? cadvalue::toDouble(*value) : 0;
}

QString textOf(const CadGraphic& graphic, const QString& name)
{
    const CadValue* value = graphic.StoredProperties().Find(name);
    return value && std::holds_alternative<QString>(*value) ? std::get<QString>(*value) : QString();
}

// "$DIMVALUE": a text as it stands, a number above 0 as a length; empty otherwise
QString givenValue(const CadGraphic& graphic)
{
    const CadValue* value = graphic.StoredProperties().Find(QStringLiteral("$DIMVALUE"));
    if (!value)
        return {};
    if (const QString* given = std::get_if<QString>(&*value))
        return *given;
    const double number = cadvalue::toDouble(*value);
    return number > 0 ? CadDimensionPicture::FormatLength(number) : QString();
}

QPointF point(const CadGraphic& graphic, int index)
{
    const CadVertex& v = graphic.Vertex(index);
    return {v.x, v.y};
}

QPointF unit(const QPointF& v)
{
    const double length = std::hypot(v.x(), v.y());
    // Coinciding points give no direction; the x axis stands in, so callers never divide by zero.
    return length > 0 && std::isfinite(length) ? v / length : QPointF(1, 0);
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// tip, then the base corners a third of the size apart, size along `into`
QPolygonF arrow(const QPointF& tip, const QPointF& into, double size)
{
    const QPointF across(-into.y(), into.x());
    const QPointF base = tip + into * size;
    // A sixth of the size to each side: size 6 puts the corners 1 off the axis, 2 apart.
    return QPolygonF{tip, base + across * (size / 6), base - across * (size / 6)};
}

// the text reads from left to right, or upwards
double readableDeg(const QPointF& direction)
{
    double deg = std::atan2(direction.y(), direction.x()) * 180 / std::numbers::pi;
    // Brings the angle into the range above -90 up to 90: 135 becomes -45, and -90 becomes 90. The
    // small tolerance keeps rounding errors from flipping vertical text.
    if (deg > 90.0 + 1e-9)
        deg -= 180;
    else if (deg <= -90.0 + 1e-9)
        deg += 180;
    return deg;
}

void addLine(QList<QLineF>& lines, const QPointF& a, const QPointF& b)
{
    if (a != b)
        lines.append(QLineF(a, b));
}

} // namespace

double CadDimensionPicture::Label::EstimatedWidth() const
{
    // Four characters at height 3 give 0.8 * 3 * 4 = 9.6.
    return 0.8 * height * double(text.trimmed().size());
}

QRectF CadDimensionPicture::Label::Box() const
{
    return Outline(EstimatedWidth()).boundingRect();
}

CadExtents CadDimensionPicture::ShownExtents(const CadGraphic& graphic)
{
    CadExtents extents = graphic.Extents();
    CadDimensionPicture picture;
    std::optional<Label> text;
    if (Of(graphic, &picture))
        text = picture.label;
    else if (graphic.Kind() == CadGraphicKind::Text)
        text = TextLabel(graphic);
    if (text && !text->text.trimmed().isEmpty()) {
        // Of leaves the picture untouched when it returns false, so a plain text graphic has
        // framedText false and takes the unframed box.
        const QRectF box = picture.framedText ? picture.TextFrame(text->EstimatedWidth()).boundingRect() : text->Box();
        extents.Add({box.left(), box.top(), 0});
        extents.Add({box.right(), box.bottom(), 0});
    }
    return extents;
}

CadExtents CadDimensionPicture::ShownExtents(const CadGraphicList& graphics, int first, int end)
{
    CadExtents box;
    for (int i = first; i < (end < 0 ? graphics.Count() : end); ++i)
        box.Add(ShownExtents(*graphics.Item(i)));
    return box;
}

QString CadDimensionPicture::FormatLength(double value)
{
    QString formatted = QLocale::c().toString(value, 'f', 2);
    // Zeros are cut only while a decimal point remains: "12.50" becomes "12.5" and "100.00"
    // becomes "100", not "1".
    while (formatted.contains(QLatin1Char('.')) && (formatted.endsWith(QLatin1Char('0')) || formatted.endsWith(QLatin1Char('.'))))
        formatted.chop(1);
    // A tiny negative value such as -0.001 rounds to "-0.00" and is cut to "-0".
    return formatted == QLatin1String("-0") ? QStringLiteral("0") : formatted;
}

// Clips the segment, as a parameter from 0 to 1, against the box's x range and then its y range;
// it crosses when a stretch is left. From (0, 1) to (4, 1) with a box of x 1 to 3 and y 0 to 2,
// the stretch is 0.25 to 0.75.
bool CadDimensionPicture::CrossesInside(const QLineF& line, const QRectF& box)
{
    double from = 0;
    double to = 1;
    const double d[2] = {line.dx(), line.dy()};
    const double p[2] = {line.x1(), line.y1()};
    const double low[2] = {box.left(), box.top()};
    const double high[2] = {box.right(), box.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            // Parallel to this pair of sides: there is nothing to divide by, and lying on a side
            // counts as outside.
            if (p[axis] <= low[axis] || p[axis] >= high[axis])
                return false;
            continue;
        }
        double a = (low[axis] - p[axis]) / d[axis];
        double b = (high[axis] - p[axis]) / d[axis];
        if (a > b)
            std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    }
    // Strict, so touching just a corner is no crossing.
    return from < to;
}

QPolygonF CadDimensionPicture::Label::Outline(double textWidth, double margin) const
{
    // Where the text begins along the base line, measured from the anchor.
    double start = 0;
    if (alignment & Qt::AlignHCenter)
        start = -textWidth / 2;
    else if (alignment & Qt::AlignRight)
        start = -textWidth;
    const double rad = angleDeg * std::numbers::pi / 180;
    const QPointF along(std::cos(rad), std::sin(rad));
    const QPointF up(-along.y(), along.x());
    const QPointF lowerLeft = anchor + along * (start - margin) - up * margin;
    const QPointF across = along * (textWidth + 2 * margin);
    const QPointF high = up * (height + 2 * margin);
    // Counter-clockwise from the lower left: at angle 0, anchor (0, 0), left aligned, width 9.6,
    // height 3 and margin 1, the corners span (-1, -1) to (10.6, 4).
    return QPolygonF{lowerLeft, lowerLeft + across, lowerLeft + across + high, lowerLeft + high};
}

QPolygonF CadDimensionPicture::TextFrame(double textWidth) const
{
    return label.Outline(textWidth, frameGap);
}

std::optional<CadDimensionPicture::Label> CadDimensionPicture::TextLabel(const CadGraphic& text)
{
    if (text.VertexCount() < 1)
        return std::nullopt;
    Label label;
    label.text = textOf(text, QStringLiteral("Info"));
    label.anchor = point(text, 0);
    label.height = number(text, QStringLiteral("TextSize"));
    label.font = textOf(text, QStringLiteral("TextFont"));
    return label;
}

bool CadDimensionPicture::Of(const CadGraphic& graphic, CadDimensionPicture* picture)
{
    const CadGraphicKind kind = graphic.Kind();
    const bool leader = kind == CadGraphicKind::Leader;
    const bool dimension = kind == CadGraphicKind::HorizontalDimension || kind == CadGraphicKind::VerticalDimension
                           || kind == CadGraphicKind::LinearDimension;
    // Vertices up to index 3 are read for a leader and up to index 4 for a dimension, so this
    // check must come before any point() call.
    if ((!leader && !dimension) || graphic.VertexCount() < (leader ? 4 : 5))
        return false;

    CadDimensionPicture p;
    const double arrowSize = number(graphic, QStringLiteral("$DIMASZ"));
    const double gap = number(graphic, QStringLiteral("$DIMGAP"));
    p.filledArrows = number(graphic, QStringLiteral("$DIMBLK1")) == 12;
    p.label.height = number(graphic, QStringLiteral("$DIMTXT"));
    p.label.font = textOf(graphic, QStringLiteral("TextFont"));

    if (leader) {
        const QPointF tip = point(graphic, 2);
        const QPointF bend = point(graphic, 3);
        const QPointF end = point(graphic, 0);
        addLine(p.lines, tip, bend);
        addLine(p.lines, bend, end);
        // With the bend on the tip, the arrow takes its direction from the end instead.
        const QPointF towards = bend != tip ? bend : end;
        if (towards != tip && arrowSize > 0)
            p.arrows.append(arrow(tip, unit(towards - tip), arrowSize));
        p.label.text = givenValue(graphic);
        // The text runs on away from the bend, so it does not fall back over the leader.
        p.label.alignment = end.x() < bend.x() ? Qt::AlignRight : Qt::AlignLeft;
        p.label.anchor = end + QPointF(0, gap);
        p.framedText = number(graphic, QStringLiteral("$DIMTBST")) != 0;
        p.frameGap = gap;
        *picture = p;
        return true;
    }

    p.firstPoint = point(graphic, 1);
    p.secondPoint = point(graphic, 2);
    const QPointF onLine = point(graphic, 3);
    const QPointF textAt = point(graphic, 4);
    QPointF axis(1, 0);
    if (kind == CadGraphicKind::VerticalDimension) {
        axis = QPointF(0, 1);
    } else if (kind == CadGraphicKind::LinearDimension) {
        // Measured points that coincide fall back to the x axis through unit().
        axis = unit(p.secondPoint - p.firstPoint);
    }
    const QPointF normal(-axis.y(), axis.x());
    // Moves each measured point square to the axis onto the dimension line: for a horizontal
    // dimension through (5, 10), the point (0, 0) gets its foot at (0, 10).
    const QPointF foot1 = p.firstPoint + normal * dot(onLine - p.firstPoint, normal);
    const QPointF foot2 = p.secondPoint + normal * dot(onLine - p.secondPoint, normal);
    p.axisDeg = std::atan2(axis.y(), axis.x()) * 180 / std::numbers::pi;
    p.lineAtSecond = foot2;
    // Only the part along the axis counts: from (0, 0) to (3, 4) a horizontal dimension measures
    // 3, a vertical one 4 and a linear one 5.
    p.measured = std::abs(dot(p.secondPoint - p.firstPoint, axis));
    addLine(p.lines, p.firstPoint, foot1);
    addLine(p.lines, p.secondPoint, foot2);

    const QString prefix = textOf(graphic, QStringLiteral("$DIMPREFIX"));
    const QString post = textOf(graphic, QStringLiteral("$DIMPOST"));
    const QString given = givenValue(graphic);
    p.label.text = prefix + (given.isEmpty() ? FormatLength(p.measured) : given) + post;
    if (!given.isEmpty())
        p.overrideText = p.label.text;
    else if (!prefix.trimmed().isEmpty() || !post.trimmed().isEmpty())
        p.overrideText = prefix + QStringLiteral("<>") + post;

    p.label.angleDeg = readableDeg(axis);
    const double rad = p.label.angleDeg * std::numbers::pi / 180;
    // Taken from the readable angle, not from the axis, so that "above" means above the text as it
    // is read.
    const QPointF up(-std::sin(rad), std::cos(rad));
    const bool above = number(graphic, QStringLiteral("$DIMTAD")) != 0;
    p.label.alignment = Qt::AlignHCenter;
    // The anchor lies on the base line, so centring lowers it by half the height: height 3 at y =
    // 10 puts the base at 8.5.
    p.label.anchor = above ? textAt + up * gap : textAt - up * (p.label.height / 2);
    p.textMiddle = p.label.anchor + up * (p.label.height / 2);

    // A text beside the line's end (it did not fit between the extension lines): the line runs on
    // under it, past the extension line, to the text's far end. A text lifted off the line, on the
    // side it stands on: a leader from the line up to it.
    if (foot1 != foot2) {
        const QPointF along = unit(foot2 - foot1);
        const double length = std::hypot(foot2.x() - foot1.x(), foot2.y() - foot1.y());
        const double at = dot(textAt - foot1, along);
        const double half = p.label.EstimatedWidth() / 2;
        const double off = dot(textAt - foot1, up);
        const bool onLine = std::abs(off) < 1e-6;
        if (onLine && at < 0)
            addLine(p.lines, foot1, foot1 + along * (at - half));
        else if (onLine && at > length)
            addLine(p.lines, foot2, foot1 + along * (at + half));
        else if (off > 0)
            addLine(p.lines, foot1 + along * std::clamp(at, 0.0, length), textAt);
        if (arrowSize > 0) {
            p.arrows.append(arrow(foot1, along, arrowSize));
            p.arrows.append(arrow(foot2, -along, arrowSize));
        }
    }
    // the dimension line last
    addLine(p.lines, foot1, foot2);
    *picture = p;
    return true;
}
