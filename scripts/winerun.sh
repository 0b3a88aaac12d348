#!/usr/bin/env bash
# Runs a Windows program under Wine in the build directory's own prefix.
# Usage: winerun.sh BUILD_DIR PROGRAM [ARGS...]
#        winerun.sh BUILD_DIR --stop   (ends the prefix's wine server)
set -u
build=$1; shift
export WINEPREFIX="$build/wine" WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
lock="$build/wine.lock"
warm="$build/wine.warm"

if [ "${1:-}" = "--stop" ]; then
  wineserver -k >/dev/null 2>&1
  rm -f "$warm"
  exit 0
fi

prepare() {
  if [ ! -f "$WINEPREFIX/.ready" ]; then
    rm -rf "$WINEPREFIX"
    wineboot -i </dev/null >/dev/null 2>&1 9>&-
    # No window manager under Xvfb: unmanaged windows avoid a 2 s stall on every hide.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.ready"
  fi
  # The server and the prefix's system processes must not hold the caller's output pipe,
  # or ctest waits for them: start them detached, once per display.
  if [ "$(cat "$warm" 2>/dev/null)" != "${DISPLAY:-none}" ]; then
    wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1
    setsid wineserver -p </dev/null >/dev/null 2>&1 9>&-
    setsid wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
    echo "${DISPLAY:-none}" > "$warm"
  fi
}
mkdir -p "$build"
( flock -x 9; prepare ) 9>"$lock"
exec wine "$@"
