#!/usr/bin/env bash
# Runs every benchmark program of a build once, briefly, so that a benchmark that no longer runs
# to its end (an error, a question it cannot answer) fails here and not only when someone
# measures. Usage: scripts/benchmarks-once.sh [preset] (default dev; the preset is built already).
# Without a PostgreSQL server in the environment (eval "$(scripts/test-postgres.sh)") the runs
# on it are left out, but under CI, where they fail as the tests do.
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-dev}"
folder="build/$preset/benchmarks"
options=(--benchmark_min_time=0.000001 --benchmark_repetitions=1)
if [ -z "${ZEF_TEST_PGHOST:-}" ] && [ -z "${CI:-}" ]; then
  echo "benchmarks-once.sh: no PostgreSQL server; its runs are left out" >&2
  options+=(--benchmark_filter=-postgres:1)
fi

# the work a benchmark counts itself (prints, offers of a large database) is small too
export ZEF_BENCHMARK_BRIEF=1
failed=()
for source in benchmarks/*.cpp; do
  program="$folder/$(basename "$source" .cpp)"
  echo "== $program"
  if ! QT_QPA_PLATFORM=offscreen "$program" "${options[@]}"; then
    failed+=("$program")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "benchmarks-once.sh: a benchmark ended on an error in: ${failed[*]}" >&2
  exit 1
fi
