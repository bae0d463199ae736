#include "platform/grid/GridPrinter.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"

#include <QSaveFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <algorithm>
#include <array>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const QColor kGridLineColor(160, 160, 160);

struct Band
{
    int index;   // row or column number
    double from; // device pixels before scaling to the page's width
    double size;
};

QList<Band> bands(const QList<int>& indexes, const std::function<int(int)>& size, double scale)
{
    QList<Band> result;
    double at = 0;
    for (int index : indexes) {
        const double extent = size(index) * scale;
        result.append({index, at, extent});
        at += extent;
    }
    return result;
}

// the positions in an ascending list of the bands of rows or columns from to last, as the
// first and the one after the last
std::pair<qsizetype, qsizetype> bandsWithin(const QList<Band>& list, int from, int last)
{
    const auto first = std::partition_point(list.begin(), list.end(),
                                            [from](const Band& band) { return band.index < from; });
    const auto end = std::partition_point(first, list.end(),
                                          [last](const Band& band) { return band.index <= last; });
    return {first - list.begin(), end - list.begin()};
}

double extent(const QList<Band>& list)
{
    return list.isEmpty() ? 0.0 : list.last().from + list.last().size;
}

QList<int> visibleCols(const GridCore& grid, bool withHeader)
{
    QList<int> cols;
    for (int col = withHeader ? 0 : 1; col <= grid.GetColCount(); ++col) {
        if (!grid.IsColHidden(col))
            cols.append(col);
    }
    return cols;
}

QList<int> visibleRows(const GridCore& grid, int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row) {
        if (!grid.IsRowHidden(row))
            rows.append(row);
    }
    return rows;
}

double colsWidth(const GridCore& grid, bool withHeader)
{
    double width = 0;
    for (int col : visibleCols(grid, withHeader))
        width += grid.GetColWidth(col);
    return width;
}

double rowsHeight(const GridCore& grid, int first, int last)
{
    double height = 0;
    for (int row : visibleRows(grid, first, last))
        height += grid.GetRowHeight(row);
    return height;
}

// The cells of a block of rows and columns of one grid, painted from the painter's origin.
void paintBlock(QPainter& painter, const GridCore& grid, const QList<int>& rowList,
                const QList<int>& colList, const GridPrintSettings& settings, double scale)
{
    const QList<Band> rows = bands(rowList, [&](int r) { return grid.GetRowHeight(r); }, scale);
    const QList<Band> cols = bands(colList, [&](int c) { return grid.GetColWidth(c); }, scale);
    if (rows.isEmpty() || cols.isEmpty())
        return;

    // The covered ranges that reach into the block, and the one over each of its cells (-1 for
    // none; a cell in two ranges takes the later one). A long report holds thousands of ranges
    // over many pages, so a page spreads only its own over its cells.
    struct Cover
    {
        GridRange range;
        qsizetype firstRow, endRow, firstCol, endCol; // the range's bands in the block
        bool done = false;
    };
    std::vector<Cover> covers;
    std::vector<int> coverOfCell(size_t(rows.size() * cols.size()), -1);
    for (const GridRange& range : grid.GetParam().coveredCells) {
        if (range.bottom < rows.first().index || range.top > rows.last().index
            || range.right < cols.first().index || range.left > cols.last().index)
            continue;
        const auto [firstRow, endRow] = bandsWithin(rows, range.top, range.bottom);
        const auto [firstCol, endCol] = bandsWithin(cols, range.left, range.right);
        for (qsizetype r = firstRow; r < endRow; ++r) {
            for (qsizetype c = firstCol; c < endCol; ++c)
                coverOfCell[size_t(r * cols.size() + c)] = int(covers.size());
        }
        covers.push_back({range, firstRow, endRow, firstCol, endCol});
    }

    struct Painted
    {
        QRectF rect;
        GridStyle style;
    };
    QList<Painted> painted;
    painted.reserve(rows.size() * cols.size());
    QSet<QPair<int, int>> paintedCovers; // by first cell
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < cols.size(); ++c) {
            QRectF rect(cols[c].from, rows[r].from, cols[c].size, rows[r].size);
            int styleRow = rows[r].index;
            int styleCol = cols[c].index;
            if (const int index = coverOfCell[size_t(r * cols.size() + c)]; index >= 0) {
                // a covered range is painted once, from its first cell on this page
                Cover& cover = covers[size_t(index)];
                if (cover.done)
                    continue;
                cover.done = true;
                const QPair<int, int> firstCell{cover.range.top, cover.range.left};
                if (paintedCovers.contains(firstCell))
                    continue;
                paintedCovers.insert(firstCell);
                QRectF span;
                for (qsizetype spanRow = cover.firstRow; spanRow < cover.endRow; ++spanRow) {
                    for (qsizetype spanCol = cover.firstCol; spanCol < cover.endCol; ++spanCol) {
                        span |= QRectF(cols[spanCol].from, rows[spanRow].from, cols[spanCol].size,
                                       rows[spanRow].size);
                    }
                }
                rect = span;
                styleRow = cover.range.top;
                styleCol = cover.range.left;
            }
            GridStyle style = grid.GetStyleRowCol(styleRow, styleCol);
            PaintGridCell(painter, rect, styleRow, styleCol, style,
                          grid.GetControl(style.control.value_or(GridControlEdit)));
            painted.append({rect, std::move(style)});
        }
    }

    if (settings.horizontalLines || settings.verticalLines) {
        painter.save();
        painter.setPen(QPen(kGridLineColor, 0.5 * scale));
        for (const Painted& cell : painted) {
            const QRectF& r = cell.rect;
            if (settings.horizontalLines) {
                painter.drawLine(r.topLeft(), r.topRight());
                painter.drawLine(r.bottomLeft(), r.bottomRight());
            }
            if (settings.verticalLines) {
                painter.drawLine(r.topLeft(), r.bottomLeft());
                painter.drawLine(r.topRight(), r.bottomRight());
            }
        }
        painter.restore();
    }
    for (const Painted& cell : painted)
        PaintGridCellBorders(painter, cell.rect, cell.style);
    if (settings.frame) {
        painter.save();
        painter.setPen(QPen(Qt::black, scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0, 0, extent(cols), extent(rows)));
        painter.restore();
    }
}

