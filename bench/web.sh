#!/usr/bin/env bash
# Figures of the web build: the gzipped size of what a browser loads, the
# first frame after opening the page (beside a trivial canvas page and a
# page that only compiles the game's .wasm), idle CPU at the main menu, and the
# intro's length against its nominal length (headless, bench/intro_length),
# in Debian's headless Chromium against a server on 127.0.0.1.
# SKIP_INTRO=1 leaves out the intro (it plays for four minutes); BEFORE=DIR
# (another build's build-web/, for example of the commit before a change)
# measures that page's first frame too, alternating.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
"$root/scripts/web-deps.sh" test
"$root/scripts/web.sh" >/dev/null
# intro_length is one of the benchmarks, built only with them.
cmake -S "$root" -B "$build" -DZX_BENCH=ON >/dev/null
cmake --build "$build" --target intro_length -j "${JOBS:-4}" >/dev/null

web="$root/build-web"
js=$(gzip -9 -c "$web/zomperix.js" | wc -c)
wasm=$(gzip -9 -c "$web/zomperix.wasm" | wc -c)
# The page and its modules, each gzipped as it would be served.
page=0
for file in "$web/index.html" "$web"/js/*.js; do page=$((page + $(gzip -9 -c "$file" | wc -c))); done
echo "web_figures: zomperix.wasm $(stat -c %s "$web/zomperix.wasm") bytes, zomperix.js $(stat -c %s "$web/zomperix.js") bytes;" \
  "gzip -9: wasm $wasm + js $js = $((wasm + js)) bytes ($(( (wasm + js + 512) / 1024 )) KiB), index.html and its modules $page bytes"

read -r nominal hash < <("$build/intro_length" | sed -n 's/.*nominal \([0-9.]*\) ms.*picture \([0-9a-f]*\).*/\1 \2/p')
work="$(mktemp -d)"
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
# shellcheck source=../e2e/web/serve.sh
. "$root/e2e/web/serve.sh"
# The page and, beside it, the trivial canvas page that is its baseline.
cp -r "$web" "$work/site"
cp "$root/e2e/web/trivial.html" "$root/e2e/web/compile-only.html" "$work/site/"
[ -n "${BEFORE:-}" ] && cp -r "$BEFORE" "$work/site/before"
start_web_server "$work/site" "$work/server.log" || { echo "bench: the web server did not start" >&2; exit 1; }
cd "$root/e2e/web"
[ -n "${BEFORE:-}" ] && export BEFORE_URL="http://127.0.0.1:$port/before/index.html"
export COMPILE_URL="http://127.0.0.1:$port/compile-only.html"
node figures.mjs "http://127.0.0.1:$port/index.html" "${LOADS:-10}" "$nominal" "$hash" \
  "http://127.0.0.1:$port/trivial.html" "$([ "${SKIP_INTRO:-0}" = 1 ] && echo skip-intro)"
