#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>

// The main of a benchmark whose code opens databases: the drivers need the application object.
#define ZEF_QT_BENCHMARK_MAIN()                                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
