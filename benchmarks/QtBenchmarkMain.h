#pragma once

#include "BenchmarkRun.h"
#include "casing/OfferCasing.h"

#include <QCoreApplication>
#include <QGuiApplication>

// The main of a benchmark whose code opens databases: the drivers need the application object.
// Both mains give the offers their casing computations.
#define ZEF_QT_BENCHMARK_MAIN()                                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        CasingService::SetDefault(&OfferCasing::Instance());                                       \
        return BenchmarkRun::Run(argc, argv);                                                      \
    }

// The main of a benchmark that paints (Application QGuiApplication) or makes windows
// (QApplication, whose header the benchmark includes): offscreen unless the environment names a
// platform, so no display is needed.
#define ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(Application)                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        Application app(argc, argv);                                                               \
        CasingService::SetDefault(&OfferCasing::Instance());                                       \
        return BenchmarkRun::Run(argc, argv);                                                      \
    }

#define ZEF_QT_GUI_BENCHMARK_MAIN() ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QGuiApplication)
