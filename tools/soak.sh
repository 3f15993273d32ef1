#!/usr/bin/env bash
# The long form of the sturdiness tests, on a preset that is already built. docs/playtest.md describes them.
#   tools/soak.sh [PRESET] [SEEDS] [FIRST_SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/${1:-sanitize}
seeds=${2:-100}
first=${3:-1}
jobs=${JOBS:-$(nproc)}

# Prints the seconds that were played, or on standard error how to repeat the failure.
play() {
    local output
    if output=$(timeout 900 "$1/playtest" --quiet --seed "$3" "$2" 2>&1); then
        sed -n 's/^Played \([0-9]*\) s$/\1/p' <<<"$output"
    else
        printf 'FAILED: %s/playtest --seed %s %s\n%s\n' "$1" "$3" "$2" "$output" >&2
        return 1
    fi
}
export -f play

for seed in $(seq "$first" $((first + seeds - 1))); do
    printf "%s $seed\n" tests/soak/*.play
done | xargs -n 2 -P "$jobs" bash -c 'play "$@"' _ "$build" |
    awk '{ seconds += $1 } END { printf "%d games passed, with %.1f hours of play\n", NR, seconds / 3600 }'

# Their dice roll on from one repetition to the next.
"$build/unit_tests" --gtest_brief=1 --gtest_filter='*Fuzzed*' --gtest_repeat=$((seeds * 2 / 5 + 1)) \
    --gtest_break_on_failure >/dev/null
echo "The kills and the fuzzing passed"
