/*
 * Draws one view of a module, or a wall face, as an SVG picture in millimetres. Both public
 * functions work in two passes: the first gives a Canvas the points the page must cover, the
 * second draws in a callback that Write runs once the page size and the mapping onto it are known.
 * Every extent must therefore be given before Write, and the drawing calls work only inside the
 * callback, each using the pen set last.
 */
#include "support/CadSvgPicture.h"

#include "production/infoPannelliSezione.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSvgGenerator>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kMargin = 120.0;   // mm around the geometry, room for dimensions
constexpr double kArrow = 12.0;     // mm
constexpr double kTextRoom = 80.0;  // mm beside a dimension line for its value

// Names match by case, and an empty one counts as "int". An unlisted name takes its hue from its
// hash, modulo 360 to stay in the hue range, so equal names share a colour within a picture.
QColor LayerColour(const QString& layer)
{
    static const QHash<QString, QColor> known{
        {QStringLiteral("int"), QColor(30, 30, 30)},
        {QStringLiteral("SERRANDE"), QColor(20, 90, 200)},
        {QStringLiteral("quote"), QColor(0, 130, 60)},
        {QStringLiteral("QUOTE"), QColor(0, 130, 60)},
        {QStringLiteral("OMEGA"), QColor(200, 40, 40)},
        {QStringLiteral("PROFILIOMEGA"), QColor(200, 40, 40)},
        {QStringLiteral("QUOTEPANNELLI"), QColor(0, 130, 130)},
        {QStringLiteral("QUOTEESECUTIVO"), QColor(130, 0, 130)},
    };
    const QString name = layer.isEmpty() ? QStringLiteral("int") : layer;
    if (known.contains(name))
        return known.value(name);
    return QColor::fromHsv(int(qHash(name) % 360), 200, 170);
}

// Collects the extent of what will be drawn, then draws it with y pointing up.
class Canvas
{
public:
    // The point is widened to a 1 mm square because QRectF::united ignores a null rectangle: a
    // bare point would leave the bounds unchanged.
    void Extend(double x, double y)
    {
        m_bounds = m_bounds.united(QRectF(x, y, 0.0, 0.0).normalized().adjusted(-0.5, -0.5, 0.5, 0.5));
    }

    bool Write(const QString& path, const QString& title, const std::function<void(Canvas&)>& draw)
    {
        const QRectF box = (m_bounds.isNull() ? QRectF(0, 0, 100, 100) : m_bounds)
                               .adjusted(-kMargin, -kMargin, kMargin, kMargin);
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setTitle(title);
        svg.setSize(box.size().toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), box.size()));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        painter.fillRect(QRectF(QPointF(0, 0), box.size()), Qt::white);
        // Page y runs downwards and box.bottom() is the largest y of the geometry, so a point
        // lands at (x - left, bottom - y). With nothing extended the box runs from -120 to 220
        // both ways, and the origin lands at (120, 220) on a page of 340 by 340.
        m_toPage = QTransform(1, 0, 0, -1, -box.left(), box.bottom());
        m_painter = &painter;
        draw(*this);
        m_painter = nullptr;
        return painter.end() && QFile::exists(path);
    }

    void SetPen(const QString& layer, double width = 1.0, bool dashed = false, double dashScale = 0.5)
    {
        QPen pen(LayerColour(layer), width);
        if (dashed) {
            pen.setStyle(Qt::CustomDashLine);
            // Qt counts dash lengths in pen widths, so dividing by the width keeps them in
            // millimetres: scale 0.5 at width 3 gives 3.33 widths, a 10 mm dash. The width must
            // not be zero here.
            const double unit = 20.0 * (dashScale > 0.0 ? dashScale : 0.5) / width;
            pen.setDashPattern({unit, unit});
        }
        m_painter->setPen(pen);
        m_painter->setBrush(Qt::NoBrush);
    }
    void Line(double xA, double yA, double xB, double yB)
    {
        m_painter->drawLine(QLineF(m_toPage.map(QPointF(xA, yA)), m_toPage.map(QPointF(xB, yB))));
    }
    void Rect(double left, double bottom, double width, double height)
    {
        m_painter->drawPolygon(m_toPage.map(QPolygonF(QRectF(left, bottom, width, height))));
    }
    void Text(double x, double y, const QString& text, double size = 18.0)
    {
        QFont font = m_painter->font();
        font.setPixelSize(int(size));
        m_painter->setFont(font);
        // Only the anchor point is mapped, not the painter itself, so the letters stay upright
        // although y is flipped.
        m_painter->drawText(m_toPage.map(QPointF(x, y)), text);
    }
    // A dimension between two points along one axis, drawn at an offset from the first.
    void Dimension(QPointF a, QPointF b, bool vertical, double distance, const QString& text)
    {
        const double measured = vertical ? std::abs(b.y() - a.y()) : std::abs(b.x() - a.x());
        const double at = vertical ? a.x() + distance : a.y() + distance;
        const QPointF from = vertical ? QPointF(at, a.y()) : QPointF(a.x(), at);
        const QPointF to = vertical ? QPointF(at, b.y()) : QPointF(b.x(), at);
        Line(a.x(), a.y(), from.x(), from.y());
        Line(b.x(), b.y(), to.x(), to.y());
        Line(from.x(), from.y(), to.x(), to.y());
        for (const auto& [tip, towards] : {std::pair{from, to}, std::pair{to, from}}) {
            const QLineF shaft(tip, towards);
            // A shaft under 24 mm has no room for two heads. The skip also keeps a zero-length
            // shaft, which has no direction, away from setLength.
            if (shaft.length() < 2 * kArrow)
                continue;
            QLineF side = shaft;
            side.setLength(kArrow);
            for (const double angle : {20.0, -20.0}) {
                QLineF barb = side;
                barb.setAngle(shaft.angle() + angle);
                Line(tip.x(), tip.y(), barb.p2().x(), barb.p2().y());
            }
        }
        const QPointF middle = (from + to) / 2.0;
        Text(middle.x() + 4.0, middle.y() + 4.0, text.isEmpty() ? QString::number(measured) : text);
    }

