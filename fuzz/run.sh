#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + ASan + UBSan) from the
# game's own sources and runs each one on its seed corpus.
#
#   fuzz/run.sh [seconds per target]     a bounded run (default 30 s each)
#   FUZZ_RUNS=1000000 fuzz/run.sh        a fixed number of runs per target
#
# Seeds: fuzz/corpus/<target>/ and the shipped files in levels/. New
# inputs found go to build-fuzz/corpus/<target>/, crashes to
# build-fuzz/crashes/. Exits non-zero on the first crash, leak or hang.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="$root/build-fuzz"
jobs="${JOBS:-4}"
"$root/scripts/deps.sh" fuzz
cxx="$(command -v clang++ || true)"
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not found (scripts/deps.sh fuzz installs it)" >&2
  exit 1
fi
# Warning-free with the project's warnings, as every other build.
cmake -S "$root" -B "$build" -DZX_FUZZ=ON -DZX_WERROR=ON -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >/dev/null
if ! cmake --build "$build" --target fuzz -j "$jobs" >"$build/build.log" 2>&1; then
  echo "fuzz: the build failed; the end of $build/build.log:" >&2
  tail -40 "$build/build.log" >&2
  exit 1
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/crashes"
status=0
for target in level_file players ustar level_snapshot; do
  binary="$build/${target}_fuzz"
  [ "$target" = players ] && binary="$build/player_files_fuzz"
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -n "$root/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  if [ -d "$root/levels" ]; then
    case "$target" in
      level_file) cp -n "$root"/levels/*.lvl "$corpus"/ 2>/dev/null || true ;;
      players) cp -n "$root"/levels/*.dat "$root"/levels/*.sav "$corpus"/ 2>/dev/null || true ;;
    esac
  fi
  limit=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  log="$build/$target.log"
  if [ -n "${FUZZ_RUNS:-}" ]; then echo "fuzz: $target ($FUZZ_RUNS runs) ..."; else echo "fuzz: $target ($seconds s) ..."; fi
  if (cd "$build/crashes" && "$binary" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" "$corpus") >"$log" 2>&1; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    took="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo '?')"
    cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)"
    echo "fuzz: $target ok: $runs runs in $took s, $cov, corpus $(ls "$corpus" | wc -l) files"
  else
    echo "fuzz: $target FAILED; the end of $log:" >&2
    tail -40 "$log" >&2
    status=1
  fi
done
exit $status
