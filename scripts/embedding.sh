#!/usr/bin/env bash
# Builds tests/embedding: a tiny project that pulls ORVA in with
# add_subdirectory and links a program against its library, then runs it.
# The build folder is build/embedding (ORVA_EMBED_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ORVA_EMBED_BUILD_DIR:-$here/build/embedding}"
cmake -S "$here/tests/embedding" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}" --target orva_embedded
"$build/orva_embedded"
