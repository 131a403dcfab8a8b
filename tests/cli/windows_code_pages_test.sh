#!/usr/bin/env bash
# stelvaro-calc.exe under an English (1252) and a Russian (1251) ANSI code
# page: a file with a Cyrillic name is opened and named in messages, a
# Cyrillic value is echoed as typed, and /? prints the help. Wine takes a
# program's code page from its Unix locale; the two locales are made here,
# in a folder of the test's own (LOCPATH), whatever the machine has.
# Usage: windows_code_pages_test.sh STELVARO_CALC_EXE CODE_PAGE_PROBE_EXE WINE_RUN
set -uo pipefail
calc=$(realpath "$1")
probe=$(realpath "$2")
wine_run=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/locales" "$work/data"
for locale in en_US ru_RU; do
  localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" || {
    echo "cannot make the locale $locale.UTF-8"
    exit 1
  }
done
export LOCPATH=$work/locales

record=$'17\t80\t1,2\t17\t-497\n'
printf '%s' "$record" >"$work/data/вес.tsv"
# The same folder as Windows names it: Wine's drive Z: is the Unix root.
windows_data="Z:${work//\//\\}\\data"

failed=0
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    echo "  expected: $2"
    echo "  got:      $3"
    failed=1
  fi
}

# One run in the data folder: its status, then its standard output and error.
run() {  # run LOCALE ARGUMENT...
  local locale=$1
  shift
  (cd "$work/data" && LANG=$locale LC_ALL=$locale "$wine_run" "$calc" "$@" >"$work/out" 2>"$work/err")
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

for case in "en_US.UTF-8 1252" "ru_RU.UTF-8 1251"; do
  read -r locale code_page <<<"$case"
  echo "== $locale"
  check "the code page is $code_page" "$code_page" \
    "$(cd "$work/data" && LANG=$locale LC_ALL=$locale "$wine_run" "$probe" | tr -d '\r')"

  run "$locale" --batch --numbers --separator , - <"$work/data/вес.tsv"
  from_standard_input=$out
  run "$locale" --batch --numbers --separator , вес.tsv
  check "вес.tsv is read" "0 $from_standard_input" "$status $out"
  run "$locale" --batch --numbers --separator , "$windows_data\\вес.tsv"
  check "$windows_data\\вес.tsv is read" "0 $from_standard_input" "$status $out"

  run "$locale" --batch нет.tsv
  check "a missing нет.tsv is named as typed" "1 stelvaro-calc: нет.tsv" "$status ${err%: *}"

  run "$locale" --wrist абв --weight 80
  check "абв is echoed as typed" "1 stelvaro-calc: --wrist: 'абв' is not a valid floating point value." \
    "$status $err"

  run "$locale" --help
  help=$out
  run "$locale" /?
  check "/? prints the help" "0 $help" "$status $out"
done
exit "$failed"
