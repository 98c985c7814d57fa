#!/usr/bin/env bash
# Installs the Debian package with apt, as a player would, and checks it:
# first with nothing else installed (every library found, the programs in
# /usr/games, the levels in /usr/share/games/zomperix found and verified,
# the manual pages gzipped), then with the checking tools (the desktop
# entry, the AppStream data, the icons), and plays the installed game on
# Xvfb as its menu entry starts it, from an empty HOME (INSTALLED=1
# e2e/run.sh).
#   packaging/check-installed.sh FILE.deb [--player USER]
# With --player, the game is played by USER in a login shell (the PATH a
# desktop gives, /usr/games in it). It installs onto the system it runs
# on: CI runs it only in a fresh Debian made for the purpose
# (packaging/check-fresh-debian.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
user=""
[ "${2:-}" = --player ] && user="${3:?--player needs a user}"
fail() { echo "installed: FAILED: $*" >&2; exit 1; }
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb" >"$scratch/apt.log" 2>&1 </dev/null ||
  { tail -20 "$scratch/apt.log" >&2; fail "apt-get install $deb"; }
summary="$(grep -E 'newly installed' "$scratch/apt.log" || true)"
space="$(grep -E 'additional disk space' "$scratch/apt.log" | sed 's/After this operation, //; s/ of additional disk space will be used.//' || true)"
echo "installed: apt: ${summary%.}; $space"
echo "installed: $(dpkg-query -W -f='${Package} ${Version}, ${Installed-Size} KiB installed' zomperix); the .deb is $(stat -c %s "$deb") bytes"

# Nothing but the package and what apt brought for it.
for program in /usr/games/zomperix /usr/games/zomperix-levels; do
  [ -x "$program" ] || fail "no $program"
  missing="$(ldd "$program" | grep 'not found' || true)"
  [ -z "$missing" ] || fail "$program lacks libraries: $missing"
done
[ "$(/usr/games/zomperix --version)" = "zomperix $(dpkg-query -W -f='${Version}' zomperix)" ] ||
  fail "zomperix --version: $(/usr/games/zomperix --version)"
levels=/usr/share/games/zomperix/levels
[ "$(ls "$levels"/*.lvl | wc -l)" = 100 ] && [ "$(ls "$levels"/solutions/*.sol | wc -l)" = 100 ] ||
  fail "$levels does not hold the 100 levels of both blocks and their solutions"
(cd "$levels" && /usr/games/zomperix-levels verify ./*.lvl >/dev/null) || fail "the installed levels do not verify"
# Without a display the window cannot open; with its levels found, that
# is all the game says.
code=0
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch" /usr/games/zomperix --data-dir "$scratch/d" --block Gipfelpfad \
  >/dev/null 2>"$scratch/err" || code=$?
[ "$code" = 1 ] && grep -q "Grafikfenster nicht verfügbar" "$scratch/err" ||
  fail "the installed game did not find its levels: exit $code, $(cat "$scratch/err")"
for page in zomperix zomperix-levels; do
  file="/usr/share/man/man6/$page.6.gz"
  gzip -t "$file" 2>/dev/null || fail "no gzipped manual page $file"
  zcat "$file" | grep -q '^\.SH EXIT STATUS' || fail "$file has no EXIT STATUS"
done
zcat /usr/share/man/man6/zomperix.6.gz | sed 's/\\-/-/g' | grep -qF /usr/share/doc/zomperix/how-to-play.md.gz ||
  fail "zomperix(6) does not name /usr/share/doc/zomperix/how-to-play.md.gz"
[ -f /usr/share/doc/zomperix/how-to-play.md.gz ] || fail "no /usr/share/doc/zomperix/how-to-play.md.gz"
[ -f /usr/share/doc/zomperix/copyright ] || fail "no copyright file"
echo "installed: the programs run with what apt installed; the levels are found from /usr/games and verify"

# The checking tools, and what the X session needs.
"$root/scripts/deps.sh" package e2e
desktop-file-validate /usr/share/applications/zomperix.desktop
appstreamcli validate --no-net /usr/share/metainfo/zomperix.metainfo.xml >/dev/null
for size in 16 32 48 64 128 256; do
  icon="/usr/share/icons/hicolor/${size}x${size}/apps/zomperix.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "$icon is not a ${size}x${size} picture"
done
echo "installed: what went where:"
dpkg -L zomperix | grep -vE '/levels/(solutions/)?[^/]+\.(lvl|sol)$' | while read -r path; do if [ -f "$path" ]; then echo "  $path"; fi; done
echo "  $levels/: $(ls "$levels"/*.lvl | wc -l) levels, $(ls "$levels"/solutions/*.sol | wc -l) solutions"

if [ -n "$user" ]; then
  # A login shell of the user: the PATH of a desktop session, which holds /usr/games.
  runuser -l "$user" -c "cd '$root' && JOBS='${JOBS:-}' INSTALLED=1 BUILD=\"\$HOME/e2e-build\" e2e/run.sh"
else
  INSTALLED=1 "$root/e2e/run.sh"
fi
