#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, every
# build with warnings as errors:
#  0. a configure without a window, which must need neither Qt nor libjpeg;
#  1. the calculation core under AddressSanitizer and UndefinedBehaviorSanitizer,
#     with a bounded fuzzing run of the conversions and of the extended type
#     against the x87 unit (STELVARO_FUZZ_SECONDS each, default 45);
#  2. the whole program, under CTest; then the browser version built with
#     emscripten, its page tested in headless Chromium and stelvaro-calc run
#     under node on the batch digest;
#  3. the whole program cross-built for arm64 against an arm64 Debian tree,
#     its tests (the window's end to end included) and the batch digest run
#     under qemu; then its window's screenshots compared pixel for pixel with
#     those of stage 2, and its package's dependencies with the amd64 one's.
#  4. the window and stelvaro-calc cross-built for Windows with
#     tools/build-windows.sh, their tests and the batch digest run under Wine,
#     the native window end to end under Wine on an Xvfb of its own, and the
#     installer installed, run and uninstalled under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh

jobs=$(nproc)
status=0
# Every build here treats a warning as an error (the cross builds too: their
# scripts take it from the environment).
export STELVARO_WERROR=ON

echo "== Without a window: neither Qt nor libjpeg needed to configure"
cmake -S . -B build-no-window -G Ninja -DSTELVARO_QT=OFF -DSTELVARO_TESTS=OFF -DSTELVARO_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_JPEG=ON >/dev/null

echo "== Calculation core under the sanitizers"
cmake -S . -B build-sanitize -G Ninja -DSTELVARO_QT=OFF -DSTELVARO_BENCH=OFF -DSTELVARO_SANITIZE=ON \
  -DSTELVARO_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j "$jobs"
LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize -j "$jobs" --output-on-failure || status=1

echo "== Fuzzing the conversions and the extended type (bounded)"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DSTELVARO_QT=OFF -DSTELVARO_BENCH=OFF -DSTELVARO_FUZZ=ON \
  -DSTELVARO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs" --target conversion_fuzzer extended_x87_fuzzer
mkdir -p build-fuzz/corpus build-fuzz/x87-corpus
fuzz_seconds=${STELVARO_FUZZ_SECONDS:-45}
# Long enough for texts of more than 4,932 digits, which overflow.
./build-fuzz/tests/fuzz/conversion_fuzzer -max_total_time="$fuzz_seconds" -max_len=6000 \
  -print_final_stats=1 build-fuzz/corpus tests/fuzz/seeds 2>&1 | tail -n 12 || status=1
# One operation byte and two 10-byte operands.
./build-fuzz/tests/fuzz/extended_x87_fuzzer -max_total_time="$fuzz_seconds" -max_len=21 \
  -print_final_stats=1 build-fuzz/x87-corpus tests/fuzz/x87_seeds 2>&1 | tail -n 12 || status=1

echo "== Whole program"
cmake -S . -B build -G Ninja -DSTELVARO_TESTS=ON -DSTELVARO_BENCH=ON -DSTELVARO_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure || status=1

echo "== The browser: the site built with emscripten, tested in headless Chromium, stelvaro-calc under node"
web_started=$SECONDS
./tools/build-web.sh build-web/site build-web
cmake -S . -B build -DSTELVARO_WEB_SITE="$PWD/build-web/site" -DSTELVARO_WEB_BUILD="$PWD/build-web" >/dev/null
ctest --test-dir build -R '^web_' --output-on-failure || status=1
echo "browser stage: $((SECONDS - web_started)) s"

echo "== arm64: the whole program cross-built, its tests under qemu"
arm64_started=$SECONDS
./tools/build-arm64.sh build-arm64
ctest --test-dir build-arm64 -j "$jobs" --output-on-failure || status=1
echo "== arm64: the window as the x86-64 build shows it, and the same package dependencies"
tests/e2e/same_screenshots_test.sh build/e2e-shots build-arm64/e2e-shots \
  window_at_start.png window_before_go.png window_after_go.png window_after_clear.png || status=1
native_debs=$(mktemp -d)
(cd build && cpack -G DEB -B "$native_debs" >/dev/null)
native_depends=$(dpkg-deb -f "$native_debs"/stelvaro_*.deb Depends)
arm64_depends=$(dpkg-deb -f build-arm64/stelvaro_*_arm64.deb Depends)
rm -rf "$native_debs"
if [ "$native_depends" = "$arm64_depends" ]; then
  echo "the arm64 package depends on what the $(dpkg --print-architecture) one does: $arm64_depends"
else
  echo "FAILED: Depends differ: $(dpkg --print-architecture) '$native_depends', arm64 '$arm64_depends'"
  status=1
fi
echo "arm64 stage: $(((SECONDS - arm64_started) / 60)) min $(((SECONDS - arm64_started) % 60)) s"

echo "== Windows cross build, tests and installer under Wine"
windows_start=$SECONDS
STELVARO_JOBS=$jobs ./tools/build-windows.sh build-windows
# One Wine prefix for all the tests, stopped whatever they give.
(
  eval "$(./tools/wine-prefix.sh start)"
  trap './tools/wine-prefix.sh stop' EXIT
  ctest --test-dir build-windows/build -j "$jobs" --output-on-failure
) || status=1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/build/CMakeCache.txt)
./tests/package/installer_test.sh "build-windows/stelvaro-$version-windows-x64-setup.exe" \
  build-windows/build/cli/stelvaro-calc.exe build-windows/build/win32/Stelvaro.exe \
  build-windows/build/tests/win32/version_probe.exe || status=1
echo "Windows stage: $((SECONDS - windows_start)) s"
exit "$status"
