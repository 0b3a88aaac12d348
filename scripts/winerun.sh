#!/usr/bin/env bash
# Runs a Windows program under Wine in the build directory's own prefix.
# Usage: winerun.sh BUILD_DIR PROGRAM [ARGS...]
#        winerun.sh BUILD_DIR --stop   (ends the prefix's wine server)
# The prefix is made on first use and marked ready only when every step of its making
# succeeded; a prefix without the mark (a failed making, or one of an older kind) is made anew.
set -u
build=$1; shift
export WINEPREFIX="$build/wine" WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko prompts, and no menu builder: it would turn the prefix's shortcuts and file
# types into menu entries and file associations of the host's user.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine's recycle bin is the desktop trash in the user's data folder: keep it inside the prefix.
export XDG_DATA_HOME="$WINEPREFIX/xdg-data"
lock="$build/wine.lock"
warm="$build/wine.warm"
ready="$WINEPREFIX/.ready"
# The kind of prefix the steps below make; a prefix marked with another is made anew.
kind=2
# Debian's Wine does not load the fonts in its own data folder (fonts-wine puts them there), so
# without this the title-bar buttons lack the Marlett font and draw as "0 1 r".
wine_fonts='Z:\usr\share\wine\fonts'

if [ "${1:-}" = "--stop" ]; then
  wineserver -k >/dev/null 2>&1
  rm -f "$warm"
  exit 0
fi

fail() {
  echo "winerun: could not make the Wine prefix $WINEPREFIX: $*" >&2
  wineserver -k >/dev/null 2>&1
  rm -rf "$WINEPREFIX" 2>/dev/null
  rm -f "$warm"
  exit 1
}

# Wine links the user's shell folders (Desktop, Documents, Music, Pictures, Videos, Downloads,
# Templates) to the host's home; a test writing there would write onto the host. Each link
# becomes a real, empty folder of the prefix. (The per-user Temp folder is skipped: it is never
# a link and holds the tests' scratch files.)
own_shell_folders() {
  local link
  while IFS= read -r -d '' link; do
    rm -f "$link" && mkdir "$link" || return 1
  done < <(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Temp' -prune -o -type l -print0)
}

make_prefix() {
  rm -f "$warm"
  wineserver -k >/dev/null 2>&1
  rm -rf "$WINEPREFIX" || fail "removing the old prefix failed"
  wineboot -i </dev/null >/dev/null 2>&1 9>&- || fail "wineboot -i failed (exit status $?)"
  # No window manager under Xvfb: unmanaged windows avoid a 2 s stall on every hide.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 9>&- \
    || fail "setting the X11 driver's Managed value failed"
  wine reg add 'HKCU\Software\Wine\Fonts' /v Path /d "$wine_fonts" /f </dev/null >/dev/null 2>&1 9>&- \
    || fail "setting Wine's font path failed"
  # The server writes the registry files when it ends; it reports no failure of its own.
  wineserver -w
  grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null && [ -s "$WINEPREFIX/system.reg" ] \
    || fail "the registry was not saved"
  own_shell_folders || fail "making the shell folders real folders failed"
  # Wine makes the trash inside the data folder only when that folder is there.
  mkdir -p "$XDG_DATA_HOME" || fail "making the data folder failed"
  echo "$kind" > "$ready" || fail "writing the ready mark failed"
}

prepare() {
  [ "$(cat "$ready" 2>/dev/null)" = "$kind" ] || make_prefix
  # The server and the prefix's system processes must not hold the caller's output pipe,
  # or ctest waits for them: start them detached, once per display.
  if [ "$(cat "$warm" 2>/dev/null)" != "${DISPLAY:-none}" ]; then
    wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1
    setsid wineserver -p </dev/null >/dev/null 2>&1 9>&-
    setsid wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
    echo "${DISPLAY:-none}" > "$warm"
    # A new Wine version updates the prefix on its first start and links the folders again.
    own_shell_folders || { echo "winerun: could not make the prefix's shell folders real folders" >&2; exit 1; }
  fi
}
mkdir -p "$build" || exit 1
( flock -x 9; prepare ) 9>"$lock" || exit 1
exec wine "$@"
