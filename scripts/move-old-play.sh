#!/usr/bin/env bash
# Moves the players of an older checkout's play/ folder into the player
# data folder, once: only when play/ has players and the data folder has
# none, and never over a file of the data folder. Copies of shipped
# levels are dropped; a symbolic link moves as a link to the file it
# names, so that a relative one does not dangle in its new place.
#   move-old-play.sh OLD DATA LEVELS
set -euo pipefail
old="$1" data="$2" levels="$3"

# The number of players in a player list (its first line), 0 without one.
players() {
  local count=""
  [ -s "$1" ] && count="$(head -n 1 "$1" | tr -dc '0-9' | cut -c1-9)"
  echo $((10#${count:-0}))
}

if [ -d "$old" ] && [ "$(players "$old/spin.dat")" -gt 0 ]; then
  if [ "$(players "$data/spin.dat")" -gt 0 ]; then
    echo "play: $old still holds players, but $data has its own; both are left as they are." >&2
  else
    mkdir -p "$data"
    clash=""
    for file in "$old"/* "$old"/.[!.]*; do
      [ -e "$file" ] || continue
      name="$(basename "$file")"
      # A copy of a shipped level is not progress; the game has the original.
      if [[ "$name" == *.lvl ]] && cmp -s "$file" "$levels/$name"; then continue; fi
      # An empty player list in the data folder holds nothing to keep.
      if [ -e "$data/$name" ] && ! { [ "$name" = spin.dat ] && [ ! -s "$data/$name" ]; }; then
        clash="$clash $name"
      fi
    done
    if [ -n "$clash" ]; then
      echo "play: not moving $old: $data already has:$clash" >&2
    else
      for file in "$old"/* "$old"/.[!.]*; do
        [ -e "$file" ] || continue
        name="$(basename "$file")"
        if [[ "$name" == *.lvl ]] && cmp -s "$file" "$levels/$name"; then rm -f "$file"; continue; fi
        [ "$name" = spin.dat ] && [ -e "$data/spin.dat" ] && [ ! -s "$data/spin.dat" ] && rm -f "$data/spin.dat"
        # A relative link would name another file from the data folder:
        # it moves as a link to the file it names now.
        if [ -L "$file" ]; then ln -sfn -- "$(readlink -f -- "$file")" "$file"; fi
        mv -n "$file" "$data/$name"
      done
      rmdir "$old" 2>/dev/null || true
      echo "play: the players of $old are now in $data"
    fi
  fi
fi

