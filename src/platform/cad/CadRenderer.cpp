/*
 * Paints a drawing or a single block through a QPainter, and uses the same route for images, PDF
 * files and printers. The page outputs go through PaintPage, which fits a camera to the drawing,
 * then Paint and PaintList, where a Painting walks the graphics and calls itself for blocks and
 * children. Painting shares one painter among all its methods: each drawing step counts on the
 * transform being toDevice and the brush being off, and m_pen must match the painter's pen or be
 * empty.
 */
#include "platform/cad/CadRenderer.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadCamera.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadHatchPattern.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadShapes.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>
#include <numbers>

namespace {

constexpr double kLineWidthMm = 0.25;
constexpr double kMinTextPx = 1.5;
// Pattern lines closer than this are replaced by a tint.
constexpr double kMinHatchSpacingPx = 2.0;
constexpr int kMaxHatchSegments = 50000;
constexpr double kPageMargin = 0.02;
constexpr double kPdfMarginMm = 10.0;
// texts are laid out at this size and scaled, so that any height comes out exactly
constexpr int kFontPixels = 100;

// A family's font at the size texts are laid out at, with the height of its capitals.
struct TextFont
{
    QFont font;
    QFontMetricsF metrics;
    double capHeight;
};

const TextFont& fontOf(const QString& family)
{
    // One cache for each thread, so no lock is needed. The returned reference leads into the hash,
    // and a later call that adds a family may move the entries: use it before asking for another
    // font.
    thread_local QHash<QString, TextFont> fonts;
    auto found = fonts.find(family);
    if (found == fonts.end()) {
        QFont font(family.isEmpty() ? QStringLiteral("Arial") : family);
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(kFontPixels);
        const QFontMetricsF metrics(font);
        // A font that reports no capital height gets 0.7 of its ascent, because callers divide by
        // this value.
        const double capHeight = metrics.capHeight() > 0 ? metrics.capHeight() : metrics.ascent() * 0.7;
        found = fonts.insert(family, TextFont{font, metrics, capHeight});
    }
    return *found;
}

// pixels per drawing unit of a transformation (its mean scale)
double scaleOf(const QTransform& t)
{
    // The determinant is the factor for areas, so its root is the mean factor for lengths: 4
    // across and 9 up give 6. The absolute value keeps mirrored transformations from giving NaN.
    return std::sqrt(std::abs(t.determinant()));
}

QTransform placementOf(const CadMatrix& m)
{
    // QTransform multiplies a row vector from the left, so the 2 x 2 part goes in transposed and
    // the translation comes last. The z parts are dropped.
    return {m.At(0, 0), m.At(1, 0), m.At(0, 1), m.At(1, 1), m.At(0, 3), m.At(1, 3)};
}

} // namespace

// One paint: the painter, the pen it has and the fonts laid out so far.
class CadRenderer::Painting
{
public:
    // The pen is never thinner than one pixel: at 96 dpi 0.25 mm is 0.94 pixels and becomes 1, at
    // 1200 dpi it is about 11.8.
    Painting(const CadDrawing& drawing, QPainter& painter)
        : m_drawing(drawing), m_painter(painter),
          m_lineWidthPx(std::max(1.0, kLineWidthMm * painter.device()->logicalDpiX() / 25.4))
    {
    }

