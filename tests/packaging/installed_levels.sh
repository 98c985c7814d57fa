#!/bin/sh
# The installation as `cmake --install` lays it out for this build's
# prefix (under /usr/local by default, under /usr with games/ and
# share/games/ for the Debian package): installed into a scratch root,
# the game finds its shipped levels from its own folder, the level tool
# verifies them there, the manual pages name that folder, and a copy of
# the program without them says that it has no level file.
#   installed_levels.sh CMAKE BUILD_DIR PREFIX BINDIR LEVELDIR
set -u
cmake="$1" build="$2" prefix="$3" bindir="$4" leveldir="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

DESTDIR="$work/root" "$cmake" --install "$build" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; echo "FAILED: cmake --install" >&2; exit 1; }
case "$bindir" in /*) ;; *) bindir="$prefix/$bindir" ;; esac
case "$leveldir" in /*) ;; *) leveldir="$prefix/$leveldir" ;; esac
game="$work/root$bindir/zomperix"
tool="$work/root$bindir/zomperix-levels"
levels="$work/root$leveldir"
[ -x "$game" ] && [ -x "$tool" ] || { echo "FAILED: no programs in $work/root$bindir" >&2; exit 1; }
count="$(ls "$levels"/*.lvl 2>/dev/null | wc -l)"
[ "$count" = 100 ] || fail "$levels holds $count level files, not the 100 of both blocks"
[ "$(ls "$levels"/solutions/*.sol 2>/dev/null | wc -l)" = 100 ] || fail "$levels/solutions does not hold the 100 solutions"

# Without a display the window cannot open; with the levels found, that
# is the only complaint (exit 1), else --block says none is there (2).
run() { env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME= "$@" >"$work/out" 2>"$work/err" </dev/null; }
run "$game" --data-dir "$work/data" --block Zahlengarten
code=$?
[ "$code" = 1 ] && grep -q "Grafikfenster nicht verfügbar" "$work/err" ||
  fail "the installed game did not find its levels in $levels: exit $code, $(cat "$work/err")"
mkdir -p "$work/bare"
cp "$game" "$work/bare/zomperix"
run "$work/bare/zomperix" --data-dir "$work/data" --block Zahlengarten
code=$?
[ "$code" = 2 ] && grep -q "no level file Zahlen1.lvl in $work/data\$" "$work/err" ||
  fail "a copy of the game without installed levels: exit $code, $(cat "$work/err")"
(cd "$levels" && "$tool" verify ./*.lvl >"$work/verify" 2>&1) || fail "the installed levels do not verify: $(tail -3 "$work/verify")"

for page in zomperix.6 zomperix-levels.6; do
  file="$work/root$prefix/share/man/man6/$page"
  [ -f "$file" ] || { fail "no manual page $file"; continue; }
  sed 's/\\-/-/g' "$file" | grep -qF "$leveldir" || fail "$page does not name the level folder $leveldir"
done
sed 's/\\-/-/g' "$work/root$prefix/share/man/man6/zomperix.6" | grep -qF "$prefix/share/doc/zomperix/how-to-play.md" ||
  fail "zomperix.6 does not name the installed how-to-play.md"
guide="$work/root$prefix/share/doc/zomperix/how-to-play.md"
if [ -f "$guide" ]; then
  # The guide of the installed game: its own sections, none of the page's,
  # and no marker that tells them apart.
  grep -q '^## Where your progress is kept' "$guide" || fail "the installed how-to-play lacks its desktop sections"
  grep -n -m1 -e '<!--' -e 'IndexedDB' -e "page's menu" "$guide" >"$work/browser" &&
    fail "the installed how-to-play holds a marker or the browser's text: $(cat "$work/browser")"
else
  fail "how-to-play.md is not installed"
fi

[ "$failures" = 0 ] || { echo "$failures failed" >&2; exit 1; }
echo "installed under $prefix: the programs in $bindir find the levels in $leveldir"
