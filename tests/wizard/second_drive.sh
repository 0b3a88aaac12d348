#!/usr/bin/env bash
# Gives the build's Wine prefix a drive T: on the host's shared-memory file system, whose free
# space differs from that of C:, for the wizard's free-space tests (nothing is written there);
# with --remove takes it away again.
# Usage: second_drive.sh BUILD_DIR WINE_RUN [--remove]
set -u
build=$1
wine_run=$2
link="$build/wine/dosdevices/t:"
if [ "${3:-}" = "--remove" ]; then
  rm -f "$link"
  exit 0
fi
# The prefix is made by the first program run in it. Its server reads the drives when it starts:
# it is stopped after the new one is linked, and the next program starts it again.
bash "$wine_run" "$build" cmd /c exit </dev/null >/dev/null 2>&1
if [ -d /dev/shm ] && [ -d "$build/wine/dosdevices" ]; then
  ln -sfn /dev/shm "$link"
fi
bash "$wine_run" "$build" --stop
exit 0
