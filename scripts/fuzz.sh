#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one (or all) for a while.
#   scripts/fuzz.sh [target] [seconds]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ORVA_FUZZ_BUILD_DIR:-$here/build/fuzz}"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DORVA_SANITIZE=ON -DORVA_FUZZ=ON -DORVA_TESTS=OFF -DORVA_BENCH=OFF >/dev/null
cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}"
seconds="${2:-60}"
export QT_QPA_PLATFORM=offscreen
for f in "$build"/bin/fuzz_*; do
  name="$(basename "$f")"
  if [ $# -gt 0 ] && [ "${name#fuzz_}" != "$1" ]; then continue; fi
  echo "== $name ($seconds s)"
  corpus="$here/fuzz/corpus/${name#fuzz_}"
  if [ -d "$corpus" ]; then
    # New finds go to a scratch folder; the committed seeds stay as they are.
    scratch="$build/corpus/${name#fuzz_}"
    mkdir -p "$scratch"
    "$f" -max_total_time="$seconds" -print_final_stats=1 "$scratch" "$corpus"
  else
    "$f" -max_total_time="$seconds" -print_final_stats=1
  fi
done
