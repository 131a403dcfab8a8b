#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, every
# build with warnings as errors, in stages:
#   no-window     a configure without a window, which must need neither Qt
#                 nor libjpeg;
#   sanitize      the calculation core under AddressSanitizer and
#                 UndefinedBehaviorSanitizer;
#   fuzz          a bounded fuzzing run of the conversions and of the
#                 extended type against the x87 unit (STELVARO_FUZZ_SECONDS
#                 each, default 45);
#   native        the whole program, under CTest;
#   web           the browser version built with emscripten, its page tested
#                 in headless Chromium and stelvaro-calc run under node on the
#                 batch digest;
#   arm64         the whole program cross-built for arm64 against an arm64
#                 Debian tree, its tests (the window's end to end included)
#                 and the batch digest run under qemu; its window's
#                 screenshots compared pixel for pixel with those of the
#                 native stage, its package's dependencies with the amd64
#                 one's;
#   windows       the window and stelvaro-calc cross-built for Windows, their
#                 tests and the batch digest under Wine, the native window
#                 end to end under Wine on an Xvfb of its own, and the
#                 installer installed, run and uninstalled under Wine;
#   reproducible  every artefact (both Debian packages, the Windows programs,
#                 archive and installer, the web site) built twice from the
#                 last commit, in two folders at two times, and compared.
# Each stage runs whatever an earlier one gave; a failure stops only its own
# stage. The run ends with a table of the stages and exits 1 if any failed.
#
# Usage: tools/test.sh [STAGE...]   (no STAGE: all of them, in this order)
#   STELVARO_FAIL_STAGE=STAGE makes that stage fail at its start (to see that
#   the others still run and the run fails).
set -euo pipefail
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
cd "$(dirname "$0")/.."
# shellcheck source=tools/helpers.sh
source tools/helpers.sh

all_stages=(no-window sanitize fuzz native web arm64 windows reproducible)
jobs=$(nproc)
# Every build here treats a warning as an error (the cross builds too: their
# scripts take it from the environment).
export STELVARO_WERROR=ON

# What a stage ran is counted in the stage's folder of $STELVARO_TEST_RESULTS:
# one line per check, and CTest's JUnit reports.

# CTest in build folder DIR (further arguments are CTest's); its tests count.
run_ctest() {
  local dir=$1 report
  shift
  report=$(mktemp "$results/ctest.XXXXXX.xml")
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --output-junit "$report" "$@" || true
  if ! grep -q '<testsuite' "$report"; then
    echo "FAILED: CTest in $dir gave no report"
    echo failed >>"$results/checks"
  fi
}

# One check that is not a CTest test: NAME COMMAND... counts as one test.
check() {
  local name=$1
  shift
  if "$@"; then
    echo passed >>"$results/checks"
  else
    echo "FAILED: $name"
    echo failed >>"$results/checks"
  fi
}

# One check that cannot run here, with the reason.
skip_check() {
  echo "skipped: $1"
  echo skipped >>"$results/checks"
}

stage_no-window() {
  check "configure without Qt and libjpeg" eval 'cmake --preset no-window >/dev/null'
}

stage_sanitize() {
  cmake --preset sanitize -DSTELVARO_WERROR=ON >/dev/null
  cmake --build --preset sanitize -j "$jobs"
  LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" run_ctest build-sanitize
}

stage_fuzz() {
  cmake --preset fuzz -DSTELVARO_WERROR=ON >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  mkdir -p build-fuzz/corpus build-fuzz/x87-corpus
  local seconds=${STELVARO_FUZZ_SECONDS:-45}
  # Long enough for texts of more than 4,932 digits, which overflow.
  check "conversion fuzzer" eval "./build-fuzz/tests/fuzz/conversion_fuzzer -max_total_time=$seconds -max_len=6000 \
    -print_final_stats=1 build-fuzz/corpus tests/fuzz/seeds 2>&1 | tail -n 12"
  # One operation byte and two 10-byte operands.
  check "extended type against the x87 unit" eval "./build-fuzz/tests/fuzz/extended_x87_fuzzer \
    -max_total_time=$seconds -max_len=21 -print_final_stats=1 build-fuzz/x87-corpus tests/fuzz/x87_seeds 2>&1 |
    tail -n 12"
}

stage_native() {
  cmake --preset native -DSTELVARO_WERROR=ON >/dev/null
  cmake --build --preset native -j "$jobs"
  run_ctest build
}

stage_web() {
  ./tools/build-web.sh build-web/site build-web
  run_ctest build-web
}

