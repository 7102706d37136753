#!/usr/bin/env bash
# One entry point for building, running and testing Quorra on a fresh Debian 12 machine.
#   ./dev.sh run             install dependencies, build, start the calculator
#   ./dev.sh test            install dependencies, build, run every test
#   ./dev.sh test-sanitize   the same tests in a build with AddressSanitizer and UBSan
#   ./dev.sh build [DIR]     install dependencies and build only
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"

configure_and_build() {
    local dir=$1
    shift
    ./scripts/setup.sh
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

run_tests() {
    local dir=$1
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 900
}

case "${1:-}" in
run)
    configure_and_build build
    exec ./build/quorra
    ;;
test)
    configure_and_build build
    run_tests build
    ;;
test-sanitize)
    configure_and_build build-sanitize -DQUORRA_SANITIZE=ON -DQUORRA_BUILD_BENCHMARKS=OFF
    run_tests build-sanitize
    ;;
build)
    configure_and_build "${2:-build}"
    ;;
*)
    echo "usage: ./dev.sh run | test | test-sanitize | build [DIR]" >&2
    exit 2
    ;;
esac
