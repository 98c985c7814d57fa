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
# name other than localhost. Pictures of failures go to
# build/web-session-output.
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
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$copy_pid" ] && kill "$copy_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The headless reference of both visits, in one folder, as the browser keeps one.
mkdir -p "$work/folder"
cp "$root"/levels/*.lvl "$work/folder/"
: >"$work/folder/spin.dat"
for part in first-visit return-visit; do
  (cd "$work/folder" && "$build/e2e_reference" "$root/e2e/web/$part.txt" "$out/$part") >/dev/null ||
    fail "the headless reference of $part failed"
  for png in "$out/$part"/*.png; do
    convert "$png" -depth 8 "rgb:${png%.png}.rgb"
  done
done

# The phone's visit, played by touch, in a folder of its own.
mkdir -p "$work/touch"
cp "$root"/levels/*.lvl "$work/touch/"
: >"$work/touch/spin.dat"
(cd "$work/touch" && "$build/e2e_reference" "$root/e2e/web/touch-visit.txt" "$out/touch-visit") >/dev/null ||
  fail "the headless reference of touch-visit failed"
for png in "$out/touch-visit"/*.png; do
  convert "$png" -depth 8 "rgb:${png%.png}.rgb"
done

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
main_pid="$server_pid"
start_web_server "$work/site" "$work/copy.log" || fail "the second web server did not start"
copy_pid="$server_pid"
copy_port="$port"
server_pid="$main_pid"

cd "$root/e2e/web"
WEB_DIR="$root/build-web" node session.mjs "http://127.0.0.1:$main_port/index.html" "$out" "$work/folder" "$out/first-visit" "$out/return-visit"
node page.mjs "http://127.0.0.1:$main_port/index.html" "$out" "$out/touch-visit" "$work/touch" "$out/first-visit" \
  "http://127.0.0.1:$copy_port/games/zomperix/" "$work/site/games/zomperix" "http://zomperix.test:$main_port/index.html"
