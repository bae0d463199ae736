/*
 * Turns a grid into an RTF document with a table row for each visible grid row and sections that
 * change the offer number in the page header. Write works out the right edges of the columns,
 * which the cell methods rely on, and then goes down the rows. RowCells groups a row's columns
 * into cells, CellProperties describes their frames and edges, and CellContent gives their text or
 * picture. Fonts and colours get their numbers from m_fonts and m_colors while the body is
 * written, so everything that uses them must be done before the head with both tables is composed.
 */
#include "reports/ReportRtfWriter.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/rtf/RtfPicture.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfText.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

using platform::rtf::kTwipsPerPixel;

namespace {

// A4 in twips
constexpr int kPaperWidthTwips = 11906;
constexpr int kPaperHeightTwips = 16838;
// the header's three lines, in grid pixels, above the rows of a page
constexpr int kHeaderHeightPx = 45;
// RTF frames are at most 75 twips wide
constexpr int kWidestBorderTwips = 75;
// the blank between a cell's frame and its text, half of it each side, as the grid keeps it
constexpr int kCellGapTwips = 30;
const QString kDefaultFace = QStringLiteral("Arial");
constexpr double kDefaultPoints = 8.0;

// An unset alignment counts as left.
QString AlignmentWord(std::optional<GridHAlign> alignment)
{
    switch (alignment.value_or(GridHAlign::Left)) {
    case GridHAlign::Center: return QStringLiteral("\\qc");
    case GridHAlign::Right: return QStringLiteral("\\qr");
    case GridHAlign::Left: break;
    }
    return QStringLiteral("\\ql");
}

QString AlignmentWord(Qt::Alignment alignment)
{
    // Tests single flags instead of comparing values, since a Qt::Alignment may carry vertical
    // flags as well.
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("\\qc");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("\\qr");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("\\qj");
    return QStringLiteral("\\ql");
}

// RTF control words take whole numbers, so each length is rounded to the nearest twip.
int Twips(double pixels)
{
    return int(std::lround(pixels * kTwipsPerPixel));
}

bool HasFrame(const GridStyle& style)
{
    for (const std::optional<GridBorder>& border : style.borders) {
        // A border that is set but has width 0 is no frame.
        if (border && border->width > 0)
            return true;
    }
    return false;
}

} // namespace

// One cell of an RTF table row: grid columns col to lastCol of a row, the style of the cell that
// covers them, and whether it opens or continues a range merged down its rows.
struct ReportRtfWriter::CellSpan
{
    // First opens a range merged down its rows; Continued marks the rows below it, whose cells are
    // written without content.
    enum class Merge { None, First, Continued };

    int row = 0;
    int col = 0;
    int lastCol = 0;
    int lastRow = 0;   // the last row of the covered range, row itself when none
    // The top left cell of the covered range, whose style and text stand for the whole range; the
    // cell itself when nothing covers it.
    int styleRow = 0;
    int styleCol = 0;
    Merge merge = Merge::None;
    GridStyle style;
    bool blank = false; // nothing to show: neither text, frame, interior nor a picture
};

ReportRtfWriter::ReportRtfWriter(const GridCore& grid, const QMargins& marginsPx)
    : m_grid(grid), m_margins(marginsPx)
{
}

int ReportRtfWriter::ColumnRightTwips(int col) const
{
    // A column past the last one gets the last right edge, and 0 comes back while Write has not
    // filled the list.
    return m_columnRight.value(col, m_columnRight.isEmpty() ? 0 : m_columnRight.last());
}

