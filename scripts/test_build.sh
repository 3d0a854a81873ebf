#!/usr/bin/env bash
# Configures and builds the build the tests run from (build/test, or
# ORVA_TEST_BUILD_DIR): AddressSanitizer and UndefinedBehaviorSanitizer, a
# little optimisation, and line tables only (-g1): the sanitizers' reports
# still name file and line, and the build takes a good part less time than
# with full debug information (a debugger session wants a build of its own).
# Arguments: the targets to build (default: all).
#
# ORVA_JOBS compiles at once; by default three times as many as there are
# cores, as far as the memory allows (up to 1 GB a compile): on a machine that
# other work shares, the processors' time is divided among all that is ready
# to run (docs/testing.md has the figures).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVA_TEST_BUILD_DIR:-$here/build/test}"
if [ -z "${ORVA_JOBS:-}" ]; then
  mem_gb="$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)"
  ORVA_JOBS=$(($(nproc) * 3))
  if [ "${mem_gb:-0}" -gt 0 ] && [ "$mem_gb" -lt "$ORVA_JOBS" ]; then ORVA_JOBS="$mem_gb"; fi
  if [ "$ORVA_JOBS" -lt "$(nproc)" ]; then ORVA_JOBS="$(nproc)"; fi
fi
echo "test build: $ORVA_JOBS compiles at once on $(nproc) cores"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVA_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DORVA_BENCH=OFF >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build" -j "$ORVA_JOBS" --target "$@"
else
  cmake --build "$build" -j "$ORVA_JOBS"
fi
