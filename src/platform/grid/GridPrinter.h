#pragma once

#include <QList>
#include <QString>
#include <functional>

class GridCore;
class QImage;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Prints a grid on a printer or into a PDF file, with or without a window. Sizes of the grid are
// pixels of a 96-dpi raster; on paper 96 of them make an inch, and a grid wider than the page is
// scaled down to the page's width. Rows fill a page from its top margin down; a page ends early
// at a forced page break (GridCore::GetRowBreaks). The grid's print settings decide whether the
// header row and column, the grid lines and a frame are printed.
class GridPrinter
{
public:
    explicit GridPrinter(const GridCore& grid);

    // A grid printed at the top of every page, above the rows (for example the firm's lines);
    // its header row and column are not printed. Not owned.
    void SetPageHeader(const GridCore* header) { m_header = header; }
    // Called before each page (0-based) is printed: the holder may change the page header's
    // cells, the grid's default sizes or the device's page layout for that page. The rows of
    // every page are decided before printing starts, on the device's first page layout.
    std::function<void(int page)> preparePage;

    // The first row of every page, followed by the row after the last row.
    QList<int> PageFirstRows(const QPaintDevice& device) const;
    // false when the device cannot be painted on
    bool Print(QPagedPaintDevice& device) const;
    // prints on A4 pages into a PDF file; error says why it failed
    bool PrintToPdf(const QString& path, QString* error = nullptr) const;
    // One page (0-based) as it prints on white A4 paper at that resolution, for a preview; a
    // null image when the grid has no such page.
    QImage PageImage(int page, int dpi) const;

private:
    struct PageGeometry;

    PageGeometry Geometry(const QPaintDevice& device) const;
    void PrintPage(QPainter& painter, const QPaintDevice& device, int firstRow, int lastRow) const;

    const GridCore& m_grid;
    const GridCore* m_header = nullptr;
};
