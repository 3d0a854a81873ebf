#!/usr/bin/env bash
# The whole program driven as a user drives it, under a real X server, with
# AddressSanitizer and UndefinedBehaviorSanitizer watching.
#
#   scripts/gui-smoke.sh [--short] [--verbose] [gen1|gen2|demo|exits ...]
#
# Builds orva and orva-sim with the sanitizers (the build folder of
# scripts/test.sh), then for each mode (default: gen1, gen2 and demo) starts
# Xvfb, a window manager, the simulated module (an RLQ in the first protocol
# generation, a ZT4 in the second; demo mode runs without one) and the
# program, and drives it with real mouse and key events
# (scripts/gui_smoke.py): every block of the main
# panel, every item of every menu (each window closed in turn by Escape, by its
# Cancel button and by its close box), a file saved and loaded, off-line and
# on-line again, the language changed, and the exit. A run fails on any
# sanitizer report, a crash, a window that does not close and a program that
# does not end by itself. --short (the test run's form) takes one item of each
# menu and two blocks in the second-generation mode only. The mode exits starts
# the program ORVA_SMOKE_EXITS times (20) against the second-generation module,
# each time does a little (a block's window, a value sent, every third time
# File > New with another function) and ends it by File > Exit: every start
# must end with code 0. The mode offline starts the program without a module,
# on a 1024x768 and on a 1280x800 screen: first with no file, then
# ORVA_SMOKE_FILE_STARTS times (3) with a parameter file of a ZT4 controller
# (saved before by a batch run from the simulated module), each start with the
# settings the one before left, its window's place among them. At every start
# the main window must lie wholly on the screen, title bar included, once the
# window manager has framed it, and stay there; a picture of the screen at the
# first start goes to offline_<size>.png in ORVA_SCREENSHOT_DIR (or the run's
# folder).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

short=""
verbose=""
modes=()
for a in "$@"; do
  case "$a" in
    --short) short="--short" ;;
    --verbose) verbose="--verbose" ;;
    gen1|gen2|demo|exits|offline) modes+=("$a") ;;
    *) echo "usage: $0 [--short] [--verbose] [gen1|gen2|demo|exits|offline ...]" >&2; exit 2 ;;
  esac