    void DrawList(const CadGraphicList& graphics, const QTransform& toDevice)
    {
        m_painter.setTransform(toDevice);
        for (int i = 0; i < graphics.Count(); ++i)
            DrawGraphic(*graphics.Item(i), toDevice);
    }

private:
    void DrawGraphic(const CadGraphic& graphic, const QTransform& toDevice)
    {
        // Returning here also skips the children and a reference's whole block, whatever layers
        // those are on. The layer pointer must not be null.
        if (!graphic.Layer()->IsVisible())
            return;
        // The graphic's own colour wins; without one it takes that of its layer. Graphics inside a
        // block do not take the reference's colour.
        const QColor colour = cadshapes::penColour(graphic).value_or(graphic.Layer()->Color());
        switch (graphic.Kind()) {
        case CadGraphicKind::Group:
            break;
        case CadGraphicKind::Circle: {
            CadPoint centre;
            double radius = 0;
            if (!cadshapes::circle(graphic, &centre, &radius))
                break;
            QPainterPath area;
            area.addEllipse(QPointF(centre.x, centre.y), radius, radius);
            // The hatch goes first so that the outline lies on top of it. SetPen has to follow, as
            // DrawHatch uses a pen of its own.
            DrawHatch(graphic, area, toDevice, colour);
            SetPen(graphic, colour, toDevice);
            m_painter.drawPath(area);
            break;
        }
        case CadGraphicKind::Arc: {
            cadshapes::Arc arc;
            if (graphic.VertexCount() < 2)
                break;
            SetPen(graphic, colour, toDevice);
            if (!cadshapes::arcFromBulge(graphic.Vertex(0).Point(), graphic.Vertex(1).Point(), graphic.Bulge(), &arc)) {
                DrawLines(cadshapes::polyline(graphic));
                break;
            }
            // the painter turns angles the other way in y-up coordinates
            const QRectF box(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius, 2 * arc.radius);
            const double startDeg = arc.startRad * 180 / std::numbers::pi;
            const double sweepDeg = arc.sweepRad * 180 / std::numbers::pi;
            QPainterPath path;
            // Qt counts 90 degrees towards smaller y, so an arc that starts at 90 degrees here is
            // passed as -90, and its sweep changes sign too.
            path.arcMoveTo(box, -startDeg);
            path.arcTo(box, -startDeg, -sweepDeg);
            m_painter.drawPath(path);
            break;
        }
        case CadGraphicKind::Box: {
            const QPolygonF polygon = cadshapes::outline(graphic);
            QPainterPath area;
            area.addPolygon(polygon);
            area.closeSubpath();
            DrawHatch(graphic, area, toDevice, colour);
            SetPen(graphic, colour, toDevice);
            m_painter.drawPolygon(polygon);
            break;
        }
        case CadGraphicKind::Hatch: {
            QPainterPath area;
            area.addPolygon(cadshapes::outline(graphic));
            area.closeSubpath();
            // A hatched area is filled or patterned but gets no outline, unlike a box.
            if (cadshapes::solidFill(graphic))
                m_painter.fillPath(area, colour);
            else
                DrawHatch(graphic, area, toDevice, colour);
            break;
        }
        case CadGraphicKind::Text:
            if (const std::optional<CadDimensionPicture::Label> label = CadDimensionPicture::TextLabel(graphic))
                DrawLabel(*label, toDevice, colour);
            break;
        case CadGraphicKind::DoubleLine:
            SetPen(graphic, colour, toDevice);
            DrawLines(cadshapes::doubleLines(graphic));
            break;
        case CadGraphicKind::BlockReference:
            if (const CadBlock* block = m_drawing.Block(graphic.BlockName())) {
                // With QTransform the left factor acts first, the reverse of CadMatrix: block
                // points go through the placement and then to the device.
                DrawList(block->Graphics(), placementOf(graphic.Placement()) * toDevice);
                // DrawList has left the painter in the block's coordinates; the graphics after
                // this one need the outer transform back.
                m_painter.setTransform(toDevice);
            }
            break;
        case CadGraphicKind::Leader:
        case CadGraphicKind::HorizontalDimension:
        case CadGraphicKind::VerticalDimension:
        case CadGraphicKind::LinearDimension:
            DrawDimension(graphic, toDevice, colour);
            break;
        case CadGraphicKind::Line:
        case CadGraphicKind::TwoPointLine:
        default:
            SetPen(graphic, colour, toDevice);
            // The common two-point line is drawn directly, without building a list.
            if (graphic.VertexCount() == 2)
                m_painter.drawLine(QLineF(graphic.Vertex(0).x, graphic.Vertex(0).y, graphic.Vertex(1).x, graphic.Vertex(1).y));
            else
                DrawLines(cadshapes::polyline(graphic));
            break;
        }
        // Children are painted after their parent, so on top of it, and in its coordinates; a
        // block's placement does not apply to them.
        if (graphic.Children().Count() > 0)
            DrawList(graphic.Children(), toDevice);
    }

