#!/usr/bin/env bash
# The game in a browser.
#   scripts/web.sh          builds build-web/: index.html, zomperix.js, zomperix.wasm
#   scripts/web.sh serve    builds, then serves build-web/ on 127.0.0.1 only
#                           (PORT, default 8016), until Ctrl+C
# Installs Debian's emscripten on first use. The CMake build itself goes
# to build-emscripten/; the native build never needs emscripten.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
"$root/scripts/web-deps.sh"
# Debian's emcc loads Debian's node modules (acorn) through a Node that
# may not be Debian's.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# ZX_WERROR=ON (as CI sets it) makes every warning an error.
flags=(-DCMAKE_BUILD_TYPE=Release "-DZX_WERROR=${ZX_WERROR:-OFF}")
emcmake cmake -S "$root" -B "$root/build-emscripten" "${flags[@]}" >/dev/null 2>&1 ||
  emcmake cmake -S "$root" -B "$root/build-emscripten" "${flags[@]}"
cmake --build "$root/build-emscripten" --target zomperix -j "${JOBS:-$(nproc)}"
mkdir -p "$out"
cp "$root/build-emscripten/zomperix.js" "$root/build-emscripten/zomperix.wasm" "$root/web/"*.html "$out/"
# The page's how-to-play is made from the one in docs/.
python3 "$root/docs/md-to-html.py" "$root/docs/how-to-play.md" "$out/how-to-play.html"
echo "web: build-web/ holds $(cd "$out" && ls | tr '\n' ' ')"
if [ "${1:-}" = serve ]; then
  port="${PORT:-8016}"
  echo "web: open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  cd "$out"
  exec python3 -m http.server "$port" --bind 127.0.0.1
fi
