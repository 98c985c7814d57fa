#!/bin/sh
# The game binary links the window device and the game, never the
# headless test device.
set -e
symbols=$(nm -C "$1")
echo "$symbols" | grep -q "zx::RunProgram" || { echo "no game symbols in $1: is it the game?" >&2; exit 1; }
if echo "$symbols" | grep -q "ScriptedDevice"; then
  echo "$1 carries the scripted device:" >&2
  echo "$symbols" | grep "ScriptedDevice" | head -5 >&2
  exit 1
fi
echo "$1: no scripted-device symbol"
