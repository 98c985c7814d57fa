#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if missing:
# the build, the tests and benchmarks, the X session (Xvfb, xdotool,
# ImageMagick, script), the fuzzers (clang with libFuzzer) and Mesa for
# the benchmarks' OpenGL renderer.
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxtst-dev xvfb xdotool imagemagick bsdutils clang-14 libclang-rt-14-dev
  libgl1-mesa-dri)  # the benchmarks' OpenGL renderer on Xvfb
missing=()
for p in "${packages[@]}" "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
