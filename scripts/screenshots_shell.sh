#!/usr/bin/env bash
# Pictures of the main window with its menus, toolbar and status line, in
# English and German, made offscreen into docs/screenshots/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVA_SHOT_BUILD_DIR:-$here/build/shots}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_BENCH=OFF >/dev/null
cmake --build "$build" -j "${ORVA_JOBS:-4}" --target test_shell
mkdir -p "$here/docs/screenshots"
export QT_QPA_PLATFORM=offscreen
export XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
ORVA_SCREENSHOT_DIR="$here/docs/screenshots" "$build/bin/test_shell" \
    --gtest_also_run_disabled_tests --gtest_filter='Screenshots.*'
