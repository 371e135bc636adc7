#!/usr/bin/env bash
# Plays the solved day-7 and day-8 playthroughs in English and Japanese and photographs them on the
# way: the girls coming out of the dead picture (English only, from the day-7 dead end), the black
# girl and the shell's colour coming back, two frames of the ending roll, the finish with the
# coloured shell, and the title in its cleared state.
# Usage: docs/screens/take_last_days_screens.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen
out="$root/docs/screens"

# The dead end's battle up to its hesitation, and the picture a moment after the girls came out.
awk -v out="$out" '
  { print }
  /^until drawing Watching/ { print "wait 3"; print "screenshot " out "/girls_appear_en.png"; exit }
' "$root/tests/playthrough/day7_dead_end.english.txt" >"$work/appear.txt"
"$build/app/corvane" --headless --script "$work/appear.txt" --content "$root/content" --data-dir "$work/data-appear" --lang english

for lang in english japanese; do
  l=en; [ "$lang" = japanese ] && l=ja
  awk -v out="$out" -v l="$l" '
    /^expect state / { next }
    { print }
    /cut_d07_03 3 / { print "screenshot " out "/black_girl_" l ".png" }
    /cut_d07_03 8 / { print "screenshot " out "/colour_back_" l ".png" }
  ' <("$root/tests/playthrough/flatten.sh" "$root/tests/playthrough/day7_solved.txt") >"$work/day7.$lang.txt"
  awk -v out="$out" -v l="$l" '
    /^expect state / { next }
    /^wait 100$/ { print "wait 45"; print "screenshot " out "/ending_roll_1_" l ".png";
                   print "wait 55"; print "screenshot " out "/ending_roll_2_" l ".png"; next }
    { print }
    /^until active Canvas\/BtnTitle/ { print "screenshot " out "/finish_shell_" l ".png" }
  ' <("$root/tests/playthrough/flatten.sh" "$root/tests/playthrough/day8_solved.txt") >"$work/day8.$lang.txt"
  # The finish shows the shell saved on day 7, so day 8 plays on from day 7's data.
  "$build/app/corvane" --headless --script "$work/day7.$lang.txt" --content "$root/content" --data-dir "$work/data-$lang" --lang "$lang"
  "$build/app/corvane" --headless --script "$work/day8.$lang.txt" --content "$root/content" --data-dir "$work/data-$lang" --lang "$lang"
  printf 'wait 4\nscreenshot %s/title_cleared_%s.png\n' "$out" "$l" >"$work/title.$lang.txt"
  "$build/app/corvane" --headless --script "$work/title.$lang.txt" --content "$root/content" --data-dir "$work/data-$lang" --lang "$lang"
done
