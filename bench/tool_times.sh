#!/usr/bin/env bash
# How long the level tool takes over each shipped block: grade and
# verify --prove with the block's fifty files at once, solve one file
# after the other, and generate --block --name making the block anew (into
# a temporary folder) and checking its rules. Each is the whole process
# timed by bash's time, pinned to one core (taskset); the median of RUNS
# runs, generate one run. Prints the machine it ran on first.
#   bench/tool_times.sh [RUNS]       (default 3; the tool of scripts/levels.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
"$root/scripts/levels.sh" --version >/dev/null
tool="$root/build-play/zomperix-levels"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
core="$(taskset -cp $$ | sed 's/.*: //; s/[,-].*//')"

echo "tools: $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores, one used (core $core)"

# seconds COMMAND...: the wall time of one run, in seconds.
seconds() {
  local TIMEFORMAT=%R
  { time taskset -c "$core" "$@" >/dev/null 2>&1; } 2>&1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cd "$root/levels"
for block in Zahlengarten:Zahlen Gipfelpfad:Gipfel; do
  name="${block%%:*}" prefix="${block#*:}"
  files=("$prefix"[0-9]*.lvl)
  for command in grade "verify --prove" solve; do
    for ((i = 0; i < runs; ++i)); do
      case "$command" in
        solve) seconds bash -c 'for file in "${@:2}"; do "$1" solve "$file" || exit 1; done' - "$tool" "${files[@]}" ;;
        *) seconds "$tool" $command "${files[@]}" ;;
      esac
    done | median | sed "s/^/tools: $name: $command, ${#files[@]} levels: /; s/\$/ s/"
  done
  echo "tools: $name: generate --block --name $name: $(seconds "$tool" generate --block "$work/$name" --name "$name") s"
done
