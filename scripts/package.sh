#!/usr/bin/env bash
# Builds the Debian package the Debian way (debian/, dpkg-buildpackage -b,
# unsigned) in build-package/, checks what it carries (the desktop entry,
# the AppStream data) and runs lintian on it, which must find no error and
# no warning. The checkout itself is left as it is: the build runs in a
# copy of the tracked files, build-package/zomperix-VERSION/.
# Prints the path of the .deb on its last line. -v shows every step's
# output; otherwise each step's goes to build-package/*.log, shown when it
# fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-package"
verbose="${ZX_VERBOSE:-0}"
if [ "${1:-}" = -v ]; then verbose=1; shift; fi
export ZX_VERBOSE="$verbose"

step_prefix=package
# shellcheck source=step.sh
. "$root/scripts/step.sh"

"$root/scripts/deps.sh" package
mkdir -p "$out"
step validate "$out/validate.log" bash -c "desktop-file-validate '$root/packaging/zomperix.desktop' &&
  appstreamcli validate --no-net '$root/packaging/zomperix.metainfo.xml'"

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
src="$out/zomperix-$version"
rm -rf "$src" "$out"/zomperix_* "$out"/zomperix-dbgsym_*
mkdir -p "$src"
# The tracked files (all files but the build folders without git).
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xf - -C "$src"
else
  (cd "$root" && tar --exclude='./build' --exclude='./build-*' --exclude='./play' --exclude='./.git' \
    --exclude='node_modules' -cf - .) | tar -xf - -C "$src"
fi

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${JOBS:-$(nproc)}"
step build "$out/build.log" bash -c "cd '$src' && dpkg-buildpackage -b -us -uc"
deb="$out/zomperix_${version}_${arch}.deb"
changes="$out/zomperix_${version}_${arch}.changes"
[ -f "$deb" ] || { echo "package: FAILED: no $deb" >&2; exit 1; }
rm -rf "$src"

# lintian: no error and no warning; the informational tags are listed
# (docs/packaging.md says why each stays).
step lintian "$out/lintian.log" lintian --fail-on error,warning --display-info --no-tag-display-limit "$changes"
grep -E '^[EWIP]: ' "$out/lintian.log" | sed 's/^/package: lintian: /' || true
echo "package: $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version), $(du -k "$deb" | cut -f1) KiB"
echo "package: Depends: $(dpkg-deb -f "$deb" Depends)"
echo "$deb"
