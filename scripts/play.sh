#!/usr/bin/env bash
# Builds the game (in build-play/, without the tests' -Werror) and starts
# it in the player's data folder, ${XDG_DATA_HOME:-~/.local/share}/zomperix,
# outside the checkout, so that `git clean` cannot touch the players'
# progress. The shipped levels come from levels/ through the build folder.
# Options are passed to the game (zomperix --help).
#
# The players of an older checkout lived in play/; they are moved into the
# data folder once, if it has no players yet, and no file is overwritten.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-play"
"$root/scripts/deps.sh" play
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zomperix zomperix-levels -j "$(nproc)"

data_home="${XDG_DATA_HOME:-}"
case "$data_home" in /*) ;; *) data_home="$HOME/.local/share" ;; esac
data="$data_home/zomperix"

"$root/scripts/move-old-play.sh" "$root/play" "$data" "$root/levels"

exec "$build/zomperix" --data-dir "$data" "$@"
