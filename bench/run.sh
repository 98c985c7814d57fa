#!/usr/bin/env bash
# Builds the benchmarks and prints every figure: the headless drawing
# benchmarks, then the real binary in a real window on an Xvfb of its own
# (640 x 480, no window manager): WaitMs accuracy and idle CPU, start-up,
# idle CPU at the main menu and peak memory, and an injected click to the
# presented preview.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
"$root/scripts/deps.sh" bench
cmake -S "$root" -B "$build" -DZX_BENCH=ON >/dev/null
cmake --build "$build" --target zomperix bench -j "${JOBS:-4}" >/dev/null

"$build/draw_figures" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

work="$(mktemp -d)"
Xvfb -displayfd 5 -screen 0 640x480x24 -br -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
"$build/wait_figures" "$build/zomperix" 10
"$build/window_figures" "$build/zomperix" 10 10
"$build/click_figures" "$build/zomperix" "$root/levels" 200
