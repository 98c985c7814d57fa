#!/usr/bin/env bash
# The real game binary on a real X server (Xvfb, 640 x 480, so the window
# is at scale 1), driven with real input events by xdotool. At every snap
# the window must equal the headless device's picture, pixel for pixel
# outside the pointer.
#
#   e2e/run.sh                  the game of the build folder:
#   1. the whole session of session.txt in a fresh folder with the shipped
#      levels and an empty "spin.dat"; then the exit code and the player
#      files, byte for byte; a second start from another folder with
#      --data-dir loads the player (session-load.txt);
#   2. closing the window ends the program with exit code 0;
#   3. Ctrl+C in the game's terminal does nothing;
#   4. a click 80 ms after a placement, inside the pause after it, opens
#      no preview (pause_click.txt);
#   5. a level solved and the game stopped 250 ms later by closing the
#      window, or 20 ms later by SIGTERM, is in the save file
#      (solved_stop.txt);
#   5b. the game in English, by --language en and by an English locale
#      alone: the menu, the quit question and the information page
#      (session-english.txt);
#   6. started from an empty folder as a copy without installed levels,
#      with a fresh HOME: the missing level file shows the error box, and
#      the program ends with the error's code (session-error.txt);
#   7. --scale, --fullscreen (under a minimal window manager), the icon;
#   8. while the game confines its pointer (the panel pass), the X pointer
#      is kept inside the area too, so motion back moves it at once, and
#      is free again once the confinement ends;
#   9. a click that comes together with the window's focus is a click;
#  10. a second game on the folder of a running one shows its box naming
#      the folder and ends with exit code 75, and the first plays on with
#      its files byte for byte as they were, also with zomperix.lock a
#      dangling link or a folder; a --block with a newline or
#      a Ctrl-Z is refused before any window opens; a box shown under
#      env -i is the same picture as under a UTF-8 locale, umlauts and
#      all; a game killed while its box shows takes the box with it.
#
#   INSTALLED=1 e2e/run.sh      the installed game, as its desktop entry
#   starts it: from an empty folder, with a fresh HOME; the session of 1,
#   the player files in $HOME/.local/share/zomperix and nowhere else, and a
#   second start from another folder loads the same player.
#
# Pictures and differences go to build/e2e-output (e2e-installed-output
# for INSTALLED=1). Needs Xvfb, xdotool, xprop, evilwm, ImageMagick and
# script (util-linux); scripts/deps.sh e2e installs them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
installed="${INSTALLED:-0}"
out="$build/e2e-output"
[ "$installed" = 1 ] && out="$build/e2e-installed-output"
session="${SESSION:-$root/e2e/session.txt}"
levels="${LEVELS:-$root/levels}"
step_s=0.4      # between two actions; the reference waits as long
snap_limit=30   # seconds a snap may take to appear (the title plays for a while)

terminal=""
fail() {
  echo "e2e: FAILED: $*" >&2
  if [ -n "$terminal" ] && [ -s "$terminal.log" ]; then
    echo "e2e: the game's terminal said:" >&2
    cat "$terminal.log" >&2
  fi
  exit 1
}
"$root/scripts/deps.sh" e2e
for tool in Xvfb xdotool xprop evilwm import compare convert script; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh e2e installs it)"
done
cmake -S "$root" -B "$build" -DZX_E2E=ON >/dev/null
cmake --build "$build" --target zomperix e2e_reference x_close -j "${JOBS:-4}" >/dev/null
game="$build/zomperix"
if [ "$installed" = 1 ]; then
  # What the desktop menu entry starts.
  desktop="${DESKTOP_FILE:-/usr/share/applications/zomperix.desktop}"
  [ -f "$desktop" ] || fail "no desktop entry $desktop"
  exec_line="$(sed -n 's/^Exec=//p' "$desktop" | head -1)"
  game="$(command -v "${exec_line%% *}")" || fail "the desktop entry starts \"$exec_line\", which is not on the PATH"
fi
echo "e2e: the game is $game"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
wm_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Our own X server on the first free display number.
Xvfb -displayfd 5 -screen 0 640x480x24 -br -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"
echo "e2e: Xvfb on $DISPLAY"

