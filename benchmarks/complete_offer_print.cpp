// A stored offer of ten priced sample units printed as a complete offer to one PDF (every unit
// loaded, priced with the offer discounts, its report appended, then the price summary and the
// file written), beside loading the same ten units one after the other into the main window, as
// the unit load benchmark loads its unit: the load is the part of the work the user already knows.
// Offscreen, on the sample databases in a program folder of SQLite files and, with the test server
// (eval "$(scripts/test-postgres.sh)"), on PostgreSQL; without one that run is skipped.
// Run: build/release/benchmarks/complete_offer_print
#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/StartModelList.h"
#include "platform/messages/MessageBox.h"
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

namespace {

// the palette's mixing chamber, panel filter, bag filter and fan
constexpr int kSampleSectionCommands[] = {31018, 31010, 31012, 31015};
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

// The sample unit on the smallest model for 8000 m3/h, priced and stored ten times in one new
// offer; false when any step fails.
bool StoreTenUnits(CMainFrame& frame, COffer& offer)
{
    for (const int command : kSampleSectionCommands) {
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
    offer.m_strCustomer = QStringLiteral("Benchmark customer (sample data)");
    TwentySectionUnit::FixedNumber number;
    for (int unit = 0; unit < kUnits; ++unit) {
        offer.m_strReference = QStringLiteral("AHU %1").arg(unit + 1);
        if (!offer.SaveOffer(number))
            return false;
        offer.m_bNewOffer = false;
        offer.m_bNewUnit = true;
    }
    return offer.m_arrUnitRows.size() == kUnits;
}

void LoadTenUnits(CMainFrame& frame, COffer& offer)
{
    const QList<RigheOffertaS> units = offer.m_arrUnitRows;
    for (const RigheOffertaS& unit : units) {
        offer.LoadUnit(unit.IDOFFERRIGHE);
        frame.LoadUnitSections(nullptr);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Argument "print": 0 the ten loads, 1 the complete offer's print.
void CompleteOfferOfTenUnits(benchmark::State& state)
{
    TwentySectionUnit::WithMainWindow(state, state.range(1), [&](CMainFrame& frame, COffer& offer,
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
        if (!StoreTenUnits(frame, offer)) {
            state.SkipWithError(qPrintable(QStringLiteral("cannot store the units: ") + capture.texts().join(u'|')));
        } else {
            const bool print = state.range(0) == 1;
            for (auto _ : state) {
                if (print)
                    frame.Commands().execute(CommandId::PrintCompleteOffer);
                else
                    LoadTenUnits(frame, offer);
            }
            if (!capture.messages().isEmpty())
                state.SkipWithError(qPrintable(QStringLiteral("a message: ") + capture.texts().join(u'|')));
            else if (print && offer.m_arrPriceLines.size() != kUnits)
                state.SkipWithError("the summary does not hold the ten units");
        }
        g_bPdfAvailable = false;
    });
}

} // namespace

BENCHMARK(CompleteOfferOfTenUnits)
    ->ArgNames({"print", "postgres"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QApplication)
