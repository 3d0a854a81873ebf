#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those named).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ORVA_BENCH_BUILD_DIR:-$here/build/bench}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF -DORVA_BENCH=ON >/dev/null
cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
status=0
for b in "$build"/bin/bench_*; do
  name="$(basename "$b")"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "${name#bench_}"; then continue; fi
  echo "== $name"
  "$b" || status=1
done
exit $status
