#!/usr/bin/env bash
# The run command's start of a program: its main window is found by its caption, and a message
# box shown instead, or the program ending first, is reported.
# Usage: showwindow_tests.sh SOURCE_DIR BUILD_DIR SCRATCH_DIR KOL_EXE TIDYOUT_EXE
set -u
src=$1 build=$2 scratch=$3 kol=$4 tidyout=$5
winerun="$src/scripts/winerun.sh"
passed=0 failed=0

rm -rf "$scratch"
mkdir -p "$scratch/with-map" "$scratch/without-map"
# Copies keep the file times that tie the map to the program; one copy lacks its map.
cp -p "$kol" "${kol%.exe}.map" "$scratch/with-map/"
cp -p "$kol" "$scratch/without-map/"

# The program reports a missing Centre/Tile setting at its start; the run command gives a fresh
# prefix one. Remove it again afterwards if it was missing.
added_tile=0
if ! bash "$winerun" "$build" reg query 'HKCU\Control Panel\Desktop' /v TileWallPaper >/dev/null 2>&1; then
  bash "$winerun" "$build" reg add 'HKCU\Control Panel\Desktop' /v TileWallPaper /d 0 /f >/dev/null 2>&1
  added_tile=1
fi

# check NAME EXPECTED_STATUS PATTERN PROGRAM [ARGS...]: PATTERN is looked for in the output.
check() {
  local name=$1 want=$2 pattern=$3; shift 3
  local shot="$scratch/$name.png" status=0
  bash "$src/scripts/showwindow.sh" "$build" Pavora "$shot" "$@" >"$scratch/$name.out" 2>&1 || status=$?
  local ok=1
  [ $status -eq "$want" ] || ok=0
  grep -qF -- "$pattern" "$scratch/$name.out" || ok=0
  if [ "$want" -eq 0 ]; then
    # A screenshot of the whole screen.
    [ "$(/usr/bin/identify -format '%w %h' "$shot" 2>/dev/null)" = "1280 1024" ] || ok=0
  else
    [ ! -e "$shot" ] || ok=0
  fi
  if [ $ok -eq 1 ]; then
    passed=$((passed + 1)); echo "ok: $name"
  else
    failed=$((failed + 1)); echo "FAILED: $name (exit status $status, expected $want, looked for: $pattern)"
    sed 's/^/  | /' "$scratch/$name.out"
  fi
  # The program is ended in every case: no copy of it is left running.
  local left
  left=$(pgrep -f -- "$scratch/")
  if [ -n "$left" ]; then
    failed=$((failed + 1)); echo "FAILED: $name left the program running"
    kill $left 2>/dev/null
  fi
}

check main_window_found 0 'kol.exe showed its main window "Pavora"' "$scratch/with-map/kol.exe"
check error_box_reported 1 'box "Peeko Error": Map File must be DETAILED' "$scratch/without-map/kol.exe" '$A'
check early_end_reported 1 'tidyout.exe ended before its main window "Pavora" was up' "$tidyout"

if [ $added_tile -eq 1 ]; then
  bash "$winerun" "$build" reg delete 'HKCU\Control Panel\Desktop' /v TileWallPaper /f >/dev/null 2>&1
fi
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
