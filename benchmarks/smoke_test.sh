#!/usr/bin/env bash
# Runs every benchmark once, briefly, as a test: it fails when one crashes, reports an error, logs
# one, or does not run to its end. Times are not checked; AMBERGROVE_BENCH_SMOKE cuts the long warm-ups short.
#   benchmarks/smoke_test.sh BENCH-PROGRAM [EXTRA-ARGUMENTS...]
set -euo pipefail
bench=$1
shift
results=$(mktemp)
log=$(mktemp)
trap 'rm -f "$results" "$log"' EXIT

listed=$("$bench" --benchmark_list_tests "$@" | wc -l)
AMBERGROVE_BENCH_SMOKE=1 "$bench" --benchmark_min_time=0.001 --benchmark_out="$results" \
    --benchmark_out_format=json "$@" 2>&1 | tee "$log"
ran=$(grep -c '"run_type": "iteration"' "$results" || true)
if grep -q '"error_occurred": true' "$results"; then
    echo "a benchmark reported an error:" >&2
    grep -A1 '"error_occurred": true' "$results" >&2
    exit 1
fi
if grep -E '^error ' "$log" >&2; then
    echo "errors were logged" >&2
    exit 1
fi
if [ "$ran" -ne "$listed" ]; then
    echo "$listed benchmarks are registered but $ran ran to their end" >&2
    exit 1
fi
echo "all $ran benchmarks ran to their end"
