#!/usr/bin/env bash
# stelvaro-calc --batch on a fixed, varied file of 200,000 records (measurements,
# long digit strings, the edges of the double and extended ranges, denormals,
# malformed texts and records of the wrong shape): the output must be byte for
# byte what the calculator gave when it computed on the x87 unit, on every
# processor. Run with either separator, so that the texts written with the
# other one are errors in turn.
# Usage: batch_digest_test.sh RECORDS STELVARO_CALC [EMULATOR...]
#   RECORDS: tools/make_batch_records.py 200000 (the build writes it once)
set -euo pipefail
records=$1
program=$2
shift 2
emulator=("$@")
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT

# The records themselves first: a changed generator makes a different test.
expected_records=a3c7a8d453a01d31f6d427f16763968a566176e7b47d4b1ac71013a6ab3c47ed
actual=$(sha256sum <"$records" | cut -d' ' -f1)
if [ "$actual" != "$expected_records" ]; then
  echo "the generated records changed: $actual, expected $expected_records" >&2
  exit 1
fi

# The malformed records fail: every record is still answered, then the failed
# ones are counted on standard error (as the output's error fields count them)
# and the status is 1.
status=0
check() {
  local separator=$1 expected=$2 digest code=0 failed
  "${emulator[@]}" "$program" --batch --separator "$separator" <"$records" >"$output" 2>"$errors" || code=$?
  digest=$(sha256sum <"$output" | cut -d' ' -f1)
  if [ "$digest" = "$expected" ]; then
    echo "separator '$separator': output as expected"
  else
    echo "separator '$separator': output digest $digest, expected $expected" >&2
    status=1
  fi
  failed=$(awk -F '\t' '$13 != ""' "$output" | wc -l)
  if [ "$code" -ne 1 ] || [ "$(cat "$errors")" != "stelvaro-calc: $failed of 200000 records failed" ]; then
    echo "separator '$separator': status $code, standard error: $(cat "$errors"); expected 1 and $failed failed" >&2
    status=1
  fi
}
check , d8665ec8bf52d69f18b0b6292348c26ff2c2d730a60228880ce6c014fd67d36d
check . d459048ecdb25711a5c0a848eca6ebc2e689f9fdab50537f1e787bfd6221baf0
exit "$status"
