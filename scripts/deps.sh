#!/usr/bin/env bash
# Installs the Debian packages a task needs, if missing. Tasks:
#   play     building and playing: compiler, CMake, make, pkg-config, SDL2, CLI11, libpng
#   test     play, GoogleTest, gettext (its msgfmt checks the catalogues), and
#            python3-markdown for the check of the browser's how-to-play page
#   e2e      the X session checks: Xvfb, xdotool, xprop, evilwm, ImageMagick, X11 headers,
#            the X fonts that SDL's error box draws with
#   bench    the benchmarks: Google Benchmark, X11 and XTest headers, Xvfb, xdotool, evilwm
#            (for a full screen) and its fonts,
#            Mesa for the OpenGL renderer they measure beside the default
#   fuzz     the fuzzers: clang with libFuzzer
#   format   the formatting check: clang-format 14
#   package  the Debian package (build-essential and debian/control's Build-Depends) and its
#            checks: debhelper, dpkg-dev, file, lintian, appstreamcli, desktop-file-validate
# Without a task: play. Says in one line what it installs; apt's own
# output only with -v (or ZX_VERBOSE=1), else in a log shown on failure.
set -euo pipefail
verbose="${ZX_VERBOSE:-0}"
if [ "${1:-}" = -v ]; then verbose=1; shift; fi
declare -A group=(
  [play]="cmake g++ make pkg-config libsdl2-dev libpng-dev libcli11-dev"
  [test]="libgtest-dev gettext python3-markdown"
  [e2e]="libx11-dev xvfb xdotool x11-utils evilwm imagemagick xfonts-base"
  [bench]="libbenchmark-dev libx11-dev libxtst-dev xvfb xdotool evilwm xfonts-base libgl1-mesa-dri"
  [fuzz]="clang libclang-rt-dev"
  [format]="clang-format-14"
  [package]="build-essential libgtest-dev gettext python3-markdown debhelper dpkg-dev file lintian appstream desktop-file-utils"
)
[ $# -eq 0 ] && set -- play
packages=(${group[play]})
for task in "$@"; do
  [ -n "${group[$task]+set}" ] || { echo "deps: unknown task $task (${!group[*]})" >&2; exit 2; }
  packages+=(${group[$task]})
done
missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "deps: FAILED: ${missing[*]} must be installed, and this needs root or sudo (neither is at hand): as root, apt-get install ${missing[*]}" >&2
    exit 1
  }
  sudo="sudo"
fi
echo "deps: installing ${missing[*]}"
install() {
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
if [ "$verbose" = 1 ]; then
  install
else
  log="$(mktemp "${TMPDIR:-/tmp}/zomperix-deps.XXXXXX")"
  if ! install >"$log" 2>&1 </dev/null; then
    echo "deps: FAILED; the end of apt's output:" >&2
    tail -30 "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi
