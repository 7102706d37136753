#!/usr/bin/env bash
# One entry point for building, running and testing Quorra on a fresh Debian 12 machine.
#   ./dev.sh run             install dependencies, build, start the calculator
#   ./dev.sh test            install dependencies, build, run every test
#   ./dev.sh test-sanitize   the same tests in a build with AddressSanitizer and UBSan
#   ./dev.sh build [PRESET]  install dependencies and build only (plain, sanitize or release)
#   ./dev.sh check-format    fail when a source file differs from clang-format's layout
#   ./dev.sh tidy            clang-tidy's curated checks (.clang-tidy) over src/, after a build
#   ./dev.sh fuzz [SECONDS]  build the libFuzzer targets (fuzz/, clang with ASan and UBSan) and
#                            run each for SECONDS (60 by default); any finding fails
# The builds are the presets of CMakePresets.json: build/, build-sanitize/, build-release/.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
# The compiler cache lives outside the clone, so that a fresh clone reuses it.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths inside the clone are hashed relative to it, so that a clone at another path hits too.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

configure_and_build() {
    local preset=$1
    ./scripts/setup.sh
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
}

case "${1:-}" in
run)
    configure_and_build plain
    exec ./build/quorra
    ;;
test)
    configure_and_build plain
    ctest --preset plain -j "$jobs"
    ;;
test-sanitize)
    configure_and_build sanitize
    ctest --preset sanitize -j "$jobs"
    ;;
build)
    configure_and_build "${2:-plain}"
    ;;
check-format)
    ./scripts/setup.sh
    ./scripts/check-format.sh
    ;;
tidy)
    configure_and_build plain
    ./scripts/run-tidy.py build
    ;;
fuzz)
    ./scripts/setup.sh
    cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
    cmake --build build-fuzz -j "$jobs"
    ./scripts/run-fuzz.sh build-fuzz "${2:-60}"
    ;;
*)
    echo "usage: ./dev.sh run | test | test-sanitize | build [PRESET] | check-format | tidy |" \
        "fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
