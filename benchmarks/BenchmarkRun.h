#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

// Runs the benchmarks the command line names; the exit code is 1 when one of them ended on an
// error (SkipWithError), so that a run that stops half way does not pass unseen.
namespace BenchmarkRun {

// The reporter of the command line's format, noting the runs that ended on an error.
class ErrorNotingReporter : public benchmark::BenchmarkReporter
{
public:
    explicit ErrorNotingReporter(benchmark::BenchmarkReporter& display) : m_display(display) {}

    bool ReportContext(const Context& context) override { return m_display.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_failed = m_failed || run.error_occurred;
        m_display.ReportRuns(runs);
    }
    void Finalize() override { m_display.Finalize(); }

    bool failed() const { return m_failed; }

private:
    benchmark::BenchmarkReporter& m_display;
    bool m_failed = false;
};

// Set (ZEF_BENCHMARK_BRIEF) where the benchmarks run only to show that they end: a benchmark whose
// work has a count of its own, not its arguments', takes a small one.
inline bool Brief()
{
    return std::getenv("ZEF_BENCHMARK_BRIEF") != nullptr;
}

inline int Run(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ErrorNotingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

} // namespace BenchmarkRun

// The main of a benchmark that needs nothing of Qt's application object.
#define ZEF_BENCHMARK_MAIN()                                                                       \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return BenchmarkRun::Run(argc, argv);                                                      \
    }
