#!/usr/bin/env bash
# The catalogues brought up to the code, for a translator: xgettext takes
# every text of the game out of the sources (the German texts given to
# Tr(), N_() and NC_()), msgmerge brings each po/LANG.po up to them: a new
# text comes in untranslated, a text the code no longer has becomes
# obsolete ("#~"), and the file is then edited and checked with msgfmt.
#   po/update.sh             merges every po/*.po with the code's texts
#   po/update.sh --pot FILE  only writes the texts (a .pot template) to FILE
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
for tool in xgettext msgmerge; do
  command -v "$tool" >/dev/null || { echo "po/update.sh: $tool not found (it is in gettext)" >&2; exit 1; }
done

extract() {
  # The tracked sources in a checkout; in a copy without git (the
  # package's build, a source tarball) every source there is.
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    mapfile -t sources < <(git ls-files -- 'src/*.cpp' 'src/*.h' | LC_ALL=C sort)
  else
    mapfile -t sources < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
  fi
  xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Tr:2 --keyword=N_:1 --keyword=NC_:1c,2 \
    --add-comments=TRANSLATORS: --sort-by-file --package-name=zomperix --no-wrap -o "$1" "${sources[@]}"
}

if [ "${1:-}" = --pot ]; then
  [ -n "${2:-}" ] || { echo "usage: po/update.sh [--pot FILE]" >&2; exit 2; }
  extract "$2"
  exit 0
fi
pot="$(mktemp --suffix=.pot)"
trap 'rm -f "$pot"' EXIT
extract "$pot"
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap "$po" "$pot"
  echo "po/update.sh: $po merged"
done
