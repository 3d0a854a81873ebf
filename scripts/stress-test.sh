#!/usr/bin/env bash
# Runs the test suite (scripts/test.sh) with busy processes beside it, as on a
# machine where other builds compete for every core: no test may depend on when
# a thread or the simulated module gets the processor.
#
#   scripts/stress-test.sh [ctest arguments]
#
# ORVA_STRESS_HOGS_PER_CORE (default 4) busy processes per core the run may use
# (taskset limits both), ORVA_STRESS_RUNS (default 1) runs in a row; the script
# tells how many came out green and ends with 0 only when all did. The build
# happens before the busy processes start.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
per_core="${ORVA_STRESS_HOGS_PER_CORE:-4}"
runs="${ORVA_STRESS_RUNS:-1}"
cores="$(nproc)"

# Build first (a run that selects nothing), so the load meets the tests only.
bash "$here/scripts/test.sh" -R '^$' >/dev/null

hogs=()
stop_hogs() {
  for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${hogs[@]}"; do wait "$pid" 2>/dev/null || true; done
  hogs=()
}
trap stop_hogs EXIT
# Stopped from outside: no further run starts (the exit stops the busy processes).
trap 'exit 130' INT TERM

green=0
for ((run = 1; run <= runs; run++)); do
  for ((i = 0; i < cores * per_core; i++)); do
    ( trap - EXIT INT TERM; while :; do :; done ) &
    hogs+=("$!")
  done
  echo "run $run of $runs: $((cores * per_core)) busy processes beside the tests on $cores cores (load before: $(cut -d' ' -f1 /proc/loadavg))"
  start=$SECONDS
  if bash "$here/scripts/test.sh" "$@"; then
    green=$((green + 1))
    echo "run $run green after $((SECONDS - start)) s"
  else
    echo "run $run failed after $((SECONDS - start)) s"
  fi
  stop_hogs
done
echo "$green of $runs runs green under load"
[[ "$green" -eq "$runs" ]]
