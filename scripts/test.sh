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
# (two entries per core leave the processors half idle): ctest runs three
# entries per core at once.
test_jobs="${ORVA_TEST_JOBS:-$(($(nproc) * 3))}"
# The benchmarks are not tests: scripts/bench.sh builds them optimised.
bash "$here/scripts/test_build.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
# A ctest entry is a test suite (or a part of a long one), whose tests run in
# one process in a new random order each time: no test may rely on another
# having run before it. ctest starts the entries it knows as long first.
ctest --output-on-failure -j "$test_jobs" "$@"