private:
    QRectF m_bounds;
    QTransform m_toPage;
    QPainter* m_painter = nullptr;
};

void ExtendByObject(Canvas& canvas, const infoOggettiCad& o)
{
    switch (o.kind) {
    case 2:
        canvas.Extend(o.x1, o.y1);
        // For a rectangle x2 is the width, not a coordinate: x1 = 10 and x2 = 50 put the right
        // edge at 60.
        canvas.Extend(o.x1 + o.x2, o.y2);
        break;
    case 5:
        canvas.Extend(o.x1, o.y1);
        canvas.Extend(o.x1, o.y2);
        // For this kind x2 holds a y coordinate, where the second dimension starts.
        canvas.Extend(o.x1, o.x2);
        // Its dimension lines stand at separate offsets from x1, so the largest one decides the
        // room needed.
        canvas.Extend(o.x1 + std::max({o.penScale, o.offset2, o.offset3}) + kTextRoom, o.y1);
        break;
    case 6:
        canvas.Extend(o.x1, o.y1);
        canvas.Extend(o.x2 + o.penScale + kTextRoom, o.y2);
        break;
    case 7:
        canvas.Extend(o.x1, o.y1);
        canvas.Extend(o.x2, o.y2 + o.penScale + kTextRoom);
        break;
    default:
        canvas.Extend(o.x1, o.y1);
        canvas.Extend(o.x2, o.y2);
    }
}

void DrawObject(Canvas& canvas, const infoOggettiCad& o)
{
    // the pen of a dimension is its style
    const bool shape = o.kind == 1 || o.kind == 2;
    // Pen 2 selects dashes rather than a width, and such a line is drawn 1 mm wide. Any other
    // positive pen is the width itself, so pen 3 gives 3 mm.
    const bool dashed = shape && o.pen == 2.0;
    canvas.SetPen(o.layer, shape && !dashed && o.pen > 0.0 ? o.pen : 1.0, dashed, o.penScale);
    switch (o.kind) {
    case 1:
        canvas.Line(o.x1, o.y1, o.x2, o.y2);
        break;
    // a shape named by two points (the plate pack's edge from its corner to its tip) and its
    // linear dimension, both from (x1, y2) to (x2, y1) as the drawing reads them
    case 8:
    case 12:
        canvas.Line(o.x1, o.y2, o.x2, o.y1);
        break;
    case 2:
        canvas.Rect(o.x1, o.y1, o.x2, o.y2 - o.y1);
        break;
    case 5:
        // This dimension and the next both end at y1: with y1 = 0, y2 = 1000 and x2 = 600 they
        // read 1000 and 600.
        canvas.Dimension({o.x1, o.y2}, {o.x1, o.y1}, true, o.penScale, QString());
        canvas.Dimension({o.x1, o.x2}, {o.x1, o.y1}, true, o.offset2, QString());
        if (o.y3 != o.y2)
            canvas.Dimension({o.x1, o.y2}, {o.x1, o.y3}, true, o.offset3, QString());
        break;
    case 6:
        // A non-empty text2 replaces the measured distance between y2 and y1; the offset counts
        // from x1.
        canvas.Dimension({o.x1, o.y2}, {o.x2, o.y1}, true, o.penScale, o.text2);
        break;
    case 7:
        canvas.Dimension({o.x1, o.y2}, {o.x2, o.y1}, false, o.penScale, o.text2);
        break;
    default:
        // A kind without a case of its own appears as its number instead of vanishing from the
        // picture.
        canvas.Text(o.x1, o.y1, QStringLiteral("kind %1").arg(o.kind));
    }
}

