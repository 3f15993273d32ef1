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

# The tests run side by side, a process each. The software renderer draws in each one's own thread, rather
# than starting a thread for every core in every one of them, and keeps no cache of compiled shaders on disk.
export LP_NUM_THREADS=0
export MESA_SHADER_CACHE_DISABLE=true

for preset in release sanitize; do
    cmake --preset "$preset" -DZARVO_TESTS=ON --log-level=WARNING
    cmake --build "build/$preset" --parallel "$(job_count)"
    # The leak checker's own tracer has crashed at exit after a test had passed, for a reason now avoided
    # (src/platform/core/sanitizer_options.cpp). Should another do the same, a test that fails under the
    # sanitizers gets one more go.
    retry=()
    [[ $preset == sanitize ]] && retry=(--repeat until-pass:2)
    ctest --test-dir "build/$preset" --parallel "$(job_count)" --output-on-failure --no-tests=error "${retry[@]}"
done
