#!/usr/bin/env bash
# Sets up and builds what is missing, then starts kol.exe under Wine in the build's own prefix.
# With a display, the program runs there until it is closed. Without one, it runs on a private
# Xvfb screen: once its main window is up, a screenshot of the screen is saved (its path is
# printed) and everything is stopped again.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
export BUILD_DIR=$build
bash "$here/scripts/build.sh"
exe="$build/kol/kol.exe"
winerun() { bash "$here/scripts/winerun.sh" "$build" "$@"; }

# A Windows profile has a Centre/Tile setting; a fresh Wine prefix has none (the program would
# report it missing at every start). Give the prefix the Windows default once.
prepare_prefix() {
  if ! winerun reg query 'HKCU\Control Panel\Desktop' /v TileWallPaper >/dev/null 2>&1; then
    winerun reg add 'HKCU\Control Panel\Desktop' /v TileWallPaper /d 0 /f >/dev/null 2>&1
  fi
}

if [ -n "${DISPLAY:-}" ]; then
  prepare_prefix
  status=0
  winerun "$exe" || status=$?
  winerun --stop
  exit $status
fi

# No display: a private Xvfb screen. -displayfd reports the display number once it accepts
# clients, so nothing has to guess when it is ready.
work=$(mktemp -d)
xvfb_pid=""
kol_pid=""
cleanup() {
  [ -n "$kol_pid" ] && kill "$kol_pid" 2>/dev/null || true
  winerun --stop || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not report its display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
prepare_prefix

winerun "$exe" </dev/null >"$work/kol.log" 2>&1 &
kol_pid=$!

# The main window is up when the black screen shows something (the first start of a fresh
# prefix takes a while longer). The real ImageMagick, not a stand-in earlier on the PATH.
shot="$build/kol-screenshot.png"
up=0
for _ in $(seq 1 600); do
  if /usr/bin/import -window root "$work/probe.png" >/dev/null 2>&1; then
    mean=$(/usr/bin/identify -format '%[fx:mean]' "$work/probe.png" 2>/dev/null || echo 0)
    if awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }'; then up=1; break; fi
  fi
  kill -0 "$kol_pid" 2>/dev/null || break
  sleep 0.2
done
if [ $up -ne 1 ]; then
  echo "kol.exe showed no main window; its output:" >&2
  cat "$work/kol.log" >&2
  exit 1
fi
sleep 1  # let the window finish painting
/usr/bin/import -window root "$shot"
echo "kol.exe started on $DISPLAY; screenshot of its main window saved to $shot"
