#!/usr/bin/env bash
# Fails when a folder of game/ includes a folder it does not stand on, or when engine/ includes
# game/ at all. The directions are declared once, in game/CMakeLists.txt, and handed over as
# "FOLDER=LOWER LOWER..." (what a folder stands on, directly; the folders those stand on follow).
# "-FOLDER/HEADER=FOLDER..." keeps a header out of folders that may otherwise use its folder (the
# events see the main scene only through its stage, never its controller).
# Usage: check_game_layers.sh SOURCE_DIR FOLDER=LOWER... [-FOLDER/HEADER=FOLDER...] ...
set -u
root=${1:?usage: check_game_layers.sh SOURCE_DIR FOLDER=LOWER... ...}
shift
cd "$root" || exit 2

declare -A direct=()
declare -A sealed=()
for entry in "$@"; do
    case "$entry" in
    -*)
        entry=${entry#-}
        sealed[${entry%%=*}]=" ${entry#*=} "
        ;;
    *) direct[${entry%%=*}]=${entry#*=} ;;
    esac
done
if [ "${#direct[@]}" -eq 0 ]; then
    echo "check_game_layers: no folders declared" >&2
    exit 2
fi

# Everything a folder stands on, directly or through the folders below it.
declare -A below=()
closure() {
    local todo=(${direct[$1]}) seen=" " next
    while [ "${#todo[@]}" -gt 0 ]; do
        next=${todo[0]}
        todo=("${todo[@]:1}")
        case "$seen" in *" $next "*) continue ;; esac
        seen+="$next "
        todo+=(${direct[$next]-})
    done
    echo "$seen"
}
for folder in "${!direct[@]}"; do
    below[$folder]=$(closure "$folder")
done

failed=0
violations=0
for dir in game/*/; do
    folder=$(basename "$dir")
    if [ -z "${direct[$folder]+x}" ]; then
        echo "game/$folder: a folder with no declared place; add it to the table in game/CMakeLists.txt"
        failed=1
    fi
done

mapfile -t files < <(find engine game -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) 2>/dev/null | sort)
# "path:line:folder:header" for every include of a game/ folder, comment lines left out.
while IFS=: read -r path line included header; do
    [ -n "$path" ] || continue
    case "$path" in
    engine/*)
        echo "$path:$line: engine/ includes game/$included; the engine never stands on the game"
        violations=$((violations + 1))
        continue
        ;;
    esac
    folder=${path#game/}
    folder=${folder%%/*}
    [ "$included" = "$folder" ] && continue
    [ -n "${direct[$folder]+x}" ] || continue
    case "${sealed[$included/$header]-}" in *" $folder "*)
        echo "$path:$line: game/$folder includes game/$included/$header, which the table in game/CMakeLists.txt keeps from $folder"
        violations=$((violations + 1))
        continue
        ;;
    esac
    case "${below[$folder]}" in *" $included "*) continue ;; esac
    stands=$(echo ${below[$folder]})
    echo "$path:$line: game/$folder includes game/$included, but $folder stands only on: ${stands:-nothing}"
    violations=$((violations + 1))
done < <(awk '/^[[:space:]]*#[[:space:]]*include[[:space:]]*"game\/[a-z_]+\// {
                  match($0, /"game\/[a-z_]+\/[^"]*"/); s = substr($0, RSTART + 6, RLENGTH - 7); i = index(s, "/")
                  print FILENAME ":" FNR ":" substr(s, 1, i - 1) ":" substr(s, i + 1)
              }' "${files[@]}")

if [ "$violations" -ne 0 ] || [ "$failed" -ne 0 ]; then
    echo "check_game_layers: found $violations wrong-way includes; a lower folder that must call up owns"
    echo "a small interface that the upper one fills (see game/main/EventDispatch.hpp)."
    exit 1
fi
echo "check_game_layers: ${#files[@]} files keep to the declared directions"
