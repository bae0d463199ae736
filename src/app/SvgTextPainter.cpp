/*
 * Draws an SVG document either through one renderer or as a list of layers painted in turn. The
 * constructor builds the renderer for the whole document, which also answers for validity, size
 * and view box, and then lets Split cut the source into layers. An empty layer list is the one
 * switch between the two ways: render then hands the target to the whole renderer. Shape layers
 * place themselves by their own view box, while text layers need the transform that render works
 * out.
 */
#include "app/SvgTextPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

// the top-level elements a run of shapes may hold: none of them refers to another element
bool isPlainShape(QStringView name)
{
    static const QSet<QString> shapes{QStringLiteral("path"),    QStringLiteral("polyline"), QStringLiteral("polygon"),
                                      QStringLiteral("line"),    QStringLiteral("rect"),     QStringLiteral("circle"),
                                      QStringLiteral("ellipse")};
    return shapes.contains(name.toString());
}

} // namespace

SvgTextPainter::SvgTextPainter(const QByteArray& data)
    : m_whole(std::make_unique<QSvgRenderer>(data))
{
    // The byte search spares a document without texts the second parse. Split may have stored
    // layers before it meets something it refuses, so they are dropped here; otherwise render
    // would draw only the part before that point.
    if (m_whole->isValid() && data.contains("<text") && !Split(QString::fromUtf8(data)))
        m_layers.clear();
}

SvgTextPainter::~SvgTextPainter() = default;

bool SvgTextPainter::isValid() const
{
    return m_whole->isValid();
}

QSize SvgTextPainter::defaultSize() const
{
    return m_whole->defaultSize();
}

// False when the document holds anything but plain shapes and plain texts at its top level.
bool SvgTextPainter::Split(const QString& document)
{
    QXmlStreamReader reader(document);
    QString header;
    QString run;
    // Closes the shapes gathered so far into a layer. The root's start tag is put before each run,
    // so every piece keeps the same view box and inherited attributes and lines up with the others
    // on one target. A blank run adds no layer, as between two adjacent texts.
    const auto endRun = [&] {
        if (run.trimmed().isEmpty())
            return true;
        Layer layer;
        layer.shapes = std::make_unique<QSvgRenderer>(QString(header + run + QStringLiteral("</svg>")).toUtf8());
        run.clear();
        if (!layer.shapes->isValid())
            return false;
        m_layers.push_back(std::move(layer));
        return true;
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartDocument() || reader.isDTD() || reader.isComment() || reader.isProcessingInstruction())
            continue;
        if (reader.isStartElement() && header.isEmpty()) {
            if (reader.name() != QLatin1String("svg"))
                return false;
            // The offset stands just past the root's start tag, so the header takes in everything
            // from the document's beginning through that tag.
            header = document.left(reader.characterOffset());
            continue;
        }
        if (reader.isCharacters() && reader.isWhitespace())
            continue;
        // The end tags of shapes and texts are consumed in their own branches, so the loop ends at
        // the root's.
        if (reader.isEndElement() && reader.name() == QLatin1String("svg"))
            break;
        if (!reader.isStartElement())
            return false;
        if (isPlainShape(reader.name())) {
            // the reader stands past the start tag, whose values hold no '<'
            const qsizetype start = document.lastIndexOf(u'<', reader.characterOffset() - 1);
            reader.skipCurrentElement();
            run += QStringView(document).mid(start, reader.characterOffset() - start);
            continue;
        }
        if (reader.name() != QLatin1String("text"))
            return false;
        Text text;
        // An attribute outside this list, such as a transform or a style, refuses the whole
        // document, because DrawText could not reproduce it. So does a value that does not parse:
        // a font size of "12px" or "12.5" fails toInt.
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            const QStringView name = attribute.name();
            const QString value = attribute.value().toString();
            bool ok = true;
            if (name == QLatin1String("x"))
                text.at.setX(value.toDouble(&ok));
            else if (name == QLatin1String("y"))
                text.at.setY(value.toDouble(&ok));
            else if (name == QLatin1String("font-family"))
                text.family = value;
            else if (name == QLatin1String("font-size"))
                text.size = value.toInt(&ok);
            else if (name == QLatin1String("text-anchor"))
                text.anchor = value == QLatin1String("middle") ? 0.5 : value == QLatin1String("end") ? 1.0 : 0.0;
            else if (name == QLatin1String("fill"))
                ok = (text.fill = QColor(value)).isValid();
            else
                ok = false;
            if (!ok)
                return false;
        }
        // SVG fills a text with black when no fill is given.
        if (!text.fill.isValid())
            text.fill = Qt::black;
        // a text of several spans or without a size of whole pixels stays with the renderer
        // white space folds as the document's default asks
        text.text = reader.readElementText().simplified();
        // readElementText raises an error at a child element, which is how a text with spans is
        // caught. A missing font-size leaves 0 and is refused too.
        if (reader.hasError() || text.size <= 0 || text.family.isEmpty())
            return false;
        // The shapes before the text must become a layer first, to keep the painting order: path,
        // text, rect gives three layers, with the text over the path and under the rect.
        if (!endRun())
            return false;
        Layer layer;
        layer.text = text;
        m_layers.push_back(std::move(layer));
    }
    // Shapes after the last text are still waiting in the run.
    return !reader.hasError() && !header.isEmpty() && endRun();
}

void SvgTextPainter::render(QPainter& painter, const QRectF& target) const
{
    if (m_layers.empty()) {
        m_whole->render(&painter, target);
        return;
    }
    const QRectF box = m_whole->viewBoxF();
    if (box.isEmpty())
        return;
    const double scaleX = target.width() / box.width();
    const double scaleY = target.height() / box.height();
    // Maps the view box onto the target. A box 10 0 200 100 over a 400 by 300 target at (10, 20)
    // gives scales 2 and 3 and shifts 10 - 10 * 2 = -10 and 20, so the document's point (50, 50)
    // lands at (90, 170).
    const QTransform toTarget(scaleX, 0, 0, scaleY, target.x() - box.x() * scaleX, target.y() - box.y() * scaleY);
    for (const Layer& layer : m_layers) {
        if (layer.shapes) {
            layer.shapes->render(&painter, target);
            continue;
        }
        painter.save();
        // Combined with the painter's present transform, not replacing it, since target is given
        // in the painter's coordinates. The save and restore keep the scale from piling up from
        // text to text.
        painter.setTransform(toTarget, true);
        DrawText(painter, layer.text);
        painter.restore();
    }
}

void SvgTextPainter::DrawText(QPainter& painter, const Text& text) const
{
    QFont font(text.family);
    font.setPixelSize(text.size);
    // the renderer draws the glyphs' own outlines, unhinted
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(text.fill);
    // The advance is measured in document units, as the font's pixel size is. An anchor of 0.5 at
    // x 100 with an advance of 40 starts the text at 80.
    const double advance = QFontMetricsF(font).horizontalAdvance(text.text);
    painter.drawText(QPointF(text.at.x() - text.anchor * advance, text.at.y()), text.text);
}
