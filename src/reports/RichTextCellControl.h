#pragma once

#include "platform/grid/GridCellControl.h"

#include <QHash>
#include <memory>

class QTextDocument;

// A report cell whose value is rich text (RTF): the text laid out in the cell, with its fonts,
// colours and paragraphs. Each text is read once and kept, so repainting a page reads nothing.
class RichTextCellControl : public GridStaticControl
{
public:
    RichTextCellControl();
    ~RichTextCellControl() override;

    // the text without its formatting
    QString DisplayText(const GridStyle& style) const override;
    void Draw(QPainter& painter, const QRectF& rect, int row, int col,
              const GridStyle& style) const override;

    // how many texts were read
    int ReadCount() const { return int(m_documents.size()); }

private:
    QTextDocument& Document(const QString& text) const;

    mutable QHash<QString, std::shared_ptr<QTextDocument>> m_documents;
};
