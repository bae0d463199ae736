#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridPrinter.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A picture cell of the kind the reports register: it records where it was asked to draw.
class RecordingControl : public GridStaticControl
{
public:
    void Draw(QPainter&, const QRectF& rect, int row, int col, const GridStyle&) const override
    {
        drawn.append({row, col, rect});
    }
    struct Call
    {
        int row;
        int col;
        QRectF rect;
    };
    mutable QList<Call> drawn;
};

int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF"))
        return -1;
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// 100 rows of 20 pixels on A4 pages with 40-pixel margins top and bottom: 1123 - 80 = 1043
// pixels of room, so 52 rows a page (51 beside the header row)
class GridPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.SetRowCount(100);
        grid.SetColCount(4);
        for (int row = 1; row <= 100; ++row)
            grid.SetValueRange(GridRange(row, 1), QString::number(row));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    }

    QTemporaryDir dir;
    CCoreGrid grid;
    QPdfWriter writer{dir.filePath(QStringLiteral("layout.pdf"))};
};

TEST_F(GridPrinterTest, RowsFillPagesAndForcedBreaksStartNewOnes)
{
    GridPrinter printer(grid);
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 52, 101}));

    grid.PrintSettings().colHeaders = false;
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 53, 101}));

    grid.SetRowBreaks({10, 20});
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 10, 20, 72, 101}));

    // hidden rows take no room
    grid.SetRowBreaks({});
    grid.HideRows(1, 50);
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 101}));
}

TEST_F(GridPrinterTest, PrintsToPdfPageByPage)
{
    auto picture = std::make_shared<RecordingControl>();
    grid.RegisterControl(59144, picture);
    GridStyle style;
    style.control = 59144;
    style.value = QStringLiteral("logo.bmp");
    grid.SetStyleRange(GridRange(60, 2), style);
    grid.SetCoveredCellsRowCol(60, 2, 61, 3);
    grid.SetRowBreaks({40});

    GridPrinter printer(grid);
    QList<int> prepared;
    printer.preparePage = [&prepared](int page) { prepared.append(page); };
    const QString path = dir.filePath(QStringLiteral("grid.pdf"));
    QString error;
    ASSERT_TRUE(printer.PrintToPdf(path, &error)) << error.toStdString();

    EXPECT_EQ(pdfPageCount(path), 3);
    EXPECT_EQ(prepared, (QList<int>{0, 1, 2}));
    // the covered picture is drawn once, over two rows and two columns
    ASSERT_EQ(picture->drawn.size(), 1);
    EXPECT_EQ(picture->drawn[0].row, 60);
    EXPECT_EQ(picture->drawn[0].col, 2);
    const double scale = 1200.0 / 96; // device pixels of the PDF per grid pixel
    EXPECT_DOUBLE_EQ(picture->drawn[0].rect.width(), 2 * 64 * scale);
    EXPECT_DOUBLE_EQ(picture->drawn[0].rect.height(), 2 * 20 * scale);
}

TEST_F(GridPrinterTest, ACoveredRangeAcrossAPageBreakPrintsItsPartOnEachPage)
{
    auto picture = std::make_shared<RecordingControl>();
    grid.RegisterControl(59144, picture);
    GridStyle style;
    style.control = 59144;
    grid.SetStyleRange(GridRange(50, 2), style);
    // rows 50 to 54 on two pages (the second starts at 52), the hidden row taking no room
    grid.SetCoveredCellsRowCol(50, 2, 54, 3);
    grid.HideRows(53, 53);

    GridPrinter printer(grid);
    ASSERT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 52, 101}));
    ASSERT_TRUE(printer.Print(writer));

    // each page draws the range once, from the range's own cell, as high as its rows there
    const double scale = 1200.0 / 96;
    ASSERT_EQ(picture->drawn.size(), 2);
    for (const RecordingControl::Call& call : picture->drawn) {
        EXPECT_EQ(call.row, 50);
        EXPECT_EQ(call.col, 2);
        EXPECT_DOUBLE_EQ(call.rect.width(), 2 * 64 * scale);
        EXPECT_DOUBLE_EQ(call.rect.height(), 2 * 20 * scale);
    }
    // on the second page the range's part starts right below the header row
    EXPECT_DOUBLE_EQ(picture->drawn[1].rect.top(), grid.GetRowHeight(0) * scale);
}

