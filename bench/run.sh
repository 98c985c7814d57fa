#!/usr/bin/env bash
# Builds the benchmarks and prints every figure: the headless drawing
# benchmarks and the time of every hint along each shipped level, then
# the real binary in a real window on an Xvfb of its own (640 x 480, no
# window manager), each figure beside a bare SDL window
# measured in the same run: WaitMs accuracy, CPU and wake-ups at every
# kind of wait, start-up, memory and SIGTERM with both renderers, pointer
# motion (the game and the bare window taking turns) and its instructions
# (callgrind, full run only) and a click flood, click to picture; then the soak before and
# after the direct fill of ClearScreen; and the cost of a present at 1x,
# 2x, 3x and on a 1366 x 768 full screen (under evilwm), before and
# after the present path of the sharp scaling, on Xvfbs of those sizes.
#
#   bench/run.sh            the full figures (about 15 minutes)
#   bench/run.sh --short    a short form for CI (a few minutes), without
#                           the soak's before and after
#   bench/run.sh --soak     only the soak's before and after
#
# Exits 1 when any benchmark could not take a figure. SOAK_BASE names the
# commit whose soak is the "before" (the last one that scanned the screen
# before clearing it).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
short=0
soak_only=0
[ "${1:-}" = "--short" ] && short=1
[ "${1:-}" = "--soak" ] && soak_only=1
"$root/scripts/deps.sh" bench || exit 1
cmake -S "$root" -B "$build" -DZX_BENCH=ON >/dev/null || exit 1
cmake --build "$build" --target zomperix zomperix-levels bench soak -j "${JOBS:-4}" >/dev/null || exit 1

echo "bench: load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
failed=()
run() {
  echo "== $*"
  "$@" || failed+=("$(basename "$1")")
}

work="$(mktemp -d)"
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# present_figures CASES...: on an Xvfb of its own, SIZE, with evilwm
# when WM=1.
present_figures() {
  local size="$1" wm="$2" pid wm_pid="" code=0
  shift 2
  Xvfb -displayfd 5 -screen 0 "${size}x24" -br -nolisten tcp 5>"$work/display-$size" 2>"$work/xvfb-$size.log" &
  pid=$!
  for _ in $(seq 100); do [ -s "$work/display-$size" ] && break; sleep 0.1; done
  [ -s "$work/display-$size" ] || { echo "FIGURE NOT TAKEN: Xvfb $size did not start"; kill $pid; return 1; }
  if [ "$wm" = 1 ]; then
    DISPLAY=":$(head -1 "$work/display-$size")" evilwm -fn fixed >"$work/wm.log" 2>&1 &
    wm_pid=$!
    sleep 0.5
  fi
  DISPLAY=":$(head -1 "$work/display-$size")" "$build/present_figures" "$@" || code=1
  [ -n "$wm_pid" ] && kill $wm_pid 2>/dev/null
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  return $code
}

if [ $soak_only = 1 ]; then
  :
elif [ $short = 1 ]; then
  run "$build/draw_figures" --benchmark_min_time=0.05
  run "$build/hint_figures" "$root/levels"
else
  run "$build/draw_figures" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  run "$build/hint_figures" "$root/levels"
fi

if [ $soak_only = 0 ]; then
  Xvfb -displayfd 5 -screen 0 640x480x24 -br -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
fi

if [ $soak_only = 1 ]; then
  :
elif [ $short = 1 ]; then
  run "$build/wait_figures" "$build/zomperix" "$root/levels" 1
  run "$build/window_figures" "$build/zomperix" "$root/levels" 3
  run "$build/input_figures" "$build/zomperix" "$root/levels" 1 5 3
  run "$build/click_figures" "$build/zomperix" "$root/levels" 20
  run "$build/play_figures" 4
  run present_figures 1920x1440 0 60 1 2 3
  run present_figures 1366x768 1 60 fullscreen
else
  run "$build/wait_figures" "$build/zomperix" "$root/levels" 10
  run "$build/window_figures" "$build/zomperix" "$root/levels" 10
  run "$build/input_figures" "$build/zomperix" "$root/levels" 4 60 5
  run "$root/bench/motion_instructions.sh"
  run "$build/click_figures" "$build/zomperix" "$root/levels" 200
  run "$build/play_figures" 40
  run present_figures 1920x1440 0 300 1 2 3
  run present_figures 1366x768 1 300 fullscreen
fi

# The soak, 10^6 events, before and after, alternating, on the same build flags.
soak_figures() {
  local base="${SOAK_BASE:-cd45f33}" before="$work/before"
  mkdir -p "$before/src"
  git -C "$root" archive "$base" | tar -x -C "$before/src" || { echo "FIGURE NOT TAKEN: no commit $base to build the soak before"; return 1; }
  cmake -S "$before/src" -B "$before/build" >/dev/null &&
    cmake --build "$before/build" --target soak -j "${JOBS:-4}" >/dev/null || { echo "FIGURE NOT TAKEN: the soak of $base did not build"; return 1; }
  # The soak's folders in memory where there is a tmpfs: it measures the
  # game's own work, not the fsyncs of the player files on a shared disk.
  local tmp="${SOAK_TMPDIR:-/dev/shm}"
  [ -d "$tmp" ] && [ -w "$tmp" ] || tmp="$work"
  echo "soak folders in $tmp"
  local t0 t1 name bin TIMEFORMAT="user %U s, system %S s"
  for round in 1 2; do
    for name in before after; do
      bin="$build/soak"
      [ $name = before ] && bin="$before/build/soak"
      t0=$(date +%s%N)
      { time TMPDIR="$tmp" "$bin" 1000000 900 >"$work/soak.log" 2>&1; } 2>"$work/soak.time" ||
        { echo "FIGURE NOT TAKEN: the soak ($name) failed"; tail -3 "$work/soak.log"; return 1; }
      t1=$(date +%s%N)
      eval "soak_${name}_$round=$(( (t1 - t0) / 1000000 ))"
      echo "soak, 10^6 events, $name (round $round): $(( (t1 - t0) / 1000000 )) ms ($(cat "$work/soak.time"))"
    done
  done
  local b=$(( soak_before_1 < soak_before_2 ? soak_before_1 : soak_before_2 ))
  local a=$(( soak_after_1 < soak_after_2 ? soak_after_1 : soak_after_2 ))
  echo "soak, 10^6 events, best of two: before $b ms, after $a ms: $(awk "BEGIN { printf \"%.2f\", $b / $a }") x faster"
}
# The level tool over both shipped blocks, on all the cores and on two;
# the full run also on one thread and beside the tool before it was parallel.
if [ $soak_only = 0 ]; then
  if [ $short = 1 ]; then
    run "$root/bench/levels_tool.sh" "$build/zomperix-levels" --no-base
  else
    run "$root/bench/levels_tool.sh" "$build/zomperix-levels" --full
  fi
fi

if [ $short = 0 ]; then
  echo "== soak before and after"
  soak_figures || failed+=(soak)
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "bench: FAILED: figures missing from ${failed[*]}" >&2
  exit 1
fi
echo "bench: every figure taken"
