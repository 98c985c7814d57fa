#!/usr/bin/env bash
# The C++ sources in the repository's .clang-format, by clang-format 14
# (what the project formats with; another version lays some lines out
# differently).
#   scripts/format.sh           formats every tracked .cpp and .h file in place
#   scripts/format.sh --check   changes nothing; names each file that is not
#                               formatted, with the first difference, and exits 1
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" format
format="$(command -v clang-format-14 || true)"
[ -n "$format" ] || { echo "format: clang-format-14 not found (scripts/deps.sh format installs it)" >&2; exit 1; }
cd "$root"
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "format: no sources found" >&2; exit 1; }
if [ "${1:-}" != --check ]; then
  "$format" -i "${files[@]}"
  echo "format: ${#files[@]} files formatted"
  exit 0
fi
bad=0
for file in "${files[@]}"; do
  if ! "$format" "$file" | cmp -s - "$file"; then
    bad=$((bad + 1))
    echo "format: $file is not formatted:" >&2
    "$format" "$file" | diff -u "$file" - | sed -n '3,12p' >&2 || true
  fi
done
if [ "$bad" -gt 0 ]; then
  echo "format: $bad of ${#files[@]} files are not formatted; scripts/format.sh formats them" >&2
  exit 1
fi
echo "format: all ${#files[@]} files formatted"
