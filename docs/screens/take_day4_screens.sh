#!/usr/bin/env bash
# Plays the day-4 playthroughs in English and Japanese and photographs them on the way: the girl in
# bed, the still life with four of its five things, a stage of the stage game with its hourglass, the
# box with the fire rising out of it, and the window in the thunder. The seed inside each playthrough
# keeps the stages the same in every run. Usage: docs/screens/take_day4_screens.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen
plays="$root/tests/playthrough"
out="$root/docs/screens"

for lang in english japanese; do
  l=en; [ "$lang" = japanese ] && l=ja
  # line numbers are those of the playthroughs: just before a drag, or just after the brush
  awk -v out="$out" -v l="$l" '
    { print }
    NR == 15 { print "wait 1"; print "screenshot " out "/day4_bed_" l ".png" }
    NR == 200 { print "wait 1"; print "screenshot " out "/day4_still_life_" l ".png" }
    NR == 264 { print "wait 1"; print "screenshot " out "/day4_stage_hourglass_" l ".png" }
  ' "$plays/day4_round1_solved.txt" >"$work/round1.txt"
  "$build/app/corvane" --headless --script "$work/round1.txt" --content "$root/content" --data-dir "$work/data1-$lang" --lang "$lang" >/dev/null

  awk -v out="$out" -v l="$l" '
    { print }
    NR == 114 { print "wait 3.6"; print "screenshot " out "/day4_thunder_" l ".png" }
  ' "$plays/day4_round2_solved.txt" >"$work/round2.txt"
  "$build/app/corvane" --headless --script "$work/round2.txt" --content "$root/content" --data-dir "$work/data2-$lang" --lang "$lang" >/dev/null

  # The red flame of the dead-end playthrough: the lamp breaks, the fire rises, the view reddens.
  awk -v out="$out" -v l="$l" '
    /^expect log / { next }
    { print }
    NR == 84 { print "wait 1.45"; print "screenshot " out "/day4_box_fire_" l ".png" }
  ' "$plays/day4_round2_dead_end.english.txt" >"$work/fire.txt"
  "$build/app/corvane" --headless --script "$work/fire.txt" --content "$root/content" --data-dir "$work/data3-$lang" --lang "$lang" >/dev/null
done
echo "day-4 screens written to $out"
