#!/usr/bin/env bash
# Runs clang-tidy with the project's curated checks (.clang-tidy) over the sources of src/, using
# the compile commands of a build folder (default build/). Any finding fails: WarningsAsErrors.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

mapfile -t files < <(git ls-files 'src/*.cpp' | grep -v 'MapiMail.cpp')
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${files[@]/#/$PWD/}" >"$build/tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/tidy.log" | sort -u >&2
    echo "tidy: findings above (full output in $build/tidy.log)" >&2
    exit 1
}
echo "tidy: ${#files[@]} files without findings"
