// The ecodesign figures of a sample unit of model 8 with a supply and a return bag filter: the
// supply side's reference bag filter is placed on the unit's face for each filter section (model
// data, cell arrangement from the filter catalogue, mean pressure drop), as the unit bar asks
// after every recomputation.
// Run: build/release/benchmarks/ecodesign_figures
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSect.h"

#include "QtBenchmarkMain.h"
#include "SampleProgram.h"

#include <benchmark/benchmark.h>

namespace {

void EcodesignFiguresOfAUnitWithTwoBagFilters(benchmark::State& state)
{
    QTemporaryDir folder;
    platform::MessageCapture capture;
    if (!StartOnSampleDatabases(folder)) {
        state.SkipWithError("cannot start on the sample databases");
        return;
    }
    {
        COffer offer;
        offer.EditUnit().m_nIdModel = 8;
        offer.EditUnit().m_dHeight = 750;
        offer.EditUnit().m_dWidth = 1120;
        offer.EditUnit().m_nAirFlow = offer.EditUnit().m_nReturnAirFlow = 9000;
        offer.CreateSection(SectionType::BagFilter, -1)->m_place.returnSide = true;
        offer.CreateSection(SectionType::BagFilter, -1);
        for (auto _ : state)
            benchmark::DoNotOptimize(offer.ComputeEcodesignValues());
        const double supplyDrop = offer.GetSupplyInternalPressureDrop();
        const double returnDrop = offer.GetReturnInternalPressureDrop();
        if (supplyDrop <= 0.0 || returnDrop <= 0.0)
            state.SkipWithError("a reference filter has no drop");
        state.counters["supply reference drop Pa"] = supplyDrop;
        state.counters["return reference drop Pa"] = returnDrop;
    }
    if (!capture.messages().isEmpty())
        state.SkipWithError("the figures showed a message");
    theApp.ExitInstance();
}

} // namespace

BENCHMARK(EcodesignFiguresOfAUnitWithTwoBagFilters)->Unit(benchmark::kMicrosecond);

ZEF_QT_BENCHMARK_MAIN()
