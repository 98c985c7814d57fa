#!/usr/bin/env bash
# Builds everything warning-free (in build/, apart from the player's
# build-play/) and runs every test.
# SANITIZE=1 builds and runs them under AddressSanitizer and UBSan instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" test
build="$root/build"
flags=(-DBUILD_TESTING=ON -DZX_WERROR=ON)
if [ "${SANITIZE:-0}" = 1 ]; then
  build="$root/build-sanitize"
  flags+=(-DZX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
