/*
 * Checks the production drawing view on a sample unit: its dimension text height, zoom and
 * scrolling, the reuse of its drawing, the editor's hints, and printing. The fixture opens and
 * builds the unit, then gives the test a view of its own on the same document, with the template
 * drawing loaded but the six views not yet drawn. A test that needs them calls RegenerateDrawing
 * first. Results are read from the camera, from the drawing's graphics and from pixels of grabbed
 * or rendered pictures, which are also kept as test artefacts.
 */
#include "app/CHintObj.h"
#include "app/DocumentHint.h"
#include "drawings/SampleUnitDrawingFixture.h"
#include "drawings/ProductionViewSheets.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "offer/CZEFDoc.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadExtents.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadGraphicList.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "support/TestArtefacts.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kSupplyUnit = "Supply unit: filter, cooling coil, fan (sample)";
constexpr const char* kMixingUnit = "Supply unit: mixing box, filters, cooling coil, heater, fan (sample)";

// the pixels that are not white paper
int InkPixels(const QImage& image)
{
    // qRgb gives an opaque white, so the greys of smoothed edges count as ink, and so would a
    // white pixel that is not fully opaque.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return ink;
}

TEST(ProductionDrawingViewTextHeight, FewerSectionsTakeSmallerTextsAndLongUnitsLargerOnes)
{
    struct Case
    {
        const char* what;
        int sections;
        double lengthMm;
        double height;
    };
    // The heights fit a base of 50, 55 or 60 from the section count, plus 10 above 4000 mm or 35
    // above 7000 mm. Four sections at 7500 mm give 50 + 35 = 85; eight at 4000.5 mm give 60 + 10 =
    // 70. Both length limits are exclusive, which the cases at exactly 4000 and 7000 mm pin down.
    const Case cases[] = {
        {"four sections, 7500 mm", 4, 7500, 85},  {"four sections, short", 4, 3000, 50},
        {"five sections", 5, 3000, 55},           {"seven sections", 7, 3000, 55},
        {"eight sections", 8, 3000, 60},          {"4000 mm is not above it", 8, 4000, 60},
        {"just above 4000 mm", 8, 4000.5, 70},    {"7000 mm is not above it", 8, 7000, 70},
        {"just above 7000 mm", 8, 7000.5, 95},    {"no sections", 0, 0, 50},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CProduzioneDwgView::DimensionTextHeight(c.sections, c.lengthMm), c.height) << c.what;
}

