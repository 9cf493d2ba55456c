#!/usr/bin/env bash
# Builds the game and starts it in a window. Arguments go to the game (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target wattsome
exec ./build/app/wattsome "$@"