    void DrawLines(const QList<QLineF>& lines)
    {
        if (lines.size() == 1)
            m_painter.drawLine(lines.front());
        else
            m_painter.drawLines(lines);
    }

    void DrawDimension(const CadGraphic& graphic, const QTransform& toDevice, const QColor& colour)
    {
        const CadDimensionPicture* made = graphic.DimensionPicture();
        if (!made)
            return;
        const CadDimensionPicture& picture = *made;
        SetPen(graphic, colour, toDevice);
        DrawLines(picture.lines);
        for (const QPolygonF& arrow : picture.arrows) {
            // Point 0 is where the arrow's two sides meet. Arrows whose side is shorter than one
            // pixel on the device are left out.
            if (QLineF(arrow[0], arrow[1]).length() * scaleOf(toDevice) < 1)
                continue;
            if (picture.filledArrows) {
                m_painter.setBrush(colour);
                m_painter.drawPolygon(arrow);
                // The brush must be off again, or the next circle, box or text frame would be
                // filled.
                m_painter.setBrush(Qt::NoBrush);
            } else {
                // An open arrow is two strokes meeting at point 0, with the back left open.
                m_painter.drawPolyline(QPolygonF{arrow[1], arrow[0], arrow[2]});
            }
        }
        DrawLabel(picture.label, toDevice, colour);
        const QString text = picture.label.text.trimmed();
        if (picture.framedText && !text.isEmpty() && picture.label.height > 0) {
            // the frame round the text as the font sets it, in drawing units
            const TextFont& font = fontOf(picture.label.font);
            // The advance is measured at the layout size and brought to drawing units by the
            // capitals: an advance of 144 with capitals of 72 and a text height of 5 gives 10.
            const double width = font.metrics.horizontalAdvance(text) * picture.label.height / font.capHeight;
            // DrawLabel has changed the pen, so it is set again for the frame.
            SetPen(graphic, colour, toDevice);
            m_painter.drawPolygon(picture.TextFrame(width));
        }
    }

    // The label's base line and height taken to the device, the text kept readable; blanks at
    // its ends (the dimension style's "$DIMPOST" is one) do not move it.
    void DrawLabel(const CadDimensionPicture::Label& label, const QTransform& toDevice, const QColor& colour)
    {
        const QString text = label.text.trimmed();
        if (text.isEmpty() || !(label.height > 0))
            return;
        const double rad = label.angleDeg * std::numbers::pi / 180;
        const QPointF anchor = toDevice.map(label.anchor);
        // The base line's direction and the text's height are mapped as vectors, so they carry
        // whatever turning, scaling or mirroring toDevice contains.
        QPointF along = toDevice.map(label.anchor + QPointF(std::cos(rad), std::sin(rad))) - anchor;
        const QPointF up = toDevice.map(label.anchor + QPointF(-std::sin(rad), std::cos(rad)) * label.height) - anchor;
        const double heightPx = std::hypot(up.x(), up.y());
        // The negated comparison also rejects NaN. Texts below 1.5 pixels are not drawn at all.
        if (!(heightPx >= kMinTextPx) || !std::isfinite(heightPx))
            return;
        const TextFont& font = fontOf(label.font);
        // Capitals 72 high at the layout size that should be 18 pixels high give a scale of 0.25.
        const double scale = heightPx / font.capHeight;
        const double width = font.metrics.horizontalAdvance(text);
        Qt::Alignment alignment = label.alignment;
        double baseline = 0;
        // A mirrored text (a block placed mirrored) reads forwards in the box its mirror image
        // covers: turned back along its line when that runs leftwards, its alignment swapped;
        // otherwise hung below its base line.
        const bool mirrored = along.x() * up.y() - along.y() * up.x() > 0;
        // Device y grows downwards, so plain text has along (1, 0) and up (0, -1), a cross product
        // of -1, and a positive one means mirrored. TextBox in CadInk.cpp makes the same choice
        // with the opposite sign because its y grows upwards; the two must stay in step.
        if (mirrored && along.x() < 0) {
            along = -along;
            // The exclusive or swaps left and right when one of them is set. Centred text is kept
            // out, as it would otherwise gain both flags.
            if (alignment & (Qt::AlignLeft | Qt::AlignRight))
                alignment ^= Qt::AlignLeft | Qt::AlignRight;
        } else if (mirrored) {
            // Moving the base line down by the capitals' height puts their tops on the label's
            // line. This offset and x are in layout units, since the scale is applied to them
            // later.
            baseline = font.capHeight;
        }
        double x = 0;
        if (alignment & Qt::AlignHCenter)
            x = -width / 2;
        else if (alignment & Qt::AlignRight)
            x = -width;
        // The calls take effect on a point in reverse: letters are scaled, then turned, then moved
        // to the anchor. One scale for both directions keeps the letters in proportion even when
        // the drawing is stretched.
        QTransform place;
        place.translate(anchor.x(), anchor.y());
        place.rotateRadians(std::atan2(along.y(), along.x()));
        place.scale(scale, scale);
        m_painter.setTransform(place);
        m_painter.setFont(font.font);
        m_painter.setPen(colour);
        // The pen was set past SetPen, so the remembered key no longer holds and the next SetPen
        // must not skip its work.
        m_pen.reset();
        m_painter.drawText(QPointF(x, baseline), text);
        m_painter.setTransform(toDevice);
    }

