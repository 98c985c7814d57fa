#!/usr/bin/env bash
# The game in a browser.
#   scripts/web.sh          builds build-web/: index.html and its modules (js/),
#                           zomperix.js, zomperix.wasm, the manifest, the service
#                           worker and the icons
#   scripts/web.sh serve    builds, then serves build-web/ on 127.0.0.1 only
#                           (PORT, default 8016), until Ctrl+C
# Installs Debian's emscripten on first use. The CMake build itself goes
# to build-emscripten/; the native build never needs emscripten. The
# icons are drawn by the level tool from the game's own figure, built
# natively in build-play/ (as scripts/play.sh builds it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
"$root/scripts/web-deps.sh"
"$root/scripts/deps.sh" play
# Debian's emcc loads Debian's node modules (acorn) through a Node that
# may not be Debian's.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# ZX_WERROR=ON (as CI sets it) makes every warning an error.
flags=(-DCMAKE_BUILD_TYPE=Release "-DZX_WERROR=${ZX_WERROR:-OFF}")
emcmake cmake -S "$root" -B "$root/build-emscripten" "${flags[@]}" >/dev/null 2>&1 ||
  emcmake cmake -S "$root" -B "$root/build-emscripten" "${flags[@]}"
cmake --build "$root/build-emscripten" --target zomperix -j "${JOBS:-$(nproc)}"
cmake -S "$root" -B "$root/build-play" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-play" --target zomperix-levels zomperix-first-picture -j "${JOBS:-$(nproc)}" >/dev/null

rm -rf "$out"
mkdir -p "$out"
cp "$root/build-emscripten/zomperix.js" "$root/build-emscripten/zomperix.wasm" "$root/web/manifest.webmanifest" "$out/"
# The page's own code, ES modules loaded by index.html.
cp -r "$root/web/js" "$out/js"
# The page's how-to-play is made from the one in docs/.
python3 "$root/docs/md-to-html.py" "$root/docs/how-to-play.md" "$out/how-to-play.html"
for size in 192 512; do
  "$root/build-play/zomperix-levels" icon --size "$size" "$out/icon-$size.png"
done
"$root/build-play/zomperix-levels" icon --size 512 --maskable "$out/icon-maskable-512.png"
# The game's own first picture, shown by the page before the game runs
# (the version counts it in).
"$root/build-play/zomperix-first-picture" "$out/first-picture.png"
# The build's version names the offline cache: a new build, a new cache.
version="$( (cd "$out" && find . -type f | LC_ALL=C sort | xargs cat; cat "$root/web/index.html" "$root/web/sw.js") |
  sha256sum | cut -c1-16)"
wasm_bytes="$(stat -c %s "$out/zomperix.wasm")"
# The first picture goes into the page itself, drawn with its first bytes.
first_picture="$(base64 -w0 "$out/first-picture.png")"
rm "$out/first-picture.png"
sed -e "s/@VERSION@/$version/g" -e "s/@WASM_BYTES@/$wasm_bytes/g" -e "s#@FIRST_PICTURE@#$first_picture#" \
  "$root/web/index.html" >"$out/index.html"
# The worker caches every file of the page, by its path in build-web/,
# with its SHA-256, so that it caches only this build's bytes.
files="$(cd "$out" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r name; do
  printf '["%s", "%s"], ' "$name" "$(sha256sum "$name" | cut -c1-64)"
done)"
page_digest="$(sha256sum "$out/index.html" | cut -c1-64)"
sed -e "s/@VERSION@/$version/g" -e "s|@FILES@|[\"./\", \"$page_digest\"], ${files%, }|" "$root/web/sw.js" >"$out/sw.js"
# Precompressed beside each file, for servers that send them as they are
# (docs/web.md); the page and the worker name only the plain files.
brotli="$(command -v brotli || true)"
find "$out" -type f ! -name '*.gz' ! -name '*.br' | while read -r file; do
  gzip -9 -n -k -f "$file"
  if [ -n "$brotli" ]; then "$brotli" -q 11 -k -f "$file"; fi
done
echo "web: build-web/ holds $(cd "$out" && ls | grep -v '[.]gz$\|[.]br$' | tr '\n' ' ')(version $version), each file also as .gz${brotli:+ and .br}"
if [ "${1:-}" = serve ]; then
  port="${PORT:-8016}"
  echo "web: open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  cd "$out"
  exec python3 -m http.server "$port" --bind 127.0.0.1
fi
