#!/usr/bin/env bash
# Builds the program and runs every test (widget tests run offscreen, no display needed). The
# database tests run on SQLite and on the local PostgreSQL server, which is installed and
# started when needed.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh postgresql unrtf
scripts/test-locales.sh
if settings=$(scripts/test-postgres.sh); then
  eval "$settings"
else
  echo "test.sh: no PostgreSQL server for the tests; its tests will be skipped (they fail under CI)" >&2
fi
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"
