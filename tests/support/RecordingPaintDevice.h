#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <memory>
#include <vector>

// A paint device that keeps what was drawn on it, in device coordinates, so that tests can ask
// which texts and shapes a drawing made and with which pen, without reading pixels.
struct RecordedText
{
    QString text;
    QRectF rect;     // the text's line box: its advance across, the font's height down
    QColor colour;
};

struct RecordedShape
{
    enum class Kind { Line, Polyline, Polygon, Path, Ellipse, Rect, Picture };
    Kind kind;
    QPainterPath path;
    QPen pen;
    QBrush brush;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    RecordingPaintDevice(int width, int height);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    const std::vector<RecordedText>& Texts() const;
    const std::vector<RecordedShape>& Shapes() const;
    // the texts equal to text, in drawing order
    std::vector<RecordedText> TextsEqualTo(const QString& text) const;
    // the shapes drawn with a pen of this colour
    std::vector<RecordedShape> ShapesWithPen(const QColor& colour) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    int m_width;
    int m_height;
};
