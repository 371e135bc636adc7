#!/usr/bin/env bash
# Start-up, idle CPU and memory of the renderer on the offscreen driver, side by side with a bare
# SDL2 + GL program. Usage: bench/render_startup/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/dev}
runs=${2:-15}
bare="$build/bench/render_probe_bare"
scene="$build/bench/render_probe_scene"
export SDL_VIDEODRIVER=offscreen
content=$(mktemp -d)
trap 'rm -rf "$content"' EXIT
"$scene" --prepare "$content"

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

bare_times=() scene_times=()
for ((i = 0; i < runs; i++)); do  # alternate, so both see the same machine
  bare_times+=("$("$bare" first-frame "$(date +%s%N)")")
  scene_times+=("$("$scene" --first-frame "$(date +%s%N)" "$content")")
done
b=$(printf '%s\n' "${bare_times[@]}" | median)
s=$(printf '%s\n' "${scene_times[@]}" | median)
echo "first presented frame, median of $runs: bare SDL2+GL ${b} ms, test scene ${s} ms, ratio $(awk -v s="$s" -v b="$b" 'BEGIN {printf "%.2f", s / b}')"
"$scene" --idle 10 "$content"
