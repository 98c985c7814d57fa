#!/usr/bin/env bash
# The level tool's times over both shipped blocks: generate --block (both
# blocks made, graded, proved and checked against their rules), verify
# --prove and grade of every shipped level, on all the cores and on two
# (taskset -c 0,1: the tool takes as many threads as it may use cores); each also on one thread (--jobs 1) with
# --full. With a commit (LEVELS_BASE, default 49a3d8c, the last tool on
# one thread), the same commands of that commit's tool beside them.
# Wall time, user time and peak memory as /usr/bin/time reports them.
#
#   bench/levels_tool.sh [TOOL] [--full] [--no-base]
#     TOOL: a built zomperix-levels (default: build/zomperix-levels);
#     --no-base: without the commit's tool beside (LEVELS_BASE= too)
#
# Exits 1 when a command fails or its output differs between the runs.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="$root/build/zomperix-levels"
full=0
for arg in "$@"; do
  case "$arg" in
    --full) full=1 ;;
    --no-base) LEVELS_BASE="" ;;
    *) tool="$arg" ;;
  esac
done
[ -x "$tool" ] || { echo "FIGURE NOT TAKEN: no level tool at $tool"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cores="$(nproc)"
echo "levels tool: $(uname -m), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $cores cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
failed=0

# figure NAME OUT COMMAND...: runs it in the levels folder, prints its
# times, keeps its standard output (without the --time lines) in OUT.
figure() {
  local name="$1" out="$2"
  shift 2
  if ! (cd "$root/levels" && /usr/bin/time -f "%e %U %M" -o "$work/time" "$@" >"$out" 2>"$work/err"); then
    echo "FIGURE NOT TAKEN: $name failed: $(tail -3 "$work/err")"
    failed=1
    return 1
  fi
  read -r wall user kb <"$work/time"
  printf '%-44s %7.1f s wall %7.1f s user %6d MB\n' "$name" "$wall" "$user" $((kb / 1024))
}

# same A B: the outputs of two runs agree byte for byte.
same() {
  cmp -s "$1" "$2" || { echo "OUTPUTS DIFFER: $1 $2"; failed=1; }
}

# Both blocks' level files, as named in the levels folder.
read -r -a levels <<<"$(cd "$root/levels" && echo Zahlen*.lvl Gipfel*.lvl)"

# runs LABEL TOOL [PREFIX...]: the three commands with that tool (a
# TOOL of "one thread" is the tool with --jobs 1).
runs() {
  local label="$1" bin=("$2")
  shift 2
  [ "${bin[0]}" = "one thread" ] && bin=("$tool" --jobs 1)
  figure "generate --block, $label" "$work/gen-$label" "$@" "${bin[@]}" generate --block "$work/block-$label"
  figure "verify --prove of both blocks, $label" "$work/prove-$label" "$@" "${bin[@]}" verify --prove "${levels[@]}"
  figure "grade of both blocks, $label" "$work/grade-$label" "$@" "${bin[@]}" grade "${levels[@]}"
}

runs "$cores cores" "$tool"
runs "2 cores" "$tool" taskset -c 0,1 env
for kind in gen prove grade; do same "$work/$kind-$cores cores" "$work/$kind-2 cores"; done
diff -r "$work/block-$cores cores" "$work/block-2 cores" >/dev/null || { echo "MADE LEVELS DIFFER"; failed=1; }
if [ $full = 1 ]; then
  runs "1 thread" "one thread"
  for kind in gen prove grade; do same "$work/$kind-$cores cores" "$work/$kind-1 thread"; done
fi

base="${LEVELS_BASE-49a3d8c}"
if [ -n "$base" ]; then
  if git -C "$root" cat-file -e "$base^{commit}" 2>/dev/null; then
    mkdir -p "$work/base/src"
    git -C "$root" archive "$base" | tar -x -C "$work/base/src"
    if cmake -S "$work/base/src" -B "$work/base/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
       cmake --build "$work/base/build" --target zomperix-levels -j "$cores" >/dev/null; then
      runs "at $base" "$work/base/build/zomperix-levels"
      for kind in gen prove grade; do same "$work/$kind-$cores cores" "$work/$kind-at $base"; done
      diff -r "$work/block-$cores cores" "$work/block-at $base" >/dev/null || { echo "MADE LEVELS DIFFER"; failed=1; }
    else
      echo "FIGURE NOT TAKEN: the tool of $base did not build"
      failed=1
    fi
  else
    echo "FIGURE NOT TAKEN: no commit $base"
    failed=1
  fi
fi
exit $failed
