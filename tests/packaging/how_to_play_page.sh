#!/bin/sh
# The browser's how-to-play page is made from docs/how-to-play.md: every
# section and table row of the guide is on it but those about the
# installed game, and nothing of the Markdown is left over.
#   how_to_play_page.sh PYTHON SOURCE_DIR
set -u
python="$1" src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

"$python" "$src/docs/md-to-html.py" "$src/docs/how-to-play.md" "$work/page.html" || { echo "FAILED: md-to-html.py" >&2; exit 1; }
page="$work/page.html"
# The guide without its desktop blocks, and those blocks alone.
sed '/<!-- desktop -->/,/<!-- \/desktop -->/d' "$src/docs/how-to-play.md" >"$work/browser.md"
sed -n '/<!-- desktop -->/,/<!-- \/desktop -->/p' "$src/docs/how-to-play.md" >"$work/desktop.md"
[ -s "$work/desktop.md" ] || fail "the guide has no desktop block"

grep '^## ' "$work/browser.md" | sed 's/^## //' | while IFS= read -r heading; do
  grep -qF "<h2>$heading</h2>" "$page" || echo "$heading"
done >"$work/lost"
[ -s "$work/lost" ] && fail "headings missing from the page: $(tr '\n' ';' <"$work/lost")"
grep '^## ' "$work/desktop.md" | sed 's/^## //' | while IFS= read -r heading; do
  grep -qF "<h2>$heading</h2>" "$page" && echo "$heading"
done >"$work/kept"
[ -s "$work/kept" ] && fail "desktop sections on the page: $(tr '\n' ';' <"$work/kept")"
grep -q 'local/share' "$page" && fail "the page speaks of the installed game's folders"

rows_md="$(grep -cE '^ *\|' "$work/browser.md")"
separators="$(grep -cE '^ *\|[ :|-]+\|$' "$work/browser.md")"
rows_html="$(grep -c '<tr>' "$page")"
[ "$rows_html" = "$((rows_md - separators))" ] || fail "the page has $rows_html table rows, the guide $((rows_md - separators))"
for leftover in '<!--' '**' '](' '`'; do
  grep -qF -- "$leftover" "$page" && fail "Markdown left on the page: $(grep -m1 -F -- "$leftover" "$page")"
done
grep -qE '^(#|\|)' "$page" && fail "a Markdown heading or table line left on the page: $(grep -m1 -E '^(#|\|)' "$page")"
grep -q '<a href="index.html">' "$page" || fail "the page does not lead back to the game"

[ "$failures" = 0 ] || { echo "$failures failed" >&2; exit 1; }
echo "the page holds the guide's $(grep -c '<h2>' "$page") sections and $rows_html table rows"
