#!/usr/bin/env bash
# Builds and runs every test twice: a plain optimised build and an address and
# undefined-behaviour sanitizer build. Also checks the shipped stages, runs every fuzz target for a
# short time, and builds the game for the browser and plays it in headless chromium. Warnings are
# errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "== plain build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWATTSOME_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitized build (address, undefined behaviour)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWATTSOME_SANITIZE=ON -DWATTSOME_BENCH=OFF \
  -DWATTSOME_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz targets (clang, libFuzzer; 20 s each, all at once)"
bash scripts/fuzz.sh "${WATTSOME_FUZZ_SECONDS:-20}" --targets-only

echo "== browser build and browser test (headless chromium)"
WATTSOME_WERROR=ON bash scripts/web.sh build
node tests/web/browser_test.mjs --site build-web/site --game build/app/wattsome \
  --out build-web/browser-test
