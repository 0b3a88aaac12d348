#!/usr/bin/env bash
# Builds everything and runs every test under Wine and Xvfb in the build's own Wine prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
export BUILD_DIR=$build
bash "$here/scripts/build.sh"
stop() { "$here/scripts/winerun.sh" "$build" --stop; }
trap stop EXIT
cd "$build"
# A test program now and then does not end under Wine after its tests have passed, until its
# time runs out: a test that timed out runs once more (a failed one does not).
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$(nproc)" --repeat after-timeout:2 "$@"
