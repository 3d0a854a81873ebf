#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those named).
#
# The benchmarks that time what a shown window does (the status tick with its
# repaint, the hold-to-run key of the valve window) run on an X server of
# their own (Xvfb, started as scripts/gui-smoke.sh starts it); the others make
# their windows offscreen. ORVA_BENCH_CPUS (for example "6,7") pins every
# benchmark to those processors.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ORVA_BENCH_BUILD_DIR:-$here/build/bench}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF -DORVA_BENCH=ON >/dev/null
cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}"

shown=(status_tick command_key_release)
pin=()
if [ -n "${ORVA_BENCH_CPUS:-}" ]; then pin=(taskset -c "$ORVA_BENCH_CPUS"); fi

work="$(mktemp -d "${TMPDIR:-/tmp}/orva-bench.XXXXXX")"
xpid=""
cleanup() {
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Starts one X server on a free display, once, and sets display to its number.
display=""
start_x() {
  [ -n "$display" ] && return
  local fifo="$work/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
  xpid=$!
  read -r display <"$fifo"
}

status=0
for b in "$build"/bin/bench_*; do
  name="$(basename "$b")"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "${name#bench_}"; then continue; fi
  echo "== $name"
  if printf '%s\n' "${shown[@]}" | grep -qx "${name#bench_}"; then
    start_x
    QT_QPA_PLATFORM=xcb DISPLAY=":$display" "${pin[@]}" "$b" || status=1
  else
    QT_QPA_PLATFORM=offscreen "${pin[@]}" "$b" || status=1
  fi
done
exit $status
