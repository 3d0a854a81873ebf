#!/usr/bin/env bash
# Makes the pictures of the program's windows in docs/screenshots, offscreen:
# builds the tests and runs every test named Screenshot* with
# ORVA_SCREENSHOT_DIR pointing there. An argument narrows it to the tests whose
# name holds it: `scripts/screenshots.sh ScreenSizes` makes only the main
# window of a controller at 1920x1080, 1366x768, 1280x800 and 1024x768;
# `scripts/screenshots.sh Languages` the main window in German, English and
# French (main_window_de/en/fr.png), the language choice in French and the
# Profibus window in German and French, each with the language chosen through
# the menu as a user chooses it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVA_TEST_BUILD_DIR:-$here/build/test}"
bash "$here/scripts/test.sh" -N >/dev/null
mkdir -p "$here/docs/screenshots"
export QT_QPA_PLATFORM=offscreen
export ORVA_SCREENSHOT_DIR="$here/docs/screenshots"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"
for t in "$build"/bin/test_*; do
  "$t" --gtest_filter="*Screenshot*${1:-}*:*${1:-}*Screenshot*" --gtest_brief=1 >/dev/null
done
ls "$here/docs/screenshots"
