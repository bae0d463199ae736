// Start-up to a ready application core on the sample databases (SQLite files in a temporary
// program folder): settings, the database check, data sources, text tables, sessions, catalogue
// caches and standard values, with the warm-up running beside it. Exit is not timed.
// Run: build/release/benchmarks/startup
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void StartUp(benchmark::State& state)
{
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    platform::useProfileFile(folder.filePath(QStringLiteral("ZEF.ini")));
    const QString catalogue = QStringLiteral("database/") + QString::fromLatin1(ComefriLibrary::kCatalogueFile);
    if (!QDir().mkdir(QStringLiteral("database")) || !QFile::copy(QStringLiteral(ZEF_DATA_DIR "/") + catalogue, catalogue)
        || !PrepareDatabases(platform::profile())) {
        state.SkipWithError("cannot prepare the sample program folder");
        return;
    }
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

} // namespace

BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

ZEF_QT_BENCHMARK_MAIN()
