#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_missing "${GAME_PACKAGES[@]}"
cmake --preset release -DZARVO_TESTS=OFF --log-level=WARNING
cmake --build build/release --target zarvo --parallel "$(job_count)"
exec build/release/zarvo