done
if [ ${#modes[@]} -eq 0 ]; then
  if [ -n "$short" ]; then modes=(gen2); else modes=(gen1 gen2 demo); fi
fi

build="${ORVA_TEST_BUILD_DIR:-$here/build/test}"
bin="${ORVA_SMOKE_BIN:-}"
if [ -z "$bin" ]; then
  bash "$here/scripts/setup.sh"
  bash "$here/scripts/test_build.sh" orva orva-sim
  bin="$build/bin"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/orva-smoke.XXXXXX")"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  if [ -z "${ORVA_SMOKE_KEEP:-}" ]; then rm -rf "$work"; else echo "kept: $work"; fi
}
trap cleanup EXIT

# Starts one X server on a free display and sets display to its number.
# (Called in this shell, not in a command substitution: the server's process
# id must reach pids, or it outlives the run.)
display=""
start_x() {
  local dir="$1" fifo="$1/displayfd" size="${2:-1280x1024}"
  mkfifo "$fifo"
  # The screen is kept in a file too (-fbdir), for pictures of it.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -fbdir "$dir" -nolisten tcp 3>"$fifo" >"$dir/xvfb.log" 2>&1 &
  pids+=($!)
  read -r display <"$fifo"
}

# The port path the simulated module (process $1) prints first into its log
# ($2); empty when it ended without one. It takes what a busy machine needs.
sim_port() {
  local pid="$1" log="$2" port=""
  while :; do
    port="$(grep -o -m1 '/dev/pts/[0-9]*' "$log" || true)"
    if [ -n "$port" ] || ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  # (A port printed just before the end is taken.)
  [ -n "$port" ] || port="$(grep -o -m1 '/dev/pts/[0-9]*' "$log" || true)"
  echo "$port"
}

# Each mode runs on a screen of its own; the off-line starts on two small ones.
runs=()
for mode in "${modes[@]}"; do
  if [ "$mode" = offline ]; then runs+=(offline@1024x768 offline@1280x800); else runs+=("$mode@1280x1024"); fi
done

failed=0
for run in "${runs[@]}"; do
  mode="${run%@*}"
  size="${run#*@}"
  dir="$work/$mode-$size"
  mkdir -p "$dir/data"
  failed_mode=0
  echo "== $mode ($size)"
  start_x "$dir" "$size"
  export DISPLAY=":$display"
  openbox --sm-disable >"$dir/wm.log" 2>&1 &
  pids+=($!)
  # The driver waits for the window manager as long as it runs.
  export ORVA_SMOKE_WM_PID=$!

  args=()
  exits=()
  unset ORVA_PORTS
  case "$mode" in
    demo) args=(demo) ;;
    offline)
      # A parameter file of a ZT4 enhanced controller, read by a batch run from
      # the simulated module, which goes before the program starts: then no
      # module is anywhere and the program starts off-line.
      "$bin/orva-sim" ZT4 2 --card 3 >"$dir/sim.log" 2>&1 &
      sim=$!
      pids+=($sim)
      port="$(sim_port "$sim" "$dir/sim.log")"
      if [ -z "$port" ] || ! XDG_DATA_HOME="$dir/batch" QT_QPA_PLATFORM=offscreen \
          ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:log_path=$dir/asan" \
          UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=0:log_path=$dir/ubsan" \
          LSAN_OPTIONS="suppressions=$here/tests/common/lsan.supp" \
          "$bin/orva" save "$dir/zt4card3.par" noshow "$port" >"$dir/batch.log" 2>&1; then
        echo "FAULT: no parameter file from the simulated module" >&2
        cat "$dir/batch.log" >&2 || true
        failed=1
      fi
      kill "$sim" 2>/dev/null || true
      wait "$sim" 2>/dev/null || true
      shots="${ORVA_SCREENSHOT_DIR:-$dir}"
      mkdir -p "$shots"
      exits=(--placement --screenshot "$shots/offline_$size.png" --framebuffer "$dir/Xvfb_screen0"
             --file "$dir/zt4card3.par" --file-starts "${ORVA_SMOKE_FILE_STARTS:-3}")
      ;;
    gen1|gen2|exits)
      # A first-generation ZT4 is the older NX3, which the program refuses:
      # the first generation is tried with an RLQ, the family the program was
      # last set to (its settings file: English, family 1, the rest default).
      if [ "$mode" = gen1 ]; then
        module=(RLQ 1)
        mkdir -p "$dir/data/orva"
        printf '1\n\n\n0\n0\n1\n\n\n' >"$dir/data/orva/konfig.kon"
      else
        module=(ZT4 2 --card 3)
      fi
      [ "$mode" = exits ] && exits=(--exits "${ORVA_SMOKE_EXITS:-20}")
      "$bin/orva-sim" "${module[@]}" >"$dir/sim.log" 2>&1 &
      pids+=($!)
      port="$(sim_port "$!" "$dir/sim.log")"
      if [ -z "$port" ]; then echo "FAULT: the simulated module did not start" >&2; failed=1; continue; fi
      args=("$port")
      # A pseudo-terminal is no port the system lists: the port setting adds it.
      export ORVA_PORTS="$(sed -n 's/.*ports.txt line: //p' "$dir/sim.log")"

      ;;
  esac

  # The sanitizers write their reports into files of their own; any such
  # file fails the run. The web page goes to a browser that does nothing.
  if ! XDG_DATA_HOME="$dir/data" HOME="$dir" BROWSER=true QT_QPA_PLATFORM=xcb \
      ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:log_path=$dir/asan" \
      UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=0:log_path=$dir/ubsan" \
      LSAN_OPTIONS="suppressions=$here/tests/common/lsan.supp" \
      python3 "$here/scripts/gui_smoke.py" $short $verbose "${exits[@]}" --orva "$bin/orva" --workdir "$dir" -- "${args[@]}"; then
    failed_mode=1
  fi
  # (A report file that only lists the suppressions used is no finding.)
  reports="$(grep -l -E 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$dir"/asan* "$dir"/ubsan* 2>/dev/null || true)"
  if [ -n "$reports" ]; then
    echo "FAULT: sanitizer report in $mode:" >&2
    cat $reports | head -150 >&2
    failed_mode=1
  fi
  if [ "$failed_mode" -ne 0 ]; then
    failed=1
    echo "-- last lines of the program's output:" >&2
    tail -20 "$(ls -t "$dir"/orva*.log | head -1)" >&2 || true
  fi
  # This mode's X server, window manager and module go before the next.
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  pids=()
done

if [ "$failed" -ne 0 ]; then
  echo "gui-smoke: FAILED" >&2
  exit 1
fi
echo "gui-smoke: passed (${modes[*]})"
