#!/bin/sh
# The command lines of the game and the level tool, without a display:
# what --help and --version print, and that every bad option or value
# ends with exit code 2 and a message naming it, before any window.
#   options.sh GAME TOOL VERSION LEVELS_FROM_BIN
set -u
game="$1" tool="$2" version="$3" levels_from_bin="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir home
failures=0

# check CODE PATTERN STREAM COMMAND...: the exit code, and PATTERN (a grep
# -E expression) in stdout or stderr.
check() {
  want="$1" pattern="$2" stream="$3"
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME= "$@" >out.txt 2>err.txt </dev/null
  code=$?
  text="$(cat "$stream.txt")"
  if [ "$code" != "$want" ] || ! printf '%s\n' "$text" | grep -Eq -- "$pattern"; then
    echo "FAILED: $* -> exit $code (want $want), $stream: $text" >&2
    failures=$((failures + 1))
  else
    echo "ok: $* -> exit $code"
  fi
}

check 0 "^zomperix $version\$" out "$game" --version
check 0 "--data-dir DIR" out "$game" --help
check 0 "--scale N" out "$game" --help
check 2 "--scale: Value 0 not in range" err "$game" --scale 0
check 2 "--scale: Value x not in range|x" err "$game" --scale x
check 2 "--bogus" err "$game" --bogus
check 2 "not expected: extra" err "$game" extra
: >"$work/file"
check 2 "--data-dir.*$work/file/sub" err "$game" --data-dir "$work/file/sub"
check 2 "--block Fehlt: no level file Fehlt1.lvl" err "$game" --data-dir "$work/d" --block Fehlt
check 2 "--block : not a level block name" err "$game" --data-dir "$work/d" --block ""
# No display: the window cannot open; a start-up failure, not a hang.
check 1 "Grafikfenster nicht verfügbar" err "$game" --data-dir "$work/d"

# The installed levels are found from the program's own folder: in the
# build tree, in an installation moved anywhere, and not at all in a bare
# copy. --block Zahlengarten counts them before the window would open;
# so does --block Gipfelpfad, the second block.
check 1 "Grafikfenster nicht verfügbar" err "$game" --data-dir "$work/d" --block Zahlengarten
check 1 "Grafikfenster nicht verfügbar" err "$game" --data-dir "$work/d" --block Gipfelpfad
mkdir -p moved/bin "$(dirname "moved/bin/$levels_from_bin")" bare/bin
cp "$game" moved/bin/zomperix
cp "$game" bare/bin/zomperix
ln -s "$(dirname "$game")/share/zomperix/levels" "moved/bin/$levels_from_bin"
check 1 "Grafikfenster nicht verfügbar" err "$work/moved/bin/zomperix" --data-dir "$work/d" --block Zahlengarten
check 2 "no level file Zahlen1.lvl in $work/d\$" err "$work/bare/bin/zomperix" --data-dir "$work/d" --block Zahlengarten

check 0 "^zomperix-levels $version\$" out "$tool" --version
check 0 "verify" out "$tool" --help
check 0 "Usage: zomperix-levels verify \[OPTIONS\] FILE" out "$tool" verify --help
check 2 "A subcommand is required" err "$tool"
check 2 "unknown command shuffle" err "$tool" shuffle
check 2 "FILE is required" err "$tool" verify
check 2 "--depth" err "$tool" solve --depth=x level.lvl
check 0 "" out "$tool" icon --size=16 icon.png
check 0 "" out "$tool" icon --size 16 -- -
check 2 "--size: Value 0 not in range" err "$tool" icon --size 0 icon.png

# The folder that was asked for is made, with an empty player list; the
# one that cannot be made leaves nothing behind.
[ -d "$work/d" ] && [ -f "$work/d/spin.dat" ] && [ ! -s "$work/d/spin.dat" ] ||
  { echo "FAILED: --data-dir $work/d was not made with an empty spin.dat" >&2; failures=$((failures + 1)); }
[ -z "$(ls -A "$work/home")" ] ||
  { echo "FAILED: the runs with --data-dir wrote into HOME: $(ls -A "$work/home")" >&2; failures=$((failures + 1)); }
cmp -s "$work/-" /dev/null 2>/dev/null && { echo "FAILED: - was taken as a file name" >&2; failures=$((failures + 1)); }
[ ! -e "$work/-" ] || { echo "FAILED: icon - wrote a file named -" >&2; failures=$((failures + 1)); }

[ "$failures" = 0 ] || { echo "$failures failed" >&2; exit 1; }
echo "every option checked"
