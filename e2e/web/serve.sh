# Sourced by the browser checks: serves a folder on 127.0.0.1 at a port
# the system picks, and sets server_pid and port. The caller stops the
# server (kill "$server_pid") and removes the log's folder.
#   start_web_server FOLDER LOG
start_web_server() {
  (cd "$1" && exec python3 -u -m http.server 0 --bind 127.0.0.1) >"$2" 2>&1 &
  server_pid=$!
  port=""
  for _ in $(seq 100); do
    port="$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$2" | head -1)"
    [ -n "$port" ] && return 0
    sleep 0.1
  done
  return 1
}
