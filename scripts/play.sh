#!/usr/bin/env bash
# Builds the game and starts it in play/, which keeps the players' files
# between runs; the shipped levels are copied in, a player list only if
# there is none yet.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target zomperix -j "$(nproc)"
mkdir -p "$root/play"
shopt -s nullglob
for level in "$root"/levels/*.lvl; do cp -f "$level" "$root/play/"; done
[ -e "$root/play/spin.dat" ] || : > "$root/play/spin.dat"
cd "$root/play"
exec "$root/build/zomperix"
