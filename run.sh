#!/usr/bin/env bash
# Builds the program and starts it on its working folder (default ~/.local/share/zef), which is
# prepared from data/ on first run, with the sample databases. A file a user changed there is never
# overwritten; a shipped file nobody changed takes its newer version; older databases are upgraded
# in place.
# Usage: ./run.sh [working folder]
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zef

folder="${1:-$HOME/.local/share/zef}"
mkdir -p "$folder"
# copies what the program ships (layouts, document templates, drawings) that the folder lacks, and
# the newer versions of the files nobody changed there; creates the databases on first run and
# upgrades older ones afterwards, never replacing one
QT_QPA_PLATFORM=offscreen build/release/src/zef --working-folder "$folder" --install-shipped data --prepare-databases

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  echo "Start it from a desktop session, or under a virtual display: xvfb-run ./run.sh (Debian package xvfb)" >&2
  exit 1
fi
exec build/release/src/zef --working-folder "$folder"
