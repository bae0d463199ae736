// One paint of a drawing of 20 000 graphics (lines, dimensions and block references) into a
// 1600 × 1000 image, beside painting 20 000 plain lines of the same size with QPainter.
// Run: build/release/benchmarks/drawing_render
#include "platform/cad/CadCamera.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadRenderer.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// a sheet of 100 x 200 cells of 200 x 60 mm: in every 20 cells 14 lines, 3 dimensions and 3
// references to a block of a box and its diagonal
constexpr int kColumns = 100;
constexpr int kRows = 200;
constexpr double kCellWidth = 200;
constexpr double kCellHeight = 60;
const QSize kImage(1600, 1000);

// Both benchmarks fill their drawing here, so they get the same extents and therefore the same
// scale.
void fill(CadDrawing& drawing)
{
    CadLayer* lines = drawing.AddLayer(QStringLiteral("int"));
    CadLayer* quote = drawing.AddLayer(QStringLiteral("quote"));
    quote->SetColor(Qt::blue);
    // A temporary graphic that carries the block's content: a box of 180 x 40 and its diagonal,
    // which leave a margin of 10 when placed in a cell.
    CadGraphic* panel = drawing.Graphics().Add();
    CadGraphic* box = panel->Children().Add(CadGraphicKind::Box);
    CadGraphic* diagonal = panel->Children().Add(CadGraphicKind::Line);
    for (const CadPoint& p : {CadPoint{0, 0}, CadPoint{180, 0}, CadPoint{180, 40}, CadPoint{0, 40}})
        box->AppendVertex({p.x, p.y, 0, {}});
    diagonal->AppendVertex({0, 0, 0, {}});
    diagonal->AppendVertex({180, 40, 0, {}});
    drawing.AddBlock(QStringLiteral("PANEL"), panel, {0, 0, 0});
    // Deleted only after AddBlock has read it; the references below find the block by its name and
    // not through this pointer.
    panel->Delete();

    for (int i = 0; i < kColumns * kRows; ++i) {
        // The index runs along a row first: i = 250 is column 50 of row 2, so x = 10000 and y =
        // 120. The row needs the integer division before the multiplication.
        const double x = (i % kColumns) * kCellWidth;
        const double y = (i / kColumns) * kCellHeight;
        // As 100 columns divide evenly by 20, each row repeats the same pattern, and the sheet
        // holds 14 000 lines, 3000 dimensions and 3000 references.
        const int kind = i % 20;
        if (kind < 14) {
            lines->AddLine({x + 10, y + 10}, {x + 190, y + 50})->SetProperty(QStringLiteral("PenColor"), qint32(-3));
        } else if (kind < 17) {
            CadGraphic* dimension = drawing.Graphics().Add(CadGraphicKind::HorizontalDimension);
            for (const CadPoint& p : {CadPoint{x + 100, y + 40}, CadPoint{x + 10, y + 10}, CadPoint{x + 190, y + 10},
                                      CadPoint{x + 190, y + 40}, CadPoint{x + 100, y + 40}, CadPoint{x + 100, y + 40}})
                dimension->AppendVertex({p.x, p.y, 0, {}});
            // The layer is given by name, so it has to match the one added at the top, which
            // carries the blue.
            dimension->SetLayer(QStringLiteral("quote"));
            dimension->SetProperty(QStringLiteral("$DIMTXT"), 15.0);
            dimension->SetProperty(QStringLiteral("$DIMASZ"), 10.0);
            dimension->SetProperty(QStringLiteral("$DIMBLK1"), qint32(12));
            dimension->SetProperty(QStringLiteral("$DIMTAD"), qint16(1));
        } else {
            drawing.Graphics().AddBlockReference(QStringLiteral("PANEL"), {x + 10, y + 10, 0}, 1, 1, 1, 0);
        }
    }
}

void DrawingRender(benchmark::State& state)
{
    CadDrawing drawing;
    fill(drawing);
    // Made once the drawing is full and outside the loop, so the time holds the painting and not
    // the set-up.
    const CadRenderer renderer(drawing);
    CadCamera camera;
    // The sheet of about 20 000 x 12 000 mm is fitted into 1600 x 1000 pixels, at most about 0.08
    // pixel per mm, so a cell's line is some 14 pixels wide.
    camera.ZoomToExtents(drawing.Graphics().Extents(), QRectF(QPointF(0, 0), QSizeF(kImage)));
    QImage image(kImage, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        // The painter ends with each pass, before the next one fills the image again.
        QPainter painter(&image);
        renderer.Paint(painter, camera);
    }
}
BENCHMARK(DrawingRender)->Unit(benchmark::kMillisecond);

// the same number of lines, each where a cell's line would be, with the renderer's pen
void PlainLines(benchmark::State& state)
{
    // Filled only for its extents, which set the camera; none of its graphics are painted here.
    CadDrawing drawing;
    fill(drawing);
    CadCamera camera;
    camera.ZoomToExtents(drawing.Graphics().Extents(), QRectF(QPointF(0, 0), QSizeF(kImage)));
    QList<QLineF> lines;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const double x = (i % kColumns) * kCellWidth;
        const double y = (i / kColumns) * kCellHeight;
        // Turned into device points before the timing, so the loop measures drawing without the
        // camera's conversion. Cells that hold a dimension or a reference in the drawing get a
        // line too.
        lines.append(QLineF(camera.WorldToDevice({x + 10, y + 10, 0}), camera.WorldToDevice({x + 190, y + 50, 0})));
    }
    QImage image(kImage, QImage::Format_ARGB32_Premultiplied);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        // Set in each pass, since a new painter starts from its default hints and pen.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        // One call for each line, so the cost of 20 000 separate calls is part of the measure.
        for (const QLineF& line : std::as_const(lines))
            painter.drawLine(line);
    }
}
BENCHMARK(PlainLines)->Unit(benchmark::kMillisecond);

} // namespace

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QGuiApplication)
