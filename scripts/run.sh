#!/usr/bin/env bash
# Sets up and builds what is missing, then starts kol.exe under Wine in the build's own prefix.
# With a display, the program runs there until it is closed. Without one, it runs on a private
# Xvfb screen: once its main window "Pavora" is up, a screenshot of the screen is saved (its path
# is printed) and everything is stopped again; a message box shown instead is reported with its
# text, and the command fails.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
export BUILD_DIR=$build
bash "$here/scripts/build.sh"
exe="$build/kol/kol.exe"
winerun() { bash "$here/scripts/winerun.sh" "$build" "$@"; }
# shellcheck source=private-screen.sh
source "$here/scripts/private-screen.sh"

# A Windows profile has a Centre/Tile setting; a fresh Wine prefix has none (the program would
# report it missing at every start). Give the prefix the Windows default once. The first call
# makes the prefix when it is missing, and says why when that fails.
prepare_prefix() {
  winerun cmd /c exit </dev/null >/dev/null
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

# No display: a private Xvfb screen.
private_screen run
prepare_prefix

bash "$here/scripts/showwindow.sh" "$build" Pavora "$build/kol-screenshot.png" "$exe"
