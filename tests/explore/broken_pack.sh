#!/bin/sh
# The explorer on broken copies of the pack names what became unreachable:
# broken_pack.sh EXPLORE CONTENT SCRATCH
#   1. a reaction row of day 1 points at the blue apple's cut list by a misspelt id;
#   2. the drawing-start cut list of day 1 is cut off before its drawing starts.
set -u
explore=$1 content=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0

# A copy of the pack (hard links where the file system allows) whose English scenario folder is a
# copy of its own, to be broken.
copy_pack() {
    pack=$scratch/$1
    cp -al "$content" "$pack" 2>/dev/null || cp -r "$content" "$pack"
    rm -rf "$pack/Scenario_english"
    cp -r "$content/Scenario_english" "$pack/"
}

expect_in_report() {
    if ! grep -qF -- "$2" "$scratch/$1/out/report.txt"; then
        echo "$1: the report does not say: $2"
        failures=$((failures + 1))
    fi
}

explore_copy() {
    if "$explore" --content "$scratch/$1" --chapter 1 1 --out "$scratch/$1/out" >/dev/null; then
        echo "$1: the explorer found nothing wrong"
        failures=$((failures + 1))
    fi
}

day1=Scenario_english/Cut/d01/r01

copy_pack misspelt
sed -i 's/,r_apple_blue$/,r_apple_bleu/' "$scratch/misspelt/$day1/reaction/m01/reaction.csv"
explore_copy misspelt
expect_in_report misspelt "dead end 1 dead_eyes NOT REACHED"
expect_in_report misspelt "a cut list was asked for but is missing: Cut/d01/r01/reaction/m01/r_apple_bleu"
expect_in_report misspelt "    Cut/d01/r01/reaction/m01/r_apple_blue"
expect_in_report misspelt "dead_peeled        reached"
# The row without a cut list takes the no-reaction path, so play goes on to the end of the chapter.
expect_in_report misspelt "chapter end DayScene (day 2, round 1)"

copy_pack cut_off
sed -i '/^event,drawStart,/d' "$scratch/cut_off/$day1/draw/cut_draw01.csv"
explore_copy cut_off
for dead in "1 dead_eyes" "2 dead_peeled" "3 dead_rolled"; do
    expect_in_report cut_off "dead end $dead NOT REACHED"
done
# The clock kills during the search, before any drawing.
expect_in_report cut_off "dead_kept_waiting  reached"
expect_in_report cut_off "NO END OF THE CHAPTER REACHED"
expect_in_report cut_off "reaction rows never played (8):"
expect_in_report cut_off "    Cut/d01/r01/reaction/m01/r_apple_red"

[ $failures -eq 0 ] && rm -rf "$scratch"
exit $failures
