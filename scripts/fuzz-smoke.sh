#!/usr/bin/env bash
# Runs every libFuzzer harness of ./build-sanitize for a short fixed time
# (FUZZ_SECONDS, default 20) from the seeds in fuzz/corpus. New inputs go
# to a scratch folder, never into the repository. A crash or a broken
# invariant fails the run and leaves the input in ./build-sanitize/fuzz-findings.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${FUZZ_SECONDS:-20}"
build="$root/build-sanitize"
cmake --build "$build" -j2 --target fuzzers
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
findings="$build/fuzz-findings"
mkdir -p "$findings"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=0
for seeds in "$root"/fuzz/corpus/*/; do
    name="$(basename "$seeds")"
    mkdir -p "$scratch/$name"
    echo "fuzz_$name: ${seconds}s"
    if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=0 -artifact_prefix="$findings/$name-" \
        "$scratch/$name" "$seeds" >"$scratch/$name.log" 2>&1; then
        tail -n 40 "$scratch/$name.log"
        failed=1
    fi
done
exit $failed
