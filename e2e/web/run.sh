#!/usr/bin/env bash
# The web build in a real browser: headless Chromium (Debian's), driven
# by puppeteer-core over the DevTools protocol, loads the page from a
# local server on 127.0.0.1 and plays two visits (first-visit.txt, then a
# reload and return-visit.txt). At every snap the canvas must equal the
# headless device's picture of the same moment, pixel for pixel outside
# the pointer; at the end the files the browser stored must equal the
# headless run's. Then the page wherever a player opens it (page.mjs):
# every window size, a phone played by touch, the players' archive,
# offline and a new build under another path, the one-page guard on a
# name other than localhost. Then the block new players get (block.mjs):
# chosen on the page, kept across a reload, its new players' files and
# pictures as the headless game's for a player of that block. Then the
# players' archive stored exactly, or not at all, read back from the
# browser's store (archive.mjs), and the offline cache used only whole and
# of one build (cache.mjs). Then a person with only a phone (phone.mjs):
# a first visit by taps and the page's keyboard field, levels 1 to 3, the
# cells' size on screen, a reload mid-level resumed, the first visit's
# requests, offline. Pictures
# of failures go to build/web-session-output.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-$root/build}"
out="$build/web-session-output"
fail() { echo "web-session: FAILED: $*" >&2; exit 1; }

"$root/scripts/web-deps.sh" test
command -v convert >/dev/null || fail "ImageMagick is missing (scripts/deps.sh installs it)"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target e2e_reference -j "${JOBS:-4}" >/dev/null
ZX_WERROR=ON "$root/scripts/web.sh" >/dev/null

rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
server_pid=""
copy_pid=""
cache_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$copy_pid" ] && kill "$copy_pid" 2>/dev/null || true
  [ -n "$cache_pid" ] && kill "$cache_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The headless reference of a part (its steps, a picture and the pointer
# per snap), played in FOLDER.
reference() {
  (cd "$2" && "$build/e2e_reference" "$root/e2e/web/$1.txt" "$out/$1") >/dev/null ||
    fail "the headless reference of $1 failed"
  for png in "$out/$1"/*.png; do
    convert "$png" -depth 8 "rgb:${png%.png}.rgb"
  done
}

# The headless reference of both visits, in one folder, as the browser keeps one.
mkdir -p "$work/folder"
cp "$root"/levels/*.lvl "$work/folder/"
: >"$work/folder/spin.dat"
for part in first-visit return-visit; do
  reference "$part" "$work/folder"
done

# The phone's visit, played by touch, in a folder of its own.
mkdir -p "$work/touch"
cp "$root"/levels/*.lvl "$work/touch/"
: >"$work/touch/spin.dat"
reference touch-visit "$work/touch"

# A first visit on a phone by touch alone (phone.mjs), in a folder of its own.
mkdir -p "$work/phone"
cp "$root"/levels/*.lvl "$work/phone/"
: >"$work/phone/spin.dat"
reference phone-visit "$work/phone"

# A player of the second block, written as the game writes a new one
# (its level count is the block's files from 1 on), loaded by the
# headless device: what a new player of that block must see.
block=Gipfelpfad
block_player=Berg
count=0
while [ -f "$root/levels/${block:0:6}$((count + 1)).lvl" ]; do count=$((count + 1)); done
[ "$count" -gt 0 ] || fail "levels/ holds no ${block:0:6}1.lvl, the first level of $block"
mkdir -p "$work/block"
cp "$root"/levels/*.lvl "$work/block/"
printf '1\r\n%s\r\n%s\r\n%d\r\n' "$block_player" "$block" "$count" >"$work/block/spin.dat"
{
  printf '%s\r\n%s\r\n%d\r\n' "$block_player" "$block" "$count"
  for ((i = 0; i < count; ++i)); do printf '0\r\n'; done
} >"$work/block/sav1.sav"
reference block-visit "$work/block"

# Our own server, on a port the system picks.
# shellcheck source=serve.sh
. "$root/e2e/web/serve.sh"
start_web_server "$root/build-web" "$work/server.log" || fail "the web server did not start: $(cat "$work/server.log")"
echo "web-session: serving build-web/ on 127.0.0.1:$port"

main_port="$port"
# A copy of the page under a path of its own, on a server of its own,
# for a new build to replace.
mkdir -p "$work/site/games/zomperix"
cp -r "$root/build-web/." "$work/site/games/zomperix/"
# And one for the offline cache's check, which changes a file under it.
mkdir -p "$work/site3/games/zomperix"
cp -r "$root/build-web/." "$work/site3/games/zomperix/"
main_pid="$server_pid"
start_web_server "$work/site" "$work/copy.log" || fail "the second web server did not start"
copy_pid="$server_pid"
copy_port="$port"
start_web_server "$work/site3" "$work/cache.log" || fail "the third web server did not start"
cache_pid="$server_pid"
cache_port="$port"
server_pid="$main_pid"

cd "$root/e2e/web"
WEB_DIR="$root/build-web" node session.mjs "http://127.0.0.1:$main_port/index.html" "$out" "$work/folder" "$out/first-visit" "$out/return-visit"
node page.mjs "http://127.0.0.1:$main_port/index.html" "$out" "$out/touch-visit" "$work/touch" "$out/first-visit" \
  "http://127.0.0.1:$copy_port/games/zomperix/" "$work/site/games/zomperix" "http://zomperix.test:$main_port/index.html"
node block.mjs "http://127.0.0.1:$main_port/index.html" "$out" "$out/block-visit" "$root/levels" "$block" "$block_player"
node archive.mjs "http://127.0.0.1:$main_port/index.html"
node cache.mjs "http://127.0.0.1:$main_port/index.html" "$root/build-web" \
  "http://127.0.0.1:$cache_port/games/zomperix/" "$work/site3/games/zomperix"
node phone.mjs "http://127.0.0.1:$main_port/index.html" "$out" "$out/phone-visit" "$work/server.log"