// Qt's PDF writer takes two buffers of 16 MB to compress each page. Under glibc's own policy they
// are mapped and cleared anew for every page, which took longer than painting the page; from the
// first print on, the program keeps blocks of that size in its heap for reuse (the largest that
// glibc allows there, and twice that free at the heap's top).
void keepPageBuffersForReuse()
{
#ifdef __GLIBC__
    constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
#endif
}

// The grid's page header cells as a grid of one row and three columns that share the printed
// grid's width, left, centred and right unless a cell says otherwise; a blank row's height
// separates it from the rows. Null when the grid has no header cells.
std::unique_ptr<GridCore> ownPageHeader(const GridCore& grid)
{
    const std::map<int, GridStyle>& cells = grid.PrintSettings().header;
    if (cells.empty())
        return nullptr;
    constexpr std::array<GridHAlign, 3> kAlignments{GridHAlign::Left, GridHAlign::Center, GridHAlign::Right};
    auto header = std::make_unique<GridCore>();
    header->SetRowCount(1);
    header->SetColCount(int(kAlignments.size()));
    header->ChangeStandardStyle(grid.GetStandardStyle());
    header->SetRowHeight(1, 1, 2 * grid.GetParam().defaultRowHeight);
    const int width = int(colsWidth(grid, grid.PrintSettings().rowHeaders));
    header->SetColWidth(1, int(kAlignments.size()), std::max(width / int(kAlignments.size()), 1));
    header->PrintSettings().verticalLines = false;
    header->PrintSettings().horizontalLines = false;
    for (const auto& [col, style] : cells) {
        if (col < 1 || col > int(kAlignments.size()))
            continue;
        GridStyle cell;
        cell.horizontalAlignment = kAlignments[size_t(col - 1)];
        cell.verticalAlignment = GridVAlign::Top;
        cell.Merge(style);
        header->SetStyleRange(GridRange(1, col), cell);
    }
    return header;
}

} // namespace

// Where a page's parts go, in pixels of the 96-dpi grid raster.
struct GridPrinter::PageGeometry
{
    double scale;      // device pixels per grid pixel
    double fit;        // shrinks a grid wider than the page to the page's width
    double rowsHeight; // room for the grid's rows, in unshrunk grid pixels
};

GridPrinter::GridPrinter(const GridCore& grid)
    : m_grid(grid), m_ownHeader(ownPageHeader(grid))
{
    m_header = m_ownHeader.get();
}

GridPrinter::~GridPrinter() = default;

GridPrinter::PageGeometry GridPrinter::Geometry(const QPaintDevice& device) const
{
    const GridPrintSettings& settings = m_grid.PrintSettings();
    const QMargins& margins = settings.margins;
    const double scale = GridDeviceScale(&device);
    const double width = device.width() / scale - margins.left() - margins.right();
    const double height = device.height() / scale - margins.top() - margins.bottom();
    const double gridWidth = colsWidth(m_grid, settings.rowHeaders);
    const double fit = gridWidth > width && gridWidth > 0 ? std::max(width, 1.0) / gridWidth : 1.0;
    double rows = height / fit;
    if (settings.colHeaders)
        rows -= rowsHeight(m_grid, 0, 0);
    return PageGeometry{scale, fit, rows};
}

double GridPrinter::HeaderHeight() const
{
    return m_header ? rowsHeight(*m_header, 1, m_header->GetRowCount()) : 0.0;
}

