#!/usr/bin/env bash
# Builds the Debian package in build-package/ (installed under /usr) and
# checks what it carries: the desktop entry and the AppStream data.
# RelWithDebInfo, stripped by CPack: GCC 12 warns falsely about string
# copies at -O3.
# Prints the path of the .deb on its last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-package"
"$root/scripts/deps.sh" play package
desktop-file-validate "$root/packaging/zomperix.desktop"
appstreamcli validate --no-net "$root/packaging/zomperix.metainfo.xml" >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" >/dev/null
rm -f "$build"/zomperix_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/zomperix_*.deb)"
echo "package: $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version), $(du -k "$deb" | cut -f1) KiB"
echo "package: Depends: $(dpkg-deb -f "$deb" Depends)"
echo "$deb"
