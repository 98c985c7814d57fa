# Sourced by the set-up scripts.
# step NAME LOG COMMAND...: one line "$step_prefix: NAME"; the command's
# output goes to LOG and its end is shown when it fails. With
# ZX_VERBOSE=1 the output is shown as it comes instead.
step() {
  local name="$1" log="$2"
  shift 2
  echo "$step_prefix: $name"
  if [ "${ZX_VERBOSE:-0}" = 1 ]; then "$@"; return; fi
  if ! "$@" >"$log" 2>&1 </dev/null; then
    echo "$step_prefix: FAILED: $name; the end of $log:" >&2
    tail -40 "$log" >&2
    exit 1
  fi
}
