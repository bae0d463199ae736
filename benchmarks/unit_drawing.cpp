// One drawing of a unit of 30 sections with the shipped symbols into a 2000 × 300 image.
// Run: build/release/benchmarks/unit_drawing
#include "app/AppGlobals.h"
#include "app/infoCfgSezione.h"
#include "offer/COffer.h"
#include "sections/base/CBaseSectGrid.h"

#include "QtBenchmarkMain.h"
#include "support/SourceTree.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

void UnitDrawing(benchmark::State& state)
{
    // The benchmark library may call this function several times while it settles the iteration
    // count; without the clear, each call would append another 32 records to the global list.
    g_SectionConfig.clear();
    for (int code = 1; code <= 32; ++code) {
        infoCfgSezione record;
        record.IDSEZIONE = code;
        // Padded to two digits: code 3 gives SEZ03, code 26 gives SEZ26.
        record.FILEGEN = QStringLiteral("SEZ%1").arg(code, 2, 10, QLatin1Char('0'));
        g_SectionConfig.append(record);
    }
    g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    g_bDrawScaled = true;

    COffer offer;
    const int kinds[] = {6, 9, 11, 3, 4, 17, 20, 21, 16, 26};
    for (int i = 0; i < 30; ++i) {
        // The ten kinds come round three times: at i = 12 the section takes kinds[2], which is 11.
        auto section = std::make_unique<CBaseSectGrid>(kinds[i % 10]);
        section->m_pUnit = &offer;
        offer.CreateSection(24, -1);
        offer.ReplaceSectionAt(i, std::move(section));
    }
    offer.RenumberSections(false);

    QImage image(2000, 300, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        // Made anew in each pass, so it has ended before the next fill touches the image; its
        // set-up and the fill are timed with the drawing.
        QPainter painter(&image);
        benchmark::DoNotOptimize(offer.DrawUnit(&painter, QRect(QPoint(20, 100), QPoint(0, 160)), true));
    }
}
BENCHMARK(UnitDrawing)->Unit(benchmark::kMillisecond);

} // namespace

ZEF_QT_GUI_BENCHMARK_MAIN()
