#!/bin/sh
# Plays SCRIPT, which must fail: the game exits non-zero, names the script's line LINE, and has
# still written the screenshot taken before it. Usage: run_expecting_failure.sh GAME SCRIPT LINE SHOT
game=$1 script=$2 line=$3 shot=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
if SDL_VIDEODRIVER=offscreen "$game" --headless --script "$script" --data-dir "$work/data" >out.txt 2>&1; then
  echo "the script passed, but it should have failed"; cat out.txt; exit 1
fi
name=$(basename "$script")
grep -q "$name:$line:" out.txt || { echo "no \"$name:$line:\" in the output:"; cat out.txt; exit 1; }
[ -s "$shot" ] || [ -s "data/$shot" ] || { echo "no screenshot $shot"; cat out.txt; ls -R; exit 1; }
echo "failed on line $line as expected"
