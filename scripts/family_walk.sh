#!/usr/bin/env bash
# Walks every family, card type, protocol generation and fieldbus the program
# takes (140 kinds): a batch run of the real program reads each whole, the
# window program reads each at its start, and stays on-line for a minute
# (ORVA_ONLINE_SECONDS, default 60) with its main panel refreshing at the
# status tick's half second to each family and generation on every card type
# and every bus (35 kinds). Uses the test build of scripts/test.sh; extra
# arguments go to both test programs.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVA_TEST_BUILD_DIR:-$here/build/test}"
bash "$here/scripts/test_build.sh" test_app test_roads orva orva-sim
export QT_QPA_PLATFORM=offscreen
export ORVA_ONLINE_SECONDS="${ORVA_ONLINE_SECONDS:-60}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"
"$build/bin/test_app" --gtest_filter='*FamilyWalk*:*RefusedModule*' "$@"
"$build/bin/test_roads" --gtest_filter='*FamilyOnline*' "$@"