bool ReportRtfWriter::Write(QIODevice& out)
{
    // Entry 0 is the left edge, so that a column's number finds its own right edge. A hidden
    // column repeats the edge before it: 100 twips, a hidden column and 50 twips give 0, 100, 100,
    // 150.
    m_columnRight = {0};
    int right = 0;
    for (int col = 1; col <= m_grid.GetColCount(); ++col) {
        if (!m_grid.IsColHidden(col))
            right += Twips(m_grid.GetColWidth(col));
        m_columnRight.append(right);
    }

    const int contentWidth = kPaperWidthTwips - Twips(m_margins.left()) - Twips(m_margins.right());
    // Asked for ahead of all cell fonts; the head names font 0 as the document's default.
    const int face = m_fonts.indexOf(kDefaultFace);
    // Builds one header group. The right tab at the content width carries the offer number to the
    // right margin of the first line, so without header lines no offer number is written either.
    // \fs counts half points: \fs14 is 7 points and \fs16 is 8.
    const auto header = [&](const QString& offerNumber, bool line) {
        QString text = QStringLiteral("{\\pard\\plain\\tqr\\tx%1").arg(contentWidth);
        for (int i = 0; i < m_headerLines.size(); ++i) {
            if (i > 0)
                text += QStringLiteral("\\par\\pard\\plain\\tqr\\tx%1").arg(contentWidth);
            if (line && i + 1 == m_headerLines.size())
                text += QStringLiteral("\\brdrb\\brdrs\\brdrw15\\brsp20");
            text += QStringLiteral("{\\f%1\\fs14%2 %3}").arg(face).arg(i == 0 ? QStringLiteral("\\b") : QString(),
                                                                    platform::rtf::escapeText(m_headerLines[i]));
            if (i == 0)
                text += QStringLiteral("\\tab{\\f%1\\fs16\\b %2}").arg(face).arg(platform::rtf::escapeText(offerNumber));
        }
        return text + QStringLiteral("\\par}");
    };
    // Repeated for each section, because \sectd sets the section's properties back to their
    // defaults.
    const QString sectionSetup = QStringLiteral("\\sectd\\headery%1").arg(Twips(m_margins.top()));

    // The body is kept as it is written, in blocks of a fixed size that are never copied again;
    // the font and colour tables, known once the body is written, go out in front of it.
    constexpr qsizetype kBlockBytes = 1 << 16;
    QList<QByteArray> blocks(1);
    const auto put = [&blocks](const QString& text) {
        if (blocks.last().size() >= kBlockBytes)
            blocks.append(QByteArray());
        // The size is tested before the text is added, so a block can grow past 65536 bytes; the
        // spare quarter, 81920 bytes in all, takes up the text that crosses the limit.
        if (blocks.last().isEmpty())
            blocks.last().reserve(kBlockBytes + kBlockBytes / 4);
        // Text from the grid has to be escaped before it gets here, as toLatin1 cannot represent
        // characters beyond Latin-1.
        blocks.last() += text.toLatin1();
    };

    QList<Section> sections = m_sections;
    // A default section stands in when none was given, so that sections.first() below is valid.
    if (sections.isEmpty())
        sections.append(Section{});
    // \titlepg gives the first page a header of its own, here without offer number and line; the
    // section's other pages take \header.
    put(sectionSetup + QStringLiteral("\\titlepg{\\headerf ") + header(QString(), false) + u'}'
        + QStringLiteral("{\\header ") + header(sections.first().offerNumber, true) + QStringLiteral("}\n"));
    qsizetype nextSection = 1;
    const QSet<int> breaks(m_grid.GetRowBreaks().cbegin(), m_grid.GetRowBreaks().cend());
    for (int row = 1; row <= m_grid.GetRowCount(); ++row) {
        // Sections are met in list order by an exact row, so they must be sorted by firstRow. The
        // first one opens with the document and its row is not looked at. A section brings its own
        // new page, hence the else: a page break on the same row would add a second one.
        if (nextSection < sections.size() && row == sections[nextSection].firstRow) {
            // LibreOffice drops a section break that a table follows at once, and with it the
            // section's page and header: a hairline paragraph opens the section
            put(QStringLiteral("\\pard\\plain\\sect") + sectionSetup + QStringLiteral("\\sbkpage{\\header ")
                + header(sections[nextSection].offerNumber, true) + QStringLiteral("}\\pard\\plain\\fs2\\par\n"));
            ++nextSection;
        } else if (row > 1 && breaks.contains(row)) {
            put(QStringLiteral("\\pard\\plain\\fs2\\page\\par\n"));
        }
        // Tested after the breaks, so that a section or page starting on a hidden row still takes
        // effect.
        if (m_grid.IsRowHidden(row))
            continue;
        const int height = Twips(m_grid.GetRowHeight(row));
        // A negative \trrh makes the height exact; a positive one would let the row grow with its
        // content.
        QString text = QStringLiteral("\\trowd\\trgaph%1\\trleft0\\trrh-%2").arg(kCellGapTwips / 2).arg(height);
        const QList<CellSpan> cells = RowCells(row);
        // RTF wants the definitions of all cells of a row before the content of the first, hence
        // two passes over the same list.
        for (const CellSpan& cell : cells)
            text += CellProperties(cell);
        text += u'\n';
        for (const CellSpan& cell : cells)
            text += CellContent(cell);
        put(text + QStringLiteral("\\row\n"));
    }
    // The last brace closes the group that the head opens with {\rtf1.
    put(QStringLiteral("\\pard\\plain\\par}\n"));

    // The page's top margin is the header's distance plus the header's 45 grid pixels, so that the
    // rows begin below it.
    const QByteArray head = (QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n") + m_fonts.block() + u'\n'
                             + m_colors.block()
                             + QStringLiteral("\n\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6\n")
                                   .arg(kPaperWidthTwips)
                                   .arg(kPaperHeightTwips)
                                   .arg(Twips(m_margins.left()))
                                   .arg(Twips(m_margins.right()))
                                   .arg(Twips(m_margins.top() + kHeaderHeightPx))
                                   .arg(Twips(m_margins.bottom())))
                                .toLatin1();
    // A short write counts as a failure; what has gone out by then stays in the device.
    if (out.write(head) != head.size())
        return false;
    for (const QByteArray& block : std::as_const(blocks)) {
        if (out.write(block) != block.size())
            return false;
    }
    return true;
}

