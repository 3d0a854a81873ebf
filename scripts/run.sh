#!/usr/bin/env bash
# Installs what is missing, builds an optimised ORVA and starts it with the
# arguments given; without arguments it starts in demo mode.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The windows need a desktop; a batch run (the word "noshow") needs none.
# Without either, say so before anything is installed or built, rather than
# let Qt end the program with an abort.
batch=0
for arg in "$@"; do
  case "${arg,,}" in
    *noshow*) batch=1 ;;
  esac
done
if [ "$batch" -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
ORVA: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the
windows cannot be shown. Start scripts/run.sh in a terminal on the desktop, or
use a batch run, which needs no display: add the word noshow, for example
  bash scripts/run.sh save set.par noshow      (read the module, save set.par)
  bash scripts/run.sh set.par send noshow      (load set.par, send it)
TEXT
  exit 1
fi

bash "$here/scripts/setup.sh"

build="${ORVA_RUN_BUILD_DIR:-$here/build/release}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF >/dev/null
cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}" --target orva

if [ $# -eq 0 ]; then
  set -- demo
fi
exec "$build/bin/orva" "$@"
