#!/bin/bash
# Builds the libFuzzer targets with clang, ASan and UBSan into build-fuzz/ (or
# $TOLVANE_FUZZ_BUILD) and runs each for SECONDS (default 5) from its seed corpus in
# fuzz/corpus/. Fails when a target finds a crash, a leak, a sanitizer error or a broken
# invariant; the input that did it is left in the build folder's findings/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
build=${TOLVANE_FUZZ_BUILD:-$root/build-fuzz}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" --target fuzzers -j 2

# Any sanitizer report ends the target's run; libFuzzer checks new inputs for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LC_ALL=C.UTF-8

# Only this run's inputs: one left from an earlier run would be taken for a new fault.
findings=$build/findings
rm -rf "$findings"
mkdir -p "$findings"
failed=()
targets=0
while read -r target; do
    [ -n "$target" ] || continue
    targets=$((targets + 1))
    work=$build/fuzz/corpus-work/$target
    mkdir -p "$work"
    log=$build/fuzz/$target.log
    # New inputs go to the work folder; the committed seeds are only read.
    if "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        printf '%-28s %10s executions in %ss\n' "$target" "${runs:-?}" "$seconds"
    else
        printf '%-28s FAILED (see %s)\n' "$target" "$log"
        grep -E 'invariant broken|ERROR:|runtime error|^  "' "$log" | head -20 || true
        failed+=("$target")
    fi
done <"$build/fuzz/fuzzers.txt"

# The test command reads this line for its summary.
echo "Fuzzing: $targets targets run, ${#failed[@]} found faults"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]}; inputs in $findings" >&2
    exit 1
fi
