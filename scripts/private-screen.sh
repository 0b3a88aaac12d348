# shellcheck shell=bash
# Sourced by the run commands: a private Xvfb screen for a program started without a display.
# The caller defines winerun (scripts/winerun.sh for its build) and build.

# private_screen NAME: starts the screen and exports DISPLAY for it. A scratch folder NAME.XXXXXX
# in the build holds what it needs; at exit the prefix's Wine server and the screen are stopped
# and the folder is removed. -displayfd reports the display number once it accepts clients, so
# nothing has to guess when it is ready.
private_screen() {
  work=$(mktemp -d "$build/$1.XXXXXX")
  xvfb_pid=""
  trap private_screen_cleanup EXIT

  Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not report its display" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

private_screen_cleanup() {
  winerun --stop || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
