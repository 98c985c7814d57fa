#!/bin/sh
# The move of an older checkout's play/ folder into the player data
# folder: the players move once, copies of shipped levels are dropped, a
# relative symbolic link still names its file afterwards, and a data
# folder with players of its own is left alone.
#   move_old_play.sh SCRIPT LEVELS
set -u
script="$1" levels="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$work/checkout/play" "$work/backup" "$work/data"
printf '1\r\nAnna\r\nZahlengarten\r\n50\r\n' >"$work/checkout/play/spin.dat"
printf 'Anna\r\nZahlengarten\r\n1\r\n1\r\n' >"$work/backup/sav1.sav"
ln -s ../../backup/sav1.sav "$work/checkout/play/sav1.sav"
cp "$levels/Zahlen1.lvl" "$work/checkout/play/"
: >"$work/data/spin.dat"
"$script" "$work/checkout/play" "$work/data" "$levels" >"$work/out.txt" 2>&1 || fail "exit $?: $(cat "$work/out.txt")"
[ "$(head -n 2 "$work/data/spin.dat" | tail -n 1 | tr -d '\r')" = Anna ] || fail "spin.dat did not move"
[ -L "$work/data/sav1.sav" ] || fail "sav1.sav is no longer a link"
cmp -s "$work/data/sav1.sav" "$work/backup/sav1.sav" || fail "the moved link names no file or another: $(ls -l "$work/data/sav1.sav")"
[ ! -e "$work/data/Zahlen1.lvl" ] || fail "a copy of a shipped level moved"
[ ! -e "$work/checkout/play" ] || fail "play/ is still there: $(ls -A "$work/checkout/play")"

# A data folder with players of its own: nothing moves.
mkdir -p "$work/checkout/play"
printf '1\r\nBert\r\nZahlengarten\r\n50\r\n' >"$work/checkout/play/spin.dat"
"$script" "$work/checkout/play" "$work/data" "$levels" >"$work/out.txt" 2>&1
[ "$(head -n 2 "$work/data/spin.dat" | tail -n 1 | tr -d '\r')" = Anna ] || fail "the data folder's players were replaced"
[ -e "$work/checkout/play/spin.dat" ] || fail "play/ was moved over players"

[ "$failures" = 0 ] || exit 1
echo "the old play/ folder moves as it should"
