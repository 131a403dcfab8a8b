#!/usr/bin/env bash
# The same window built for two processors must look the same: each named
# screenshot the end-to-end scenario left in the first directory equals, pixel
# for pixel, the one it left in the second.
# Usage: same_screenshots_test.sh DIR_A DIR_B NAME...
set -uo pipefail
a=$1
b=$2
shift 2
passed=0
failed=0
size() { identify -format '%wx%h' "$1" 2>&1; }
for name in "$@"; do
  # compare prints how many pixels differ, and fails on a missing file; it
  # would look for a smaller picture inside a larger one, so sizes first.
  if [ "$(size "$a/$name")" != "$(size "$b/$name")" ]; then
    failed=$((failed + 1))
    echo "FAILED: $name is $(size "$a/$name") in $a, $(size "$b/$name") in $b"
  elif differing=$(compare -metric AE "$a/$name" "$b/$name" null: 2>&1) && [ "$differing" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name differs between $a and $b: $differing"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
