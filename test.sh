#!/usr/bin/env bash
# Builds the program and runs every test (widget tests run offscreen, no display needed).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"
