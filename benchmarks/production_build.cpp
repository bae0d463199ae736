// The production data build with the casing divided anew, of the stored unit of 20 sections that
// the unit load benchmark opens: modules, faces, panels, structure bill, weights, panel
// components and panel list, as the production view builds them when it opens after a load. On
// the sample databases in a program folder of SQLite files and, with the test server
// (eval "$(scripts/test-postgres.sh)"), on PostgreSQL; without one that run is skipped with its
// reason. Compare with unit_load, run beside it.
// Run: build/release/benchmarks/production_build
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "support/TestWorkingFolder.h"

#include "QtBenchmarkMain.h"
#include "TwentySectionUnit.h"

#include <benchmark/benchmark.h>

namespace {

void Build(benchmark::State& state, COffer& offer, const platform::MessageCapture& capture)
{
    const qint32 unit = TwentySectionUnit::Store(offer);
    if (unit == -1 || !offer.LoadUnit(unit) || !offer.LoadUnitSections()) {
        state.SkipWithError(qPrintable(QStringLiteral("cannot store and load the unit: ") + capture.texts().join(u'|')));
        return;
    }
    for (auto _ : state)
        offer.BuildProductionData(true);
    if (offer.m_arrModulePanels.isEmpty())
        state.SkipWithError("the casing was not divided: a section is not complete");
    state.counters["modules"] = double(offer.m_arrModulePanels.size());
    state.counters["panels"] = double(offer.m_arrPanels.size());
    if (!capture.messages().isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("a message: ") + capture.texts().join(u'|')));
}

void BuildProductionData(benchmark::State& state)
{
    const TestWorkingFolder folder(state.range(0) == 1 ? DbEngine::PostgreSQL : DbEngine::SQLite);
    if (!folder.ready()) {
        state.SkipWithError(qPrintable(folder.problem()));
        return;
    }
    platform::MessageCapture capture;
    if (theApp.InitInstance()) {
        COffer offer;
        Build(state, offer, capture);
    } else {
        state.SkipWithError("start-up failed");
    }
    theApp.ExitInstance();
}

} // namespace

BENCHMARK(BuildProductionData)->ArgNames({"postgres"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

ZEF_QT_BENCHMARK_MAIN()
