#!/usr/bin/env bash
# The making of a build's Wine prefix, in a scratch build folder of its own: a failed making
# leaves no prefix and runs nothing, and is made anew on the next run; a made prefix keeps to
# its build folder (its shell folders are real folders, Wine's menu builder does not start).
# Usage: prefix_tests.sh SOURCE_DIR SCRATCH_DIR
set -u
src=$1 scratch=$2
winerun="$src/scripts/winerun.sh"
prefix="$scratch/wine"
passed=0 failed=0

cleanup() {
  chattr -i "$prefix" 2>/dev/null
  bash "$winerun" "$scratch" --stop
  rm -rf "$scratch"
}
trap cleanup EXIT
cleanup
mkdir -p "$scratch/shims" "$scratch/home"

result() {  # result NAME OK DETAILS
  if [ "$2" -eq 1 ]; then passed=$((passed + 1)); echo "ok: $1"
  else failed=$((failed + 1)); echo "FAILED: $1"; sed 's/^/  | /' <<<"$3"; fi
}

# run [ENV=VALUE...]: winerun with a program that says it ran; sets status and out.
run() {
  status=0
  out=$(env "$@" bash "$winerun" "$scratch" cmd /c echo program-ran 2>&1 </dev/null) || status=$?
}

# A failed making: the run fails and says which step, the program does not run, no prefix is left.
failed_making() {  # failed_making NAME STEP_TEXT [ENV=VALUE...]
  local name=$1 step=$2; shift 2
  run "$@"
  local ok=1
  [ $status -ne 0 ] || ok=0
  grep -qF "could not make the Wine prefix $prefix: $step" <<<"$out" || ok=0
  grep -q program-ran <<<"$out" && ok=0
  [ ! -e "$prefix/.ready" ] || ok=0
  [ ! -e "$prefix/drive_c" ] || ok=0
  result "$name" $ok "exit status $status; $out"
}

# wineboot fails after writing part of a prefix.
cat > "$scratch/shims/wineboot" <<'SHIM'
#!/bin/sh
mkdir -p "$WINEPREFIX/drive_c/windows" && echo partial > "$WINEPREFIX/drive_c/windows/win.ini"
exit 3
SHIM
chmod +x "$scratch/shims/wineboot"
failed_making wineboot_failure "wineboot -i failed (exit status 3)" PATH="$scratch/shims:$PATH"
rm "$scratch/shims/wineboot"

# The registry step fails after a good wineboot.
cat > "$scratch/shims/wine" <<SHIM
#!/bin/sh
[ "\$1" = reg ] && exit 1
exec $(command -v wine) "\$@"
SHIM
chmod +x "$scratch/shims/wine"
failed_making registry_failure "setting the X11 driver's Managed value failed" PATH="$scratch/shims:$PATH"
rm "$scratch/shims/wine"

# A prefix folder nothing can be written into, not even by root (where the file system allows it).
mkdir -p "$prefix"
if chattr +i "$prefix" 2>/dev/null; then
  run
  ok=1
  [ $status -ne 0 ] || ok=0
  grep -qF "could not make the Wine prefix $prefix" <<<"$out" || ok=0
  grep -q program-ran <<<"$out" && ok=0
  chattr -i "$prefix"
  [ ! -e "$prefix/.ready" ] || ok=0
  result unwritable_prefix_folder $ok "exit status $status; $out"
else
  echo "skipped: unwritable_prefix_folder (the file system has no immutable folders)"
fi

# What is left of a failed or older making is not kept: the next run makes the prefix anew.
rm -rf "$prefix"
mkdir -p "$prefix/drive_c"
touch "$prefix/.ready" "$prefix/drive_c/left-over"
run
ok=1
[ $status -eq 0 ] || ok=0
grep -q program-ran <<<"$out" || ok=0
[ ! -e "$prefix/drive_c/left-over" ] || ok=0
[ -s "$prefix/.ready" ] || ok=0
[ -d "$prefix/drive_c/windows/system32" ] || ok=0
result made_anew_after_failure $ok "exit status $status; $out"

# A ready prefix is used as it is.
touch "$prefix/drive_c/kept"
run
ok=1
[ $status -eq 0 ] && grep -q program-ran <<<"$out" && [ -e "$prefix/drive_c/kept" ] || ok=0
result ready_prefix_kept $ok "exit status $status; $out"

# No link in the users' folders (Wine links Desktop, Documents, Music, Pictures, Videos,
# Downloads and Templates to the host's home); the shell folders are real folders.
links=$(find "$prefix/drive_c/users" -type l -printf '%p -> %l\n')
ok=1
[ -z "$links" ] || ok=0
for user in "$prefix"/drive_c/users/*/; do
  [ "$(basename "$user")" = Public ] && continue
  for folder in Desktop Documents Music Pictures Videos Downloads AppData/Roaming/Microsoft/Windows/Templates; do
    [ -d "$user$folder" ] && [ ! -L "$user$folder" ] || { ok=0; links+="missing: $user$folder"$'\n'; }
  done
done
result shell_folders_are_real_folders $ok "$links"

# The menu builder does not start; if it did, it would make its menu folders in the home given
# here and its menu entry and file-type folders in the prefix's data folder.
status=0
out=$(HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" \
      bash "$winerun" "$scratch" winemenubuilder.exe -a 2>&1 </dev/null) || status=$?
made=$(find "$scratch/home" "$prefix/xdg-data" -mindepth 1 -maxdepth 1 -not -name Trash 2>/dev/null)
ok=1
[ $status -ne 0 ] || ok=0
[ -z "$made" ] || ok=0
result menu_builder_off $ok "exit status $status; $out; $made"

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
