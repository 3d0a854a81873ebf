#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those named).
#
# The benchmarks that time what a shown window does (the status tick with its
# repaint, the hold-to-run key of the valve window) run on an X server of
# their own (Xvfb, started as scripts/gui-smoke.sh starts it), on a 1280x1024
# screen; the status tick runs once more on a 1600x1200 screen, where the main
# window has its own size (1425x858) instead of being zoomed down to fit. The
# others make their windows offscreen. ORVA_BENCH_CPUS (for example "6,7")
# pins every benchmark to those processors.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ORVA_BENCH_BUILD_DIR:-$here/build/bench}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF -DORVA_BENCH=ON >/dev/null
cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}"

shown=(status_tick command_key_release)
# The screens each shown benchmark runs on.
screens() {
  case "$1" in
    status_tick) echo "1280x1024 1600x1200" ;;
    *) echo "1280x1024" ;;
  esac
}
pin=()
if [ -n "${ORVA_BENCH_CPUS:-}" ]; then pin=(taskset -c "$ORVA_BENCH_CPUS"); fi

work="$(mktemp -d "${TMPDIR:-/tmp}/orva-bench.XXXXXX")"
xpids=()
cleanup() {
  local p
  for p in "${xpids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts one X server per screen size on a free display, once, and sets
# display to the number of the one with the size given.
declare -A displays=()
display=""
start_x() {
  local size="$1"
  if [ -z "${displays[$size]:-}" ]; then
    local fifo="$work/displayfd-$size"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >"$work/xvfb-$size.log" 2>&1 &
    xpids+=($!)
    read -r displays[$size] <"$fifo"
  fi
  display="${displays[$size]}"
}

status=0
for b in "$build"/bin/bench_*; do
  name="$(basename "$b")"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "${name#bench_}"; then continue; fi
  if printf '%s\n' "${shown[@]}" | grep -qx "${name#bench_}"; then
    for size in $(screens "${name#bench_}"); do
      echo "== $name (screen $size)"
      start_x "$size"
      QT_QPA_PLATFORM=xcb DISPLAY=":$display" "${pin[@]}" "$b" || status=1
    done
  else
    echo "== $name"
    QT_QPA_PLATFORM=offscreen "${pin[@]}" "$b" || status=1
  fi
done
exit $status
