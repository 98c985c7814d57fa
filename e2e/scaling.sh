#!/usr/bin/env bash
# The window on a laptop's screen: a 1366 x 768 Xvfb under a minimal
# window manager (evilwm), real input by xdotool.
#   1. --fullscreen fills the height: the dedication sharp scaled to
#      1024 x 768 in the middle equals tests/golden/SharpScaledDedication1024x768.png
#      pixel for pixel, the borders are black; clicks land where the
#      scaled picture shows their target, and every snap of scaling.txt
#      equals the headless picture scaled as the window scales it;
#   2. --fullscreen --integer-scale keeps 1x: the picture is the headless
#      one, unscaled, in the middle;
#   3. a window resized by the window manager to 1000 x 700 fills its
#      height, sharp scaled.
# Pictures and differences go to build/e2e-scaling-output. Needs what
# e2e/run.sh needs (scripts/deps.sh e2e).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
out="$build/e2e-scaling-output"
snap_limit=30
fail() { echo "e2e-scaling: FAILED: $*" >&2; exit 1; }
"$root/scripts/deps.sh" e2e
for tool in Xvfb xdotool evilwm import compare convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh e2e installs it)"
done
cmake -S "$root" -B "$build" -DZX_E2E=ON >/dev/null
cmake --build "$build" --target zomperix e2e_reference e2e_scaled x_close -j "${JOBS:-4}" >/dev/null
game="$build/zomperix"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
xvfb_pid="" wm_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1366x768x24 -br -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"
evilwm -fn fixed >"$work/wm.log" 2>&1 &
wm_pid=$!
sleep 0.5
kill -0 "$wm_pid" 2>/dev/null || fail "evilwm did not start: $(cat "$work/wm.log")"
echo "e2e-scaling: Xvfb 1366 x 768 on $DISPLAY, evilwm"

