#!/usr/bin/env bash
# Builds the program and starts it on its working folder (default ~/.local/share/zef), which is
# prepared from data/ on first run, with the sample databases. A user's files there are never
# overwritten; older databases are upgraded in place.
# Usage: ./run.sh [working folder]
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zef

folder="${1:-$HOME/.local/share/zef}"
mkdir -p "$folder"
# what the program ships, without the database scripts (built into it), the sources of the
# paragraph documents and the notes
for item in data/*; do
  case "$(basename "$item")" in sql|paragraph-sources|README.md) ;; *) cp -rn "$item" "$folder"/ ;; esac
done
# creates the databases on first run, upgrades older ones afterwards; never replaces one
QT_QPA_PLATFORM=offscreen build/release/src/zef --working-folder "$folder" --prepare-databases

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  echo "Start it from a desktop session, or under a virtual display: xvfb-run ./run.sh" >&2
  exit 1
fi
exec build/release/src/zef --working-folder "$folder"
