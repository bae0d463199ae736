#include "drawings/SampleUnitDrawingFixture.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/cad/CadRenderer.h"
#include "platform/grid/GridStyle.h"
#include "reports/CGXCadControl.h"
#include "support/ImageColours.h"
#include "support/TestArtefacts.h"

#include <QImage>
#include <QPainter>

namespace {

// the pixels that are not white paper
int InkPixels(const QImage& image)
{
    return image.width() * image.height() - CountPixelsOfColour(image, Qt::white);
}

QImage WhitePage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

using ReportDrawingCell = SampleUnitDrawingTest;

TEST_F(ReportDrawingCell, TheCellShowsTheSavedDrawingAndTheViewKeepsItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)"));
    CProduzioneDwgView& view = *frame->GetProductionDrawingView();
    ASSERT_TRUE(view.OnRefreshViews());
    view.RegenerateDrawing();
    ASSERT_TRUE(view.SaveDrawingToFolder(0));
    const QString file = ProductionDrawing::TemporaryDrawingPath(Offer().Units().m_nIdUnitRow);
    // the view goes on with the side view alone
    view.Drawing().m_nCurrentViewType = 1;
    view.Drawing().DrawCurrentView();
    CadDrawing* const active = view.Drawing().m_pDrawing;
    const QString drawn = CadDrawingFile::ToText(*active);

    // the frame draws the report's drawing cells: the right one names the saved drawing, the
    // left one a file that is not there
    QImage page = WhitePage(1200, 600);
    QPainter painter(&page);
    const CGXCadControl cell;
    GridStyle style;
    style.value = file;
    cell.Draw(painter, QRectF(600, 0, 600, 600), 1, 1, style);
    style.value = QStringLiteral("DWG/TEMP/none.tcw");
    cell.Draw(painter, QRectF(0, 0, 600, 600), 1, 1, style);
    painter.end();
    page.save(TestArtefactPath(QStringLiteral("report-drawing-cell.png")));

    EXPECT_EQ(InkPixels(page.copy(0, 0, 600, 600)), 0) << "no file, the cell's background only";
    const std::unique_ptr<CadDrawing> saved = CadDrawingFile::Read(file);
    ASSERT_TRUE(saved);
    // painted where the cell stands: the same place to the last bit of a fraction of a pixel
    QImage expectedPage = WhitePage(1200, 600);
    QPainter expectedPainter(&expectedPage);
    CadRenderer(*saved).PaintPage(expectedPainter, QRectF(600, 0, 600, 600));
    expectedPainter.end();
    const QImage expected = expectedPage.copy(600, 0, 600, 600);
    EXPECT_GT(InkPixels(expected), 500);
    EXPECT_EQ(page.copy(600, 0, 600, 600), expected) << "the six views as saved, fitted into the cell";

    EXPECT_EQ(view.Drawing().m_pDrawing, active);
    EXPECT_EQ(CadDrawingFile::ToText(*active), drawn) << "the view's drawing stays as it was";
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

} // namespace
