#include "app/CEMF.h"
#include "app/CZEFApp.h"
#include "drawings/SampleUnitDrawingFixture.h"
#include "platform/grid/GridCellControl.h"
#include "reports/CPrnGridView.h"
#include "reports/ReportPagePrinter.h"
#include "reports/UnitReport.h"
#include "support/ImageColours.h"
#include "support/ReviewImages.h"
#include "support/SourceTree.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

// the resolution the pictures are looked at, near a printer's
constexpr int kDpi = 300;
constexpr double kDotsPerMetre = kDpi / 0.0254;
// the least white paper between the unit and its cell's edges: a fiftieth of an inch
constexpr int kLeastMargin = kDpi / 50;

QImage WhiteImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDotsPerMetre));
    image.setDotsPerMeterY(qRound(kDotsPerMetre));
    image.fill(Qt::white);
    return image;
}

struct PictureCell
{
    int row = 0;
    int col = 0;
    QSizeF size; // in the printed page's grid pixels
    GridStyle style;
};

// The report's unit picture cell, as large as the grid's sizes make it.
std::optional<PictureCell> FindPictureCell(const CCoreGrid& grid)
{
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        for (int col = 1; col <= grid.GetColCount(); ++col) {
            const GridStyle style = grid.GetStyleRowCol(row, col);
            if (style.control != CPrnGridView::kPictureControlId)
                continue;
            const GridRange range = grid.GetCoveredCellsRowCol(row, col).value_or(GridRange(row, col));
            double width = 0.0;
            double height = 0.0;
            for (int c = range.left; c <= range.right; ++c)
                width += grid.GetColWidth(c);
            for (int r = range.top; r <= range.bottom; ++r)
                height += grid.GetRowHeight(r);
            return PictureCell{row, col, QSizeF(width, height), style};
        }
    }
    return std::nullopt;
}

// Each sample unit's report, as a user prints it: the unit's picture on its first cover.
class ReportUnitPicture : public SampleUnitDrawingTest
{
protected:
    void SetUp() override
    {
        SampleUnitDrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("Installation"), folder.path());
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        theApp.m_strBmpPath = DataPath(QStringLiteral("/bmp/"));
    }
};

// The whole unit shows inside its picture's cell, with white paper between the drawing and the
// cell's edges, its outer lines drawn as lines at the page's resolution (the picture, recorded
// under a bitmap's name, was blown up from a small image and lost its top edge), and the picture
// the report records holds the whole drawing: no section's top, no arrow over a plate pack, cut
// off by the picture's or the cell's edge.
TEST_F(ReportUnitPicture, EverySampleUnitShowsWholeInsideItsCell)
{
    const QStringList references = SampleTemplates::References();
    for (qsizetype unit = 0; unit < references.size(); ++unit) {
        SCOPED_TRACE(qPrintable(references[unit]));
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(qPrintable(references[unit])));
        CPrnGridView report;
        report.SetOutput(CPrnGridView::Output::Pdf);
        BuildReport(Offer(), report, 0, nullptr, nullptr);
        std::optional<PictureCell> cell;
        {
            // the sizes of a portrait page
            const ReportPagePrinter pages(report);
            cell = FindPictureCell(report.GetGrid());
        }
        ASSERT_TRUE(cell) << "the first cover shows the unit";

        // the cell drawn as the page draws it, with paper round it that shows what it would cut
        const double scale = kDpi / 96.0;
        const int paper = 40;
        const QRectF frame(QPointF(paper, paper), cell->size * scale);
        QImage page = WhiteImage(frame.size().toSize() + QSize(2 * paper, 2 * paper));
        QPainter painter(&page);
        report.GetGrid().GetControl(CPrnGridView::kPictureControlId).Draw(painter, frame, cell->row, cell->col, cell->style);
        painter.end();
        SaveImageForReview(page, QStringLiteral("report-unit-picture-%1").arg(unit + 1));
        SaveImageForReview(report.PageImage(0, 100), QStringLiteral("report-unit-cover-%1").arg(unit + 1));
        const QRect ink = InkBounds(page);
        EXPECT_GT(ink.height(), frame.height() / 4) << "the unit is drawn";
        EXPECT_TRUE(frame.adjusted(kLeastMargin, kLeastMargin, -kLeastMargin, -kLeastMargin).contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " in the cell "
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();

        // the unit's top edge drawn as a line of its own, not faded as a small image blown up
        int darkest = 255;
        for (int y = ink.top(); y <= ink.top() + 2; ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x)
                darkest = std::min(darkest, qGray(page.pixel(x, y)));
        }
        EXPECT_LT(darkest, 128) << "the top edge's darkest grey";

        // the recorded picture, drawn alone, keeps its lines off its edges
        CEMF recorded;
        ASSERT_TRUE(recorded.Load(cell->style.Value()));
        QImage picture = WhiteImage(QSize(recorded.GetWidth(&page), recorded.GetHeight(&page)));
        QPainter picturePainter(&picture);
        recorded.Draw(picturePainter, picture.rect());
        picturePainter.end();
        SaveImageForReview(picture, QStringLiteral("report-unit-picture-%1-recorded").arg(unit + 1));
        const QRect drawn = InkBounds(picture);
        EXPECT_TRUE(picture.rect().adjusted(1, 1, -1, -1).contains(drawn))
            << "drawn " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height() << " of "
            << picture.width() << "x" << picture.height();
    }
}

} // namespace
