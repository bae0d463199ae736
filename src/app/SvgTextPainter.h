#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

// An SVG document drawn with its plain texts as text. QSvgRenderer draws a text as the outlines
// of its glyphs, which a PDF keeps as paths (hundreds of kilobytes for a fan chart, slow to write
// and compress). A document of plain shapes and plain texts at its top level is cut into runs of
// shapes, each drawn by a renderer of its own, and the texts between them are drawn by the
// painter in the document's order; any other document is drawn by one renderer as it stands.
class SvgTextPainter
{
public:
    explicit SvgTextPainter(const QByteArray& data);
    ~SvgTextPainter();
    SvgTextPainter(const SvgTextPainter&) = delete;
    SvgTextPainter& operator=(const SvgTextPainter&) = delete;

    bool isValid() const;
    QSize defaultSize() const;
    // True when the texts are drawn by the painter.
    bool drawsTexts() const { return !m_layers.empty(); }
    // The document stretched over target, as QSvgRenderer::render draws it.
    void render(QPainter& painter, const QRectF& target) const;

private:
    struct Text
    {
        QPointF at;   // the anchor point on the baseline, in the document's units
        QString family;
        int size = 0; // pixels of the document's units
        double anchor = 0; // the share of the advance left of the anchor point: 0, 0.5 or 1
        QColor fill;
        QString text;
    };
    // a run of shapes, or one text
    struct Layer
    {
        std::unique_ptr<QSvgRenderer> shapes;
        Text text;
    };

    bool Split(const QString& document);
    void DrawText(QPainter& painter, const Text& text) const;

    std::unique_ptr<QSvgRenderer> m_whole;
    std::vector<Layer> m_layers;
};
