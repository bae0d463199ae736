/*
 * Draws rich text cells through a cache of parsed documents keyed by the cell's text. Both the
 * plain text and the painting go through Document, which parses a text on first use only, so cells
 * with equal text share one document and its layout width must be set again at each draw.
 */
#include "reports/RichTextCellControl.h"

#include "platform/rtf/RtfReader.h"
#include "reports/ReportCellRects.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

RichTextCellControl::RichTextCellControl() = default;

RichTextCellControl::~RichTextCellControl() = default;

QTextDocument& RichTextCellControl::Document(const QString& text) const
{
    // The lookup inserts an empty pointer for a new text, which the block below fills.
    std::shared_ptr<QTextDocument>& document = m_documents[text];
    if (!document) {
        document = std::make_shared<QTextDocument>();
        document->setDocumentMargin(0);
        platform::rtf::RtfReader::Read(text, *document);
    }
    return *document;
}

QString RichTextCellControl::DisplayText(const GridStyle& style) const
{
    return Document(style.Value()).toPlainText();
}

void RichTextCellControl::Draw(QPainter& painter, const QRectF& rect, int, int, const GridStyle& style) const
{
    const QString text = style.Value();
    // Leaving here keeps an empty cell from adding a cache entry.
    if (text.isEmpty())
        return;
    QTextDocument& document = Document(text);
    // the text is laid out on the grid's raster and scaled to the device
    const double scale = GridDeviceScale(painter.device());
    const QRectF area = ReportCellRects::TextRect(painter, rect);
    // With scale 2, an area 600 wide is laid out at 300 and painted back to 600.
    document.setTextWidth(area.width() / scale);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, area.width() / scale, area.height() / scale);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}
