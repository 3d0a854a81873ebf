#!/usr/bin/env bash
# Installs what is missing, builds ORVA with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (windows offscreen).
# Extra arguments go to ctest, e.g. scripts/test.sh -R ui (entries are named
# <folder>.<Suite>; one test: build/test/bin/test_<folder> --gtest_filter=Suite.Test)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"

build="${ORVA_TEST_BUILD_DIR:-$here/build/test}"
# Many tests spend their time waiting on simulated line speeds, not computing
# (six entries on two idle cores keep them 43% busy): ctest runs four entries
# per core at once (on two cores beside other work the tests took 463 s so,
# 602-620 s with three per core), at most two per GB of free memory.
if [ -z "${ORVA_TEST_JOBS:-}" ]; then
  ORVA_TEST_JOBS=$(($(nproc) * 4))
  mem_gb="$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)"
  if [ "${mem_gb:-0}" -gt 0 ] && [ $((mem_gb * 2)) -lt "$ORVA_TEST_JOBS" ]; then ORVA_TEST_JOBS=$((mem_gb * 2)); fi
  if [ "$ORVA_TEST_JOBS" -lt "$(nproc)" ]; then ORVA_TEST_JOBS="$(nproc)"; fi
fi
test_jobs="$ORVA_TEST_JOBS"
# The benchmarks are not tests: scripts/bench.sh builds them optimised.
bash "$here/scripts/test_build.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
echo "test run: $test_jobs entries at once on $(nproc) cores"
# A ctest entry is a test suite (or a part of a long one), whose tests run in
# one process in a new random order each time: no test may rely on another
# having run before it. ctest starts the entries it knows as long first.
ctest --output-on-failure -j "$test_jobs" "$@"
