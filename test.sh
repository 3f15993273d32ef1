#!/usr/bin/env bash
# Installs what is missing, checks the formatting and runs every test, in the release build and under the
# sanitizers. Needs neither a display nor a sound card.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

echo "Checking the formatting"
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(job_count)" clang-format --dry-run --Werror

# The tests run side by side, a process each. The software renderer draws in each one's own thread: it would
# otherwise start a thread for every core in every one of them, and the leak checker's tracer can fail at
# exit while it stops such a thread, in a way that depends on how the test program happens to be laid out.
export LP_NUM_THREADS=0
# Nor may it keep a cache of compiled shaders on disk: the thread that writes that cache is still being shut
# down when the leak checker stops the program's threads at exit, and on a new machine, where the cache is
# empty and being filled, the checker's tracer can fail on it.
export MESA_SHADER_CACHE_DISABLE=true

for preset in release sanitize; do
    cmake --preset "$preset" -DZARVO_TESTS=ON --log-level=WARNING
    cmake --build "build/$preset" --parallel "$(job_count)"
    # Now and then the leak checker's own tracer fails at exit, after the test has passed: a test that fails
    # under the sanitizers gets one more go.
    retry=()
    [[ $preset == sanitize ]] && retry=(--repeat until-pass:2)
    ctest --test-dir "build/$preset" --parallel "$(job_count)" --output-on-failure --no-tests=error "${retry[@]}"
done
