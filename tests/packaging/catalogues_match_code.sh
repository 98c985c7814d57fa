#!/bin/sh
# Every text the code gives the catalogue has an English entry, and the
# English catalogue has no entry the code does not use. The texts are what
# xgettext finds (po/update.sh --pot), as a translator would get them.
#   catalogues_match_code.sh SOURCE_DIR
set -eu
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/po/update.sh" --pot "$work/code.pot"
status=0
for po in "$root"/po/*.po; do
  name="$(basename "$po")"
  msgmerge --quiet --no-fuzzy-matching -o "$work/merged.po" "$po" "$work/code.pot"
  msgattrib --untranslated --no-obsolete -o "$work/missing.po" "$work/merged.po"
  msgattrib --only-obsolete -o "$work/unused.po" "$work/merged.po"
  if grep -q '^msgid "..*"' "$work/missing.po" 2>/dev/null; then
    echo "po/$name has no translation for these texts of the code:"
    grep '^msgid' "$work/missing.po" | grep -v '^msgid ""$'
    status=1
  fi
  if [ -s "$work/unused.po" ] && grep -q '^#~ msgid' "$work/unused.po"; then
    echo "po/$name has entries no code uses:"
    grep '^#~ msgid' "$work/unused.po"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "every catalogue matches the code's texts"
exit "$status"
