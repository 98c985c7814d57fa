#!/usr/bin/env bash
# The level tool from a checkout: builds zomperix-levels (in build-play/,
# as scripts/play.sh does) and runs it with the arguments, for example
#   scripts/levels.sh verify levels/*.lvl
# The build's steps are one line each on the standard error, so that the
# tool's own output stands alone; -v, first, shows all of the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-play"
verbose="${ZX_VERBOSE:-0}"
if [ "${1:-}" = -v ]; then verbose=1; shift; fi
export ZX_VERBOSE="$verbose"

step_prefix=levels
# shellcheck source=step.sh
. "$root/scripts/step.sh"

{
  "$root/scripts/deps.sh" play
  mkdir -p "$build"
  [ -f "$build/CMakeCache.txt" ] ||
    step "configuring $build" "$build/configure.log" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  step "building the level tool" "$build/build-levels.log" \
    cmake --build "$build" --target zomperix-levels -j "${JOBS:-$(nproc)}"
} >&2
exec "$build/zomperix-levels" "$@"
