// Start-up on the sample databases (SQLite files in a temporary program folder), in two steps:
// - StartUp: to a ready application core: settings, the database check, data sources, text
//   tables, sessions, catalogue caches and standard values, with the warm-up running beside it;
// - StartToUsableWindow: from nothing to the main window shown, laid out, painted once and
//   taking input (the application core, the document, the window with its bars and panes, the
//   start picture on top of it), beside BareWindow: a bare Qt main window shown and painted once,
//   the floor any program of this toolkit starts from on the same machine.
// Exit is not timed. Offscreen unless QT_QPA_PLATFORM names a platform (xcb under a display).
// Run: build/release/benchmarks/startup
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/PaintCounter.h"
#include "ui/CMainFrame.h"
#include "ui/CSplashWnd.h"
#include "ui/CZEFView.h"

#include "QtBenchmarkMain.h"
#include "support/SourceTree.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {

constexpr int kPaintWaitMs = 5000;

// The sample program folder made current, with its databases; false, with the benchmark
// skipped, when it cannot be made.
bool PrepareFolder(const QTemporaryDir& folder, benchmark::State& state)
{
    QDir::setCurrent(folder.path());
    platform::useProfileFile(folder.filePath(QStringLiteral("ZEF.ini")));
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
    const QString catalogue = QStringLiteral("database/") + QString::fromLatin1(ComefriLibrary::kCatalogueFile);
    if (QDir().mkdir(QStringLiteral("database")) && QFile::copy(DataPath(QStringLiteral("/")) + catalogue, catalogue)
        && PrepareDatabases(platform::profile()))
        return true;
    state.SkipWithError("cannot prepare the sample program folder");
    return false;
}

// Events handled until the widget has been painted once: the window is then on the screen and
// the event loop free for input. False when no paint came.
bool WaitForFirstPaint(QWidget& widget)
{
    PaintCounter counter;
    widget.installEventFilter(&counter);
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == 0 && waited.elapsed() < kPaintWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget.removeEventFilter(&counter);
    return counter.paints > 0;
}

void StartUp(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!PrepareFolder(folder, state))
        return;
    platform::MessageCapture capture;
    for (auto _ : state) {
        if (!theApp.InitInstance())
            state.SkipWithError("start-up failed");
        state.PauseTiming();
        theApp.ExitInstance();
        state.ResumeTiming();
    }
    if (!capture.messages().isEmpty())
        state.SkipWithError("start-up showed a message");
}

void StartToUsableWindow(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!PrepareFolder(folder, state))
        return;
    platform::MessageCapture capture;
    for (auto _ : state) {
        if (!theApp.InitInstance()) {
            state.SkipWithError("start-up failed");
            break;
        }
        {
            // as main() does
            CZEFDoc document;
            document.OnNewDocument();
            CSplashWnd::EnableSplashScreen(true);
            CMainFrame frame(document);
            frame.ActivateFrame();
            if (!WaitForFirstPaint(*frame.GetMainView()->viewport()))
                state.SkipWithError("the window was not painted");
            state.PauseTiming();
            CSplashWnd::HideSplashScreen();
            CSplashWnd::EnableSplashScreen(false);
        }
        theApp.ExitInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (!capture.messages().isEmpty())
        state.SkipWithError("start-up showed a message");
}

void BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        {
            QMainWindow window;
            auto* central = new QWidget(&window);
            window.setCentralWidget(central);
            window.showMaximized();
            if (!WaitForFirstPaint(*central))
                state.SkipWithError("the window was not painted");
            state.PauseTiming();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToUsableWindow)->Unit(benchmark::kMillisecond);

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QApplication)
