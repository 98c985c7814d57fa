#!/usr/bin/env bash
# Installs what the web build needs, if missing: Debian's emscripten and
# the acorn module its JS optimiser loads, python3-markdown for the
# how-to-play page. With "test", also Chromium
# and the browser driver of the web session (puppeteer-core, from the
# lock file in e2e/web; it downloads no browser of its own).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
packages=(emscripten node-acorn python3-markdown)
# A Node or Python that came some other way than Debian's packages counts.
command -v node >/dev/null || packages+=(nodejs)
command -v python3 >/dev/null || packages+=(python3)
if [ "${1:-}" = test ]; then
  packages+=(chromium)
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "web-deps: FAILED: ${missing[*]} must be installed, and this needs root or sudo (neither is at hand): as root, apt-get install ${missing[*]}" >&2
      exit 1
    }
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
if [ "${1:-}" = test ] && [ ! -d "$root/e2e/web/node_modules/puppeteer-core" ]; then
  (cd "$root/e2e/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-fund --no-audit --loglevel=error)
fi