// A sample unit with a production drawing view of its own at 1600 x 1000 whose drawing is ready.
class ProductionDrawingView : public SampleUnitDrawingTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleUnitDrawingTest::SetUp());
        // A skipped base setup is not a failure, so it has to be asked for separately before the
        // unit is opened.
        if (IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(kSupplyUnit));
        view = std::make_unique<CProduzioneDwgView>(document);
        view->resize(1600, 1000);
        view->OnInitialUpdate();
        ASSERT_TRUE(view->OnRefreshViews()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override
    {
        // The view goes first, while the document and the application it works on are still up;
        // the base then drops the frame and calls ExitInstance.
        view.reset();
        SampleUnitDrawingTest::TearDown();
    }

    CadDrawing& Cad() const { return *view->Drawing().m_pDrawing; }

    // the whole drawing inside the window, filling it one way but for a narrow margin
    void ExpectWholeDrawingSeen() const
    {
        // Two opposite corners of the drawing are taken to window pixels. World y grows upwards
        // and device y downwards, so the rectangle comes out upside down and has to be normalized
        // before it is compared.
        const CadExtents extents = Cad().Graphics().Extents();
        const QRectF seen = QRectF(view->Camera().WorldToDevice(extents.Min()),
                                   view->Camera().WorldToDevice(extents.Max())).normalized();
        // Half a pixel of play on each side absorbs rounding at the edges.
        const QRectF window = QRectF(view->viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(window.contains(seen)) << seen.x() << " " << seen.y() << " " << seen.width() << " " << seen.height();
        // The drawing keeps its proportions, so only the tighter direction can fill the window;
        // the other may leave a wide blank strip.
        EXPECT_TRUE(seen.width() > 0.95 * view->viewport()->width() || seen.height() > 0.95 * view->viewport()->height());
    }

    QImage Screen(const QString& name) const
    {
        // Grabs the viewport alone, so the scroll bars do not count in the comparisons of
        // pictures.
        const QImage picture = view->viewport()->grab().toImage();
        EXPECT_TRUE(picture.save(TestArtefactPath(QStringLiteral("production-view-%1.png").arg(name))));
        return picture;
    }

    std::unique_ptr<CProduzioneDwgView> view;
};

TEST_F(ProductionDrawingView, ZoomStepsStopAtTheirLimitsAndGoBackToTheWholeDrawing)
{
    view->RegenerateDrawing();
    using Zoom = void (CProduzioneDwgView::*)();
    const Zoom out = &CProduzioneDwgView::OnZoomOut;
    const Zoom in = &CProduzioneDwgView::OnZoomIn;
    struct Case
    {
        const char* what;
        double start;
        Zoom zoom;
        std::vector<double> factors;
    };
    // A step in multiplies by 4/3 and a step out by 9/16. From 1.0, the fourth step out would give
    // 0.1001 and the fifth step in 4.2140; both are past a limit and return to 1.0. The last case
    // has to stay the one that zooms in too far, because the check of m_bAllViews after the loop
    // reads the state it leaves.
    const Case cases[] = {
        {"out from above 1 starts at 1", 2.0, out, {0.5625}},
        {"in from below 1 starts at 1", 0.3, in, {1.3333}},
        {"out below the smallest zoom: whole again", 1.0, out, {0.5625, 0.3164, 0.1780, 1.0}},
        {"in above the largest zoom: whole again", 1.0, in, {1.3333, 1.7778, 2.3704, 3.1605, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings back all six views, since a case that passes the upper limit leaves a single view
        // drawn.
        view->RegenerateDrawing();
        view->SetZoomFactor(c.start);
        for (const double factor : c.factors) {
            (view.get()->*c.zoom)();
            EXPECT_NEAR(view->ZoomFactor(), factor, 1e-4);
            EXPECT_NEAR(view->Camera().Zoom(), factor, 1e-4) << "the camera follows";
        }
        // Only the cases that end at 1.0 were fitted to the window again; the others stop in the
        // middle of zooming.
        if (c.factors.back() == 1.0) {
            ExpectWholeDrawingSeen();
            EXPECT_EQ(view->ScrollSize(), view->viewport()->size()) << "nothing to scroll over";
        }
    }
    EXPECT_FALSE(view->Drawing().m_bAllViews) << "zooming in too far draws the current view again";
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(ProductionDrawingView, ZoomedInTheBarsMoveTheCameraOverTheDrawing)
{
    view->show();
    view->RegenerateDrawing();
    const QImage whole = Screen(QStringLiteral("1-six-views"));
    EXPECT_GT(InkPixels(whole), 5000) << "the six views are drawn";
    ExpectWholeDrawingSeen();

    view->OnZoomIn();
    view->OnZoomIn();
    QScrollBar& across = *view->horizontalScrollBar();
    QScrollBar& down = *view->verticalScrollBar();
    // Two steps in give 4/3 x 4/3 = 1.7778, so the area to scroll over is about that many times
    // the viewport.
    EXPECT_GT(view->ScrollSize().width(), 1.7 * view->viewport()->width());
    EXPECT_GT(across.maximum(), 0);
    EXPECT_EQ(across.value(), across.maximum() / 2) << "the bars at rest in the middle";
    EXPECT_EQ(down.value(), down.maximum() / 2);
    const QImage zoomed = Screen(QStringLiteral("2-zoomed-in"));

    // a bar moved by some pixels moves the camera as far in the drawing
    const QPointF middle = QRectF(view->viewport()->rect()).center();
    // The same window point is converted before and after the bars move, so the difference is the
    // camera's own movement in drawing units.
    const CadPoint before = view->Camera().DeviceToWorld(middle);
    across.setValue(across.value() + 200);
    down.setValue(down.value() - 150);
    const CadPoint after = view->Camera().DeviceToWorld(middle);
    const double scale = view->Camera().Scale();
    EXPECT_NEAR(after.x - before.x, 200 / scale, 1e-6) << "right";
    // The vertical bar went back by 150 pixels, which is up on the screen and so a larger y in the
    // drawing.
    EXPECT_NEAR(after.y - before.y, 150 / scale, 1e-6) << "up";
    const QImage scrolled = Screen(QStringLiteral("3-scrolled"));
    EXPECT_NE(zoomed, scrolled);
    EXPECT_NE(whole, zoomed);

    view->OnZoomOut();
    // From 1.7778 a step out starts again at 1, which gives 0.5625; multiplying the old factor
    // would have given 1.0.
    EXPECT_DOUBLE_EQ(view->ZoomFactor(), 0.5625);
    EXPECT_EQ(view->ScrollSize(), view->viewport()->size());
    const QImage smaller = Screen(QStringLiteral("4-zoomed-out"));
    EXPECT_LT(InkPixels(smaller), InkPixels(whole));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(ProductionDrawingView, TheSameUnitKeepsItsDrawingAndAnotherUnitOpensTheTemplateAgain)
{
    const qsizetype opened = Cad().Graphics().Count();
    CadDrawing* drawing = view->Drawing().m_pDrawing;
    // A marker: this extra line survives as long as the drawing is kept and is gone once the
    // template is read again.
    Cad().Graphics().Add(CadGraphicKind::Line);
    ASSERT_TRUE(view->OnRefreshViews());
    EXPECT_EQ(view->Drawing().m_pDrawing, drawing);
    EXPECT_EQ(Cad().Graphics().Count(), opened + 1) << "not opened again";
    EXPECT_DOUBLE_EQ(view->Drawing().m_dDimensionTextHeight,
                     CProduzioneDwgView::DimensionTextHeight(Offer().GetSectionCount(), Offer().Figures().m_dUnitLength));

    // The unit's row id tells one unit from another here; the view keeps the id its template was
    // opened for in m_nTemplateUnitId.
    const qint32 firstUnit = Offer().Units().m_nIdUnitRow;
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild(kMixingUnit));
    ASSERT_NE(Offer().Units().m_nIdUnitRow, firstUnit);
    ASSERT_TRUE(view->OnRefreshViews());
    EXPECT_EQ(view->Drawing().m_nTemplateUnitId, Offer().Units().m_nIdUnitRow);
    // Equal to the first count, so neither the marker line nor anything else of the previous
    // unit's drawing is left.
    EXPECT_EQ(Cad().Graphics().Count(), opened) << "the template as it is stored";
    EXPECT_DOUBLE_EQ(view->Drawing().m_dDimensionTextHeight,
                     CProduzioneDwgView::DimensionTextHeight(Offer().GetSectionCount(), Offer().Figures().m_dUnitLength));
}

TEST_F(ProductionDrawingView, TheEditorsHintsDrawAndShowTheWholeDrawing)
{
    view->RegenerateDrawing();
    view->OnZoomIn();
    // the plan and the title block below the side view
    const CHintObj sideWithPlan((ProductionDrawing::kOptionPlanAndTitleBlock << 16) | 1);
    // The hint value carries the view type in its low 16 bits and the option above them. With view
    // 1 and this option the drawing ends up at view type 4. The null sender leaves no view out of
    // the update.
    document.UpdateAllViews(nullptr, HintProductionView, &sideWithPlan);
    EXPECT_EQ(view->Drawing().m_nCurrentViewType, 4);
    EXPECT_FALSE(view->Drawing().m_bAllViews);
    EXPECT_EQ(view->ZoomFactor(), 1.0);
    EXPECT_EQ(view->Camera().Zoom(), 1.0);
    ExpectWholeDrawingSeen();

    // Moves the zoom away from 1.0 first, so that the next hint has something to put back.
    view->OnZoomOut();
    const CHintObj current(0);
    document.UpdateAllViews(nullptr, HintProductionCurrentView, &current);
    EXPECT_EQ(view->ZoomFactor(), 1.0);
    ExpectWholeDrawingSeen();
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// Printed, a single view is one landscape page; the six views are one landscape page each, each
// view drawn alone inside the title block, at a scale whose dimension texts stand at least 1.8 mm
// high on A4 (in one column on one page they were well under a millimetre). A report cell takes the
// drawing in its rectangle.
TEST_F(ProductionDrawingView, ThePrintHasAPageForEachViewAndACellTakesTheDrawingInItsRectangle)
{
    const auto printPages = [&](const QString& name) {
        const QString pdf = TestArtefactPath(name + QStringLiteral(".pdf"));
        // A PDF left by an earlier run must not pass for the result of this one.
        QFile::remove(pdf);
        // Stands in for the printer dialog: it sends the output to the PDF and returns true to go
        // on. The previous prompt is put back right after printing, because the lambda refers to
        // the local `pdf`.
        const auto previous = platform::print::setPrinterPrompt([&pdf](platform::print::PrinterDevice& device) {
            device.pdfFile = pdf;
            return true;
        });
        const bool printed = view->PrintDrawing(true);
        platform::print::setPrinterPrompt(previous);
        EXPECT_TRUE(printed);
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                                  pdf, TestArtefactPath(name)});
        EXPECT_TRUE(render.waitForFinished(60000));
        QList<QImage> pages;
        // Pages are read until a number is missing. pdftoppm pads the numbers to the width of the
        // page count, so names such as "-1.png" hold for up to nine pages.
        for (int n = 1;; ++n) {
            const QImage page(TestArtefactPath(name + QStringLiteral("-%1.png").arg(n)));
            if (page.isNull())
                break;
            pages << page;
        }
        return pages;
    };

    // The unit has not changed, so this keeps the drawing from the setup, without the six views,
    // and it prints as one page.
    view->OnRefreshViews();
    const QList<QImage> single = printPages(QStringLiteral("production-view-print-single"));
    ASSERT_EQ(single.size(), 1);
    EXPECT_GT(single[0].width(), single[0].height()) << "landscape";

    view->RegenerateDrawing();
    const QList<QImage> six = printPages(QStringLiteral("production-view-print"));
    ASSERT_EQ(six.size(), 6) << "a page for each view";
    for (const QImage& page : six) {
        EXPECT_GT(page.width(), page.height()) << "landscape";
        EXPECT_GT(InkPixels(page), 500);
    }

    // on the printable area of A4 landscape with 10 mm margins
    const QSizeF paperMm(277, 190);
    const ProductionViewSheets sheets(*document.GetOffer(), view->Drawing());
    ASSERT_EQ(sheets.Count(), 6);
    QList<int> types;
    for (int i = 0; i < sheets.Count(); ++i) {
        SCOPED_TRACE(i);
        const CadDrawing& sheet = sheets.Sheet(i);
        const CadExtents extents = sheet.Graphics().Extents();
        // The tighter direction sets the scale. A sheet 5540 units wide and at most 3800 high
        // would get 277 / 5540 = 0.05 mm per unit, and a text 50 units high would stand 2.5 mm
        // high on paper.
        const double mmPerUnit = std::min(paperMm.width() / extents.Width(), paperMm.height() / extents.Height());
        EXPECT_GE(view->Drawing().m_dDimensionTextHeight * mmPerUnit, 1.8);
        // The title block is expected as the last graphic of the sheet, so anything added after it
        // would break this check.
        const CadGraphic* last = sheet.Graphics().Item(sheet.Graphics().Count() - 1);
        EXPECT_EQ(last->Kind(), CadGraphicKind::Group) << "the title block around the view";
        // Sheet i belongs to entry i of SixViews, whose order is not that of the type numbers:
        // type 2 comes before type 1.
        types << view->Drawing().SixViews()[i].viewType;
    }
    EXPECT_EQ(types, (QList<int>{0, 2, 1, 3, 4, 5}));
    // The view's own drawing still holds all six views in one column; its scale on the same paper
    // is the comparison that shows what separate sheets gain.
    const CadExtents column = Cad().Graphics().Extents();
    EXPECT_LT(view->Drawing().m_dDimensionTextHeight *
                  std::min(paperMm.width() / column.Width(), paperMm.height() / column.Height()),
              1.0)
        << "the six views in one column";

    // the right half of a cell takes the drawing, the left stays white
    QImage cell(800, 400, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the left half could not be expected
    // to be white.
    cell.fill(Qt::white);
    QPainter painter(&cell);
    view->PrintOnDC(painter, QRectF(400, 0, 400, 400));
    painter.end();
    // Nothing may be painted outside the rectangle handed to PrintOnDC, as a report has other
    // content beside the cell.
    EXPECT_EQ(InkPixels(cell.copy(0, 0, 400, 400)), 0);
    EXPECT_GT(InkPixels(cell.copy(400, 0, 400, 400)), 500);

    view->OnPrintPreview();
    // The preview is looked up as a child of the view and has to show the same six pages as the
    // print.
    const auto* preview = view->findChild<ReportPreviewWindow*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PageCount(), 6);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

} // namespace