TEST_F(GridPrinterTest, WideGridsShrinkToThePageWidth)
{
    auto picture = std::make_shared<RecordingControl>();
    grid.RegisterControl(59144, picture);
    GridStyle style;
    style.control = 59144;
    grid.SetStyleRange(GridRange(1, 1, 100, 1), style);
    grid.SetColWidth(1, 4, 500); // 2000 pixels on a 794-pixel page
    grid.PrintSettings().rowHeaders = false;

    GridPrinter printer(grid);
    // shrunk to 754 / 2000, the page holds more rows
    const QList<int> firstRows = printer.PageFirstRows(writer);
    EXPECT_EQ(firstRows, (QList<int>{1, 101}));
    ASSERT_TRUE(printer.Print(writer));
    EXPECT_EQ(picture->drawn.size(), 100);
}

TEST_F(GridPrinterTest, AnEmptyGridPrintsOneEmptyPage)
{
    CCoreGrid empty;
    GridPrinter printer(empty);
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 1}));
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    ASSERT_TRUE(printer.PrintToPdf(path));
    EXPECT_EQ(pdfPageCount(path), 1);
}

TEST_F(GridPrinterTest, PageHeaderTakesRoomOnEveryPage)
{
    CCoreGrid header;
    header.SetRowCount(3);
    header.SetColCount(1);
    header.SetValueRange(GridRange(1, 1), QStringLiteral("Firm"));
    GridPrinter printer(grid);
    printer.SetPageHeader(&header);
    // 60 of the 1043 pixels go to the header: 49 rows and the header row
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 49, 97, 101}));
}

// The grid's own header cells: one row twice the default row height (2 x 20 pixels), left,
// middle and right across the grid's printed width; a header grid of the holder replaces it.
TEST_F(GridPrinterTest, TheGridsOwnPageHeaderPrintsOnEveryPage)
{
    GridStyle firm;
    firm.value = QStringLiteral("FIRM");
    firm.font.bold = true;
    GridStyle title;
    title.value = QStringLiteral("TITLE");
    grid.PrintSettings().header = {{1, firm}, {2, title}};
    grid.PrintSettings().colHeaders = false;
    grid.PrintSettings().rowHeaders = false;
    grid.SetColWidth(1, 4, 150);
    GridPrinter printer(grid);
    // 40 of the 1043 pixels go to the header: 50 rows a page
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 51, 101}));

    // the firm's name at the left of the 600-pixel grid, the title in its middle, on both pages
    constexpr int kDpi = 96;
    for (int page = 0; page < 2; ++page) {
        const QImage image = printer.PageImage(page, kDpi);
        const auto inkIn = [&image](int left, int right) {
            // the header band: below the top margin of 40 pixels, above the first row
            for (int y = 40; y < 80; ++y) {
                for (int x = left; x < right; ++x) {
                    if (qGray(image.pixel(x, y)) < 128)
                        return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(inkIn(20, 120)) << page;
        EXPECT_TRUE(inkIn(270, 370)) << page;
        EXPECT_FALSE(inkIn(470, 620)) << page << " nothing at the right";
    }

    CCoreGrid other;
    other.SetRowCount(3);
    other.SetColCount(1);
    printer.SetPageHeader(&other);
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 50, 99, 101})) << "60 pixels of the holder's header";
}

TEST_F(GridPrinterTest, APageWithoutTheHeaderGetsItsRoomAndItsOwnOrientation)
{
    CCoreGrid header;
    header.SetRowCount(3);
    header.SetColCount(1);
    GridPrinter printer(grid);
    printer.SetPageHeader(&header);
    // the page that holds row 60 is a landscape page without the header
    printer.pageFormat = [](int firstRow, int lastRow) {
        GridPrinter::PageFormat format;
        if (firstRow <= 60 && 60 <= lastRow) {
            format.withHeader = false;
            format.orientation = QPageLayout::Landscape;
        }
        return format;
    };
    QList<int> begun;
    printer.beginPrinting = [&begun](const QList<int>& firstRows) { begun = firstRows; };
    // page 2 from row 49 holds row 60: without the header it has room for 51 rows, not 48
    EXPECT_EQ(printer.PageFirstRows(writer), (QList<int>{1, 49, 100, 101}));

    const QImage first = printer.PageImage(0, 48);
    const QImage second = printer.PageImage(1, 48);
    EXPECT_GT(first.height(), first.width());
    EXPECT_GT(second.width(), second.height());
    EXPECT_EQ(begun, (QList<int>{1, 49, 100, 101})) << "told before drawing";
    EXPECT_EQ(printer.PageCount(), 3);

    const QString path = dir.filePath(QStringLiteral("landscape.pdf"));
    ASSERT_TRUE(printer.PrintToPdf(path));
    EXPECT_EQ(pdfPageCount(path), 3);
}

TEST_F(GridPrinterTest, UnwritableFileFails)
{
    GridPrinter printer(grid);
    QString error;
    EXPECT_FALSE(printer.PrintToPdf(dir.filePath(QStringLiteral("no/folder/x.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
