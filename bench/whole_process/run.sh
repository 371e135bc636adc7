#!/usr/bin/env bash
# The game against a bare SDL2 + OpenGL program, as whole processes (every thread counted), on the
# offscreen driver at the game's window size, in pairs so that both see the same machine:
#   start-up   the first presented frame and the first that is not black, launch to swap
#   title      the executable left waiting on its title: share of one core, frames a second, peak
#              resident memory, against the bare program's 60-frame loop, plain and flushed (the
#              offscreen driver's swap does not flush, so the plain loop never draws its frames;
#              the game flushes each frame before its swap)
#   per frame  CPU per presented frame on the title, the atelier with a message, the open colour
#              wheel and the busy test scene, against the bare program's frame; and the wall-clock
#              time per frame, drawn back to back
#   atelier    the atelier waiting with its message shown (its cursor pulsing, the girl in the
#              picture breathing): share of one core, frames a second, and the peak resident memory
#              of the day-1 main scene
#   still      the files list, where nothing animates: share of one core, frames a second
# Prints the median and the spread (lowest to highest) of each figure.
# Usage: bench/whole_process/run.sh [BUILD_DIR] [RUNS] [SECONDS]
set -euo pipefail
build=${1:-build/release}
runs=${2:-7}
seconds=${3:-10}
bench="$build/bench"
game="$build/app/corvane"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results="$work/results"

record() { echo "$1 $2" >>"$results"; }  # figure value
field() { awk -v k="$1" '{for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1)}'; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
swaps() { python3 -c 'import struct,sys; print(struct.unpack("ddQ", open(sys.argv[1], "rb").read(24))[int(sys.argv[2])])' "$1" "$2"; }
hz=$(getconf CLK_TCK)

for ((run = 0; run < runs; ++run)); do
  record bare_first_frame_ms "$("$bench/render_probe_bare" --size 450x800 first-frame "$(date +%s%N)")"

  # The executable as a player starts it, on a fresh installation, left on its title.
  data="$work/data$run"
  SWAP_PROBE_FILE="$work/swaps" SWAP_PROBE_START_NS=$(date +%s%N) LD_PRELOAD="$bench/libswap_probe.so" \
    "$game" --data-dir "$data" --lang english >/dev/null 2>&1 &
  pid=$!
  sleep 7
  w0=$(date +%s%N) t0=$(ticks $pid) s0=$(swaps "$work/swaps" 2)
  sleep "$seconds"
  w1=$(date +%s%N) t1=$(ticks $pid) s1=$(swaps "$work/swaps" 2)
  elapsed=$(awk -v a="$w0" -v b="$w1" 'BEGIN {print (b - a) / 1e9}')  # the reads take time too
  record title_peak_rss_mib "$(awk '/VmHWM/ {print $2 / 1024}' /proc/$pid/status)"
  kill -TERM $pid
  wait $pid || true
  record game_first_frame_ms "$(swaps "$work/swaps" 0)"
  record game_first_lit_frame_ms "$(swaps "$work/swaps" 1)"
  record title_cpu_percent "$(awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$elapsed" 'BEGIN {print 100 * (b - a) / hz / s}')"
  record title_fps "$(awk -v a="$s0" -v b="$s1" -v s="$elapsed" 'BEGIN {print (b - a) / s}')"
  line=$("$bench/render_probe_bare" --size 450x800 loop "$seconds")
  record bare_loop_cpu_percent "$(field cpu_percent <<<"$line")"
  record bare_loop_fps "$(field fps <<<"$line")"
  line=$("$bench/render_probe_bare" --size 450x800 flushed-loop "$seconds")
  record bare_flushed_loop_cpu_percent "$(field cpu_percent <<<"$line")"

  record bare_cpu_ms_per_frame "$("$bench/render_probe_bare" --size 450x800 frames 120 | field cpu_ms_per_frame)"
  for screen in title atelier roulette busy; do
    rm -rf "$data"
    line=$("$bench/game_probe" $screen frames 120 "$data")
    record "${screen}_cpu_ms_per_frame" "$(field cpu_ms_per_frame <<<"$line")"
    record "${screen}_wall_ms_per_frame" "$(field wall_ms_per_frame <<<"$line")"
  done
  rm -rf "$data"
  line=$("$bench/game_probe" atelier wait "$seconds" "$data")
  record atelier_waiting_cpu_percent "$(field cpu_percent <<<"$line")"
  record atelier_waiting_fps "$(field fps <<<"$line")"
  record main_scene_peak_rss_mib "$(field peak_rss_mib <<<"$line")"
  rm -rf "$data"
  line=$("$bench/game_probe" files wait "$seconds" "$data")
  record still_cpu_percent "$(field cpu_percent <<<"$line")"
  record still_fps "$(field fps <<<"$line")"
  rm -rf "$data"
done

python3 - "$results" <<'PY'
import statistics, sys
figures = {}
for line in open(sys.argv[1]):
    k, v = line.split()
    figures.setdefault(k, []).append(float(v))
med = {k: statistics.median(v) for k, v in figures.items()}
for k, v in figures.items():
    print(f"{k:28} median {med[k]:9.3f}   spread {min(v):9.3f} .. {max(v):9.3f}   ({len(v)} runs)")
def ratio(label, a, b):
    print(f"{label:44} {med[a] / med[b]:7.2f}")
print()
ratio("first presented frame / bare", "game_first_frame_ms", "bare_first_frame_ms")
ratio("first non-black frame / bare first frame", "game_first_lit_frame_ms", "bare_first_frame_ms")
ratio("title waiting CPU / bare 60-frame loop", "title_cpu_percent", "bare_loop_cpu_percent")
ratio("title waiting CPU / bare flushed 60-frame loop", "title_cpu_percent", "bare_flushed_loop_cpu_percent")
for s in ("title", "atelier", "roulette", "busy"):
    ratio(f"{s} CPU per frame / bare frame", f"{s}_cpu_ms_per_frame", "bare_cpu_ms_per_frame")
PY