QList<ReportRtfWriter::CellSpan> ReportRtfWriter::RowCells(int row) const
{
    QList<CellSpan> cells;
    const int cols = m_grid.GetColCount();
    for (int col = 1; col <= cols; ++col) {
        if (m_grid.IsColHidden(col))
            continue;
        CellSpan cell;
        cell.row = row;
        cell.col = col;
        cell.lastCol = col;
        cell.lastRow = row;
        cell.styleRow = row;
        cell.styleCol = col;
        if (const std::optional<GridRange> covered = m_grid.GetCoveredCellsRowCol(row, col)) {
            const GridRange& cover = *covered;
            cell.lastCol = std::min(cover.right, cols);
            cell.lastRow = cover.bottom;
            cell.styleRow = cover.top;
            cell.styleCol = cover.left;
            // Only a range over several rows needs a merge; one that just spans columns is a
            // single cell with a farther right edge. For rows 3 to 5, row 3 is First and rows 4
            // and 5 are Continued.
            if (cover.bottom > cover.top)
                cell.merge = row == cover.top ? CellSpan::Merge::First : CellSpan::Merge::Continued;
        }
        cell.style = m_grid.GetStyleRowCol(cell.styleRow, cell.styleCol);
        const int control = cell.style.control.value_or(GridControlEdit);
        // A cell of a vertical merge never counts as blank: joined with an empty neighbour it
        // would lose the edges it shares with the range's other rows.
        cell.blank = cell.merge == CellSpan::Merge::None && !HasFrame(cell.style) && !cell.style.interior
                     && !m_pictureControls.contains(control) && m_grid.GetDisplayText(row, col).isEmpty();
        // Skips the covered columns; the loop's own step then moves on to the column behind them.
        col = cell.lastCol;
        // empty cells side by side are one cell
        if (cell.blank && !cells.isEmpty() && cells.last().blank)
            cells.last().lastCol = cell.lastCol;
        else
            cells.append(cell);
    }
    return cells;
}

QString ReportRtfWriter::CellProperties(const CellSpan& cell)
{
    QString words;
    if (cell.merge == CellSpan::Merge::First)
        words += QStringLiteral("\\clvmgf");
    else if (cell.merge == CellSpan::Merge::Continued)
        words += QStringLiteral("\\clvmrg");
    switch (cell.style.verticalAlignment.value_or(GridVAlign::Center)) {
    case GridVAlign::Top: words += QStringLiteral("\\clvertalt"); break;
    case GridVAlign::Center: words += QStringLiteral("\\clvertalc"); break;
    case GridVAlign::Bottom: words += QStringLiteral("\\clvertalb"); break;
    }
    const std::array<std::pair<GridSide, const char*>, 4> sides{
        {{GridSide::Top, "t"}, {GridSide::Left, "l"}, {GridSide::Bottom, "b"}, {GridSide::Right, "r"}}};
    for (const auto& [side, letter] : sides) {
        const std::optional<GridBorder>& border = cell.style.Border(side);
        if (!border || border->width <= 0)
            continue;
        // The width is capped after the conversion to twips, so thicker grid borders all come out
        // at 75.
        words += QStringLiteral("\\clbrdr%1\\brdrs\\brdrw%2\\brdrcf%3")
                     .arg(QLatin1String(letter))
                     .arg(std::min(Twips(border->width), kWidestBorderTwips))
                     .arg(m_colors.indexOf(border->color));
    }
    if (cell.style.interior)
        words += QStringLiteral("\\clcbpat%1").arg(m_colors.indexOf(*cell.style.interior));
    // \cellx ends a cell's definition, so it has to follow all other properties; it gives the
    // right edge, not a width.
    return words + QStringLiteral("\\cellx%1").arg(ColumnRightTwips(cell.lastCol));
}

