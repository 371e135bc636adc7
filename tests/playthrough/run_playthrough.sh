#!/bin/sh
# Plays one scripted playthrough from a fresh data folder: run_playthrough.sh GAME SCRIPT DATA_DIR LANG
# The script's own exit status is the test's result. With CORVANE_UPDATE_REFERENCES=1 in the
# environment, the script's `expect state FILE` lines write their references instead of comparing.
set -e
game=$1 script=$2 data=$3 lang=$4
rm -rf "$data"
mkdir -p "$data"
update=
[ "${CORVANE_UPDATE_REFERENCES:-}" = 1 ] && update=--update-references
SDL_VIDEODRIVER=offscreen exec "$game" --headless --script "$script" --data-dir "$data" --lang "$lang" $update
