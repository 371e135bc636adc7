#!/usr/bin/env bash
# Fails when engine/ or game/ reach the machine directly instead of through engine/platform: files
# and folders (C stdio, POSIX, file streams, std::filesystem operations), the environment, the wall
# clock, C randomness, shells and child processes, the console, SDL and GL, libcurl. Only the few
# files that implement those services may do so; they are listed below, each for the one kind of
# call it owns. The backends (backends/) and the executables (app/) own the platform and are not
# checked.
# Usage: check_platform_calls.sh SOURCE_DIR
set -u
root=${1:?usage: check_platform_calls.sh SOURCE_DIR}
cd "$root" || exit 2

# Not part of a longer name, a member call (a.f, a->f) or another class's function (X::f).
b='(^|[^[:alnum:]_.>:]|(^|[^[:alnum:]_])::)'
# The operations of std::filesystem (also through an alias fs); paths and their parts are plain values.
fs='(std::)?(filesystem|fs)::'
fsops='(absolute|canonical|weakly_canonical|relative|proximate|copy|copy_file|copy_symlink|create_directory|create_directories|create_hard_link|create_symlink|create_directory_symlink|current_path|exists|equivalent|file_size|hard_link_count|last_write_time|permissions|read_symlink|remove|remove_all|rename|resize_file|space|status|symlink_status|temp_directory_path|is_block_file|is_character_file|is_directory|is_empty|is_fifo|is_other|is_regular_file|is_socket|is_symlink|(recursive_)?directory_iterator|directory_entry)[^[:alnum:]_]'
rules=(
    "file	${b}(std::)?(fopen|freopen|fdopen|tmpfile|mkstemp)[[:space:]]*\(|std::rename[[:space:]]*\(|std::remove[[:space:]]*\([^,()]*(\([^,()]*\))?[^,()]*\)|${b}(::)?(open|openat|creat)[[:space:]]*\([^)]*O_(RDONLY|WRONLY|RDWR)|${b}(::)?(unlink|unlinkat|rmdir|mkdir|fsync|ftruncate|opendir)[[:space:]]*\(|std::(basic_)?[io]?fstream|std::filebuf|${fs}(${fsops})"
    "env	${b}(std::)?(secure_)?getenv[[:space:]]*\("
    "clock	${b}(std::)?time[[:space:]]*\([[:space:]]*(nullptr|NULL|0|&)|std::time[[:space:]]*\(|system_clock|${b}(localtime|gmtime)(_r)?[[:space:]]*\(|gettimeofday|clock_gettime"
    "random	${b}(std::)?s?rand[[:space:]]*\("
    "shell	${b}(std::)?(system|popen)[[:space:]]*\("
    "process	${b}(posix_spawnp?|fork|exec[lv]p?e?)[[:space:]]*\("
    "console	${b}(std::)?(f?printf|puts)[[:space:]]*\(|std::(cout|cerr|clog)"
    "sdl-gl	#[[:space:]]*include[[:space:]]*[<\"](SDL|GL/|GLES|EGL/|OpenGL/|glad/|epoxy/)"
    "curl	#[[:space:]]*include[[:space:]]*[<\"]curl/|${b}curl_[[:alnum:]_]+[[:space:]]*\("
)

# file, rule: the files that own a kind of call.
allowed=(
    "engine/log/Log.cpp	console"                            # the logger's stderr sink
    "engine/platform/desktop/DesktopEnvironment.cpp	env"    # the real environment
    "engine/platform/desktop/DesktopClock.cpp	clock"         # the real wall clock
    "engine/platform/desktop/DesktopUrlOpener.cpp	process"   # starts xdg-open
    "engine/resources/FileSystem.cpp	file"                  # the content files
    "engine/platform/DataFolder.cpp	file"                   # the player's data folder
    "engine/platform/desktop/DesktopShare.cpp	file"         # writes the shared text and picture
    "engine/platform/testing/TestPlatform.cpp	file"         # the tests' scratch data folder
    "engine/prefs/PreferenceStore.cpp	file"                 # moves a damaged database aside
    "game/services/EmbeddedObjectStore.cpp	file"            # creates its database's folder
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
