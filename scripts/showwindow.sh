#!/usr/bin/env bash
# Starts a Windows program under Wine in the build's own prefix on the current display, waits
# for its main window (the visible window with the given caption), saves a screenshot of the
# screen and ends the program again.
# Usage: showwindow.sh BUILD_DIR CAPTION SCREENSHOT PROGRAM [ARGS...]
# Exits 1, saying why, when a message box is shown instead of or over the main window (its
# caption and text are printed), when the program ends first, or when no window comes in time.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$1 caption=$2 shot=$3; shift 3
program=$(realpath "$1")
finder="$build/stand-ins/winfind/winfind.exe"
[ -n "${DISPLAY:-}" ] || { echo "showwindow: no display" >&2; exit 1; }
[ -f "$finder" ] || { echo "showwindow: $finder is not built" >&2; exit 1; }
winerun="$here/scripts/winerun.sh"

work=$(mktemp -d "$build/showwindow.XXXXXX")
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

shift
# Started directly (winerun execs Wine), so that the job's process id is the program's.
bash "$winerun" "$build" "$program" "$@" </dev/null >"$work/log" 2>&1 &
pid=$!
name=$(basename "$program")

# The first start of a fresh prefix takes a while longer.
status=1
for _ in $(seq 1 300); do
  status=0
  # Into a file, not a pipe: a Wine process started on the way (the desktop's) may keep it open.
  bash "$winerun" "$build" "$finder" "$caption" "Z:${program//\//\\}" </dev/null >"$work/found" 2>&1 || status=$?
  [ $status -eq 1 ] || break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$name ended before its main window \"$caption\" was up; its output:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  sleep 0.2
done
case $status in
  0) ;;
  1) echo "$name showed no main window \"$caption\" in time; its output:" >&2; cat "$work/log" >&2; exit 1 ;;
  2) echo "$name showed a message box:" >&2; grep '^box ' "$work/found" >&2; exit 1 ;;
  *) echo "showwindow: the window finder failed (exit status $status):" >&2; cat "$work/found" >&2; exit 1 ;;
esac

sleep 1  # let the window finish painting
# The real ImageMagick, not a stand-in earlier on the PATH.
/usr/bin/import -window root "$shot"
echo "$name showed its main window \"$caption\" on $DISPLAY; screenshot saved to $shot"
