#!/usr/bin/env bash
# Playthroughs as whole processes on the fixed clock, headless: by default the whole story in one
# sitting and the solved day-7 and day-8 playthroughs (to the ending roll's end, the finish and the
# cleared title), each played by the game executable from a fresh data folder, against the same
# executable left on a one-second script (start-up and the splash, nothing of the story). For each:
# simulated seconds per CPU second (user and system time of the whole process, every thread) and
# peak resident memory, as the median and the spread (lowest to highest) of RUNS runs, with the
# ratios to the bare run. NAME is a script of tests/playthrough without its ".txt".
# Usage: bench/whole_process/playthroughs.sh [BUILD_DIR] [RUNS] [NAME...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/release}
runs=${2:-5}
shift $(($# < 2 ? $# : 2))
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(whole_game.english day7_solved day8_solved)
game="$build/app/corvane"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 1\n' >"$work/bare.txt"

# One run: prints "simulated_s cpu_s peak_rss_mib".
play() {
  local script=$1 data="$work/data"
  rm -rf "$data"
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$game" --headless --script "$script" --content "$root/content" \
    --data-dir "$data" --lang english >"$work/out" 2>&1
  local simulated
  simulated=$(sed -n 's/.*passed (\([0-9.]*\) s of game time).*/\1/p' "$work/out" | tail -1)
  awk -v s="$simulated" '{printf "%s %.3f %.1f\n", s, $1 + $2, $3 / 1024}' "$work/time"
}

summary() {  # name values...: median and spread
  local name=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v n="$name" '{v[NR] = $1} END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%-34s median %10.2f   spread %10.2f .. %-10.2f\n", n, m, v[1], v[NR]}'
}

for name in bare "${names[@]}"; do
  script="$work/bare.txt"
  # without the state comparison; its parts are still read from beside the original
  [ "$name" = bare ] || grep -v '^expect state ' "$root/tests/playthrough/$name.txt" |
    sed "s|^include |include $root/tests/playthrough/|" >"$work/$name.txt"
  [ "$name" = bare ] || script="$work/$name.txt"
  speeds=() rss=() cpus=()
  for ((run = 0; run < runs; ++run)); do
    read -r simulated cpu peak < <(play "$script")
    cpus+=("$cpu")
    rss+=("$peak")
    speeds+=("$(awk -v s="$simulated" -v c="$cpu" 'BEGIN {print s / c}')")
  done
  summary "$name cpu_s" "${cpus[@]}"
  summary "$name simulated_s_per_cpu_s" "${speeds[@]}"
  summary "$name peak_rss_mib" "${rss[@]}"
  if [ "$name" = bare ]; then
    bare_rss=$(printf '%s\n' "${rss[@]}" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
  else
    mid=$(printf '%s\n' "${rss[@]}" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
    awk -v a="$mid" -v b="$bare_rss" -v n="$name" 'BEGIN {printf "%-34s %.2f x the bare run\n", n " peak_rss ratio", a / b}'
  fi
done
