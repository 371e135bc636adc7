#!/usr/bin/env bash
# Runs the art, layout and sound generators into an empty scratch tree and fails unless every file
# they write is byte-equal to the committed one under content/. Files no generator writes (the few
# drawn by hand) are not compared.
# Usage: check_generated_content.sh SOURCE_DIR SCRATCH_DIR
set -u
root=${1:?usage: check_generated_content.sh SOURCE_DIR SCRATCH_DIR}
scratch=${2:?usage: check_generated_content.sh SOURCE_DIR SCRATCH_DIR}
# Debian's own interpreter: python3-fonttools is installed for it, not for one earlier on PATH.
python=/usr/bin/python3

# In the order they depend on each other: the house art holds the SVG writer the others import, and
# the layout reads the house pictures' sizes.
generators=(
    Textures/House/house_art.py
    Textures/World01/world01_art.py
    Textures/World03/world03_art.py
    Textures/World04/world04_art.py
    Textures/World05/world05_art.py
    Textures/World06/world06_art.py
    Textures/World07/world07_art.py
    Textures/UI/ui_art.py
    Textures/Front/front_art.py
    Textures/Collection/collection_art.py
    Textures/Setting/setting_art.py
    Templates/Main/House/house_layout.py
)

rm -rf "$scratch"
mkdir -p "$scratch"
# Each generator writes beside itself, so it runs from a copy in the scratch tree.
for g in "${generators[@]}"; do
    mkdir -p "$scratch/$(dirname "$g")"
    cp "$root/content/$g" "$scratch/$g"
done
for g in "${generators[@]}"; do
    PYTHONDONTWRITEBYTECODE=1 "$python" "$scratch/$g" >/dev/null || { echo "check_generated_content: $g failed"; exit 1; }
done
"$python" "$root/scripts/make_sounds.py" --out "$scratch" >/dev/null ||
    { echo "check_generated_content: scripts/make_sounds.py failed"; exit 1; }

failed=0
written=0
while IFS= read -r file; do
    written=$((written + 1))
    if [ ! -f "$root/content/$file" ]; then
        echo "content/$file: written by a generator but not committed"
        failed=1
    elif ! cmp -s "$scratch/$file" "$root/content/$file"; then
        echo "content/$file: differs from what its generator writes now"
        failed=1
    fi
done < <(cd "$scratch" && find . -type f ! -name '*.py' | sed 's|^\./||' | sort)

if [ "$written" -eq 0 ]; then
    echo "check_generated_content: the generators wrote nothing"
    exit 1
fi
if [ "$failed" -ne 0 ]; then
    echo "check_generated_content: run the generators again and commit what they write"
    exit 1
fi
echo "check_generated_content: $written generated files match"
