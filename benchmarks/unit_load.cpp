// Loading a stored unit of 20 sections into the main window, offscreen: the unit row, the
// sections with their catalogue data, stored values and accessories, a form view for each, the
// recompute and the unit bar, and the window laid out and painted; the views of the unit loaded
// before are destroyed on the way, as when the user switches units. On the sample databases in
// a program folder of SQLite files and, with the test server (eval "$(scripts/test-postgres.sh)"),
// on PostgreSQL; without one that run is skipped with its reason. The production data build
// runs it beside its own figure.
// Run: build/release/benchmarks/unit_load
#include "QtBenchmarkMain.h"
#include "TwentySectionUnit.h"

#include <QApplication>

ZEF_UNIT_LOAD_BENCHMARK();

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QApplication)
