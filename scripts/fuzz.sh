#!/usr/bin/env bash
# The proofs that run longer than the test suite:
#   bash scripts/fuzz.sh SECONDS [--targets-only]
# Builds the fuzz targets of tests/fuzz/ with clang (libFuzzer, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs every target for SECONDS seconds, all at the same time, on
# its seed corpus (made from the shipped files) and the corpus earlier runs grew. Then, unless
# --targets-only, it plays the long random session (1,000,000 events) and the long kill test
# with the plain build. Exits non-zero on any finding; a fuzz finding's input is kept as
# build-fuzz/findings/TARGET-crash-... (run the target on that file to see it again).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
mode=${2:-}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: bash scripts/fuzz.sh SECONDS [--targets-only]" >&2
  exit 2
fi
bash scripts/deps.sh
jobs=$(nproc)
out=${WATTSOME_FUZZ_BUILD:-build-fuzz}  # another folder lets a long run go beside the suite
targets=(map language settings progress cloud_merge plist png script)

echo "== fuzz targets (clang, libFuzzer, address and undefined behaviour)"
CC=clang CXX=clang++ cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWATTSOME_FUZZ=ON >/dev/null
cmake --build "$out" --target fuzz_targets -j "$jobs"

# Seed corpora from what the game ships, remade every run; committed seeds where nothing ships.
seeds=$out/seeds
rm -rf "$seeds"
mkdir -p "$seeds" "$out/findings" "$out/logs"
for t in "${targets[@]}"; do mkdir -p "$seeds/$t" "$out/corpus/$t"; done
for f in assets/map/*/*.map; do
  n=${f#assets/map/}
  cp "$f" "$seeds/map/${n//\//-}"
done
cp assets/Language_en.csv "$seeds/language/"
find assets -name '*.plist' -exec cp {} "$seeds/plist/" \;
i=0
for f in $(find assets -name '*.png' | sort | head -n 40); do
  head -c 64 "$f" > "$seeds/png/$((i++)).png"  # the header is all the reader looks at
done
cp tests/scenario/scripts/*.script "$seeds/script/"
for t in settings progress cloud_merge script; do cp tests/fuzz/corpus/$t/* "$seeds/$t/"; done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Every input runs in milliseconds; a much longer one is a hang. On a busy machine a process can
# stall for seconds, so a timeout counts only when its input is slow again on its own.
timeout=60
timedOutAgain() {
  local input
  for input in "$out/findings/$1"-timeout-*; do
    [ -e "$input" ] || return 1
    "$out/tests/fuzz/fuzz_$1" -timeout="$timeout" "$input" >/dev/null 2>&1 || return 0
    mv "$input" "$out/findings/stalled-$(basename "$input")"
  done
  return 1
}
pids=()
for t in "${targets[@]}"; do
  "$out/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/findings/$t-" \
    "$out/corpus/$t" "$seeds/$t" >"$out/logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for k in "${!targets[@]}"; do
  t=${targets[$k]}
  wait "${pids[$k]}" && status=0 || status=$?
  if [ "$status" -ne 0 ] && grep -q 'libFuzzer: timeout' "$out/logs/$t.log" && ! timedOutAgain "$t"; then
    echo "  $t: a timeout that did not come again on its own (the machine stalled); no finding"
    status=0
  fi
  if [ "$status" -eq 0 ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$t.log" | tail -n 1)
    printf '  %-12s %12s executions in %s s, no finding\n' "$t" "${runs:-?}" "$seconds"
  else
    failed=1
    echo "  $t: FINDING (log $out/logs/$t.log, input kept in $out/findings/):"
    grep -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "$out/logs/$t.log" | head -n 8 | sed 's/^/    /'
  fi
done
[ "$failed" -eq 0 ] || exit 1
[ "$mode" = "--targets-only" ] && exit 0

echo "== long random play and kill test (plain build)"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tests_scenario wattsome -j "$jobs"
WATTSOME_RANDOM_PLAY_EVENTS=1000000 build/tests/tests_scenario --gtest_filter='RandomPlay.*' \
  --gtest_brief=1
WATTSOME_KILLS=1000 build/tests/tests_scenario --gtest_filter='KillTest.*' --gtest_brief=1
