// A stored offer of ten priced sample units printed as a complete offer to one PDF (every unit
// loaded, priced with the offer discounts, its report appended, then the price summary and the
// file written), beside loading the same ten units one after the other into the main window, as
// the unit load benchmark loads its unit: the load is the part of the work the user already knows.
// Offscreen, on the sample databases in a program folder of SQLite files and, with the test server
// (eval "$(scripts/test-postgres.sh)"), on PostgreSQL; without one that run is skipped.
// CompleteOfferPeakMemory prints 10 and 20 units and reports the peak memory of each print.
// Run: build/release/benchmarks/complete_offer_print
#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/StartModelList.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/OutputFiles.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "reports/CompleteOfferChoices.h"
#include "reports/CompleteOfferPrompt.h"
#include "support/SourceTree.h"
#include "support/TestWorkingFolder.h"
#include "ui/CMainFrame.h"
#include "ui/CommandIds.h"

#include "QtBenchmarkMain.h"
#include "TwentySectionUnit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <functional>
#include <span>

#include <malloc.h>

namespace {

// the palette's mixing chamber, panel filter, bag filter and fan
constexpr std::array kSampleSectionCommands{31018, 31010, 31012, 31015};
constexpr int kUnits = 10;

// To PDF, with the price summary and an offer discount.
class PdfWithSummary : public CompleteOfferPrompt
{
public:
    bool AskCompleteOffer(CompleteOfferChoices& choices) override
    {
        choices.pdf = true;
        choices.SetPrintSummary(true);
        choices.discounts = {10.0, 0.0, 0.0};
        choices.Apply();
        return true;
    }
};

// The sample unit on the smallest model for 8000 m3/h, priced and stored `units` times in one new
// offer; false when any step fails.
bool StoreUnits(CMainFrame& frame, COffer& offer, int units, std::span<const int> sectionCommands)
{
    for (const int command : sectionCommands) {
        if (!frame.Commands().execute(command))
            return false;
    }
    const auto catalogue = StartModelList::ReadCatalogue(appSessions().m_dbMacchine);
    if (!catalogue)
        return false;
    const QList<SizeSelectionModel> models = StartModelList::SelectModels(*catalogue, 8000, 2.5);
    if (models.isEmpty())
        return false;
    const SizeSelectionModel& model = models.first();
    offer.SetAirFlow(8000, 99);
    offer.SetPartModelData(true, model.code, model.faceVelocity, model.height, model.width, model.number,
                           model.innerHeight, model.innerWidth);
    frame.ApplySelectedModel(model.key);
    offer.CreateDetailDump();
    if (!offer.HasPrice())
        return false;
    offer.EditHeader().m_strCustomer = QStringLiteral("Benchmark customer (sample data)");
    TwentySectionUnit::FixedNumber number;
    for (int unit = 0; unit < units; ++unit) {
        offer.EditUnit().m_strReference = QStringLiteral("AHU %1").arg(unit + 1);
        if (!offer.SaveOffer(number))
            return false;
        offer.EditSession().m_bNewOffer = false;
        offer.EditSession().m_bNewUnit = true;
    }
    return offer.Units().m_arrUnitRows.size() == units;
}

// The PDFs of the prints before removed: a print asks before it replaces a file, and the benchmark
// answers no question.
void RemoveEarlierOutput()
{
    QDir folder(platform::print::outputFolder(platform::profile(), platform::print::FileFormat::Pdf));
    for (const QString& name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        folder.remove(name);
}

void LoadTenUnits(CMainFrame& frame, COffer& offer)
{
    const QList<RigheOffertaS> units = offer.Units().m_arrUnitRows;
    for (const RigheOffertaS& unit : units) {
        offer.LoadUnit(unit.IDOFFERRIGHE);
        frame.LoadUnitSections(nullptr);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The program on an engine's sample databases with the complete offer printing to PDF with the
// summary, and `units` units of the palette's sections stored in a new offer; then work. A failure
// skips the benchmark with its reason.
void WithStoredUnits(benchmark::State& state, qint64 engine, int units, std::span<const int> sectionCommands,
                     const std::function<void(CMainFrame&, COffer&, const platform::MessageCapture&)>& work)
{
    TwentySectionUnit::WithMainWindow(state, engine, [&](CMainFrame& frame, COffer& offer,
                                                         const platform::MessageCapture& capture) {
        // the fan's chart pictures are written beside the bitmaps: a copy in the program folder
        if (!TestWorkingFolder::copyDataFolder(QStringLiteral("bmp"))) {
            state.SkipWithError("cannot copy the bitmaps");
            return;
        }
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        theApp.m_strBmpPath = QDir::current().filePath(QStringLiteral("bmp/"));
        g_bPdfAvailable = true;
        PdfWithSummary answer;
        frame.SetCompleteOfferPrompt(&answer);
        if (!StoreUnits(frame, offer, units, sectionCommands))
            state.SkipWithError(qPrintable(QStringLiteral("cannot store the units: ") + capture.texts().join(u'|')));
        else
            work(frame, offer, capture);
        g_bPdfAvailable = false;
    });
}

// Argument "print": 0 the ten loads, 1 the complete offer's print.
void CompleteOfferOfTenUnits(benchmark::State& state)
{
    WithStoredUnits(state, state.range(1), kUnits, kSampleSectionCommands,
                    [&](CMainFrame& frame, COffer& offer, const platform::MessageCapture& capture) {
                        const bool print = state.range(0) == 1;
                        for (auto _ : state) {
                            if (print) {
                                state.PauseTiming();
                                RemoveEarlierOutput();
                                state.ResumeTiming();
                                frame.Commands().execute(CommandId::PrintCompleteOffer);
                            } else {
                                LoadTenUnits(frame, offer);
                            }
                        }
                        if (!capture.messages().isEmpty())
                            state.SkipWithError(qPrintable(QStringLiteral("a message: ") + capture.texts().join(u'|')));
                        else if (print && offer.Lines().m_arrPriceLines.size() != kUnits)
                            state.SkipWithError("the summary does not hold the ten units");
                    });
}

// bytes the program holds on the heap (small blocks and mapped ones): unlike the resident size it
// falls when blocks are freed, so what a print keeps shows as it is
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// a size in bytes the system's status of the process gives (0 where /proc does not say)
double StatusSize(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() * 1024.0;
    }
    return 0;
}

// the resident size in bytes, as the system's monitor shows it
double ResidentSize()
{
    return StatusSize("VmRSS:");
}

// The most the process was resident since the last ResetPeakResident, in bytes.
double PeakResident()
{
    return StatusSize("VmHWM:");
}

// the peak resident size starts again from the resident size now; false where the system does not
// let it be reset
bool ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The complete offer's print, with what it left for deletion deleted and the heap's free memory
// given back, so that what stays shows; the earlier output is to be removed before
void PrintAndLetGo(CMainFrame& frame)
{
    frame.Commands().execute(CommandId::PrintCompleteOffer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
}

// The complete offer's print 40 times on SQLite, of the sample units with their fan or without it
// (argument "fan"): after the first, which opens what every print uses (fonts, pictures, the text
// tables), the heap stays as it is. Fails when the 39 prints after the first keep more than
// kKeptLimit between them. A brief run prints 3 times.
void CompleteOfferPrintedFortyTimes(benchmark::State& state)
{
    const int prints = BenchmarkRun::Brief() ? 3 : 40;
    constexpr double kKeptLimit = 1024.0 * 1024.0;
    const std::span<const int> sections(kSampleSectionCommands);
    WithStoredUnits(state, 0, kUnits, state.range(0) == 1 ? sections : sections.first(3),
                    [&](CMainFrame& frame, COffer&, const platform::MessageCapture& capture) {
                        // the removal is a file's unlink, nothing of the heap
                        const auto print = [&] {
                            RemoveEarlierOutput();
                            PrintAndLetGo(frame);
                        };
                        double heapAfterFirst = 0;
                        double heapAfterLast = 0;
                        double residentAfterFirst = 0;
                        double residentAfterLast = 0;
                        for (auto _ : state) {
                            print();
                            heapAfterFirst = HeapInUse();
                            residentAfterFirst = ResidentSize();
                            for (int i = 1; i < prints; ++i)
                                print();
                            heapAfterLast = HeapInUse();
                            residentAfterLast = ResidentSize();
                        }
                        state.counters["resident_after_first_MB"] = residentAfterFirst / 1e6;
                        state.counters["resident_after_40_MB"] = residentAfterLast / 1e6;
                        state.counters["heap_after_first_MB"] = heapAfterFirst / 1e6;
                        state.counters["heap_after_40_MB"] = heapAfterLast / 1e6;
                        state.counters["kept_per_print_kB"] = (heapAfterLast - heapAfterFirst) / (prints - 1) / 1e3;
                        if (!capture.messages().isEmpty())
                            state.SkipWithError(qPrintable(QStringLiteral("a message: ") + capture.texts().join(u'|')));
                        else if (heapAfterLast - heapAfterFirst > kKeptLimit)
                            state.SkipWithError("the prints after the first kept memory");
                    });
}

// The peak memory of a complete offer's print of `units` units on SQLite, above what the process
// holds with the offer stored: the peak resident size while the print runs, after a first print
// that opened what every print uses. Beside the 10 units the 20 report what a unit more costs.
void CompleteOfferPeakMemory(benchmark::State& state)
{
    static double peakOfTen = 0;
    const int units = int(state.range(0));
    WithStoredUnits(state, 0, units, kSampleSectionCommands,
                    [&](CMainFrame& frame, COffer&, const platform::MessageCapture& capture) {
                        const auto print = [&] { PrintAndLetGo(frame); };
                        double stored = 0;
                        double peak = 0;
                        for (auto _ : state) {
                            state.PauseTiming();
                            RemoveEarlierOutput();
                            print();
                            stored = ResidentSize();
                            RemoveEarlierOutput();
                            const bool reset = ResetPeakResident();
                            state.ResumeTiming();
                            print();
                            if (!reset) {
                                state.SkipWithError("the peak resident size cannot be reset here");
                                return;
                            }
                            peak = PeakResident();
                        }
                        constexpr double kMiB = 1024.0 * 1024.0;
                        state.counters["stored_MiB"] = stored / kMiB;
                        state.counters["peak_MiB"] = peak / kMiB;
                        state.counters["peak_above_stored_MiB"] = (peak - stored) / kMiB;
                        if (units == 10)
                            peakOfTen = peak - stored;
                        else if (peakOfTen > 0)
                            state.counters["more_per_unit_than_10_MiB"] = (peak - stored - peakOfTen) / (units - 10) / kMiB;
                        if (!capture.messages().isEmpty())
                            state.SkipWithError(qPrintable(QStringLiteral("a message: ") + capture.texts().join(u'|')));
                    });
}

} // namespace

BENCHMARK(CompleteOfferOfTenUnits)
    ->ArgNames({"print", "postgres"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CompleteOfferPeakMemory)->ArgName("units")->Arg(10)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CompleteOfferPrintedFortyTimes)->ArgName("fan")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QApplication)