QString ReportRtfWriter::CellContent(const CellSpan& cell)
{
    const QString paragraph = QStringLiteral("\\pard\\plain\\intbl") + AlignmentWord(cell.style.horizontalAlignment);
    // Every \cellx needs its \cell, so cells without content still write an empty paragraph.
    if (cell.blank || cell.merge == CellSpan::Merge::Continued)
        return paragraph + QStringLiteral("\\cell\n");
    const int control = cell.style.control.value_or(GridControlEdit);
    if (m_pictureControls.contains(control))
        return paragraph + u' ' + Picture(cell) + QStringLiteral("\\cell\n");
    // RichText opens each of its paragraphs itself, so the prefix made above is left out.
    if (control == m_richTextControl)
        return RichText(cell.style.Value()) + QStringLiteral("\\cell\n");
    return paragraph + u' ' + TextRun(cell.style, m_grid.GetDisplayText(cell.styleRow, cell.styleCol))
           + QStringLiteral("\\cell\n");
}

QString ReportRtfWriter::TextRun(const GridStyle& style, const QString& text)
{
    // \fs counts half points, hence the doubling: 8 points give \fs16 and 7.5 give \fs15. The
    // braces keep the run's settings from reaching the text after it.
    QString run = QStringLiteral("{\\f%1\\fs%2").arg(m_fonts.indexOf(style.font.face.value_or(kDefaultFace)))
                      .arg(std::lround(style.font.size.value_or(kDefaultPoints) * 2));
    if (style.font.bold.value_or(false))
        run += QStringLiteral("\\b");
    if (style.font.italic.value_or(false))
        run += QStringLiteral("\\i");
    if (style.font.underline.value_or(false))
        run += QStringLiteral("\\ul");
    if (style.textColor)
        run += QStringLiteral("\\cf%1").arg(m_colors.indexOf(*style.textColor));
    // The blank ends the last control word and does not show as text.
    return run + u' ' + platform::rtf::escapeText(text) + u'}';
}

QString ReportRtfWriter::RichText(const QString& rtf)
{
    // The cell's RTF is read and written anew, not copied in, because its font and colour numbers
    // refer to its own tables and not to those of this document.
    QTextDocument document;
    platform::rtf::RtfReader::Read(rtf, document);
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Only between blocks: the \cell that CellContent adds ends the last paragraph.
        if (block != document.begin())
            text += QStringLiteral("\\par");
        text += QStringLiteral("\\pard\\plain\\intbl") + AlignmentWord(block.blockFormat().alignment()) + u' ';
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            GridStyle style;
            const QStringList families = format.fontFamilies().toStringList();
            if (!families.isEmpty())
                style.font.face = families.first();
            // Qt reports 0 when the format sets no size; the size then stays unset and TextRun
            // takes its default of 8 points.
            if (format.fontPointSize() > 0)
                style.font.size = format.fontPointSize();
            style.font.bold = format.fontWeight() >= QFont::Bold;
            style.font.italic = format.fontItalic();
            style.font.underline = format.fontUnderline();
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                style.textColor = format.foreground().color();
            text += TextRun(style, fragment.fragment().text());
        }
    }
    return text;
}

QString ReportRtfWriter::Picture(const CellSpan& cell) const
{
    double width = 0;
    for (int col = cell.col; col <= cell.lastCol; ++col)
        width += m_grid.IsColHidden(col) ? 0 : m_grid.GetColWidth(col);
    double height = 0;
    for (int row = cell.row; row <= cell.lastRow; ++row)
        height += m_grid.IsRowHidden(row) ? 0 : m_grid.GetRowHeight(row);
    // Grid pixels count 96 to the inch; the scale turns them into pixels of the picture's
    // resolution.
    const double scale = kPictureDpi / 96.0;
    const QSize pixels(int(std::lround(width * scale)), int(std::lround(height * scale)));
    // With all its columns or all its rows hidden the cell has no area, and no image can be
    // painted.
    if (pixels.isEmpty())
        return QString();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    constexpr double kInchesPerMetre = 1.0 / 0.0254;
    // Qt keeps the resolution in dots per metre: 96 dots per inch would be about 3780.
    image.setDotsPerMeterX(int(std::lround(kPictureDpi * kInchesPerMetre)));
    image.setDotsPerMeterY(int(std::lround(kPictureDpi * kInchesPerMetre)));
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read below.
        QPainter painter(&image);
        m_grid.GetControl(cell.style.control.value_or(GridControlEdit))
            .Draw(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), cell.styleRow, cell.styleCol, cell.style);
    }
    // a picture that drew nothing leaves the cell empty
    bool drawn = false;
    // The image starts out fully transparent, so the first pixel with any alpha shows that the
    // control drew something, and the search stops there.
    for (int y = 0; y < image.height() && !drawn; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                drawn = true;
                break;
            }
        }
    }
    // The size passed along is the cell's in grid pixels, not the image's, so a higher resolution
    // makes the picture finer and not larger.
    return drawn ? platform::rtf::pictureBlock(image, QSizeF(width, height)) : QString();
}
