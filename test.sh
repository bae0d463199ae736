#!/usr/bin/env bash
# Builds the program and runs every test (widget tests run offscreen, no display needed). The
# database tests run on SQLite and on the local PostgreSQL server, which is installed and
# started when needed. Then every benchmark program runs once, briefly, and the fuzz targets are
# built and run for a few seconds each.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh postgresql unrtf eatmydata clang libclang-rt-14-dev
scripts/test-locales.sh
if settings=$(scripts/test-postgres.sh); then
  eval "$settings"
else
  echo "test.sh: no PostgreSQL server for the tests; its tests will be skipped (they fail under CI)" >&2
fi
cmake --preset dev >/dev/null
cmake --build --preset dev
# no test checks that a commit reaches the disk; waiting for each costs the tests most of their time
eatmydata ctest --preset dev -j "$(nproc)"
# the benchmarks run to check that they end, not to measure: the same holds for them
eatmydata scripts/benchmarks-once.sh dev
FUZZ_SECONDS="${FUZZ_SECONDS:-3}" scripts/fuzz.sh
