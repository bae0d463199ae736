// The fan form's search on a sample unit of model 3 (8000 m3/h, 400 Pa): the first fan library's
// three series with the candidate filter, the grid fill with a dimension call and a motor
// estimate per row, the sort and the fan chosen again; beside it, in the same run, the library's
// own three series searches with every candidate and dimension call at the same duty.
// Run: build/release/benchmarks/fan_search
#include "offer/COffer.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanSelection.h"

#include "QtBenchmarkMain.h"
#include "SampleProgram.h"
#include "sections/fans/RecordingFanHost.h"
#include "sections/fans/SampleFanUnit.h"

#include <benchmark/benchmark.h>

namespace {

enum Measured { LibraryAlone = 0, FormSearch = 1 };

void LibrarySeriesSearches(double flowM3h, double pressurePa)
{
    fanlib::FanCandidate candidate;
    fanlib::FanDimensionReply reply;
    for (const char* series : {"PTE", "NPL", "NPA"}) {
        fanlib::FanSearchRequest request;
        request.flowM3h = flowM3h;
        request.pressurePa = pressurePa;
        request.density = request.secondDensity = 1.204;
        request.reserved[1] = 1;
        request.series = series;
        const int count = ComefriLibrary::Search(request);
        for (int i = 0; i < count; ++i) {
            ComefriLibrary::Candidate(candidate, i);
            ComefriLibrary::Dimensions({candidate.modelCode, "LG", "mm"}, reply);
        }
    }
}

void FanSearch(benchmark::State& state)
{
    QTemporaryDir folder;
    platform::MessageCapture capture;
    if (!StartOnSampleDatabases(folder)) {
        state.SkipWithError("cannot start on the sample databases");
        return;
    }
    const SectionChangedHandler previous = SetSectionChangedHandler([] {});
    {
        COffer offer;
        CVentMandata* fan = AddSampleFanUnit(offer, 8000, CVentMandata::kComefriFan);
        fan->staticautile = 400.0;
        RecordingFanHost host(*fan);
        FanSelection selection(*fan, host);
        selection.State().technology = CVentMandata::kComefriFan;
        selection.SearchFans();
        const int rows = selection.State().rows.Count();
        if (rows == 0)
            state.SkipWithError("the sample unit's fan finds no candidate");
        if (state.range(0) == FormSearch) {
            for (auto _ : state)
                selection.SearchFans();
        } else {
            for (auto _ : state)
                LibrarySeriesSearches(fan->selection.airFlowM3h, fan->m_dTotalPressure);
        }
        state.counters["rows"] = rows;
    }
    SetSectionChangedHandler(previous);
    if (!capture.messages().isEmpty())
        state.SkipWithError("the search showed a message");
    theApp.ExitInstance();
}

} // namespace

BENCHMARK(FanSearch)->ArgName("form")->Arg(LibraryAlone)->Arg(FormSearch)->Unit(benchmark::kMillisecond);

ZEF_QT_BENCHMARK_MAIN()
