#!/usr/bin/env bash
# The package on a fresh Debian 12, as a newcomer meets it: a minimal
# system made by debootstrap --variant=minbase from the mirror the host's
# apt uses; in one copy of it the README's command (scripts/package.sh)
# builds the .deb and runs lintian; a second, untouched copy installs it
# with apt, checks what it installed and plays the installed game from
# its menu entry's Exec on Xvfb, as an ordinary user with an empty HOME
# (packaging/check-installed.sh). The package is built by the README's
# own command: every command line the README shows runs in the first
# copy, in order (packaging/readme-commands.sh: the play command up to
# the game's --version), and the checkout there must hold no file
# afterwards that git neither knows nor ignores.
#
#   packaging/check-fresh-debian.sh      as root (debootstrap and chroot need it)
#
# Everything happens in build-fresh/ (WORK=... for another folder): the
# host's apt state is only read, debootstrap is taken from its .deb if
# the host lacks it, and the chroots run in their own mount and PID
# namespaces, so their mounts and processes end with them. The systems
# and the package cache are removed at the end; the logs and the .deb
# stay in build-fresh/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="${WORK:-$root/build-fresh}"
suite=bookworm
export JOBS="${JOBS:-$(nproc)}"
[ "$(id -u)" = 0 ] || { echo "fresh: must run as root (debootstrap and chroot need it)" >&2; exit 1; }
for tool in unshare chroot dpkg-deb apt-get wget gpgv git; do
  command -v "$tool" >/dev/null || { echo "fresh: $tool is missing on this machine" >&2; exit 1; }
done

logs="$work/logs"
pristine="$work/pristine"
builder="$work/builder"
player="$work/player"
cache="$work/archives"

# A folder is removed only when nothing is mounted below it.
remove() {
  local dir="$1"
  [ -e "$dir" ] || return 0
  if findmnt -rn -o TARGET | grep -qF "$(realpath "$dir")"; then
    echo "fresh: FAILED: something is still mounted below $dir; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}
cleanup() { for dir in "$pristine" "$builder" "$player" "$cache" "$work/debs" "$work/apt" "$work/debootstrap"; do remove "$dir" || true; done; }
cleanup
rm -rf "$logs" "$work"/zomperix_*.deb
mkdir -p "$logs" "$cache/partial" "$work/debs"
trap cleanup EXIT
# A time limit's signal reaches the whole process group: unshare ends its
# namespace (--kill-child), and the systems are removed on the way out.
trap 'exit 1' TERM INT HUP

# step LOG NAME COMMAND...: one line with its time; its output in logs/LOG.log.
step() {
  local log="$logs/$1.log" name="$2" start=$SECONDS
  shift 2
  if ! "$@" >"$log" 2>&1 </dev/null; then
    echo "fresh: FAILED: $name; the end of $log:" >&2
    tail -40 "$log" >&2
    exit 1
  fi
  echo "fresh: $name: $((SECONDS - start)) s"
}

# COMMAND in the system ROOT: its own mount and PID namespaces, /proc,
# a private /dev/pts and /dev/shm, the package cache of this run.
in_root() {
  local system="$1"
  shift
  unshare --mount --pid --fork --kill-child --propagation private -- bash -c '
    set -e
    system="$1" cache="$2"
    shift 2
    mount -t proc proc "$system/proc"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$system/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$system/dev/shm"
    mount --bind "$cache" "$system/var/cache/apt/archives"
    exec chroot "$system" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 JOBS="$JOBS" \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
  ' in_root "$system" "$cache" "$@"
}

# The checkout's files (as scripts/package.sh takes them) into FOLDER.
copy_tree() {
  mkdir -p "$1"
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xf - -C "$1"
}

# The mirrors of the host's apt for this release.
targets="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' | sort -u)"
mirror="$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$targets")"
[ -n "$mirror" ] || { echo "fresh: the host's apt uses no mirror of $suite" >&2; exit 1; }

