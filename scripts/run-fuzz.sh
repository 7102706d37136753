#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time and fails on the first finding.
#   scripts/run-fuzz.sh BUILD_FOLDER SECONDS_PER_TARGET
# Each target starts from a small seed corpus (the golden sample cases and their table files,
# and fuzz/seeds) kept in BUILD_FOLDER/corpus/<target>, which grows from run to run. A finding
# leaves its input in BUILD_FOLDER/findings/. The last line of each target tells its executions
# per second and its coverage (edges "cov" and features "ft").
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
golden=tests/golden

seed() {
    local target=$1
    shift
    local corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    for file in "$@"; do
        [ -f "$file" ] && cp "$file" "$corpus/$(echo "$file" | tr '/' '_')"
    done
}

# The small sample cases: a large one only slows every execution.
seed fuzz_case_file "$golden"/{e5,s2,s3}/case.QRA.XML "$golden"/{s2,s3}/expected.QRA.XML
# The small samples' tables: the large ones only slow every execution.
seed fuzz_diario "$golden"/s2/tables/Diario.dat "$golden"/e5/tables/Diario.dat
seed fuzz_valores "$golden"/*/tables/Valores.dat
seed fuzz_faixas_inss "$golden"/*/tables/FaixasINSS.dat
seed fuzz_faixas_ir "$golden"/*/tables/FaixasIR2.dat
seed fuzz_rtf_text fuzz/seeds/rtf_text/*
seed fuzz_settings fuzz/seeds/settings/*

mkdir -p "$build/findings" "$build/logs"
summary=()
status=0
for target in fuzz_case_file fuzz_diario fuzz_valores fuzz_faixas_inss fuzz_faixas_ir \
    fuzz_rtf_text fuzz_settings; do
    log="$build/logs/$target.log"
    echo "fuzz: $target for ${seconds}s"
    if ! "$build/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$build/corpus/$target" >"$log" 2>&1; then
        echo "fuzz: $target found a fault; its input is in $build/findings/" >&2
        tail -n 60 "$log" >&2
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    coverage=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1)
    summary+=("$target: ${runs:-?} runs, ${speed:-?} exec/s, ${coverage:-cov ?}")
done
printf 'fuzz: %s\n' "${summary[@]}"
exit $status
