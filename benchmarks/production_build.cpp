// The production data build with the casing divided anew, of the stored unit of 20 sections that
// the unit load benchmark opens: modules, faces, panels, structure bill, weights, panel
// components and panel list, as the production view builds them when it opens after a load.
// Untimed, the unit is loaded into the main window and its sections are completed in their forms
// as a user completes them (coils rated, fans selected), so that its casing can be divided. The
// unit load with views runs in the same program, for the comparison: the build is to take less
// than a tenth of it. On the sample databases in a program folder of SQLite files and, with the
// test server (eval "$(scripts/test-postgres.sh)"), on PostgreSQL; without one that run is
// skipped with its reason.
// Run: build/release/benchmarks/production_build
#include "support/CompletedSections.h"

#include "QtBenchmarkMain.h"
#include "TwentySectionUnit.h"
#include "casing/ProductionBuild.h"
#include "production/CasingModel.h"

#include <QApplication>

namespace {

void BuildProductionData(benchmark::State& state)
{
    TwentySectionUnit::WithStoredUnit(
        state, [&](CMainFrame& frame, COffer& offer, qint32 unit, const platform::MessageCapture& capture) {
            if (!TwentySectionUnit::LoadWithViews(frame, offer, unit)) {
                state.SkipWithError("the load failed");
                return;
            }
            const QList<int> incomplete = CompleteSections(offer);
            if (!incomplete.isEmpty()) {
                QStringList positions;
                for (const int position : incomplete)
                    positions.append(QString::number(position));
                state.SkipWithError(qPrintable(QStringLiteral("sections not complete at ") + positions.join(u',')
                                               + u' ' + capture.texts().join(u'|')));
                return;
            }
            for (auto _ : state)
                ProductionBuild(offer).Build(true);
            if (offer.UnitCasing().m_arrModulePanels.isEmpty())
                state.SkipWithError("the casing was not divided");
            state.counters["modules"] = double(offer.UnitCasing().m_arrModulePanels.size());
            state.counters["panels"] = double(offer.UnitCasing().m_arrPanels.size());
        });
}

} // namespace

ZEF_UNIT_LOAD_BENCHMARK();
BENCHMARK(BuildProductionData)->ArgNames({"postgres"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QApplication)
