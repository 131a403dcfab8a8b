#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#  1. the calculation core under AddressSanitizer and UndefinedBehaviorSanitizer,
#     with a bounded fuzzing run of the conversions;
#  2. the whole program, under CTest, whose summary is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh

jobs=$(nproc)
status=0

echo "== Calculation core under the sanitizers"
cmake -S . -B build-sanitize -G Ninja -DSTELVARO_GUI=OFF -DSTELVARO_BENCH=OFF -DSTELVARO_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j "$jobs"
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize -j "$jobs" --output-on-failure || status=1

echo "== Fuzzing the conversions (bounded)"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DSTELVARO_GUI=OFF -DSTELVARO_BENCH=OFF -DSTELVARO_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs" --target conversion_fuzzer
mkdir -p build-fuzz/corpus
./build-fuzz/tests/fuzz/conversion_fuzzer -max_total_time="${STELVARO_FUZZ_SECONDS:-60}" -max_len=256 \
  -print_final_stats=1 build-fuzz/corpus tests/fuzz/seeds 2>&1 | tail -n 12 || status=1

echo "== Whole program"
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure || status=1
exit "$status"
