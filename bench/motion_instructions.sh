#!/usr/bin/env bash
# The instructions a pointer motion costs in user space, game beside the
# bare SDL window, counted by valgrind's callgrind: a count that does not
# move with the machine's load, where the CPU share does. Each program
# runs under callgrind on an Xvfb of its own (640 x 480, no window
# manager), waits at its first picture (the game at the dedication, in a
# MousePoll loop as at the menu), and the counting is switched on for
# 250 motions at 125 Hz (slow enough for valgrind to keep up with each
# one), twice each, alternating.
#
#   bench/motion_instructions.sh         the game in build/ (BEFORE=path adds another build's game)
#
# Exits 1 when a count could not be taken. What the kernel does for the
# program (the reads of the X socket, the sleeps) is not counted here;
# input_figures' CPU share has it.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
command -v valgrind >/dev/null && command -v callgrind_control >/dev/null ||
  { echo "FIGURE NOT TAKEN: valgrind is missing"; exit 1; }
cmake --build "$build" --target zomperix input_figures bare_window -j "${JOBS:-4}" >/dev/null || exit 1

work="$(mktemp -d)"
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 5 -screen 0 640x480x24 -br -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FIGURE NOT TAKEN: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

motions=250
# count NAME PROGRAM: prints the instructions a motion.
count() {
  local name="$1" program="$2" folder pid total
  folder="$work/$(echo "$1" | tr -c 'a-z0-9\n' '-')"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$root"/levels/*.lvl "$folder/"
  : >"$folder/spin.dat"
  (cd "$folder" && exec valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$folder/out" \
    "$program" >"$folder/log" 2>&1) &
  pid=$!
  # Until its window shows something (valgrind starts slowly).
  for _ in $(seq 300); do
    xdotool search --name '^(Zomperix|bare)$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 4
  callgrind_control -i on "$pid" >/dev/null 2>&1
  "$build/input_figures" --move 125 $((motions / 125))
  sleep 0.5
  callgrind_control -i off "$pid" >/dev/null 2>&1
  callgrind_control -d "$pid" >/dev/null 2>&1
  sleep 0.5
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$folder"/out.* 2>/dev/null | head -1)
  [ -n "$total" ] || { echo "FIGURE NOT TAKEN: no count for $name"; return 1; }
  echo "$name: $total instructions for $motions motions, $((total / motions)) a motion"
}

echo "motion_instructions: load average $(cut -d' ' -f1-3 /proc/loadavg)"
code=0
for round in 1 2; do
  count "bare window (round $round)" "$build/bare_window" || code=1
  count "game (round $round)" "$build/zomperix" || code=1
  if [ -n "${BEFORE:-}" ]; then count "game before (round $round)" "$BEFORE" || code=1; fi
done
exit $code
