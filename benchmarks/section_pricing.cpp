// Pricing a sample unit of 20 sections (mixing chambers, bag filters, fans, water coils and
// inspection sections of SAMPLE 03, each with a door, its chosen accessories and its sheet-metal
// pieces) on the sample databases: every section's own and accessory lines looked up in the price
// cache and totalled, as the price command does for a unit.
// Run: build/release/benchmarks/section_pricing
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSectGrid.h"

#include "QtBenchmarkMain.h"
#include "SampleProgram.h"
#include "support/SectionRow.h"

#include <benchmark/benchmark.h>

namespace {

// a section type of the row and the accessory value it is given (0: the defaults)
struct SampleSection
{
    int type;
    int accessoryKind;
    int value;
};

constexpr SampleSection kPattern[] = {
    {6, 250, 473}, {11, 252, 668}, {3, 0, 0}, {21, 296, 819}, {26, 0, 0},
};

void PriceUnitOf20Sections(benchmark::State& state)
{
    QTemporaryDir folder;
    platform::MessageCapture capture;
    if (!StartOnSampleDatabases(folder)) {
        state.SkipWithError("cannot start on the sample databases");
        return;
    }
    {
        COffer offer;
        offer.EditUnit().m_nIdModel = 3;
        offer.EditUnit().m_dWidth = 880;
        offer.EditUnit().m_dHeight = 720;
        offer.EditUnit().m_nInnerWidth = 780;
        offer.EditUnit().m_nInnerHeight = 520;
        for (int i = 0; i < 20; ++i)
            BuildSectionRow<CBaseSectGrid>(offer, {{kPattern[i % 5].type}});
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            CBaseSect& section = *offer.GetSection(i);
            const SampleSection& sample = kPattern[i % 5];
            section.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
            if (sample.accessoryKind != 0)
                section.ApplyAccessoryValue(sample.accessoryKind, sample.value, false);
            section.LoadSheetMetalPieces();
            section.ComputeSheetMetalArea();
            section.m_casing.door.hasHandles = section.m_casing.door.hasHinges = true;
        }

        Currency unitTotal;
        for (auto _ : state) {
            unitTotal = Currency();
            for (int i = 0; i < offer.GetSectionCount(); ++i) {
                Currency price;
                offer.GetSection(i)->ComputePrice(price);
                unitTotal += price;
            }
            benchmark::DoNotOptimize(unitTotal);
        }
        if (unitTotal <= Currency())
            state.SkipWithError("the sample unit has no price");
        state.counters["unit total"] = unitTotal.toDouble();
        state.SetItemsProcessed(state.iterations() * offer.GetSectionCount());
    }
    if (!capture.messages().isEmpty())
        state.SkipWithError("pricing showed a message");
    theApp.ExitInstance();
}

} // namespace

BENCHMARK(PriceUnitOf20Sections)->Unit(benchmark::kMicrosecond);

ZEF_QT_BENCHMARK_MAIN()