// a block insertion: its placed size when the record has one, else a 50 mm mark
QPolygonF BlockOutline(const infoDwg& d)
{
    // Each side falls back separately: valueA 120 with valueB 0 gives 120 by 50.
    const double width = d.valueA > 0.0 ? d.valueA : 50.0;
    const double height = d.valueB > 0.0 ? d.valueB : 50.0;
    QTransform turn;
    // QTransform applies the later call to the points first, so the outline turns about its own
    // corner and then moves to the insertion point. With y up, a positive angle turns it
    // counter-clockwise.
    turn.translate(d.insertX, d.insertY);
    turn.rotateRadians(d.rotation);
    return turn.map(QPolygonF(QRectF(0.0, 0.0, width, height)));
}

} // namespace

namespace CadSvgPicture {

bool WriteModuleView(const infoPannelliSezione& module, int view, const QString& path)
{
    Canvas canvas;
    for (const infoOggettiCad& o : module.cadObjects)
        if (o.view == view)
            ExtendByObject(canvas, o);
    // The corners are counted, not just the insertion point, since a turned block can reach left
    // of it or below it.
    for (const infoDwg& d : module.drawings)
        if (d.view == view)
            for (const QPointF& corner : BlockOutline(d))
                canvas.Extend(corner.x(), corner.y());
    return canvas.Write(path, QStringLiteral("module view %1").arg(view), [&](Canvas& c) {
        for (const infoOggettiCad& o : module.cadObjects)
            if (o.view == view)
                DrawObject(c, o);
        for (const infoDwg& d : module.drawings) {
            if (d.view != view)
                continue;
            c.SetPen(d.layer);
            const QPolygonF outline = BlockOutline(d);
            for (int i = 0; i < 4; ++i)
                c.Line(outline[i].x(), outline[i].y(), outline[(i + 1) % 4].x(), outline[(i + 1) % 4].y());
            c.Line(outline[0].x(), outline[0].y(), outline[2].x(), outline[2].y());
            c.Line(outline[1].x(), outline[1].y(), outline[3].x(), outline[3].y());
            c.Text(outline[0].x(), outline[0].y() - 20.0, d.blockName, 14.0);
        }
    });
}

bool WriteFace(const infoPareteSezione& face, const QString& path)
{
    Canvas canvas;
    canvas.Extend(0.0, 0.0);
    canvas.Extend(face.width, face.height);
    for (const infoOmega& omega : face.omegas) {
        // A profile runs from its position along x when horizontal, otherwise upwards: from (100,
        // 200) with length 800 it ends at (900, 200) or (100, 1000). Both ends are counted because
        // they may lie outside the face.
        canvas.Extend(omega.positionX, omega.positionY);
        canvas.Extend(omega.positionX + (omega.horizontal ? omega.length : 0.0),
                      omega.positionY + (omega.horizontal ? 0.0 : omega.length));
    }
    return canvas.Write(path, QStringLiteral("face %1").arg(face.number), [&](Canvas& c) {
        c.SetPen(QStringLiteral("int"));
        c.Rect(0.0, 0.0, face.width, face.height);
        c.SetPen(QStringLiteral("QUOTEPANNELLI"));
        for (const svilPann& panel : face.panels)
            c.Rect(panel.posx, panel.posy, panel.x, panel.y);
        for (const infoOmega& omega : face.omegas) {
            c.SetPen(QStringLiteral("OMEGA"), 3.0, omega.excluded != 0);
            const double xEnd = omega.positionX + (omega.horizontal ? omega.length : 0.0);
            const double yEnd = omega.positionY + (omega.horizontal ? 0.0 : omega.length);
            c.Line(omega.positionX, omega.positionY, xEnd, yEnd);
        }
        c.Text(0.0, face.height + 30.0, QStringLiteral("face %1").arg(face.number));
    });
}

} // namespace CadSvgPicture
