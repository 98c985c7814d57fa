#!/usr/bin/env bash
# Installs the Debian packages a task needs, if missing. Tasks:
#   play     building and playing: compiler, CMake, make, pkg-config, SDL2, CLI11, libpng
#   test     play, and GoogleTest
#   e2e      the X session checks: Xvfb, xdotool, xprop, evilwm, ImageMagick, X11 headers,
#            the X fonts that SDL's error box draws with
#   bench    the benchmarks: Google Benchmark, X11 and XTest headers, Xvfb, xdotool, evilwm
#            (for a full screen) and its fonts,
#            Mesa for the OpenGL renderer they measure beside the default
#   fuzz     the fuzzers: clang with libFuzzer
#   package  the Debian package and its checks: dpkg-shlibdeps, appstreamcli, desktop-file-validate
# Without a task: play.
set -euo pipefail
declare -A group=(
  [play]="cmake g++ make pkg-config libsdl2-dev libpng-dev libcli11-dev"
  [test]="libgtest-dev"
  [e2e]="libx11-dev xvfb xdotool x11-utils evilwm imagemagick xfonts-base"
  [bench]="libbenchmark-dev libx11-dev libxtst-dev xvfb xdotool evilwm xfonts-base libgl1-mesa-dri"
  [fuzz]="clang libclang-rt-dev"
  [package]="dpkg-dev appstream desktop-file-utils"
)
[ $# -eq 0 ] && set -- play
packages=(${group[play]})
for task in "$@"; do
  [ -n "${group[$task]+set}" ] || { echo "deps: unknown task $task (play test e2e bench fuzz package)" >&2; exit 2; }
  packages+=(${group[$task]})
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
