#!/usr/bin/env bash
# Plays the day-2 playthroughs in English and Japanese and photographs them on the way: the tea
# table of round 1 as she asks for a dish, the dish drawn, the cakes of round 2 going one by one
# while the player watches, and the dead end of the green dish.
# Usage: docs/screens/take_day2_screens.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen
out="$root/docs/screens"

for lang in english japanese; do
  l=en; [ "$lang" = japanese ] && l=ja
  awk -v out="$out" -v l="$l" '
    /^expect state / { next }
    { print }
    /cut_d02_02 7 / { print "wait 2"; print "screenshot " out "/tea_table_r1_" l ".png" }
    /r_dish_white 3 / { print "screenshot " out "/tea_dish_r1_" l ".png" }
  ' "$root/tests/playthrough/day2_r1_solved.txt" >"$work/r1.$lang.txt"
  awk -v out="$out" -v l="$l" '
    /^expect state / { next }
    /^wait 14.5$/ { print "wait 11"; print "screenshot " out "/tea_clock_r2_" l ".png"; print "wait 3.5"; next }
    { print }
  ' "$root/tests/playthrough/day2_r2_solved.txt" >"$work/r2.$lang.txt"
  # The dead end's script expects English words; the other language plays the same path without them.
  awk -v out="$out" -v l="$l" '
    /^expect log "/ { next }
    { print }
    /^until active Canvas\/BtnRetry/ { print "screenshot " out "/tea_dead_end_" l ".png" }
  ' "$root/tests/playthrough/day2_r1_dead_end.english.txt" >"$work/dead.$lang.txt"
  for s in r1 r2 dead; do
    rm -rf "$work/data"
    "$build/app/corvane" --headless --script "$work/$s.$lang.txt" --content "$root/content" --data-dir "$work/data" --lang "$lang"
  done
done