int GridPrinter::LastRowOfPage(int firstRow, double room) const
{
    const QList<int>& breaks = m_grid.GetRowBreaks();
    double used = 0;
    int row = firstRow;
    for (; row <= m_grid.GetRowCount(); ++row) {
        const double height = m_grid.IsRowHidden(row) ? 0 : m_grid.GetRowHeight(row);
        if (row > firstRow && (breaks.contains(row) || used + height > room))
            break;
        used += height;
    }
    // rows kept together go to the next page whole, unless they began this one
    if (row <= m_grid.GetRowCount() && !breaks.contains(row) && m_grid.KeepsWithNextRow(row - 1)) {
        int first = row - 1;
        while (first > firstRow && m_grid.KeepsWithNextRow(first - 1))
            --first;
        if (first > firstRow)
            return first - 1;
    }
    return row - 1;
}

QList<int> GridPrinter::PageFirstRows(const QPaintDevice& device) const
{
    const double room = Geometry(device).rowsHeight;
    const double header = HeaderHeight();
    const int rowCount = m_grid.GetRowCount();
    QList<int> firstRows{1};
    for (int first = 1; first <= rowCount;) {
        int last = LastRowOfPage(first, room - header);
        // a page without the header has the header's room for rows
        if (header > 0 && pageFormat && !pageFormat(first, last).withHeader)
            last = LastRowOfPage(first, room);
        first = last + 1;
        firstRows.append(first);
    }
    if (firstRows.size() == 1)
        firstRows.append(rowCount + 1);
    return firstRows;
}

GridPrinter::PageFormat GridPrinter::FormatOfPage(const QList<int>& firstRows, int page) const
{
    if (!pageFormat || page < 0 || page + 1 >= firstRows.size())
        return PageFormat{};
    return pageFormat(firstRows[page], firstRows[page + 1] - 1);
}

bool GridPrinter::Print(QPagedPaintDevice& device) const
{
    const QList<int> firstRows = PageFirstRows(device);
    if (beginPrinting)
        beginPrinting(firstRows);
    keepPageBuffersForReuse();
    QPainter painter;
    for (qsizetype page = 0; page + 1 < firstRows.size(); ++page) {
        const PageFormat format = FormatOfPage(firstRows, int(page));
        // the orientation set before a page starts is that page's
        if (pageFormat)
            device.setPageOrientation(format.orientation);
        if (preparePage)
            preparePage(int(page));
        if (page == 0) {
            if (!painter.begin(&device))
                return false;
        } else {
            device.newPage();
        }
        PrintPage(painter, device, firstRows[page], firstRows[page + 1] - 1, format.withHeader);
    }
    return painter.end();
}

void GridPrinter::PrintPage(QPainter& painter, const QPaintDevice& device, int firstRow,
                            int lastRow, bool withHeader) const
{
    const GridPrintSettings& settings = m_grid.PrintSettings();
    const PageGeometry geometry = Geometry(device);
    const double scale = geometry.scale;

    painter.save();
    painter.translate(settings.margins.left() * scale, settings.margins.top() * scale);
    painter.scale(geometry.fit, geometry.fit);
    if (m_header && withHeader) {
        const int rows = m_header->GetRowCount();
        paintBlock(painter, *m_header, visibleRows(*m_header, 1, rows),
                   visibleCols(*m_header, false), m_header->PrintSettings(), scale);
        painter.translate(0, HeaderHeight() * scale);
    }
    QList<int> rows = visibleRows(m_grid, firstRow, lastRow);
    if (settings.colHeaders && !m_grid.IsRowHidden(0))
        rows.prepend(0);
    paintBlock(painter, m_grid, rows, visibleCols(m_grid, settings.rowHeaders), settings, scale);
    painter.restore();
}

bool GridPrinter::PrintToPdf(const QString& path, QString* error) const
{
    // a file that exists is replaced only once the new one is complete
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    bool printed = false;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("ZEF"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        printed = Print(writer);
    }
    if (!printed) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, QStringLiteral("the pages could not be drawn"));
        return false;
    }
    // a full disk shows when the last of the file is written
    if (file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
}

QImage GridPrinter::A4Image(int dpi, QPageLayout::Orientation orientation)
{
    constexpr double kInchesPerMetre = 1.0 / 0.0254;
    QSize size = QPageSize(QPageSize::A4).sizePixels(dpi);
    if (orientation == QPageLayout::Landscape)
        size.transpose();
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi * kInchesPerMetre));
    image.setDotsPerMeterY(qRound(dpi * kInchesPerMetre));
    return image;
}

QImage GridPrinter::PageImage(int page, int dpi) const
{
    const QList<int> firstRows = PageFirstRows(A4Image(dpi, QPageLayout::Portrait));
    if (page < 0 || page + 1 >= firstRows.size())
        return QImage();
    if (beginPrinting)
        beginPrinting(firstRows);
    const PageFormat format = FormatOfPage(firstRows, page);
    QImage image = A4Image(dpi, format.orientation);
    image.fill(Qt::white);
    if (preparePage)
        preparePage(page);
    QPainter painter(&image);
    PrintPage(painter, image, firstRows[page], firstRows[page + 1] - 1, format.withHeader);
    return image;
}

int GridPrinter::PageCount() const
{
    return int(PageFirstRows(A4Image(96, QPageLayout::Portrait)).size()) - 1;
}
