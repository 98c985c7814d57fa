#!/usr/bin/env bash
# Installs the Debian package with apt, as a player would, checks its
# desktop entry, icons and AppStream data where they were installed, and
# plays the installed game on Xvfb as its menu entry starts it
# (INSTALLED=1 e2e/run.sh).   packaging/check-installed.sh FILE.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
fail() { echo "installed: FAILED: $*" >&2; exit 1; }
"$root/scripts/deps.sh" package
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
echo "installed: $(dpkg-query -W -f='${Package} ${Version}, ${Installed-Size} KiB installed' zomperix); the .deb is $(stat -c %s "$deb") bytes"
desktop-file-validate /usr/share/applications/zomperix.desktop
appstreamcli validate --no-net /usr/share/metainfo/zomperix.metainfo.xml >/dev/null
for size in 16 32 48 64 128 256; do
  icon="/usr/share/icons/hicolor/${size}x${size}/apps/zomperix.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "$icon is not a ${size}x${size} picture"
done
[ "$(zomperix --version)" = "zomperix 2.0" ] || fail "zomperix --version: $(zomperix --version)"
man -w zomperix zomperix-levels >/dev/null || fail "no manual pages"
zomperix-levels verify /usr/share/zomperix/levels/*.lvl >/dev/null || fail "the installed levels do not verify"
echo "installed: what went where:"
dpkg -L zomperix | grep -vE '/levels/(solutions/)?[^/]+\.(lvl|sol)$' | while read -r path; do if [ -f "$path" ]; then echo "  $path"; fi; done
echo "  /usr/share/zomperix/levels/: $(ls /usr/share/zomperix/levels/*.lvl | wc -l) levels, $(ls /usr/share/zomperix/levels/solutions/*.sol | wc -l) solutions"
INSTALLED=1 "$root/e2e/run.sh"
