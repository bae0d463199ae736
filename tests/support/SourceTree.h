#pragma once

#include <QString>

// Paths into the checkout and the build tree. They are compiled into one source file only, so
// that every other object of the tests, benchmarks and fuzz targets is the same in any clone
// and the compiler cache serves them all.

// `relativePath` appended to the checkout's data folder ("/rpt/" gives ".../data/rpt/")
QString DataPath(const QString& relativePath);
// `relativePath` appended to the checkout's root ("/tests/reports/layouts/")
QString CheckoutPath(const QString& relativePath);
// the build tree's "test-artefacts" folder
QString TestArtefactsFolder();
