// The six-view production drawing of the stored unit of 20 sections that the unit load benchmark
// opens, drawn into the shipped template and rendered once into a 1600 × 1000 image. Untimed, the
// unit is loaded into the main window, its sections are completed in their forms as a user
// completes them and its casing is divided. The unit load with views runs in the same program, for
// the comparison: the drawing is to take less than the load. On the sample databases in a program
// folder of SQLite files and, with the test server (eval "$(scripts/test-postgres.sh)"), on
// PostgreSQL; without one that run is skipped with its reason.
// Run: build/release/benchmarks/production_drawing
#include "casing/ProductionBuild.h"
#include "drawings/ProductionDrawing.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadRenderer.h"
#include "production/CasingModel.h"
#include "support/CompletedSections.h"

#include "QtBenchmarkMain.h"
#include "TwentySectionUnit.h"

#include <QApplication>
#include <QImage>

namespace {

void DrawSixViews(benchmark::State& state)
{
    TwentySectionUnit::WithStoredUnit(
        state, [&](CMainFrame& frame, COffer& offer, qint32 unit, const platform::MessageCapture& capture) {
            if (!TwentySectionUnit::LoadWithViews(frame, offer, unit)) {
                state.SkipWithError("the load failed");
                return;
            }
            if (!CompleteSections(offer).isEmpty()) {
                state.SkipWithError(qPrintable(QStringLiteral("sections not complete: ") + capture.texts().join(u'|')));
                return;
            }
            ProductionBuild(offer).Build(true);
            double textHeight = 0;
            ProductionDrawing drawing(offer, textHeight);
            if (!TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")) || !drawing.StartCadEngine()) {
                state.SkipWithError(qPrintable(QStringLiteral("no template: ") + capture.texts().join(u'|')));
                return;
            }
            qsizetype graphics = 0;
            for (auto _ : state) {
                drawing.RegenerateDrawing();
                graphics = drawing.m_pDrawing->Graphics().Count();
                benchmark::DoNotOptimize(CadRenderer(*drawing.m_pDrawing).ToImage(QSize(1600, 1000)));
            }
            if (!capture.messages().isEmpty())
                state.SkipWithError(qPrintable(QStringLiteral("a message: ") + capture.texts().join(u'|')));
            state.counters["modules"] = double(offer.UnitCasing().m_arrModulePanels.size());
            state.counters["graphics"] = double(graphics);
        });
}

} // namespace

ZEF_UNIT_LOAD_BENCHMARK();
BENCHMARK(DrawSixViews)->ArgNames({"postgres"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QApplication)
