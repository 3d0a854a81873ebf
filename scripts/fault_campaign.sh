#!/usr/bin/env bash
# The long run of the seeded fault campaign against simulated modules of both
# generations (tests/recovery/fault_campaign_test.cpp): full reads and sends,
# single values and sends of the whole set through the on-line switch, after
# each failed one of which the module's stored set must be the old one or
# wholly the new one. It builds the tests as scripts/test.sh does and prints
# the figures of each generation.
#   scripts/fault_campaign.sh [rounds per generation] [seed]
# ORVA_CAMPAIGN_RS232=1 puts the modules on serial ports instead of USB.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"

build="${ORVA_TEST_BUILD_DIR:-$here/build/test}"
bash "$here/scripts/test_build.sh" test_recovery

export QT_QPA_PLATFORM=offscreen
export ORVA_CAMPAIGN_ROUNDS="${1:-400}"
export ORVA_CAMPAIGN_SEED="${2:-31}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"
report="$data/report.txt"
export ORVA_CAMPAIGN_REPORT="$report"
status=0
"$build/bin/test_recovery" --gtest_filter='*FaultCampaign*' >"$data/log.txt" 2>&1 || status=$?
cat "$report" 2>/dev/null || tail -50 "$data/log.txt"
exit "$status"
