#!/usr/bin/env bash
# Installs what the build needs on a Debian machine; does nothing that is already done.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

need=()
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xauth >/dev/null || need+=(xauth)
command -v xvfb-run >/dev/null || need+=(xvfb)
command -v python3 >/dev/null || need+=(python3)
command -v flock >/dev/null || need+=(util-linux)
[ -d /usr/src/googletest ] || need+=(googletest)
[ -x /usr/bin/convert ] || need+=(imagemagick)
command -v pgrep >/dev/null || need+=(procps)
# Wine's own fonts: without Marlett the title-bar buttons draw as the letters "0 1 r".
[ -f /usr/share/wine/fonts/marlett.ttf ] || need+=(fonts-wine)
command -v dpkg-source >/dev/null || need+=(dpkg-dev)
wine_ok=1
dpkg -s wine32:i386 >/dev/null 2>&1 || wine_ok=0
command -v wine >/dev/null || wine_ok=0

if [ ${#need[@]} -gt 0 ] || [ $wine_ok -eq 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  $SUDO apt-get update -q
  [ $wine_ok -eq 1 ] || need+=(wine wine32:i386)
  $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi

# libjpeg-turbo source, fetched once into third_party/.
jdir="$here/third_party"
if ! ls "$jdir"/libjpeg-turbo_*.orig.tar.gz >/dev/null 2>&1; then
  mkdir -p "$jdir"
  if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # Add source lines for the suites this machine already uses.
    src=/etc/apt/sources.list.d/pavora-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$src" >/dev/null
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/pavora-src.list >/dev/null
    fi
    $SUDO apt-get update -q
  fi
  (cd "$jdir" && apt-get source --download-only -q libjpeg-turbo)
fi

# Unpack it with Debian's patches applied.
if [ ! -f "$jdir/src/CMakeLists.txt" ]; then
  rm -rf "$jdir/src.tmp"
  (cd "$jdir" && dpkg-source --no-check -x libjpeg-turbo_*.dsc src.tmp >/dev/null)
  mv "$jdir/src.tmp" "$jdir/src"
fi