mkdir -p "$work/reference"
cp "$root"/levels/*.lvl "$work/reference/"
: >"$work/reference/spin.dat"
(cd "$work/reference" && "$build/e2e_reference" "$root/e2e/scaling.txt" "$out/reference") >"$out/reference.log" 2>&1 ||
  fail "the headless reference failed: $(cat "$out/reference.log")"
ref="$out/reference"

start_game() {
  local folder="$work/game-$RANDOM"
  mkdir -p "$folder"
  cp "$root"/levels/*.lvl "$folder/"
  : >"$folder/spin.dat"
  for _ in $(seq 50); do xdotool search --name '^Zomperix$' >/dev/null 2>&1 || break; sleep 0.1; done
  (cd "$folder" && HOME="$folder" XDG_DATA_HOME="" exec "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    # Framed by the window manager, the window is no longer a top-level one.
    window="$(xdotool search --name '^Zomperix$' 2>/dev/null | tail -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no game window appeared"
}
stop_game() {
  "$build/x_close" "$window"
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end when its window was closed"
  wait "$game_pid" || fail "the game ended with exit code $?"
  game_pid=""
}

# Waits until the area X,Y,W,H of the screen (or of the window with
# "window") equals EXPECTED.png outside the pointers: the game's, at
# picture point (px, py) scaled, and the X pointer.
#   expect NAME EXPECTED.png X Y W H PX PY [window]
expect() {
  local name="$1" expected="$2" x="$3" y="$4" w="$5" h="$6" px="$7" py="$8" what="${9:-root}"
  local sx sy mx my diff="" deadline=$((SECONDS + snap_limit))
  sx=$(awk "BEGIN { print int($px * $w / 640) }")
  sy=$(awk "BEGIN { print int($py * $h / 480) }")
  local pw=$(( (20 * w + 639) / 640 )) ph=$(( (28 * h + 479) / 480 ))
  while :; do
    eval "$(xdotool getmouselocation --shell)"
    mx=$((X - x)) my=$((Y - y))
    if [ "$what" = window ]; then import -window "$window" "$work/shot.png"; else import -window root "$work/shot.png"; fi
    local mask=(-fill black -draw "rectangle $((sx - pw / 5)),$((sy - pw / 5)) $((sx + pw)),$((sy + ph))"
                -draw "rectangle $((mx - 6)),$((my - 6)) $((mx + 40)),$((my + 60))")
    convert "$work/shot.png" -crop "${w}x${h}+${x}+${y}" +repage "${mask[@]}" "$work/a.png"
    convert "$expected" "${mask[@]}" "$work/b.png"
    diff="$(compare -metric AE "$work/a.png" "$work/b.png" "$out/$name.diff.png" 2>&1 || true)"
    [ "$diff" = 0 ] && break
    if [ $SECONDS -ge $deadline ]; then
      cp "$work/shot.png" "$out/$name.png"
      fail "$name: $diff pixels differ from $expected outside the pointer (screen $out/$name.png, differences $out/$name.diff.png)"
    fi
    sleep 0.2
  done
  rm -f "$out/$name.diff.png"
  echo "e2e-scaling: $name: equal to $(basename "$expected")"
}

# Black outside the picture X,Y,W,H of the whole screen.
expect_black_borders() {
  local x="$1" y="$2" w="$3" h="$4" lit
  import -window root "$work/shot.png"
  lit="$(convert "$work/shot.png" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" \
         -format '%[fx:maxima]' info:)"
  [ "$lit" = 0 ] || fail "the borders around the picture at ${w}x${h}+${x}+${y} are not black (screen $work/shot.png)"
}

# Where the window shows picture point (x, y) when the picture is W wide
# at X: the middle of the scaled pixel.
at() { awk "BEGIN { printf \"%d %d\", $3 + ($1 + 0.5) * $5 / 640, $4 + ($2 + 0.5) * $6 / 480 }"; }

# 1. Full screen, sharp scaled to the height.
start_game --fullscreen
xdotool mousemove 1365 767
for snap in dedication prompt title; do
  "$build/e2e_scaled" "$ref/$snap.png" 1024 768 "$work/$snap-1024.png"
done
read -r px py _ <"$ref/dedication.pointer"
expect fullscreen-golden "$root/tests/golden/SharpScaledDedication1024x768.png" 171 0 1024 768 "$px" "$py"
expect_black_borders 171 0 1024 768
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "1366 x 768" ] || fail "--fullscreen opened a window of $WIDTH x $HEIGHT on the 1366 x 768 screen"
while read -r verb rest; do
  case "$verb" in
    click) read -r x y <<<"$rest"; xdotool mousemove $(at "$x" "$y" 171 0 1024 768) click 1; sleep 0.4 ;;
    snap)
      name="${rest%% *}"
      read -r px py _ <"$ref/$name.pointer"
      expect "fullscreen-$name" "$work/$name-1024.png" 171 0 1024 768 "$px" "$py" ;;
    leave) ;;
    *) fail "unknown step $verb" ;;
  esac
done <"$ref/steps.txt"
stop_game
echo "e2e-scaling: --fullscreen on 1366 x 768 fills the height (1024 x 768, sharp), clicks land on their targets"

# 2. Whole factors only: 1x in the middle.
start_game --fullscreen --integer-scale
xdotool mousemove 1365 767
read -r px py _ <"$ref/dedication.pointer"
expect integer-dedication "$ref/dedication.png" 363 144 640 480 "$px" "$py"
expect_black_borders 363 144 640 480
xdotool mousemove $(at 320 300 363 144 640 480) click 1
read -r px py _ <"$ref/prompt.pointer"
expect integer-prompt "$ref/prompt.png" 363 144 640 480 "$px" "$py"
stop_game
echo "e2e-scaling: --fullscreen --integer-scale keeps 1x (640 x 480 in the middle)"

# 3. A window resized to 1000 x 700: the height, 933 x 700 at x = 33.
start_game
xdotool windowmove "$window" 0 0 windowsize "$window" 1000 700
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "1000 x 700" ] || fail "the window was resized to $WIDTH x $HEIGHT, not 1000 x 700"
"$build/e2e_scaled" "$ref/dedication.png" 933 700 "$work/dedication-933.png"
xdotool mousemove 1365 767
read -r px py _ <"$ref/dedication.pointer"
expect resized-dedication "$work/dedication-933.png" 33 0 933 700 "$px" "$py" window
stop_game
echo "e2e-scaling: a window resized to 1000 x 700 shows the picture at 933 x 700, sharp"
echo "e2e-scaling: all passed"