lay_folder() {
  mkdir -p "$1"
  cp "$levels"/*.lvl "$1"/ || fail "no shipped levels in $levels"
  : >"$1/spin.dat"
}

# The headless reference of a session: reference SESSION NAME [FROM]
# makes $out/NAME (pictures, steps, exit code) in a folder of its own:
# the shipped levels and an empty "spin.dat", a copy of the folder of
# the reference FROM (its players), or with FROM "empty" no level at all.
reference() {
  case "${3:-}" in
    "") lay_folder "$work/$2" ;;
    empty) mkdir -p "$work/$2"; : >"$work/$2/spin.dat" ;;
    *) cp -r "$work/$3" "$work/$2" ;;
  esac
  (cd "$work/$2" && "$build/e2e_reference" "$1" "$out/$2") >"$out/$2.log" 2>&1 ||
    fail "the headless reference of $1 failed: $(cat "$out/$2.log")"
}
reference "$session" reference
ref="$out/reference"
# A placement taken back shows the level as it started, put again as it
# was placed.
same_picture() {
  [ -f "$ref/$1.png" ] || return 0
  local diff
  diff="$(compare -metric AE "$ref/$1.png" "$ref/$2.png" "$out/$1.diff.png" 2>&1 || true)"
  [ "$diff" = 0 ] || fail "$1: $diff pixels unlike $2 ($out/$1.diff.png)"
  rm -f "$out/$1.diff.png"
}
for shot in taken-back taken-back-2 taken-back-3; do same_picture "$shot" game; done
for shot in put-again put-again-2; do same_picture "$shot" slipped; done

# Finds a window of that name: a top-level one (also named in UTF-8,
# which xdotool's search misses), or one a window manager has framed.
find_window() {
  local name="$1" limit="$2"
  found=""
  for _ in $(seq $((limit * 10))); do
    found="$("$build/x_close" --find "$name" 2>/dev/null | tail -1 || true)"
    [ -z "$found" ] && found="$(xdotool search --name "^$name\$" 2>/dev/null | tail -1 || true)"
    [ -n "$found" ] && return 0
    sleep 0.1
  done
  return 1
}

# Starts the game in a folder, under a terminal of its own (script), so
# that Ctrl+C can be typed into that terminal; the terminal's files lie
# beside the folder, which only the game writes:
#   start_game FOLDER [HOME [BINARY [OPTIONS...]]]
start_game() {
  local folder="$1" home="${2:-$1}" binary="${3:-$game}"
  shift $(($# < 3 ? $# : 3))
  local options="" option
  for option in "$@"; do options="$options '$option'"; done
  # The window of the game before may outlive its process for a moment;
  # it must not be taken for the new one.
  for _ in $(seq 50); do
    xdotool search --name '^Zomperix$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  terminal="$folder/../.terminal-$(basename "$folder")"
  rm -f "$terminal"
  mkfifo "$terminal"
  (cd "$folder" && HOME="$home" XDG_DATA_HOME="" exec script -qfec "exec '$binary'$options" /dev/null \
      <"$terminal" >"$terminal.log" 2>&1) &
  game_pid=$!
  exec 6>"$terminal"   # keeps the terminal's input open
  find_window Zomperix 10 || fail "no game window appeared"
  window="$found"
}

# Sets code to the game's exit code.
wait_exit() {
  local limit="$1"
  for _ in $(seq $((limit * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within $limit s"
  code=0
  wait "$game_pid" || code=$?
  game_pid=""
  exec 6>&-
}

# Waits until the window shows the reference picture NAME outside the
# pointer (the game's pointer where the reference has it, and where the
# X pointer is).
snap() {
  local name="$1" px py visible mx my diff="" shot="$out/$1.png"
  read -r px py visible <"$ref/$name.pointer"
  local deadline=$((SECONDS + snap_limit))
  while :; do
    eval "$(xdotool getmouselocation --shell)"
    mx=$X my=$Y
    import -window root "$shot"
    local mask=(-fill black -draw "rectangle $((px - 4)),$((py - 4)) $((px + 16)),$((py + 24))"
                -draw "rectangle $((mx - 4)),$((my - 4)) $((mx + 16)),$((my + 24))")
    convert "$shot" "${mask[@]}" "$work/a.png"
    convert "$ref/$name.png" "${mask[@]}" "$work/b.png"
    diff="$(compare -metric AE "$work/a.png" "$work/b.png" "$out/$name.diff.png" 2>&1 || true)"
    [ "$diff" = 0 ] && break
    [ $SECONDS -ge $deadline ] && fail "snap $name: $diff pixels differ from the headless picture outside the pointer (window $shot, reference $ref/$name.png, differences $out/$name.diff.png)"
    sleep 0.2
  done
  rm -f "$out/$name.diff.png"
  echo "e2e: snap $name: equal to the headless picture"
}

# Sends the steps of $ref/steps.txt to the window as real input.
play_steps() {
  local verb rest x y ms x2 y2
  while read -r verb rest; do
    case "$verb" in
      click) xdotool mousemove $rest click 1; sleep $step_s ;;
      rclick) xdotool mousemove $rest click 3; sleep $step_s ;;
      type) xdotool type --delay 30 "$rest"; sleep $step_s ;;
      key) xdotool key "$rest"; sleep $step_s ;;
      snap) snap ${rest%% *} ;;
      click-and-stray)
        read -r x y ms x2 y2 <<<"$rest"
        xdotool mousemove "$x" "$y" click 1 sleep "$(awk "BEGIN { print $ms / 1000 }")" mousemove "$x2" "$y2" click 1
        sleep $step_s ;;
      click-and-close)
        read -r x y ms <<<"$rest"
        xdotool mousemove "$x" "$y" click 1 sleep "$(awk "BEGIN { print $ms / 1000 }")"
        "$build/x_close" "$window" ;;
      click-and-term)
        read -r x y ms <<<"$rest"
        local pid
        pid="$(xdotool getwindowpid "$window")"
        xdotool mousemove "$x" "$y" click 1 sleep "$(awk "BEGIN { print $ms / 1000 }")"
        kill -TERM "$pid" ;;
      close) "$build/x_close" "$window" ;;
      *) fail "unknown step: $verb $rest" ;;
    esac
  done <"$ref/steps.txt"
}

expect_exit() {
  [ "$code" = "$(cat "$ref/exit_code")" ] || fail "exit code $code, the headless run of $ref ended with $(cat "$ref/exit_code")"
}

# The player files, byte for byte: as the headless run left them, and as
# they must be after one new player who solved level 1.
printf '1\r\nAnna\r\nZahlengarten\r\n50\r\n' >"$work/spin.dat"
{ printf 'Anna\r\nZahlengarten\r\n50\r\n1\r\n'; for _ in $(seq 2 50); do printf '0\r\n'; done; } >"$work/sav1.sav"
printf '0\r\n' >"$work/spin2.dat"
check_player_files() {
  local folder="$1" file
  for file in spin.dat spin2.dat sav1.sav; do
    cmp -s "$folder/$file" "$work/$file" || fail "$folder/$file is not as it must be after one new player who solved level 1: $(od -c "$folder/$file" | head -5)"
    cmp -s "$folder/$file" "$work/reference/$file" || fail "$folder/$file differs from the headless run's"
  done
}

reference "$root/e2e/session-load.txt" load-reference reference

if [ "$installed" = 1 ]; then
  # 1. As from the desktop: an empty folder, a fresh HOME.
  mkdir -p "$work/home" "$work/desktop" "$work/elsewhere"
  start_game "$work/desktop" "$work/home"
  play_steps
  wait_exit 10
  expect_exit
  [ "$code" = 0 ] || fail "exit code $code after the session"
  echo "e2e: session ended with exit code 0"
  data="$work/home/.local/share/zomperix"
  check_player_files "$data"
  extra="$(cd "$work/home" && find . -mindepth 1 \! -path ./.local \! -path ./.local/share \! -path ./.local/share/zomperix \
            \! -path ./.local/share/zomperix/spin.dat \! -path ./.local/share/zomperix/spin2.dat \
            \! -path ./.local/share/zomperix/sav1.sav \! -path ./.local/share/zomperix/zomperix.lock)"
  [ -z "$extra" ] || fail "the game left other files in HOME: $extra"
  [ -z "$(ls -A "$work/desktop")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$work/desktop")"
  echo "e2e: spin.dat, spin2.dat and sav1.sav (and the folder's lock) are in \$HOME/.local/share/zomperix, byte for byte, and nowhere else"

  # 2. A second start from another folder loads the same player.
  ref="$out/load-reference"
  start_game "$work/elsewhere" "$work/home"
  play_steps
  wait_exit 5
  expect_exit
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "the second start wrote into its folder: $(ls -A "$work/elsewhere")"
  echo "e2e: a start from another folder loaded the same player"
  echo "e2e: all passed"
  exit 0
fi

# 1. The whole session.
lay_folder "$work/real"
start_game "$work/real"
play_steps
wait_exit 10
expect_exit
[ "$code" = 0 ] || fail "exit code $code after the session"
echo "e2e: session ended with exit code 0"
check_player_files "$work/real"
extra="$(cd "$work/real" && ls -A | grep -vE '\.lvl$|^spin\.dat$|^spin2\.dat$|^sav1\.sav$|^zomperix\.lock$' || true)"
[ -z "$extra" ] || fail "the game left other files: $extra"
echo "e2e: spin.dat, spin2.dat and sav1.sav are as expected, byte for byte"

# Another folder, the same players through --data-dir.
ref="$out/load-reference"
mkdir -p "$work/other"
start_game "$work/other" "$work/other" "$game" --data-dir "$work/real"
play_steps
wait_exit 5
expect_exit
[ -z "$(ls -A "$work/other")" ] || fail "the start with --data-dir wrote into its own folder: $(ls -A "$work/other")"
echo "e2e: --data-dir from another folder loaded the same player"
ref="$out/reference"

# 2. Closing the window.
lay_folder "$work/close"
start_game "$work/close"
snap dedication
"$build/x_close" "$window"
wait_exit 5
[ "$code" = 0 ] || fail "closing the window ended the game with exit code $code"
echo "e2e: closing the window: exit code 0"

# 3. Ctrl+C typed into the game's terminal.
lay_folder "$work/interrupt"
start_game "$work/interrupt"
snap dedication
printf '\003' >&6
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "Ctrl+C ended the game"
xdotool mousemove 320 300 click 1
snap prompt
"$build/x_close" "$window"
wait_exit 5
[ "$code" = 0 ] || fail "after Ctrl+C the game ended with exit code $code"
echo "e2e: Ctrl+C in the terminal did nothing; the game went on"

# 4. A double click while placing: the second click, in the pause after
# the placement, opens no preview; the snap after it must equal the
# reference that never got it.
reference "$root/e2e/pause_click.txt" pause-reference
ref="$out/pause-reference"
lay_folder "$work/pause"
start_game "$work/pause"
play_steps
wait_exit 5
[ "$code" = 0 ] || fail "the double-click session ended with exit code $code"
echo "e2e: a click 80 ms after a placement opened no preview"

# 5. Solved, then stopped at once: the save file keeps the level, late
# and early in the 300 ms pause after the solving placement.
expected_save="$work/solved.sav"
{ printf 'Anna\r\nZahlengarten\r\n50\r\n1\r\n'; for _ in $(seq 2 50); do printf '0\r\n'; done; } >"$expected_save"
for run in close:250 term:20; do
  stop="${run%%:*}" delay="${run##*:}"
  name="solved-$stop-$delay"
  sed "s/^click-and-close \(.*\) 50\$/click-and-$stop \1 $delay/" "$root/e2e/solved_stop.txt" >"$work/$name.txt"
  grep -q "^click-and-$stop .* $delay\$" "$work/$name.txt" || fail "could not make the session $name"
  reference "$work/$name.txt" "$name-reference"
  ref="$out/$name-reference"
  cmp -s "$work/$name-reference/sav1.sav" "$expected_save" || fail "the headless run lost the solved level ($name)"
  lay_folder "$work/$name"
  start_game "$work/$name"
  play_steps
  wait_exit 5
  [ "$code" = 0 ] || fail "stopped by $stop $delay ms after solving, the game ended with exit code $code"
  cmp -s "$work/$name/sav1.sav" "$expected_save" \
    || fail "stopped by $stop $delay ms after solving level 1, sav1.sav does not hold it: $(od -c "$work/$name/sav1.sav" | head -3)"
  echo "e2e: stopped by $stop $delay ms after the solving placement: sav1.sav holds level 1 as solved"
done

# 5b. In English: by the option, and by an English locale alone; the
# window shows what the headless English game shows.
reference "$root/e2e/session-english.txt" english-reference empty
ref="$out/english-reference"
for how in option locale; do
  mkdir -p "$work/english-$how"
  : >"$work/english-$how/spin.dat"
  if [ "$how" = option ]; then
    LANG=C start_game "$work/english-$how" "$work/english-$how" "$game" --language en
  else
    LANG=en_GB.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= start_game "$work/english-$how"
  fi
  play_steps
  wait_exit 5
  expect_exit
  echo "e2e: the game in English ($how): menu, quit question and information page as the headless English game's"
done

# 6. Started from nowhere, without installed levels: the error box.
reference "$root/e2e/session-error.txt" error-reference empty
ref="$out/error-reference"
mkdir -p "$work/nowhere/bin" "$work/nowhere/home" "$work/nowhere/start"
cp "$game" "$work/nowhere/bin/zomperix"
start_game "$work/nowhere/start" "$work/nowhere/home" "$work/nowhere/bin/zomperix"
play_steps
find_window 'Zomperix: Fehler' 10 || fail "no error box appeared after the missing level"
box="$found"
sleep 0.5
import -window root "$out/error-box.png"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its error box was closed"
"$build/x_close" "$box"
wait_exit 5
expect_exit
[ "$code" = 2 ] || fail "the missing level ended the game with exit code $code, not 2"
grep -q "Laufzeitfehler 2 (Datei nicht gefunden): $work/nowhere/home/.local/share/zomperix/Zahlen1.lvl: die Datei ist nicht vorhanden" \
  "$terminal.log" || fail "no German error line naming the file on the terminal"
[ -e "$work/nowhere/home/.local/share/zomperix/sav1.sav" ] || fail "the player was not made in \$HOME/.local/share/zomperix"
echo "e2e: the missing level file: an error box (picture in $out/error-box.png), exit code 2"

# 7. --scale, --fullscreen, and the icon the window always has.
ref="$out/reference"
lay_folder "$work/options"
start_game "$work/options" "$work/options" "$game" --scale 2
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "1280 x 960" ] || fail "--scale 2 opened a window of $WIDTH x $HEIGHT"
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (64 x 64)" || fail "the window has no 64 x 64 icon"
"$build/x_close" "$window"
wait_exit 5
# Fullscreen is the window manager's to grant: a minimal one (evilwm) for
# this start only. On the 640 x 480 screen the window must cover it, where
# --scale 2 alone would make it twice as large.
# Its default font may not be installed; "fixed" is built into the X server.
evilwm -fn fixed >"$work/wm.log" 2>&1 &
wm_pid=$!
sleep 0.5
start_game "$work/options" "$work/options" "$game" --fullscreen --scale 2
snap dedication
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "640 x 480" ] || fail "--fullscreen opened a window of $WIDTH x $HEIGHT on the 640 x 480 screen"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "--fullscreen: $(xprop -id "$window" _NET_WM_STATE)"
"$build/x_close" "$window"
wait_exit 5
kill "$wm_pid" 2>/dev/null || true
wait "$wm_pid" 2>/dev/null || true
wm_pid=""
echo "e2e: --scale 2 opens 1280 x 960, --fullscreen the whole screen, and the window has its icon"

# 8. The panel pass confines the pointer to the panel, y = 328..472: the
# X pointer moved out with relative motion (as a mouse moves it) stays at
# the edge, and the first motion back inside moves it from there.
ref="$out/reference"
pointer_y() { eval "$(xdotool getmouselocation --shell)"; echo "$Y"; }
lay_folder "$work/confine"
start_game "$work/confine"
snap dedication
for step in "320 300" "360 190"; do xdotool mousemove $step click 1; sleep $step_s; done
snap title
xdotool mousemove 320 300 click 1; sleep $step_s
xdotool mousemove 388 357 click 1; sleep $step_s
xdotool type --delay 30 Anna; xdotool key Return; sleep $step_s
for step in "320 300" "80 179" "320 300"; do xdotool mousemove $step click 1; sleep $step_s; done
snap game
xdotool mousemove 420 400; sleep $step_s
xdotool mousemove_relative -- 0 -200; sleep $step_s
y="$(pointer_y)"
[ "$y" = 328 ] || fail "confinement: the X pointer moved out to y = $y and stayed there instead of at the panel's edge y = 328"
xdotool mousemove_relative 0 10; sleep $step_s
y="$(pointer_y)"
[ "$y" = 338 ] || fail "confinement: 10 pixels back inside, the X pointer is at y = $y instead of 338"
# The quit stone, "Ja": the information page confines nothing.
xdotool mousemove 230 363 click 1; sleep $step_s
xdotool mousemove 270 190 click 1; sleep $step_s
snap information
xdotool mousemove 420 400; sleep $step_s
xdotool mousemove_relative -- 0 -390; sleep $step_s
y="$(pointer_y)"
[ "$y" = 10 ] || fail "confinement: after it ended the X pointer went to y = $y instead of 10"
xdotool mousemove 320 300 click 1
wait_exit 10
[ "$code" = 0 ] || fail "the confinement run ended with exit code $code"
echo "e2e: a confinement keeps the X pointer inside and lets it go when it ends"

# 9. The focus goes to the root window and comes back with a click at
# once, as a click on a window in the background gives it the focus.
lay_folder "$work/focus"
start_game "$work/focus"
snap dedication
xdotool mousemove 320 300
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '' | head -1)"; sleep $step_s
xdotool windowfocus "$window" click 1
snap prompt
"$build/x_close" "$window"
wait_exit 5
[ "$code" = 0 ] || fail "the focus run ended with exit code $code"
echo "e2e: the click that gave the window its focus counted"

# 10. Two games on one folder: the second is refused with its box and
# its own exit code; the first plays on, its files untouched.
lay_folder "$work/shared"
printf '1\r\nAnna\r\nZahlengarten\r\n50\r\n' >"$work/shared/spin.dat"
{ printf 'Anna\r\nZahlengarten\r\n50\r\n1\r\n'; for _ in $(seq 2 50); do printf '0\r\n'; done; } >"$work/shared/sav1.sav"
start_game "$work/shared"
snap dedication
first_window="$window"
(cd "$work/shared/.." && cp -r shared shared.before)
# A second game, started as a desktop entry would start it.
(cd "$work" && env -i DISPLAY="$DISPLAY" HOME="$work/shared-home" "$game" --data-dir "$work/shared" \
   >"$work/second.out" 2>"$work/second.err" && rc=0 || rc=$?; echo "$rc" >"$work/second.rc") &
second=$!
find_window 'Zomperix: Fehler' 10 || fail "the second game on the folder showed no box: $(cat "$work/second.err")"
box="$found"
sleep 0.5
import -window root "$out/second-game-box.png"
grep -q "^zomperix: Der Spielordner ist belegt: $work/shared: ein anderes Spiel (Prozess [0-9]*) spielt schon darin" \
  "$work/second.err" || fail "the second game's line does not name the folder: $(cat "$work/second.err")"
"$build/x_close" "$box"
wait "$second" || true
[ "$(cat "$work/second.rc")" = 75 ] || fail "the second game ended with exit code $(cat "$work/second.rc"), not 75"
kill -0 "$game_pid" 2>/dev/null || fail "the first game ended when the second was refused"
for file in spin.dat sav1.sav; do
  cmp -s "$work/shared/$file" "$work/shared.before/$file" || fail "the refused game changed $file"
done
[ -z "$(ls -A "$work/shared-home" 2>/dev/null)" ] || fail "the refused game wrote into its HOME"
window="$first_window"
xdotool mousemove 320 300 click 1
snap prompt
"$build/x_close" "$window"
wait_exit 5
[ "$code" = 0 ] || fail "the first game ended with exit code $code"
for file in spin.dat sav1.sav; do
  cmp -s "$work/shared/$file" "$work/shared.before/$file" || fail "$file is not byte for byte as it was"
done
echo "e2e: a second game on the folder: its box (picture in $out/second-game-box.png), exit code 75; the first played on, its files byte for byte"

# The same whatever lies at zomperix.lock: a dangling link, a folder.
for lay in link folder; do
  lay_folder "$work/odd-$lay"
  case "$lay" in
    link) ln -s nowhere "$work/odd-$lay/zomperix.lock" ;;
    folder) mkdir "$work/odd-$lay/zomperix.lock" ;;
  esac
  start_game "$work/odd-$lay"
  snap dedication
  first_window="$window"
  (cd "$work" && env -i DISPLAY="$DISPLAY" HOME="$work/shared-home" "$game" --data-dir "$work/odd-$lay" \
     >"$work/second.out" 2>"$work/second.err" && rc=0 || rc=$?; echo "$rc" >"$work/second.rc") &
  second=$!
  find_window 'Zomperix: Fehler' 10 || fail "zomperix.lock a $lay: the second game showed no box: $(cat "$work/second.err")"
  "$build/x_close" "$found"
  wait "$second" || true
  [ "$(cat "$work/second.rc")" = 75 ] || fail "zomperix.lock a $lay: the second game ended with exit code $(cat "$work/second.rc"), not 75"
  grep -q "^zomperix: Der Spielordner ist belegt: $work/odd-$lay: " "$work/second.err" ||
    fail "zomperix.lock a $lay: the second game said: $(cat "$work/second.err")"
  kill -0 "$game_pid" 2>/dev/null || fail "zomperix.lock a $lay: the first game ended"
  [ ! -e "$work/odd-$lay/nowhere" ] || fail "a file was made through the link"
  window="$first_window"
  xdotool mousemove 320 300 click 1
  snap prompt
  "$build/x_close" "$window"
  wait_exit 5
  [ "$code" = 0 ] || fail "zomperix.lock a $lay: the first game ended with exit code $code"
done
echo "e2e: with zomperix.lock a dangling link, then a folder: the second game was refused with exit code 75"

# A block name that would break the player files: refused before a
# window opens or a file is written.
for bad in 'Zahlen\nEvil' 'Zahlen\032'; do
  rm -rf "$work/block"
  name="$(printf "$bad")"
  "$game" --data-dir "$work/block" --block "$name" >"$work/block.out" 2>"$work/block.err" && code=0 || code=$?
  [ "$code" = 2 ] || fail "--block $bad ended with exit code $code, not 2"
  grep -q "the level block name holds a control character" "$work/block.err" || fail "--block $bad: $(cat "$work/block.err")"
  [ ! -e "$work/block" ] || fail "--block $bad made the game folder"
  xdotool search --name '^Zomperix' >/dev/null 2>&1 && fail "--block $bad opened a window"
done
echo "e2e: --block with a newline or a Ctrl-Z: refused with exit code 2 before any window or file"

# The box under a bare environment shows what it shows under a UTF-8
# locale, pixel for pixel: the umlauts too, not cut at the first.
mkdir -p "$work/locked"
: >"$work/locked/spin.dat"
box_picture() {
  local name="$1"
  shift
  flock "$work/locked/zomperix.lock" "$@" "$game" --data-dir "$work/locked" >/dev/null 2>&1 &
  local runner=$!
  find_window 'Zomperix: Fehler' 10 || fail "no box for $name"
  local shown="$found"
  sleep 0.5
  import -window "$shown" "$out/box-$name.png"
  "$build/x_close" "$shown"
  wait "$runner" || true
}
box_picture utf8 env LANG=C.UTF-8 LC_ALL= DISPLAY="$DISPLAY"
box_picture bare env -i DISPLAY="$DISPLAY"
diff="$(compare -metric AE "$out/box-utf8.png" "$out/box-bare.png" "$out/box.diff.png" 2>&1 || true)"
[ "$diff" = 0 ] || fail "the box under env -i differs from the one under a UTF-8 locale in $diff pixels ($out/box-bare.png, $out/box-utf8.png)"
rm -f "$out/box.diff.png"
echo "e2e: a box under env -i is the same picture as under a UTF-8 locale ($out/box-bare.png)"

# A game killed while its box shows takes the box with it.
flock "$work/locked/zomperix.lock" "$game" --data-dir "$work/locked" >/dev/null 2>&1 &
runner=$!
find_window 'Zomperix: Fehler' 10 || fail "no box to kill"
pkill_target="$(pgrep -P "$runner" -x zomperix | head -1)"
[ -n "$pkill_target" ] || fail "no game process under $runner"
kill -KILL "$pkill_target"
wait "$runner" 2>/dev/null || true
for _ in $(seq 20); do
  "$build/x_close" --find 'Zomperix: Fehler' >/dev/null 2>&1 || break
  sleep 0.1
done
"$build/x_close" --find 'Zomperix: Fehler' >/dev/null 2>&1 && fail "the box outlived its killed game"
echo "e2e: a game killed during its box: the box went with it"
echo "e2e: all passed"
