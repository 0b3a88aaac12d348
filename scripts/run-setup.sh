#!/usr/bin/env bash
# Sets up and builds what is missing, makes the sample package (setup.exe beside "Setup.INI" and
# the files it names) in the build directory, and starts setup.exe from it under Wine in the
# build's own prefix. With a display, the wizard runs there until it ends; the product installs
# into the prefix. Without one, it runs on a private Xvfb screen: once the wizard's first page is
# up, a screenshot of the screen is saved (its path is printed) and everything is stopped again;
# a message box shown instead is reported with its text, and the command fails.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
export BUILD_DIR=$build
bash "$here/scripts/build.sh"
winerun() { bash "$here/scripts/winerun.sh" "$build" "$@"; }
winpath() { local p="Z:$1"; echo "${p//\//\\}"; }

# The sample package, made afresh by the tool the wizard's tests share it with.
package="$build/setup-sample"
rm -rf "$package"
mkdir -p "$package"
cp "$build/setup/setup.exe" "$package/"
winerun "$build/tests/wizard/samplepackage.exe" "$(winpath "$package")" \
  "$(winpath "$build/tests/wizard/runmark.exe")" "$(winpath "$build/stand-ins/tidyout/tidyout.exe")" \
  </dev/null >/dev/null
echo "sample package in $package"

if [ -n "${DISPLAY:-}" ]; then
  status=0
  winerun "$package/setup.exe" || status=$?
  winerun --stop
  exit $status
fi

# No display: a private Xvfb screen. -displayfd reports the display number once it accepts
# clients, so nothing has to guess when it is ready.
work=$(mktemp -d "$build/run-setup.XXXXXX")
xvfb_pid=""
cleanup() {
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

# The wizard's first page is up when its window is; a message box shown instead is reported.
bash "$here/scripts/showwindow.sh" "$build" "Pavora Sample Setup" "$build/setup-screenshot.png" "$package/setup.exe"
