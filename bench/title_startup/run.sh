#!/usr/bin/env bash
# The game's own start-up and the day-1 playthrough, on the offscreen driver:
#   - process start to the title's first rendered frame (splash time runs on the fixed clock),
#   - the solved day-1 playthrough: game seconds per CPU second, and its peak resident memory.
# Usage: bench/title_startup/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-build/release}
runs=${2:-9}
game=$(cd "$build" && pwd)/app/corvane
export SDL_VIDEODRIVER=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

starts=()
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/data"
  t0=$(date +%s%N)
  (cd "$work" && "$game" --headless --script "$here/first_title_frame.txt" --content "$root/content" \
      --data-dir "$work/data" --lang english >/dev/null)
  starts+=("$(( ($(date +%s%N) - t0) / 1000000 ))")
done
echo "process start to the title's first rendered frame, median of $runs: $(printf '%s\n' "${starts[@]}" | median) ms"

ratios=() rss=()
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/data"
  out=$( { /usr/bin/time -f "%U %S %M" "$game" --headless --script "$root/tests/playthrough/day1_solved.english.txt" \
      --content "$root/content" --data-dir "$work/data" --lang english; } 2>&1 )
  game_s=$(sed -n 's/.*passed (\([0-9.]*\) s of game time).*/\1/p' <<<"$out")
  read -r user sys kib < <(tail -n 1 <<<"$out")
  ratios+=("$(awk -v g="$game_s" -v u="$user" -v s="$sys" 'BEGIN {printf "%.0f", g / (u + s)}')")
  rss+=("$kib")
done
echo "day-1 playthrough ($game_s s of game time): $(printf '%s\n' "${ratios[@]}" | median)x real time per CPU second (median of $runs), peak resident memory $(printf '%s\n' "${rss[@]}" | sort -n | tail -n 1) KiB"
