#!/usr/bin/env bash
# A Windows file's version resource, as Windows reads it back (version_probe),
# against the fields expected: every one, and nothing else.
# Usage: version_resource_test.sh VERSION_PROBE WINE_RUN FILE NAME=VALUE...
set -uo pipefail
probe=$1
wine_run=$2
file=$3
shift 3
expected=$(printf '%s\n' "$@" | sort)
if ! actual=$("$wine_run" "$probe" "$file" | tr -d '\r' | sort); then
  echo "FAILED: $file has no version resource"
  exit 1
fi
if [ "$actual" != "$expected" ]; then
  echo "FAILED: $file's version resource differs (< expected, > read back):"
  diff <(echo "$expected") <(echo "$actual") | grep '^[<>]'
  exit 1
fi
echo "$file: the version resource as expected"
