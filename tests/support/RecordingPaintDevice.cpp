/*
 * Takes the place of a drawing backend: QPainter passes its state changes and drawing calls to the
 * nested Engine, which keeps the current pen, brush and transform and stores what is drawn as
 * texts and shapes in device coordinates. The device owns the engine, and its query methods read
 * the engine's two lists. The lists grow in drawing order and are not emptied when a painter
 * begins, so several painters on one device add to the same record.
 */
#include "support/RecordingPaintDevice.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QTextItem>
#include <climits>

class RecordingPaintDevice::Engine : public QPaintEngine
{
public:
    // With all features claimed, QPainter leaves the transform to the engine instead of applying
    // it to the primitives first; Add and drawTextItem rely on that when they map with
    // m_transform.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Reads just the parts flagged as changed; the others keep their last value, so a later shape
    // still gets the pen set before it.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawLines(const QLineF* lines, int count) override
    {
        // One call with three lines gives three shapes, so tests can count lines however they were
        // batched.
        for (int i = 0; i < count; ++i) {
            QPainterPath path(lines[i].p1());
            path.lineTo(lines[i].p2());
            Add(RecordedShape::Kind::Line, path);
        }
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // A polyline stays open. The polygon modes get their last side here: three points become a
        // closed triangle.
        if (mode != PolylineMode)
            path.closeSubpath();
        Add(mode == PolylineMode ? RecordedShape::Kind::Polyline : RecordedShape::Kind::Polygon, path);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QList<QPointF> converted;
        for (int i = 0; i < count; ++i)
            converted.append(QPointF(points[i]));
        drawPolygon(converted.constData(), count, mode);
    }
    void drawPath(const QPainterPath& path) override { Add(RecordedShape::Kind::Path, path); }
    void drawEllipse(const QRectF& rect) override
    {
        QPainterPath path;
        path.addEllipse(rect);
        Add(RecordedShape::Kind::Ellipse, path);
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            Add(RecordedShape::Kind::Rect, path);
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override
    {
        // The pixels are not kept, only the rectangle the picture fills. The pen and brush current
        // at that moment are stored with it too.
        QPainterPath path;
        path.addRect(target);
        Add(RecordedShape::Kind::Picture, path);
    }
    void drawImage(const QRectF& target, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        QPainterPath path;
        path.addRect(target);
        Add(RecordedShape::Kind::Picture, path);
    }
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        const QFontMetricsF metrics(item.font());
        // Text is placed by its baseline, so the box starts one ascent above it: baseline 100,
        // ascent 12 and height 15 give a box from 88 to 103.
        const QRectF box(baseline.x(), baseline.y() - metrics.ascent(),
                         metrics.horizontalAdvance(item.text()), metrics.height());
        // Under a rotation mapRect gives the upright bounding rectangle: a box 40 wide and 15 high
        // turned by 90 degrees is recorded 15 wide and 40 high.
        texts.push_back({item.text(), m_transform.mapRect(box), m_pen.color()});
    }

    std::vector<RecordedText> texts;
    std::vector<RecordedShape> shapes;

private:
    void Add(RecordedShape::Kind kind, const QPainterPath& path)
    {
        // Only the path is mapped. The pen is kept as it was set, so its width is not scaled by
        // the transform.
        shapes.push_back({kind, m_transform.map(path), m_pen, m_brush});
    }

    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

RecordingPaintDevice::RecordingPaintDevice(int width, int height)
    : m_engine(std::make_unique<Engine>())
    , m_width(width)
    , m_height(height)
{
}

// Defined here because the unique_ptr needs the complete Engine to delete it.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return m_engine.get();
}

const std::vector<RecordedText>& RecordingPaintDevice::Texts() const
{
    return m_engine->texts;
}

const std::vector<RecordedShape>& RecordingPaintDevice::Shapes() const
{
    return m_engine->shapes;
}

std::vector<RecordedText> RecordingPaintDevice::TextsEqualTo(const QString& text) const
{
    std::vector<RecordedText> found;
    for (const RecordedText& recorded : m_engine->texts)
        if (recorded.text == text)
            found.push_back(recorded);
    return found;
}

std::vector<RecordedShape> RecordingPaintDevice::ShapesWithPen(const QColor& colour) const
{
    std::vector<RecordedShape> found;
    // A pen of style NoPen still carries a colour, so the style is checked first; otherwise shapes
    // without an outline would match. QColor equality includes the alpha value.
    for (const RecordedShape& shape : m_engine->shapes)
        if (shape.pen.style() != Qt::NoPen && shape.pen.color() == colour)
            found.push_back(shape);
    return found;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return m_width;
    case PdmHeight: return m_height;
    // 25.4 mm per inch at 96 dots per inch, in whole numbers: 960 pixels give 254 mm, and 100
    // pixels give 26, rounded down. It has to agree with the 96 returned for the resolutions
    // below.
    case PdmWidthMM: return m_width * 254 / 960;
    case PdmHeightMM: return m_height * 254 / 960;
    // The colours of a 32-bit depth are more than an int can hold.
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // The ratio 1 in the fixed-point form Qt expects, which it divides by the same scale.
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}
