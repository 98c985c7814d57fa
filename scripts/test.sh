#!/usr/bin/env bash
# Builds everything warning-free (in build/, apart from the player's
# build-play/) and runs every test: one line a step, the build's and
# ctest's output in build/*.log, the output of each failing test shown,
# and ctest's closing line ("100% tests passed, 0 tests failed out of N").
# -v, first, shows all of it as it comes. Further arguments go to ctest:
#   scripts/test.sh -R TextFiles      only the tests whose name matches
# SANITIZE=1 builds and runs them under AddressSanitizer and UBSan instead
# (in build-sanitize/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
verbose="${ZX_VERBOSE:-0}"
if [ "${1:-}" = -v ]; then verbose=1; shift; fi
export ZX_VERBOSE="$verbose"

step_prefix=test
# shellcheck source=step.sh
. "$root/scripts/step.sh"

"$root/scripts/deps.sh" test
build="$root/build"
flags=(-DBUILD_TESTING=ON -DZX_WERROR=ON)
if [ "${SANITIZE:-0}" = 1 ]; then
  build="$root/build-sanitize"
  flags+=(-DZX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
mkdir -p "$build"
step "configuring $build" "$build/configure.log" cmake -S "$root" -B "$build" "${flags[@]}"
step "building" "$build/build.log" cmake --build "$build" -j "${JOBS:-$(nproc)}"

cd "$build"
tests=(ctest --output-on-failure -j "${JOBS:-$(nproc)}" "$@")
if [ "$verbose" = 1 ]; then
  exec "${tests[@]}"
fi
echo "test: running the tests"
log="$build/ctest.log"
code=0
"${tests[@]}" >"$log" 2>&1 </dev/null || code=$?
if [ "$code" != 0 ]; then
  # Everything but the lines of the tests that started and passed: the
  # failing tests with their output, and the list of them.
  echo "test: FAILED; the failing tests' output (all of it in $log):" >&2
  grep -vE '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' "$log" >&2 || true
  exit "$code"
fi
# No count when no test matched the arguments: that is no pass either.
grep -E '^[0-9]+% tests passed' "$log" || { echo "test: FAILED: no test ran; ctest said:" >&2; tail -5 "$log" >&2; exit 1; }
