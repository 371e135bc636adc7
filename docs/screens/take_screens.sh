#!/usr/bin/env bash
# Plays the solved day-1 playthrough in English and Japanese and photographs it on the way: the
# atelier with a message, a balloon over the picture, a side view of the atelier, the dining room and the open colour wheel. The title, day card
# and dead-end pictures come from their own playthroughs. Usage: docs/screens/take_screens.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen

for lang in english japanese; do
  short=${lang:0:2}; [ "$lang" = japanese ] && short=ja
  script="$work/tour.$lang.txt"
  # One script serves every language, so its anchors hold for all; its state reference lies beside
  # the script, not in this copy, and is left to the playthrough test.
  awk -v out="$root/docs/screens" -v l="$short" '
    /^expect state / { next }
    { print }
    NR == 74 { print "wait 1.5"; print "screenshot " out "/balloon_" l ".png" }
    NR == 100 { print "wait 2"; print "screenshot " out "/atelier_message_" l ".png" }
    NR == 106 && l == "en" { print "screenshot " out "/atelier_side_view.png" }
    NR == 117 && l == "en" { print "screenshot " out "/dining_room.png" }
    NR == 158 { print "screenshot " out "/roulette_open_" l ".png" }
  ' <("$root/tests/playthrough/flatten.sh" "$root/tests/playthrough/day1_solved.txt") >"$script"
  "$build/app/corvane" --headless --script "$script" --content "$root/content" --data-dir "$work/data-$lang" --lang "$lang"
done
