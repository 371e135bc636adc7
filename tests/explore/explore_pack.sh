#!/bin/sh
# Explores every chapter of a pack and replays every script the explorer wrote with the game itself,
# each from a fresh data folder: explore_pack.sh EXPLORE GAME CONTENT OUT [EXPLORE OPTIONS...]
# Fails when a dead end or an end of a chapter was not reached, or a written script does not replay.
set -e
explore=$1 game=$2 content=$3 out=$4
shift 4
rm -rf "$out"
mkdir -p "$out"
"$explore" --content "$content" --out "$out" "$@"
status=0
for script in "$out"/scripts/*.txt; do
    case $script in *_stuck_*) continue ;; esac
    data="$out/replay-data"
    rm -rf "$data"
    mkdir -p "$data"
    if ! SDL_VIDEODRIVER=offscreen "$game" --headless --script "$script" --content "$content" --data-dir "$data" --lang english >/dev/null; then
        echo "replay failed: $script"
        status=1
    fi
done
rm -rf "$out/replay-data"
exit $status
