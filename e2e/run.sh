#!/usr/bin/env bash
# The real game binary on a real X server (Xvfb, 640 x 480, so the window
# is at scale 1), driven with real input events by xdotool:
#   1. the whole session of session.txt in a fresh folder with the shipped
#      levels and an empty "spin.dat"; at every snap the window must equal
#      the headless device's picture, pixel for pixel outside the pointer;
#      then the exit code and the player files, byte for byte;
#   2. closing the window ends the program with exit code 0;
#   3. Ctrl+C in the game's terminal does nothing;
#   4. a click 80 ms after a placement, inside the pause after it, opens
#      no preview (pause_click.txt);
#   5. a level solved and the game stopped 250 ms later by closing the
#      window, or 20 ms later by SIGTERM, is in the save file
#      (solved_stop.txt).
# Pictures and differences go to build/e2e-output. Needs Xvfb, xdotool,
# ImageMagick and script (util-linux).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
out="$build/e2e-output"
session="${SESSION:-$root/e2e/session.txt}"
levels="${LEVELS:-$root/levels}"
step_s=0.4      # between two actions; the reference waits as long
snap_limit=30   # seconds a snap may take to appear (the title plays for a while)

game_folder=""
fail() {
  echo "e2e: FAILED: $*" >&2
  if [ -n "$game_folder" ] && [ -s "$game_folder/.terminal.log" ]; then
    echo "e2e: the game's terminal said:" >&2
    cat "$game_folder/.terminal.log" >&2
  fi
  exit 1
}
for tool in Xvfb xdotool import compare convert script; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
done
cmake --build "$build" --target zomperix e2e_reference x_close -j "${JOBS:-4}" >/dev/null
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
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

# The headless reference of a session: reference SESSION NAME makes
# $out/NAME (pictures, steps, exit code) in a folder of its own.
reference() {
  lay_folder "$work/$2"
  (cd "$work/$2" && "$build/e2e_reference" "$1" "$out/$2") || fail "the headless reference of $1 failed"
}
reference "$session" reference
ref="$out/reference"

# Starts the game in a folder, under a terminal of its own (script), so
# that Ctrl+C can be typed into that terminal.
start_game() {
  local folder="$1"
  game_folder="$folder"
  # The window of the game before may outlive its process for a moment;
  # it must not be taken for the new one.
  for _ in $(seq 50); do
    xdotool search --name '^Zomperix$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  mkfifo "$folder/.terminal"
  (cd "$folder" && exec script -qfec "exec '$build/zomperix'" /dev/null <"$folder/.terminal" >"$folder/.terminal.log" 2>&1) &
  game_pid=$!
  exec 6>"$folder/.terminal"   # keeps the terminal's input open
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --name '^Zomperix$' 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no game window appeared"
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

# 1. The whole session.
lay_folder "$work/real"
start_game "$work/real"
play_steps
wait_exit 10
[ "$code" = "$(cat "$out/reference/exit_code")" ] || fail "exit code $code, the headless run ended with $(cat "$out/reference/exit_code")"
[ "$code" = 0 ] || fail "exit code $code after the session"
echo "e2e: session ended with exit code 0"

# The player files, byte for byte: as the headless run left them, and as
# they must be after one new player who solved level 1.
printf '1\r\nAnna\r\nZahlengarten\r\n50\r\n' >"$work/spin.dat"
{ printf 'Anna\r\nZahlengarten\r\n50\r\n1\r\n'; for _ in $(seq 2 50); do printf '0\r\n'; done; } >"$work/sav1.sav"
printf '0\r\n' >"$work/spin2.dat"
for file in spin.dat spin2.dat sav1.sav; do
  cmp -s "$work/real/$file" "$work/$file" || fail "$file is not as it must be after one new player who solved level 1: $(od -c "$work/real/$file" | head -5)"
done
for file in spin.dat spin2.dat sav1.sav; do
  cmp -s "$work/real/$file" "$work/reference/$file" || fail "$file differs from the headless run's"
done
extra="$(cd "$work/real" && ls -A | grep -vE '\.lvl$|^spin\.dat$|^spin2\.dat$|^sav1\.sav$|^\.terminal' || true)"
[ -z "$extra" ] || fail "the game left other files: $extra"
echo "e2e: spin.dat, spin2.dat and sav1.sav are as expected, byte for byte"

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
echo "e2e: all passed"