    // The pattern's lines clipped to the area; a tint of the colour when they lie too close.
    void DrawHatch(const CadGraphic& graphic, const QPainterPath& area, const QTransform& toDevice, const QColor& colour)
    {
        double scale = 1;
        const CadHatchPattern* pattern = cadshapes::hatchPattern(graphic, &scale);
        if (!pattern)
            return;
        QList<QLineF> segments;
        if (pattern->Spacing() * scale * scaleOf(toDevice) < kMinHatchSpacingPx
            || !pattern->Segments(area.boundingRect(), scale, kMaxHatchSegments, &segments)) {
            QColor tint = colour;
            tint.setAlpha(64);
            m_painter.fillPath(area, tint);
            return;
        }
        m_painter.save();
        // Segments cover the area's bounding box, so the clip trims them to the shape.
        // Intersecting keeps a clip the caller has set, and restore brings that one back.
        m_painter.setClipPath(area, Qt::IntersectClip);
        // The pen is solid because the pattern's dashes are already separate segments.
        m_painter.setPen(Pen(colour, false, 0));
        m_painter.drawLines(segments);
        m_painter.restore();
        m_pen.reset();
    }

    QPen Pen(const QColor& colour, bool dashed, double dashPx) const
    {
        QPen pen(colour, m_lineWidthPx);
        // A cosmetic pen keeps its width in pixels whatever the transform, so zooming does not
        // thicken the lines.
        pen.setCosmetic(true);
        if (dashed) {
            // Qt takes dash lengths in multiples of the pen width: a 12 pixel dash with a 2 pixel
            // pen is passed as 6. The minimum of 1 keeps dashes and gaps from vanishing when
            // zoomed out.
            const double dash = std::max(1.0, dashPx * kDashedDashRatio / m_lineWidthPx);
            const double gap = std::max(1.0, dashPx * (1 - kDashedDashRatio) / m_lineWidthPx);
            pen.setDashPattern({dash, gap});
        }
        return pen;
    }

    void SetPen(const CadGraphic& graphic, const QColor& colour, const QTransform& toDevice)
    {
        double dashScale = 1;
        const bool dashed = cadshapes::dashedPen(graphic, &dashScale);
        // Since the pen is cosmetic its dashes would not follow the zoom, so the period is
        // converted to pixels here. It differs between blocks placed at different scales, which is
        // why it is part of the key.
        const double periodPx = dashed ? (cadshapes::kDashedDash + cadshapes::kDashedGap) * dashScale * scaleOf(toDevice) : 0;
        const PenKey key{colour.rgba(), periodPx};
        if (m_pen && *m_pen == key)
            return;
        m_painter.setPen(Pen(colour, dashed, periodPx));
        m_pen = key;
    }

