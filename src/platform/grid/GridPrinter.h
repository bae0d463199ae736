#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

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
//
// The rows of every page are decided before printing starts, on the device's first page layout;
// a page may then turn to landscape and leave out the page header, which its rows decide.
//
// The page header is the grid's own (its print settings' header cells, as wide as the grid) unless
// the holder gives one.
class GridPrinter
{
public:
    explicit GridPrinter(const GridCore& grid);
    ~GridPrinter();

    // A grid printed at the top of every page, above the rows (for example the firm's lines), in
    // place of the grid's own header; its header row and column are not printed. Not owned.
    void SetPageHeader(const GridCore* header) { m_header = header; }
    // How one page prints, by the rows it holds.
    struct PageFormat
    {
        bool withHeader = true;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
    };
    // The format of the page of rows firstRow to lastRow; without it every page is a portrait
    // page with the header. The header's height is taken from the rows only where it prints.
    std::function<PageFormat(int firstRow, int lastRow)> pageFormat;
    // Called once the first row of every page is known (followed by the row after the last
    // row), before the first page is printed or drawn.
    std::function<void(const QList<int>& pageFirstRows)> beginPrinting;
    // Called before each page (0-based) is printed: the holder may change the page header's
    // cells or the grid's default sizes for that page.
    std::function<void(int page)> preparePage;

    // The first row of every page, followed by the row after the last row.
    QList<int> PageFirstRows(const QPaintDevice& device) const;
    // the format of the page that starts at firstRows[page]
    PageFormat FormatOfPage(const QList<int>& firstRows, int page) const;
    // false when the device cannot be painted on
    bool Print(QPagedPaintDevice& device) const;
    // prints on A4 pages into a PDF file, which replaces one that exists only once it is complete;
    // error says why it failed
    bool PrintToPdf(const QString& path, QString* error = nullptr) const;
    // One page (0-based) as it prints on white A4 paper at that resolution and in the page's
    // orientation, for a preview; a null image when the grid has no such page.
    QImage PageImage(int page, int dpi) const;
    // how many pages the grid prints on A4 paper
    int PageCount() const;

private:
    struct PageGeometry;

    PageGeometry Geometry(const QPaintDevice& device) const;
    double HeaderHeight() const;
    // the last row of a page from firstRow on with room for that many grid pixels of rows
    int LastRowOfPage(int firstRow, double room) const;
    void PrintPage(QPainter& painter, const QPaintDevice& device, int firstRow, int lastRow,
                   bool withHeader) const;
    static QImage A4Image(int dpi, QPageLayout::Orientation orientation);

    const GridCore& m_grid;
    const GridCore* m_header = nullptr;
    // the grid's own page header laid out as a one-row grid; null when it has none
    std::unique_ptr<GridCore> m_ownHeader;
};
