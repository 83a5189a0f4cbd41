#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# every fuzz target for the given number of seconds (default 60), side by side on the cores, on a
# copy of its committed corpus, so that the inputs it finds do not land in the repository. The
# committed inputs run first, as regression cases (however long they take). Fails on any crash,
# leak, undefined behaviour or broken invariant; the input that caused it is kept under
# build/fuzz/artifacts/.
#
#   scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
root="$(pwd)"
build="$root/build/fuzz"
artifacts="$build/artifacts"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# target, the longest input it gets, and the seconds one input may take: the game load plays
# every game its files name, building the hold tables of each table the first time it meets it
# (several seconds each under the sanitizers)
targets=(
    "fuzz_game_load 8192 180"
    "fuzz_profile_file 4096 20"
    "fuzz_pay_table 2048 20"
)

work="$(mktemp -d "${TMPDIR:-/tmp}/quintor-fuzz-run.XXXXXX")"
# The files the targets write go to a memory file system when there is one (the store syncs every
# file it writes), in a folder removed at the end even when a target crashed.
scratch="$(mktemp -d /dev/shm/quintor-fuzz-files.XXXXXX 2>/dev/null || mktemp -d "$work/files.XXXXXX")"
export QUINTOR_FUZZ_TMPDIR="$scratch"
trap 'rm -rf "$work" "$scratch"' EXIT
mkdir -p "$artifacts"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Each target runs on one core, so they run side by side, as many at a time as there are cores,
# each for its whole budget (the game load, the longest per input, first); the reports follow in
# order once all are done.
parallel=$(nproc)
for entry in "${targets[@]}"; do
    read -r name max_len unit_timeout <<<"$entry"
    binary="$build/fuzz/$name"
    [ -x "$binary" ] || continue
    corpus="$work/$name"
    mkdir -p "$corpus"
    if [ -d "tests/fuzz/corpus/$name" ]; then
        cp -R "tests/fuzz/corpus/$name/." "$corpus/"
    fi
    rm -f "$artifacts/$name-"*
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
    echo "== $name: ${seconds}s, inputs up to $max_len bytes, $(ls "$corpus" | wc -l) seed inputs"
    (
        status=0
        "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout="$unit_timeout" \
            -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$corpus" \
            >"$work/$name.log" 2>&1 || status=$?
        echo "$status" >"$work/$name.status"
    ) &
done
wait

passed=0
failed=0
for entry in "${targets[@]}"; do
    read -r name _ _ <<<"$entry"
    if [ ! -x "$build/fuzz/$name" ]; then
        echo "$name: not built, skipped"
        continue
    fi
    log="$work/$name.log"
    status=$(cat "$work/$name.status" 2>/dev/null || echo 1)
    echo "== $name"
    # The last progress line holds the coverage figures.
    grep -a -E '^#[0-9]+' "$log" | tail -n 1 || true
    grep -a -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$log" || true
    if [ "$status" -ne 0 ] || grep -a -q -E 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' "$log"; then
        echo "$name: FAILED (exit $status); the report:"
        grep -a -v -E '^#[0-9]+' "$log" | tail -n 60
        ls -1 "$artifacts" | sed "s|^|  kept: $artifacts/|" | grep "$name" || true
        failed=$((failed + 1))
    else
        echo "$name: no crash, leak or undefined behaviour"
        passed=$((passed + 1))
    fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