    // The line width stays the same for a whole paint, so colour and dash period are enough to
    // tell pens apart.
    struct PenKey
    {
        QRgb colour;
        double dashPeriodPx;  // 0: solid
        bool operator==(const PenKey&) const = default;
    };

    static constexpr double kDashedDashRatio = cadshapes::kDashedDash / (cadshapes::kDashedDash + cadshapes::kDashedGap);

    const CadDrawing& m_drawing;
    QPainter& m_painter;
    const double m_lineWidthPx;
    // Empty means unknown: at the start, and after any step that sets the painter's pen directly.
    std::optional<PenKey> m_pen;
};

// The result is in the unit of height, be it pixels or drawing units. Blanks at the ends are not
// counted, just as DrawLabel does not draw them.
double CadRenderer::TextLength(const QString& text, const QString& family, double height)
{
    const TextFont& font = fontOf(family);
    return font.metrics.horizontalAdvance(text.trimmed()) * height / font.capHeight;
}

void CadRenderer::Paint(QPainter& painter, const CadCamera& camera) const
{
    PaintList(painter, camera, m_drawing.Graphics());
}

void CadRenderer::PaintBlock(QPainter& painter, const CadCamera& camera, const CadBlock& block) const
{
    PaintList(painter, camera, block.Graphics());
}

void CadRenderer::PaintList(QPainter& painter, const CadCamera& camera, const CadGraphicList& graphics) const
{
    // Saving and restoring hands the painter back with the caller's pen, brush, hints and
    // transform.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    // the camera maps onto the painter's own coordinates: a page or a cell drawn elsewhere keeps its place
    Painting(m_drawing, painter).DrawList(graphics, camera.WorldToDeviceTransform() * painter.transform());
    painter.restore();
}

void CadRenderer::PaintPage(QPainter& painter, const QRectF& rect) const
{
    painter.fillRect(rect, Qt::white);
    // The margin is 2% of the shorter side: 14 on a page of 1000 by 700.
    const double margin = kPageMargin * std::min(rect.width(), rect.height());
    CadCamera camera;
    // the dimensions' texts stand out of their lines' box: fitted by it they left the page
    camera.ZoomToExtents(CadDimensionPicture::ShownExtents(m_drawing.Graphics()), rect.adjusted(margin, margin, -margin, -margin));
    Paint(painter, camera);
}

QImage CadRenderer::ToImage(const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // A new QImage holds undefined pixels; the white fill in PaintPage covers them all.
    PaintPage(painter, image.rect());
    return image;
}

bool CadRenderer::PaintOnePage(QPagedPaintDevice& device, QString* error) const
{
    return PrintPages(device, {&m_drawing}, error);
}

bool CadRenderer::PrintPages(QPagedPaintDevice& device, const QList<const CadDrawing*>& drawings, QString* error)
{
    // The orientation is set before painting begins so that it holds for the first page and for
    // the printable size read below.
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("the page could not be started");
        return false;
    }
    const QRect printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    for (qsizetype i = 0; i < drawings.size(); ++i) {
        // Beginning the painter has already opened the first page, so a new one is asked for only
        // from the second drawing on.
        if (i > 0 && !device.newPage()) {
            if (error)
                *error = QStringLiteral("page %1 could not be started").arg(i + 1);
            painter.end();
            return false;
        }
        // The painter's origin is the corner of the printable area, so only the size of that
        // rectangle is used and not its offset in the page.
        CadRenderer(*drawings[i]).PaintPage(painter, QRectF(QPointF(0, 0), printable.size()));
    }
    return painter.end();
}

bool CadRenderer::WritePdf(const QString& path, const QPageSize& pageSize, QString* error) const
{
    // Opening the file first gives the system's own reason for a failure. It also empties a file
    // already there, even if painting fails later.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, probe.errorString());
        return false;
    }
    // Closed before the writer opens the same path.
    probe.close();
    QPdfWriter writer(path);
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter);
    QString reason;
    if (!PaintOnePage(writer, &reason)) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}

bool CadRenderer::Print(QPrinter& printer, QString* error) const
{
    // The printer's own settings apply except for the orientation, which PrintPages turns to
    // landscape.
    return PaintOnePage(printer, error);
}
