#!/bin/sh
# One version and one release date everywhere they are written: CMake's
# project version, the newest entry of debian/changelog, the newest
# heading of NEWS.md, the AppStream release and the manual pages.
#   versions.sh SOURCE_DIR VERSION
set -u
src="$1" version="$2"
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
same() { [ "$2" = "$3" ] || fail "$1 says \"$2\", not \"$3\""; }

# zomperix (2.0) unstable; urgency=medium ... -- Name <mail>  Thu, 24 Dec 2026 12:00:00 +0000
changelog_version="$(sed -n '1s/^zomperix (\([^)]*\)).*/\1/p' "$src/debian/changelog")"
changelog_date="$(sed -n '/^ -- /{s/.*>  //p;q}' "$src/debian/changelog")"
changelog_day="$(date -u -d "$changelog_date" +%F 2>/dev/null)"
# ## 2.0 (2026-12-24)
news="$(grep -m1 '^## ' "$src/NEWS.md")"
news_version="$(printf '%s\n' "$news" | sed -n 's/^## \([^ ]*\).*/\1/p')"
news_day="$(printf '%s\n' "$news" | sed -n 's/.*(\([0-9-]*\)).*/\1/p')"
release="$(grep -m1 '<release ' "$src/packaging/zomperix.metainfo.xml")"
release_version="$(printf '%s\n' "$release" | sed -n 's/.*version="\([^"]*\)".*/\1/p')"
release_day="$(printf '%s\n' "$release" | sed -n 's/.*date="\([^"]*\)".*/\1/p')"

same "debian/changelog" "$changelog_version" "$version"
same "NEWS.md" "$news_version" "$version"
same "zomperix.metainfo.xml" "$release_version" "$version"
same "the date of NEWS.md's $version" "$news_day" "$changelog_day"
same "the date of the AppStream release $version" "$release_day" "$changelog_day"
for page in zomperix.6 zomperix-levels.6; do
  same "docs/$page" "$(sed -n '1s/.*"zomperix \([^"]*\)".*/\1/p' "$src/docs/$page")" "$version"
  # The checkout's page is read as it is (man -l): no placeholder in it.
  grep -qE '@[A-Z_]+@' "$src/docs/$page" && fail "docs/$page holds a placeholder: $(grep -m1 -E '@[A-Z_]+@' "$src/docs/$page")"
done
# Every release NEWS.md names has its changelog entry, in the same order.
news_all="$(sed -n 's/^## \([^ ]*\).*/\1/p' "$src/NEWS.md" | tr '\n' ' ')"
changelog_all="$(sed -n 's/^zomperix (\([^)]*\)).*/\1/p' "$src/debian/changelog" | tr '\n' ' ')"
same "the releases of debian/changelog" "$changelog_all" "$news_all"

[ "$failures" = 0 ] || { echo "$failures failed" >&2; exit 1; }
echo "version $version, released $changelog_day, everywhere"
