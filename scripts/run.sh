#!/usr/bin/env bash
# Installs what is missing, builds an optimised ORVA and starts it with the
# arguments given; without arguments it starts in demo mode.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"

build="${ORVA_RUN_BUILD_DIR:-$here/build/release}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF >/dev/null
cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}" --target orva

if [ $# -eq 0 ]; then
  set -- demo
fi
exec "$build/bin/orva" "$@"
