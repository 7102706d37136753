#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of src/, tests/ or bench/ is not laid out as
# clang-format lays it out with the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.cpp')
if ! report=$(clang-format --style=file --dry-run --Werror "${files[@]}" 2>&1); then
    echo "check-format: these files differ from clang-format's layout (run clang-format -i):" >&2
    grep -oE '^[^:]+\.(h|cpp)' <<<"$report" | sort -u | sed 's/^/  /' >&2
    exit 1
fi
echo "check-format: ${#files[@]} files laid out as clang-format lays them out"
