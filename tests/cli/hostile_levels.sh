#!/bin/sh
# Levels the reader takes but no search could finish: a 1 x 1 grid with
# 30000 Einer, a 10 x 10 grid with every stock at 30000, and one with 9
# of each stone. solve, grade and verify --prove with --positions 1000
# must each end within 10 s under a 1 GB address-space limit, with exit
# code 1 and a message that says why.
#   hostile_levels.sh TOOL
set -u
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir solutions
failures=0

# level NAME COLUMNS ROWS STOCK...: every cell 0; one Einer plus 1 at
# (1,1) solves it.
level() {
  name="$1" columns="$2" rows="$3"
  shift 3
  {
    echo "$columns"
    echo "$rows"
    i=0
    while [ "$i" -lt $((columns * rows)) ]; do echo 0; i=$((i + 1)); done
    r=1
    while [ "$r" -le "$rows" ]; do [ "$r" = 1 ] && echo 1 || echo 0; r=$((r + 1)); done
    c=1
    while [ "$c" -le "$columns" ]; do [ "$c" = 1 ] && echo 1 || echo 0; c=$((c + 1)); done
    for stock in "$@"; do echo "$stock"; done
    echo 9
  } >"$name.lvl"
  echo "Einer plus 1 1 1" >"solutions/$name.sol"
}
level Einer1 1 1 0 0 30000 0 0 0 0 0 0
level Voll1 10 10 30000 30000 30000 30000 30000 30000 30000 30000 30000
level Neun1 10 10 9 9 9 9 9 9 9 9 9

for name in Einer1 Voll1 Neun1; do
  for command in "solve --positions 1000" "grade --positions 1000" "verify --prove --positions 1000"; do
    # shellcheck disable=SC2086
    (ulimit -v 1000000 && exec timeout 10 "$tool" $command "$name.lvl") >out.txt 2>err.txt </dev/null
    code=$?
    if [ "$code" != 1 ] || ! cat out.txt err.txt | grep -q "beyond the bounds"; then
      echo "FAILED: $command $name.lvl -> exit $code: $(cat out.txt err.txt)" >&2
      failures=$((failures + 1))
    else
      echo "ok: $command $name.lvl -> exit 1: $(cat out.txt err.txt | grep -m1 'beyond the bounds')"
    fi
  done
done
[ "$failures" = 0 ]
