#!/usr/bin/env bash
# Fails when a C++ source differs from what .clang-format writes; prints each place that would change.
# The fixtures are left out: they are deliberately odd code for the other checks.
# Usage: check_format.sh SOURCE_DIR [CLANG_FORMAT]
set -u
root=${1:?usage: check_format.sh SOURCE_DIR [CLANG_FORMAT]}
format=${2:-clang-format}
cd "$root" || exit 2
mapfile -t files < <(find engine game backends app tests bench -type f \
    \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -not -path 'tests/fixtures/*' | sort)
if [ "${#files[@]}" -eq 0 ]; then
    echo "check_format: no C++ sources under $root" >&2
    exit 2
fi
if ! "$format" --dry-run --Werror --style=file "${files[@]}"; then
    echo "check_format: run $format -i on the files above"
    exit 1
fi
echo "check_format: ${#files[@]} files formatted"
