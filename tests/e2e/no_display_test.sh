#!/usr/bin/env bash
# Without a display the program must say so in one line and exit with 1,
# neither aborting nor dumping core.
# Usage: no_display_test.sh PROGRAM [EMULATOR...]
set -uo pipefail
program=$1
shift
emulator=("$@")
passed=0
failed=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

expect_clean_exit() {  # DESCRIPTION, then the environment and program to run
  local what=$1
  shift
  env "$@" "${emulator[@]}" "$program" >/dev/null 2>"$out"
  local status=$?
  if [ "$status" -eq 1 ] && grep -q '^stelvaro: cannot open a display' "$out" && ! grep -qi 'abort\|core' "$out"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what (exit $status)"
    sed 's/^/    /' "$out"
  fi
}

expect_clean_exit "no display named" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
# A display that does not exist: the toolkit's own failure becomes our line.
expect_clean_exit "an unreachable display" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
