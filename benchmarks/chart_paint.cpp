// One paint of the psychrometric chart at 800 × 600 with a treatment of six states.
// Run: build/release/benchmarks/chart_paint
#include "charts/CGXMollierControl.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

void MollierChartPaint(benchmark::State& state)
{
    const QList<pnt> points{{-5, 80, true, false}, {10, 40, true, false}, {22, 35, true, false},
                            {32, 45, false, false}, {14, 95, false, false}, {20, 60, false, false}};
    CGXMollierControl chart;
    chart.listaPunti = &points;
    QImage image(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.DrawChart(painter, image.rect());
    }
}
BENCHMARK(MollierChartPaint)->Unit(benchmark::kMillisecond);

} // namespace

ZEF_QT_GUI_BENCHMARK_MAIN()