# The arm64 package depends on what the native one does.
same_package_dependencies() {
  local native_debs native_depends arm64_depends
  native_debs=$(mktemp -d)
  (cd build && cpack -G DEB -B "$native_debs" >/dev/null) || return 1
  native_depends=$(dpkg-deb -f "$native_debs"/stelvaro_*.deb Depends)
  arm64_depends=$(dpkg-deb -f build-arm64/stelvaro_*_arm64.deb Depends)
  rm -rf "$native_debs"
  if [ "$native_depends" != "$arm64_depends" ]; then
    echo "Depends differ: $(dpkg --print-architecture) '$native_depends', arm64 '$arm64_depends'"
    return 1
  fi
  echo "the arm64 package depends on what the $(dpkg --print-architecture) one does: $arm64_depends"
}

stage_arm64() {
  ./tools/build-arm64.sh build-arm64
  run_ctest build-arm64
  echo "== arm64: the window as the native build shows it, and the same package dependencies"
  check "arm64 screenshots" tests/e2e/same_screenshots_test.sh build/e2e-shots build-arm64/e2e-shots \
    window_at_start.png window_before_go.png window_after_go.png window_after_clear.png
  check "arm64 package dependencies" same_package_dependencies
}

stage_windows() {
  STELVARO_JOBS=$jobs ./tools/build-windows.sh build-windows
  # One Wine prefix for all the tests, stopped whatever they give.
  (
    eval "$(./tools/wine-prefix.sh start)"
    trap './tools/wine-prefix.sh stop' EXIT
    run_ctest build-windows/build
  )
  local version
  version=$(stelvaro_cmake_cache build-windows/build CMAKE_PROJECT_VERSION)
  check "Windows installer" ./tests/package/installer_test.sh "build-windows/stelvaro-$version-windows-x64-setup.exe" \
    build-windows/build/cli/stelvaro-calc.exe build-windows/build/win32/Stelvaro.exe \
    build-windows/build/tests/win32/version_probe.exe
}

stage_reproducible() {
  if ! git rev-parse --verify -q HEAD >/dev/null; then
    skip_check "not a git checkout: no commit to build twice"
    return 0
  fi
  check "the same bytes from two builds" ./tests/package/reproducible_test.sh
}

# One stage, in a process of its own (so that its errors stop it alone).
if [ "${1:-}" = --run-stage ]; then
  stage=$2
  results=$STELVARO_TEST_RESULTS/$stage
  mkdir -p "$results"
  if [ "${STELVARO_FAIL_STAGE:-}" = "$stage" ]; then
    echo "failing on purpose (STELVARO_FAIL_STAGE=$stage)"
    exit 1
  fi
  "stage_$stage"
  exit 0
fi

stages=("$@")
[ "${#stages[@]}" -gt 0 ] || stages=("${all_stages[@]}")
for stage in "${stages[@]}"; do
  if ! declare -F "stage_$stage" >/dev/null; then
    echo "usage: $0 [STAGE...]; the stages: ${all_stages[*]}" >&2
    exit 2
  fi
done

./tools/install-deps.sh

STELVARO_TEST_RESULTS=$(mktemp -d "${TMPDIR:-/tmp}/stelvaro-test.XXXXXX")
export STELVARO_TEST_RESULTS
trap 'rm -rf "$STELVARO_TEST_RESULTS"' EXIT

# Passed, failed and skipped tests of a stage: its checks and CTest's tests.
count() {
  local folder=$STELVARO_TEST_RESULTS/$1
  local -A n=([passed]=0 [failed]=0 [skipped]=0)
  local status
  while read -r status; do
    case $status in
      passed | 'status="run"') n[passed]=$((n[passed] + 1)) ;;
      failed | 'status="fail"') n[failed]=$((n[failed] + 1)) ;;
      *) n[skipped]=$((n[skipped] + 1)) ;;
    esac
  done < <(
    cat "$folder/checks" 2>/dev/null || true
    cat "$folder"/ctest.*.xml 2>/dev/null | grep -o 'status="[a-z]*"' || true
  )
  echo "${n[passed]} ${n[failed]} ${n[skipped]}"
}

summary=()
failed=0
for stage in "${stages[@]}"; do
  echo "== $stage"
  started=$SECONDS
  code=0
  "$self" --run-stage "$stage" || code=$?
  seconds=$((SECONDS - started))
  read -r passed failures skipped < <(count "$stage")
  if [ "$code" -ne 0 ]; then
    result="FAILED (stopped)"
  elif [ "$failures" -ne 0 ]; then
    result=FAILED
  else
    result=passed
  fi
  [ "$result" = passed ] || failed=1
  summary+=("$(printf '%-13s %-17s %7s %7s %8s %4d:%02d' "$stage" "$result" "$passed" "$failures" "$skipped" \
    $((seconds / 60)) $((seconds % 60)))")
  echo "== $stage: $result in $((seconds / 60)) min $((seconds % 60)) s"
done

echo
printf '%-13s %-17s %7s %7s %8s %7s\n' stage result passed failed skipped time
printf '%s\n' "${summary[@]}"
printf 'total time %d min %d s\n' $((SECONDS / 60)) $((SECONDS % 60))
exit "$failed"