debootstrap="$(command -v debootstrap || true)"
fetch_debootstrap() {
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache" "$work/debootstrap"
  local private=(-o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
  apt-get "${private[@]}" update
  (cd "$work/apt" && apt-get "${private[@]}" download debootstrap)
  dpkg-deb -x "$work"/apt/debootstrap_*.deb "$work/debootstrap"
}
if [ -z "$debootstrap" ]; then
  step fetch "debootstrap from its package" fetch_debootstrap
  export DEBOOTSTRAP_DIR="$work/debootstrap/usr/share/debootstrap"
  debootstrap="$work/debootstrap/usr/sbin/debootstrap"
fi

make_system() {
  "$debootstrap" --variant=minbase --cache-dir="$work/debs" "$suite" "$pristine" "$mirror"
  awk -v suite="$suite" 'index($2, suite) == 1 { print "deb " $1 " " $2 " main" }' <<<"$targets" \
    >"$pristine/etc/apt/sources.list"
  cp -L /etc/resolv.conf "$pristine/etc/resolv.conf"
  mkdir -p "$pristine/dev/pts" "$pristine/dev/shm"
  rm -f "$pristine/dev/ptmx"
  ln -s pts/ptmx "$pristine/dev/ptmx"
  rm -rf "$pristine"/var/cache/apt/archives/*.deb
  du -sm "$pristine" | cut -f1 >"$work/pristine-mb"
}
step debootstrap "debootstrap --variant=minbase $suite from $mirror" make_system
echo "fresh: the minimal system: $(cat "$work/pristine-mb") MB, $(in_root "$pristine" dpkg-query -W | wc -l) packages"

# 1. Every command line of the README, as a newcomer types them, in a
# copy of the checkout that is a git checkout of its own; afterwards git
# must find no file in it that it neither knows nor ignores.
cp -a "$pristine" "$builder"
checkout="$builder/root/zomperix"
copy_tree "$checkout"
git -C "$checkout" init -q
git -C "$checkout" add -A
git -C "$checkout" -c user.name=fresh -c user.email=fresh@localhost commit -qm "the checkout as copied"
step readme "every command line of the README" in_root "$builder" bash -c \
  'cd /root/zomperix && packaging/readme-commands.sh /root/readme-logs'
sed 's/^readme: /fresh: /' "$logs/readme.log"
cp -r "$builder/root/readme-logs" "$logs/readme"
# The lines CI's log shows of the set-up scripts and the package.
for n in $(sed -n 's/^readme: \[\([0-9]*\)\] \(scripts\/play.sh\|scripts\/test.sh\|scripts\/package.sh\).*/\1/p' "$logs/readme.log"); do
  echo "fresh: [$n] said $(wc -l <"$logs/readme/$n.log") lines: $(tr '\n' '|' <"$logs/readme/$n.log" | cut -c1-400)"
done
untracked="$(git -C "$checkout" status --porcelain)"
if [ -n "$untracked" ]; then
  echo "fresh: FAILED: the README's commands left files in the checkout that git does not know:" >&2
  printf '%s\n' "$untracked" | head -20 >&2
  exit 1
fi
echo "fresh: the checkout holds no file it did not hold before (git status --porcelain is empty)"
deb="$(ls "$checkout"/build-package/zomperix_*.deb)"
cp "$deb" "$work/"
deb_name="$(basename "$deb")"
remove "$builder"

# 2. Installed with apt on an untouched copy, checked and played.
cp -a "$pristine" "$player"
remove "$pristine"
cp "$work/$deb_name" "$player/tmp/"
copy_tree "$player/home/player/zomperix"
step installed "packaging/check-installed.sh" in_root "$player" bash -c "
  useradd --create-home --shell /bin/bash player 2>/dev/null || useradd --shell /bin/bash player
  chown -R player: /home/player
  cd /home/player/zomperix && packaging/check-installed.sh /tmp/$deb_name --player player"
grep '^installed: ' "$logs/installed.log" | sed 's/^/fresh: /' || true
grep -E '^e2e: (session|spin.dat|a start)' "$logs/installed.log" | sed 's/^/fresh: /' || true
echo "fresh: all passed in $SECONDS s; the logs are in $logs"
