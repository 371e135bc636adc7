#!/usr/bin/env bash
# Fails when engine/ or game/ reach the machine directly instead of through engine/platform: files
# opened with C stdio, the environment, the wall clock, C randomness, shells and child processes,
# the console, SDL and GL. Only the few files that implement those services may do so; they are
# listed below, each for the one kind of call it owns.
# Usage: check_platform_calls.sh SOURCE_DIR
set -u
root=${1:?usage: check_platform_calls.sh SOURCE_DIR}
cd "$root" || exit 2

# Not part of a longer name, a member call (a.f, a->f) or another class's function (X::f).
b='(^|[^[:alnum:]_.>:]|(^|[^[:alnum:]_])::)'
rules=(
    "file	${b}(std::)?fopen[[:space:]]*\("
    "env	${b}(std::)?(secure_)?getenv[[:space:]]*\("
    "clock	${b}(std::)?time[[:space:]]*\([[:space:]]*(nullptr|NULL|0|&)|std::time[[:space:]]*\(|system_clock|${b}(localtime|gmtime)(_r)?[[:space:]]*\(|gettimeofday|clock_gettime"
    "random	${b}(std::)?s?rand[[:space:]]*\("
    "shell	${b}(std::)?(system|popen)[[:space:]]*\("
    "process	${b}(posix_spawnp?|fork|exec[lv]p?e?)[[:space:]]*\("
    "console	${b}(std::)?(f?printf|puts)[[:space:]]*\(|std::(cout|cerr|clog)"
    "sdl-gl	#[[:space:]]*include[[:space:]]*[<\"](SDL|GL/|GLES|EGL/|OpenGL/|glad/|epoxy/)"
)

# file, rule: the files that own a kind of call.
allowed=(
    "engine/log/Log.cpp	console"                            # the logger's stderr sink
    "engine/platform/desktop/DesktopEnvironment.cpp	env"    # the real environment
    "engine/platform/desktop/DesktopClock.cpp	clock"         # the real wall clock
    "engine/platform/desktop/DesktopUrlOpener.cpp	process"   # starts xdg-open
)

mapfile -t files < <(find engine game -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \
    -o -name '*.inl' \) 2>/dev/null | sort)
if [ "${#files[@]}" -eq 0 ]; then
    echo "check_platform_calls: no sources under $root/engine or $root/game" >&2
    exit 2
fi

# "path:line<TAB> code" with // comments removed; the tab keeps the path out of the patterns and the
# space lets a call at the start of a line match like any other.
code=$(awk '{ line = $0; sub(/\/\/.*$/, "", line); print FILENAME ":" FNR "\t " line }' "${files[@]}")

failed=0
violations=0
used=()
for rule in "${rules[@]}"; do
    name=${rule%%	*}
    pattern=${rule#*	}
    while IFS= read -r hit; do
        [ -n "$hit" ] || continue
        path=${hit%%:*}
        if printf '%s\n' "${allowed[@]}" | grep -qxF "$path	$name"; then
            used+=("$path	$name")
            continue
        fi
        echo "${hit%%	*}: direct $name call:${hit#*	}"
        violations=$((violations + 1))
        failed=1
    done < <(grep -E "	.*($pattern)" <<<"$code")
done

# An entry that no longer matches anything is stale and must go.
for entry in "${allowed[@]}"; do
    if ! printf '%s\n' "${used[@]}" | grep -qxF "$entry"; then
        echo "check_platform_calls: allow-list entry \"${entry/	/ }\" matches nothing; remove it"
        failed=1
    fi
done

if [ "$failed" -ne 0 ]; then
    echo "check_platform_calls: found $violations direct calls; engine/ and game/ must use the services"
    echo "of engine/platform instead (or, for the file that implements one, the allow-list in $0)."
    exit 1
fi
echo "check_platform_calls: ${#files[@]} files clean"
