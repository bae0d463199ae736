#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, "fuzz" preset) and runs them for a bounded time.
# Usage: scripts/fuzz.sh [target...]   (default: every target in fuzz/, after the whole tree)
# Without targets the whole tree of the preset is built with clang, the program included, so that
# code the other compiler lets pass and clang refuses stops CI here.
# FUZZ_SECONDS sets the time per target (default 60). The corpus grows in build/fuzz/corpus/<target>
# from the seeds in fuzz/corpus/<target>; a crash leaves its input in build/fuzz/artifacts/ and
# the script fails. Turn every crash into a regression test in tests/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh clang libclang-rt-14-dev
seconds="${FUZZ_SECONDS:-60}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

cmake --preset fuzz >/dev/null
if [ $# -eq 0 ]; then
  cmake --build --preset fuzz
else
  cmake --build --preset fuzz --target "${targets[@]}"
fi

mkdir -p build/fuzz/artifacts
for target in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096
           -artifact_prefix="build/fuzz/artifacts/$target-" -print_final_stats=1)
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  seeds=()
  [ -d "fuzz/corpus/$target" ] && seeds+=("fuzz/corpus/$target")
  echo "== $target: ${seconds}s"
  QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "build/fuzz/fuzz/$target" "${options[@]}" "$corpus" "${seeds[@]}"
done
