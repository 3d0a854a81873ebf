#!/usr/bin/env bash
# scripts/run.sh without a display: the window program is refused with a word
# on what to do, before anything is installed or built; a batch run ("noshow")
# needs no display and still starts. Runs a copy of run.sh beside a setup
# script and a cmake that only note that they ran, and an orva that prints its
# arguments.
set -uo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/tree/scripts" "$tmp/bin"
cp "$src/scripts/run.sh" "$tmp/tree/scripts/run.sh"
printf '#!/usr/bin/env bash\ntouch "%s/setup-ran"\n' "$tmp" > "$tmp/tree/scripts/setup.sh"
cat > "$tmp/bin/cmake" <<STUB
#!/usr/bin/env bash
touch "$tmp/cmake-ran"
mkdir -p "$tmp/build/bin"
printf '#!/usr/bin/env bash\necho "orva \$*"\n' > "$tmp/build/bin/orva"
chmod +x "$tmp/build/bin/orva"
STUB
chmod +x "$tmp/bin/cmake"

fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# Runs the copy without any display; the arguments go to run.sh.
run() {
  rm -f "$tmp/setup-ran" "$tmp/cmake-ran"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$tmp/bin:$PATH" ORVA_RUN_BUILD_DIR="$tmp/build" \
    "$@" >"$tmp/out" 2>"$tmp/err"
}

for args in "" "demo" "x.par"; do
  # shellcheck disable=SC2086
  run bash "$tmp/tree/scripts/run.sh" $args
  code=$?
  [ "$code" -ne 0 ] || fail "'run.sh $args' without a display ended with 0"
  grep -q "noshow" "$tmp/err" || fail "'run.sh $args' does not name the batch word: $(cat "$tmp/err")"
  grep -qi "desktop" "$tmp/err" || fail "'run.sh $args' does not name the desktop: $(cat "$tmp/err")"
  grep -q "Reinstalling" "$tmp/err" && fail "'run.sh $args' reached Qt"
  [ -e "$tmp/setup-ran" ] && fail "'run.sh $args' installed before it refused"
  [ -e "$tmp/cmake-ran" ] && fail "'run.sh $args' built before it refused"
  [ -s "$tmp/out" ] && fail "'run.sh $args' started the program: $(cat "$tmp/out")"
done

# A batch run, however the word is written, needs no display.
for word in noshow NoShow; do
  run bash "$tmp/tree/scripts/run.sh" save set.par "$word"
  [ $? -eq 0 ] || fail "batch run with '$word' failed: $(cat "$tmp/err")"
  [ "$(cat "$tmp/out")" = "orva save set.par $word" ] || fail "batch run with '$word' gave: $(cat "$tmp/out")"
done

# With a display the window program starts (demo without arguments).
rm -f "$tmp/cmake-ran"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:99 PATH="$tmp/bin:$PATH" ORVA_RUN_BUILD_DIR="$tmp/build" \
  bash "$tmp/tree/scripts/run.sh" >"$tmp/out" 2>"$tmp/err"
[ "$(cat "$tmp/out")" = "orva demo" ] || fail "with a display: $(cat "$tmp/out") $(cat "$tmp/err")"

[ "$fails" -eq 0 ] && echo "run.sh: all cases passed"
exit $((fails > 0))
