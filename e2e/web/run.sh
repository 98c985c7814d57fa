#!/usr/bin/env bash
# The web build in a real browser: headless Chromium (Debian's), driven
# by puppeteer-core over the DevTools protocol, loads the page from a
# local server on 127.0.0.1 and plays two visits (first-visit.txt, then a
# reload and return-visit.txt). At every snap the canvas must equal the
# headless device's picture of the same moment, pixel for pixel outside
# the pointer; at the end the files the browser stored must equal the
# headless run's. Pictures of failures go to build/web-session-output.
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
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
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

# Our own server, on a port the system picks.
# shellcheck source=serve.sh
. "$root/e2e/web/serve.sh"
start_web_server "$root/build-web" "$work/server.log" || fail "the web server did not start: $(cat "$work/server.log")"
echo "web-session: serving build-web/ on 127.0.0.1:$port"

cd "$root/e2e/web"
WEB_DIR="$root/build-web" node session.mjs "http://127.0.0.1:$port/index.html" "$out" "$work/folder" "$out/first-visit" "$out/return-visit"
