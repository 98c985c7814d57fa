#!/usr/bin/env bash
# Builds the game (in build-play/, without the tests' -Werror) and starts
# it in the player's data folder, ${XDG_DATA_HOME:-~/.local/share}/zomperix,
# outside the checkout, so that `git clean` cannot touch the players'
# progress. The shipped levels come from levels/ through the build folder.
# Options are passed to the game (zomperix --help); -v, first, shows
# apt's and the build's own output instead of one line a step.
#
# The players of an older checkout lived in play/; they are moved into the
# data folder once, if it has no players yet, and no file is overwritten.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-play"
verbose="${ZX_VERBOSE:-0}"
if [ "${1:-}" = -v ]; then verbose=1; shift; fi
export ZX_VERBOSE="$verbose"

step_prefix=play
# shellcheck source=step.sh
. "$root/scripts/step.sh"

"$root/scripts/deps.sh" play
mkdir -p "$build"
step "configuring $build" "$build/configure.log" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
step "building the game and the level tool" "$build/build.log" \
  cmake --build "$build" --target zomperix zomperix-levels -j "${JOBS:-$(nproc)}"

data_home="${XDG_DATA_HOME:-}"
case "$data_home" in /*) ;; *) data_home="$HOME/.local/share" ;; esac
data="$data_home/zomperix"

"$root/scripts/move-old-play.sh" "$root/play" "$data" "$root/levels"

echo "play: starting the game in $data"
exec "$build/zomperix" --data-dir "$data" "$@"
