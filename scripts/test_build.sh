#!/usr/bin/env bash
# Configures and builds the build the tests run from (build/test, or
# ORVA_TEST_BUILD_DIR): AddressSanitizer and UndefinedBehaviorSanitizer, a
# little optimisation, and line tables only (-g1): the sanitizers' reports
# still name file and line, and the build takes a good part less time than
# with full debug information (a debugger session wants a build of its own).
# Arguments: the targets to build (default: all).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVA_TEST_BUILD_DIR:-$here/build/test}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVA_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DORVA_BENCH=OFF >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}" --target "$@"
else
  cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}"
fi
