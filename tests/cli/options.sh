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
  (cd "${in:-$work}" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME= "$@") \
    >"$work/out.txt" 2>"$work/err.txt" </dev/null
  code=$?
  text="$(cat "$work/$stream.txt")"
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
check 0 "--no-lock" out "$game" --help
check 0 "--language LANG" out "$game" --help
check 0 "else the current folder if it holds a player list spin.dat; else \\\$XDG_DATA_HOME/zomperix" out "$game" --help
# Two blocks ship: the help names the first, which --block replaces, and the second.
check 0 "instead of the first shipped block, Zahlengarten; Gipfelpfad, the second" out "$game" --help

# Every option error, worded for what is wrong, in English, exit code 2,
# before any folder is made: the exact message line.
#   wording OPTIONS... : the first line of stderr must be "zomperix: WORDING"
wording() {
  want="zomperix: $1"
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME= "$game" --data-dir "$work/never" "$@" \
    >out.txt 2>err.txt </dev/null
  code=$?
  first="$(head -n 1 err.txt)"
  if [ "$code" != 2 ] || [ "$first" != "$want" ] || [ -e "$work/never" ]; then
    echo "FAILED: $* -> exit $code, stderr: $(cat err.txt) (want 2 and: $want; $work/never not made)" >&2
    failures=$((failures + 1))
  else
    echo "ok: $* -> exit 2: $first"
  fi
}
wording '--scale: 0 is out of range; N must be a whole number from 1 to 16' --scale 0
wording '--scale: 17 is out of range; N must be a whole number from 1 to 16' --scale 17
wording '--scale: "abc" is not a whole number; N must be a whole number from 1 to 16' --scale abc
wording '--scale: "-1" is not a whole number; N must be a whole number from 1 to 16' --scale=-1
wording '--scale: 1 required N missing' --scale
wording '--block: 1 required NAME missing' --block
# The language is refused in English whatever the environment speaks.
wording '--language: "fr" is no language of the game; use de or en' --language fr
wording '--language: "DE" is no language of the game; use de or en' --language DE
LANG=de_DE.UTF-8 wording '--language: "" is no language of the game; use de or en' --language ""
wording '--language: 1 required LANG missing' --language
wording 'The following argument was not expected: --bogus' --bogus
wording 'The following argument was not expected: extra' extra
wording '--block "": the level block name is empty' --block ""
wording '--block "Zahlen\nEvil": the level block name holds a control character (code 10) at position 7' \
  --block "$(printf 'Zahlen\nEvil')"
wording '--block "Zahlen\x1a": the level block name holds a control character (code 26) at position 7' \
  --block "$(printf 'Zahlen\032')"
wording '--block "../Zahlen": the level block name holds the path separator / at position 3' --block ../Zahlen
wording '--block "Zahlen\x7f": the level block name holds a control character (code 127) at position 7' \
  --block "$(printf 'Zahlen\177')"
wording "--block \"$(printf '%0256d' 0)\": the level block name has more than 255 characters" \
  --block "$(printf '%0256d' 0)"
wording '--block "Ζahlen": the name holds a character the game cannot show' --block "Ζahlen"
# Not an option's fault: an empty --data-dir is one.
env -u DISPLAY HOME="$work/home" "$game" --data-dir "" >out.txt 2>err.txt </dev/null
code=$?
[ "$code" = 2 ] && [ "$(head -n 1 err.txt)" = "zomperix: --data-dir: the folder name is empty" ] ||
  { echo "FAILED: --data-dir \"\" -> $code: $(cat err.txt)" >&2; failures=$((failures + 1)); }

: >"$work/file"
# A game folder that cannot be made is no fault of the command line: 1,
# in German, as the running game says it, naming the folder.
check 1 "^zomperix: Der Spielordner ist nicht nutzbar: $work/file/sub: der Ordner lässt sich nicht anlegen" err \
  "$game" --data-dir "$work/file/sub"
if [ "$(id -u)" != 0 ]; then
  mkdir -p "$work/readonly" && chmod 555 "$work/readonly"
  check 1 "^zomperix: Der Spielordner ist nicht nutzbar: $work/readonly: in den Ordner darf das Spiel nicht schreiben" err \
    "$game" --data-dir "$work/readonly"
fi
# A HOME that is relative is not "not set".
mkdir -p "$work/nolist"
in="$work/nolist"
check 1 "^zomperix: Kein Spielordner: HOME=relativ: HOME ist kein absoluter Pfad" err \
  env HOME=relativ "$game"
check 2 "--block \"Fehlt\": no level file Fehlt1.lvl" err "$game" --data-dir "$work/d" --block Fehlt
# No display: the window cannot open; a start-up failure, not a hang.
# SDL's own notes (Wayland's XDG_RUNTIME_DIR) stay off the terminal: the
# game's line is the only one.
check 1 "Kein Grafikfenster" err env -u XDG_RUNTIME_DIR "$game" --data-dir "$work/d"
[ "$(wc -l <"$work/err.txt")" = 1 ] || { echo "FAILED: more than the game's own line: $(cat err.txt)" >&2; failures=$((failures + 1)); }

