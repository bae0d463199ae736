// A report of 300 pages assembled from a page template of a data sheet's size (48 rows of labels,
// values and units, tags resolved against an offer), and the same report written to PDF through
// the grid printer and as an RTF document, in the same run. The assembly and the RTF run again on
// a report twice as long: their time per page should stay the same.
// Run: build/release/benchmarks/report_assembly
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridPrinter.h"
#include "platform/messages/MessageBox.h"
#include "reports/CPrnGridView.h"
#include "reports/ReportRtfWriter.h"
#include "support/ScopedAttenuationTable.h"

#include "QtBenchmarkMain.h"
#include "support/SourceTree.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr int kPages = 300;
constexpr int kLongPages = 2 * kPages;
const QString kLayouts = CheckoutPath(QStringLiteral("/tests/reports/layouts/"));

// An offer and the report folder of the test layouts.
struct ReportSetting
{
    ReportSetting()
    {
        theApp.m_strReportPath = kLayouts;
        offer.EditHeader().m_strCustomer = QStringLiteral("Acme Oy");
        offer.EditUnit().m_strReference = QStringLiteral("AHU-1 office");
        offer.EditHeader().m_strLocality = QStringLiteral("Tampere");
        offer.EditUnit().m_nAirFlow = 7200;
        offer.EditUnit().m_dWidth = 1200.0;
    }

    // the report of that many data sheets, each on a page of its own
    std::unique_ptr<CPrnGridView> Assemble(int pages)
    {
        auto report = std::make_unique<CPrnGridView>();
        report->SetOffer(&offer);
        CCoreGrid page;
        for (int i = 0; i < pages; ++i) {
            page.LoadLayout(kLayouts + QStringLiteral("DataSheet.ogl"));
            report->FillSpecialCells(page);
            report->AppendGrid(page, true, 0, true);
        }
        return report;
    }

    platform::MessageCapture messages;
    ScopedAttenuationTable attenuation;
    COffer offer;
};

// the time per page of the report, beside the time of the whole
void CountPages(benchmark::State& state, int pages)
{
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void AssembleReport(benchmark::State& state)
{
    ReportSetting setting;
    const int pages = int(state.range(0));
    for (auto _ : state) {
        const std::unique_ptr<CPrnGridView> report = setting.Assemble(pages);
        benchmark::DoNotOptimize(report->GetGrid().GetRowCount());
    }
    CountPages(state, pages);
}
BENCHMARK(AssembleReport)->ArgName("pages")->Arg(kPages)->Arg(kLongPages)->Unit(benchmark::kMillisecond);

void WriteReportPdf(benchmark::State& state)
{
    ReportSetting setting;
    const std::unique_ptr<CPrnGridView> report = setting.Assemble(kPages);
    const QTemporaryDir folder;
    const GridPrinter printer(report->GetGrid());
    for (auto _ : state) {
        if (!printer.PrintToPdf(folder.filePath(QStringLiteral("report.pdf"))))
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = double(printer.PageFirstRows(QImage(QSize(794, 1123), QImage::Format_RGB32)).size() - 1);
}
BENCHMARK(WriteReportPdf)->Unit(benchmark::kMillisecond);

void WriteReportRtf(benchmark::State& state)
{
    ReportSetting setting;
    const int pages = int(state.range(0));
    const std::unique_ptr<CPrnGridView> report = setting.Assemble(pages);
    const QTemporaryDir folder;
    for (auto _ : state) {
        ReportRtfWriter writer(report->GetGrid(), report->GetGrid().PrintSettings().margins);
        QFile file(folder.filePath(QStringLiteral("report.rtf")));
        if (!file.open(QIODevice::WriteOnly) || !writer.Write(file))
            state.SkipWithError("the RTF was not written");
    }
    CountPages(state, pages);
}
BENCHMARK(WriteReportRtf)->ArgName("pages")->Arg(kPages)->Arg(kLongPages)->Unit(benchmark::kMillisecond);

} // namespace

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QGuiApplication)
