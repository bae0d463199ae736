// The fan engine on the shipped sample catalogue: one duty rating, the record library's searches
// with every candidate and dimension call, the JSON library's search with a select per block,
// the chart curve sets, one SVG chart, and the catalogue load.
// Run: build/release/benchmarks/fan_engine
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanCatalogue.h"
#include "platform/fanlib/FanChartSvg.h"
#include "platform/fanlib/FanSelectLibrary.h"

#include "QtBenchmarkMain.h"
#include "support/SourceTree.h"

#include <benchmark/benchmark.h>

using namespace fanlib;

namespace {

// Initialised before main starts; the catalogue file and the library archives are both looked up
// under this one folder.
const QString kFolder = DataPath(QStringLiteral("/database"));

// The load result stays local and is dropped, so a caller gets nothing but the pointer. It has to
// hold that pointer for as long as it uses a fan or an article taken from the catalogue.
std::shared_ptr<const FanCatalogue> catalogue()
{
    FanCatalogue::LoadResult result;
    return FanCatalogue::load(kFolder + QStringLiteral("/comefri.json"), result);
}

void DutyRating(benchmark::State& state)
{
    // Loaded before the timed loop and kept in a local, because the fan below is a reference and
    // not a copy.
    const auto loaded = catalogue();
    const CatalogueFan& fan = *loaded->fan("NPL500-S4");
    int i = 0;
    for (auto _ : state) {
        // The flow steps through 50 duties, so successive ratings differ: i = 0 gives 8000 m3/h
        // (2.222 m3/s), i = 49 gives 9960 m3/h (2.767 m3/s), and i = 50 starts again at 8000. The
        // division by 3600 turns m3/h into m3/s.
        const auto point = fan.model.solveDuty((8000.0 + (i++ % 50) * 40.0) / 3600.0, 800.0, 1.204);
        benchmark::DoNotOptimize(fan.model.sound(*point));
    }
}

void RecordLibrarySearches(benchmark::State& state)
{
    // The archives are loaded and the library initialised outside the loop, so the time covers the
    // searches alone. One iteration is three searches, one per series.
    ComefriLibrary::LoadArchives(kFolder);
    ComefriLibrary::Initialise();
    FanCandidate candidate;
    FanDimensionReply reply;
    for (auto _ : state) {
        for (const char* series : {"PTE", "NPL", "NPA"}) {
            FanSearchRequest request;
            request.flowM3h = 6000;
            request.pressurePa = 600;
            request.density = request.secondDensity = 1.204;
            request.series = series;
            const int count = ComefriLibrary::Search(request);
            for (int i = 0; i < count; ++i) {
                // Candidates are read by index alone, so they are fetched before the next series
                // is searched. The dimension call needs the model code this call fills in.
                ComefriLibrary::Candidate(candidate, i);
                ComefriLibrary::Dimensions({candidate.modelCode, "LG", "mm"}, reply);
            }
        }
    }
}

void JsonSearchAndSelects(benchmark::State& state)
{
    ComefriLibrary::LoadArchives(kFolder);
    const QString search = QStringLiteral(
        "{\"cmd\" : \"search\",\"current_phase\" : \"3\",\"voltage\" : \"400\",\"nominal_frequency\" : \"50\","
        "\"product_range\" : \"\",\"qv\" : \"6000\",\"psf\" : \"600\",\"air_density\" : \"1.20\",\"ambient_temperature\" : \"20\","
        "\"motor_safety_margin\" : \"10\",\"motor_technology\" : \"\",\"product_design\" : \"\","
        "\"installation_height_mm\" : \"2000\",\"installation_width_mm\" : \"2000\"}");
    for (auto _ : state) {
        // A session is opened and closed within each iteration, so its cost is part of the
        // measured time.
        const FanSelectLibrary::Session session;
        // The number of opening braces in the reply sets the number of selects: three braces give
        // selects 0, 1 and 2, and a reply without any gives none.
        const int blocks = int(FanSelectLibrary::Call(search).count(u'{'));
        for (int k = 0; k < blocks; ++k)
            benchmark::DoNotOptimize(FanSelectLibrary::Call(QStringLiteral("{\"cmd\" : \"select\", \"cmd_param\" : \"%1\"}").arg(k)));
    }
}

void CurveSets(benchmark::State& state)
{
    ComefriLibrary::LoadArchives(kFolder);
    ComefriLibrary::Initialise();
    // All four calls fill this one set, which is reused from one iteration to the next.
    FanCurveSet set;
    for (auto _ : state) {
        ComefriLibrary::SpeedCurves("NPL500-S4", set);
        ComefriLibrary::EfficiencyLines("NPL500-S4", set);
        ComefriLibrary::PowerLines("NPL500-S4", set);
        ComefriLibrary::SoundLines("NPL500-S4", 0, set);
    }
}

void SvgChart(benchmark::State& state)
{
    const auto loaded = catalogue();
    const CatalogueArticle& article = *loaded->article("S3-40450");
    for (auto _ : state)
        benchmark::DoNotOptimize(FanChartSvg::write(article.model, {.title = QStringLiteral("ER45C-EB.D1"),
                                                                    .maxSpeedRpm = double(article.maxSpeedRpm),
                                                                    .flowM3h = 10000,
                                                                    .pressurePa = 800}));
}

void CatalogueLoad(benchmark::State& state)
{
    // Dropping the returned pointer also falls within the timed iteration.
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue());
}

} // namespace

BENCHMARK(DutyRating)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecordLibrarySearches)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonSearchAndSelects)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveSets)->Unit(benchmark::kMillisecond);
BENCHMARK(SvgChart)->Unit(benchmark::kMillisecond);
BENCHMARK(CatalogueLoad)->Unit(benchmark::kMillisecond);

ZEF_QT_BENCHMARK_MAIN()
