#!/usr/bin/env bash
# Runs every command line the README shows, in its order, as a newcomer
# types them into a fresh checkout: the lines of its indented code
# blocks, without their comments. Three of them are taken as they must
# be here: the play command gets --version (it would open a window),
# "sudo" is left out when running as root, and the page's server runs
# until it answers at its address, then is stopped.
#   packaging/readme-commands.sh LOGDIR      in the checkout's root
# One line a command with its time; each command's output goes to
# LOGDIR/N.log. Stops at the first command that fails.
set -euo pipefail
logs="$1"
mkdir -p "$logs"
# A newcomer answers apt's questions with yes.
printf 'APT::Get::Assume-Yes "true";\n' >"$logs/apt.conf"
export APT_CONFIG="$logs/apt.conf" DEBIAN_FRONTEND=noninteractive

# The README's command lines: indented by four spaces after a blank line
# or another such line, comments cut off.
commands() {
  awk '
    /^    [^ ]/ && (blank || code) { line = substr($0, 5); sub(/[ \t]+#.*$/, "", line); print line; code = 1; next }
    { code = 0; blank = ($0 ~ /^[ \t]*$/) }
  ' README.md
}

# The page's server: built and started, asked for its page, stopped.
serve() {
  setsid "$@" &
  local server=$! port="${PORT:-8016}" waited=0
  until { exec 3<>"/dev/tcp/127.0.0.1/$port"; } 2>/dev/null; do
    kill -0 "$server" 2>/dev/null || { wait "$server"; return 1; }
    sleep 2
    waited=$((waited + 2))
    [ "$waited" -lt 1800 ] || { kill -- "-$server"; return 1; }
  done
  printf 'GET / HTTP/1.0\r\n\r\n' >&3
  local status
  IFS= read -r status <&3 || true
  exec 3<&-
  kill -- "-$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  echo "the page answered: $status"
  [[ "$status" == *" 200 "* ]]
}

n=0
while IFS= read -r line; do
  n=$((n + 1))
  read -r -a words <<<"$line"
  [ "${words[0]}" = sudo ] && [ "$(id -u)" = 0 ] && words=("${words[@]:1}")
  case "${words[*]}" in
    scripts/play.sh*) words+=(--version) ;;
  esac
  start=$SECONDS
  run=("${words[@]}")
  case "${words[*]}" in
    "scripts/web.sh serve"*) run=(serve "${words[@]}") ;;
  esac
  # The README's lines are typed into a shell: globs and ~ as a shell takes them.
  if ! eval "${run[*]}" >"$logs/$n.log" 2>&1 </dev/null; then
    echo "readme: FAILED: [$n] $line; the end of $logs/$n.log:" >&2
    tail -30 "$logs/$n.log" >&2
    exit 1
  fi
  echo "readme: [$n] $line: $((SECONDS - start)) s"
done < <(commands)
[ "$n" -gt 0 ] || { echo "readme: FAILED: no command line found in README.md" >&2; exit 1; }
echo "readme: all $n command lines ran"