# The first start that makes the player data folder says which it is;
# the next start does not.
mkdir -p "$work/fresh"
check 1 "^zomperix: neuer Spielordner $work/fresh/.local/share/zomperix angelegt" err \
  env HOME="$work/fresh" "$game"
check 1 "Kein Grafikfenster" err env HOME="$work/fresh" "$game"
in=""
grep -q "neuer Spielordner" "$work/err.txt" && { echo "FAILED: the second start said it made the folder again" >&2; failures=$((failures + 1)); }

# A folder in which another game plays: its own exit code, before any
# window, naming the folder; its files untouched.
mkdir -p "$work/busy" && printf '1\r\nAnna\r\nZahlengarten\r\n50\r\n' >"$work/busy/spin.dat"
cp "$work/busy/spin.dat" "$work/busy.before"
check 75 "^zomperix: Der Spielordner ist belegt: $work/busy: ein anderes Spiel spielt schon darin" err \
  flock "$work/busy/zomperix.lock" "$game" --data-dir "$work/busy"
cmp -s "$work/busy/spin.dat" "$work/busy.before" || { echo "FAILED: the refused game changed spin.dat" >&2; failures=$((failures + 1)); }
check 75 "^zomperix: Der Spielordner ist belegt: $work/busy: ein anderes Spiel spielt schon darin" err \
  flock -s "$work/busy" "$game" --data-dir "$work/busy"

# A second real game on the folder of a first that plays (on a display
# driver that shows nothing), whatever lies at zomperix.lock: refused.
for lay in none link folder; do
  two="$work/two-$lay"
  mkdir -p "$two" && : >"$two/spin.dat"
  case "$lay" in
    link) ln -s nowhere "$two/zomperix.lock" ;;
    folder) mkdir "$two/zomperix.lock" ;;
  esac
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy HOME="$work/home" "$game" --data-dir "$two" \
    >/dev/null 2>"$work/first.err" </dev/null &
  first=$!
  # Held once the system lists a lock of it (a probe with flock(1) would
  # itself keep the first game out).
  for _ in $(seq 100); do awk -v pid="$first" '$5 == pid { found = 1 } END { exit !found }' /proc/locks && break; sleep 0.1; done
  check 75 "^zomperix: Der Spielordner ist belegt: $two: ein anderes Spiel" err timeout 20 "$game" --data-dir "$two"
  kill -0 "$first" 2>/dev/null ||
    { echo "FAILED: the first game ($lay) ended: $(cat "$work/first.err")" >&2; failures=$((failures + 1)); }
  kill -TERM "$first" 2>/dev/null
  wait "$first"
  [ ! -e "$work/nowhere" ] && [ ! -e "$two/nowhere" ] ||
    { echo "FAILED: a file was made through the link" >&2; failures=$((failures + 1)); }
done

# The installed levels are found from the program's own folder: in the
# build tree, in an installation moved anywhere, and not at all in a bare
# copy. --block Zahlengarten counts them before the window would open;
# so does --block Gipfelpfad, the second block.
check 1 "Kein Grafikfenster" err "$game" --data-dir "$work/d" --block Zahlengarten
check 1 "Kein Grafikfenster" err "$game" --data-dir "$work/d" --block Gipfelpfad
mkdir -p moved/bin "$(dirname "moved/bin/$levels_from_bin")" bare/bin
cp "$game" moved/bin/zomperix
cp "$game" bare/bin/zomperix
ln -s "$(dirname "$game")/share/zomperix/levels" "moved/bin/$levels_from_bin"
check 1 "Kein Grafikfenster" err "$work/moved/bin/zomperix" --data-dir "$work/d" --block Zahlengarten
check 2 "no level file Zahlen1.lvl in $work/d\$" err "$work/bare/bin/zomperix" --data-dir "$work/d" --block Zahlengarten

check 0 "^zomperix-levels $version\$" out "$tool" --version
check 0 "verify" out "$tool" --help
check 0 "generate +Make a level and its solution, or the shipped blocks\$" out "$tool" --help
check 0 "Usage: zomperix-levels verify \[OPTIONS\] FILE" out "$tool" verify --help
check 2 "--jobs: Value 0 not in range 1 to 1024" err "$tool" --jobs 0 grade none.lvl
# A remark the level file cannot hold on its first line: refused, nothing written.
check 2 "--note holds a line end at position 2" err "$tool" generate --size 3x2 --stock Einer=1 \
  --note "$(printf 'a\nb')" noted.lvl
check 2 "--note holds a Ctrl-Z at position 2" err "$tool" generate --size 3x2 --stock Einer=1 \
  --note "$(printf 'a\032b')" noted.lvl
check 2 "--note holds a character the game cannot show" err "$tool" generate --size 3x2 --stock Einer=1 \
  --note "Ζahlen" noted.lvl
[ ! -e noted.lvl ] || { echo "FAILED: a refused --note wrote noted.lvl" >&2; failures=$((failures + 1)); }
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
