// Loading a stored unit of 20 sections into the main window, offscreen: the unit row, the
// sections with their catalogue data, stored values and accessories, a form view for each, the
// recompute and the unit bar, and the window laid out and painted; the views of the unit loaded
// before are destroyed on the way, as when the user switches units. On the sample databases in
// a program folder of SQLite files and, with the test server (eval "$(scripts/test-postgres.sh)"),
// on PostgreSQL; without one that run is skipped with its reason.
// Run: build/release/benchmarks/unit_load
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSect.h"
#include "support/TestWorkingFolder.h"
#include "ui/CMainFrame.h"

#include "QtBenchmarkMain.h"
#include "TwentySectionUnit.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// The unit loaded again and again into one main window.
void LoadInto(benchmark::State& state, CMainFrame& frame, COffer& offer, const platform::MessageCapture& capture)
{
    const qint32 unit = TwentySectionUnit::Store(offer);
    if (unit == -1) {
        state.SkipWithError(qPrintable(QStringLiteral("cannot store the unit: ") + capture.texts().join(u'|')));
        return;
    }
    for (auto _ : state) {
        if (!offer.LoadUnit(unit) || !frame.LoadUnitSections(nullptr)
            || frame.GetSectionViews().size() != qsizetype(std::size(TwentySectionUnit::kSectionTypes)))
            state.SkipWithError("the load failed");
        // what the event loop does once the load returns: lay out and paint the window, and
        // delete the views of the unit before
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!capture.messages().isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("a message: ") + capture.texts().join(u'|')));
}

void LoadUnitWithViews(benchmark::State& state)
{
    const TestWorkingFolder folder(state.range(0) == 1 ? DbEngine::PostgreSQL : DbEngine::SQLite);
    if (!folder.ready()) {
        state.SkipWithError(qPrintable(folder.problem()));
        return;
    }
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
    platform::MessageCapture capture;
    if (theApp.InitInstance()) {
        CZEFDoc document;
        document.OnNewDocument();
        CMainFrame frame(document);
        frame.resize(1280, 800);
        frame.show();
        LoadInto(state, frame, *document.GetOffer(), capture);
    } else {
        state.SkipWithError("start-up failed");
    }
    theApp.ExitInstance();
}

} // namespace

BENCHMARK(LoadUnitWithViews)->ArgNames({"postgres"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QApplication)
