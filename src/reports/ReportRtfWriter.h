#pragma once

#include "platform/rtf/RtfColorTable.h"
#include "platform/rtf/RtfFontTable.h"

#include <QList>
#include <QMargins>
#include <QSet>
#include <QString>
#include <QStringList>

class GridCore;
struct GridStyle;
class QIODevice;
class QTextDocument;

// A report grid as an RTF document for word processors: A4 pages with the report's margins, each
// shown row a table row of its exact height with its cells on the grid's columns (a covered range
// one cell across its columns, merged down its rows), cell frames, interiors and texts in their
// fonts and colours; pictures and charts as PNG pictures; rich-text cells as their paragraphs.
// The word processor lays out the pages: a forced break of the report is a page break, and each
// section of the document (a unit, the price summary) has the firm's lines and its offer number
// in its page header.
class ReportRtfWriter
{
public:
    // cells drawn by these controls go in as pictures, painted at this resolution
    static constexpr int kPictureDpi = 300;

    struct Section
    {
        int firstRow = 1;
        QString offerNumber;  // the header's offer number text
    };

    ReportRtfWriter(const GridCore& grid, const QMargins& marginsPx);

    void SetPictureControls(QSet<int> controls) { m_pictureControls = std::move(controls); }
    void SetRichTextControl(int control) { m_richTextControl = control; }
    void SetHeaderLines(const QStringList& lines) { m_headerLines = lines; }
    // the sections in row order; the first page of the first has no offer number
    void SetSections(const QList<Section>& sections) { m_sections = sections; }

    // Writes the document to the device; false when the device took less than it was given.
    bool Write(QIODevice& out);

private:
    struct CellSpan;

    void WriteRow(int row);
    QList<CellSpan> RowCells(int row) const;
    QString CellProperties(const CellSpan& cell);
    QString CellContent(const CellSpan& cell);
    QString TextRun(const GridStyle& style, const QString& text);
    QString RichText(const QString& rtf);
    QString Picture(const CellSpan& cell) const;
    int ColumnRightTwips(int col) const;

    const GridCore& m_grid;
    QMargins m_margins;
    QSet<int> m_pictureControls;
    int m_richTextControl = -1;
    QStringList m_headerLines;
    QList<Section> m_sections;
    platform::rtf::RtfFontTable m_fonts;
    platform::rtf::RtfColorTable m_colors;
    QList<int> m_columnRight;
};
