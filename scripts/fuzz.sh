#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the whole library instrumented for
# coverage, under AddressSanitizer and UndefinedBehaviorSanitizer) and runs one
# (or all) for a while, starting from the seed corpus in fuzz/corpus/<target>/.
# What a run finds that brings new coverage is merged back into that corpus,
# minimised: the hand-named seeds stay, inputs named by their hash are
# replaced by the fewest that reach every edge reached (hit counts aside, which
# keeps a corpus at tens of files). ORVA_FUZZ_MERGE=0 leaves the corpus alone.
#   scripts/fuzz.sh [target] [seconds]     (an empty target: all of them)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ORVA_FUZZ_BUILD_DIR:-$here/build/fuzz}"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DORVA_FUZZ=ON -DORVA_TESTS=OFF -DORVA_BENCH=OFF >/dev/null
targets=()
for src in "$here"/fuzz/*.cpp; do
  name="$(basename "$src" .cpp)"
  if [ -n "${1:-}" ] && [ "$name" != "$1" ]; then continue; fi
  targets+=("$name")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz target named '$1' (fuzz/*.cpp)" >&2
  exit 2
fi
cmake --build "$build" -j "${ORVA_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
seconds="${2:-60}"
export QT_QPA_PLATFORM=offscreen
is_hash() { [[ "$1" =~ ^[0-9a-f]{40}$ ]]; }
for name in "${targets[@]}"; do
  f="$build/bin/fuzz_$name"
  echo "== $name ($seconds s)"
  corpus="$here/fuzz/corpus/$name"
  scratch="$build/corpus/$name"
  mkdir -p "$corpus" "$scratch"
  # New finds go to the scratch folder first; an input that crashes the
  # target is kept in $build/crashes/<target>/ (the run then stops there).
  mkdir -p "$build/crashes/$name"
  "$f" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/crashes/$name/" \
    "$scratch" "$corpus"
  [ "${ORVA_FUZZ_MERGE:-1}" = 1 ] || continue
  merged="$build/merge/$name"
  rm -rf "$merged"
  mkdir -p "$merged"
  for s in "$corpus"/*; do
    [ -f "$s" ] && ! is_hash "$(basename "$s")" && cp "$s" "$merged/"
  done
  "$f" -set_cover_merge=1 -use_counters=0 "$merged" "$corpus" "$scratch" 2>"$build/merge/$name.log"
  for s in "$corpus"/*; do
    [ -f "$s" ] && is_hash "$(basename "$s")" && rm -f "$s"
  done
  for s in "$merged"/*; do
    [ -f "$s" ] && is_hash "$(basename "$s")" && cp "$s" "$corpus/"
  done
  echo "   corpus: $(find "$corpus" -type f | wc -l) files"
done
