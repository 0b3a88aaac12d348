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
# shellcheck source=private-screen.sh
source "$here/scripts/private-screen.sh"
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

# No display: a private Xvfb screen.
private_screen run-setup

# The wizard's first page is up when its window is; a message box shown instead is reported.
bash "$here/scripts/showwindow.sh" "$build" "Pavora Sample Setup" "$build/setup-screenshot.png" "$package/setup.exe"
