#!/bin/sh
# Every option that --help lists is in the manual page: the game's in
# zomperix(6); the level tool's own options in zomperix-levels(6), and
# each command's options in that command's entry of COMMANDS.
#   manual_pages.sh GAME TOOL GAME_PAGE TOOL_PAGE
set -u
game="$1" tool="$2" game_page="$3" tool_page="$4"
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# The page's text without roff's escapes of hyphens and fonts.
plain() { sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\(mu/x/g' "$1"; }
# The options a --help text lists (the left column of its option lines).
options() { sed -n 's/^  \(-[-a-zA-Z0-9,]*\).*/\1/p' | tr ',' '\n' | grep -E '^-' ; }
# The commands a --help text lists under "Subcommands:".
commands() { sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'; }
# An entry of COMMANDS: the .TP entries whose tag starts with the command.
entry() {
  plain "$tool_page" | awk -v command="$1" '
    /^\.SH / { section = $2; taking = 0; next }
    section != "COMMANDS" { next }
    /^\.TP/ { tag = 1; next }
    tag { taking = ($1 == command); tag = 0 }
    taking { print }'
}
# has TEXT OPTION: OPTION stands in TEXT as a word of its own.
has() { printf '%s\n' "$1" | grep -Eq -- "(^|[^-a-zA-Z0-9])$2([^-a-zA-Z0-9]|\$)"; }

checked=0
help="$("$game" --help)" || fail "$game --help"
page="$(plain "$game_page")"
for option in $(printf '%s\n' "$help" | options); do
  checked=$((checked + 1))
  has "$page" "$option" || fail "zomperix --help lists $option, zomperix(6) does not"
done

help="$("$tool" --help)" || fail "$tool --help"
page="$(plain "$tool_page")"
for option in $(printf '%s\n' "$help" | sed '/^Subcommands:/,$d' | options); do
  checked=$((checked + 1))
  has "$page" "$option" || fail "zomperix-levels --help lists $option, zomperix-levels(6) does not"
done
list="$(printf '%s\n' "$help" | commands)"
[ -n "$list" ] || fail "zomperix-levels --help lists no commands"
for command in $list; do
  text="$(entry "$command")"
  [ -n "$text" ] || { fail "zomperix-levels(6) has no entry for the command $command"; continue; }
  for option in $("$tool" "$command" --help | options); do
    [ "$option" = -h ] || [ "$option" = --help ] && continue
    checked=$((checked + 1))
    has "$text" "$option" || fail "zomperix-levels $command --help lists $option, its entry in zomperix-levels(6) does not"
  done
done

for page_file in "$game_page" "$tool_page"; do
  grep -q '@[A-Z_]*@' "$page_file" && fail "$page_file still holds a placeholder: $(grep -o '@[A-Z_]*@' "$page_file" | head -1)"
  plain "$page_file" | grep -q '^\.SH EXIT STATUS' || fail "$page_file has no EXIT STATUS"
done

[ "$failures" = 0 ] || { echo "$failures failed" >&2; exit 1; }
echo "all $checked options of --help are in the manual pages"
