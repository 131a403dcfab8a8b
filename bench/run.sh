#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench, apart from the everyday
# build) and runs them, then times the real batch command on two large files:
# realistic records that all succeed, and the batch digest's varied ones.
# Extra arguments go to conversion_bench, e.g. --benchmark_filter=Text.
#   STELVARO_BENCH_RECORDS  records in the end-to-end file (default 200000)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
cmake --preset bench >/dev/null
cmake --build "$build" -j "$(nproc)" --target conversion_bench stelvaro-calc

echo "== Conversions and batch records"
results=$(mktemp)
input=$(mktemp)
trap 'rm -f "$results" "$input"' EXIT
# Repetitions, interleaved, so that a noisy machine slows every contender
# alike; the ratios below use the medians of CPU time.
"$build/bench/conversion_bench" --benchmark_min_time=0.5 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=csv "$@"

echo "== Ratios (medians)"
awk -F, '
  $1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); cpu[name] = $4; items[name] = $7 }
  function ratio(slow, fast, target) {
    if (!(slow in cpu) || !(fast in cpu)) return
    r = cpu[slow] / cpu[fast]
    printf "%-22s vs %-12s %6.2fx faster", fast, slow, r
    if (target) printf "  (target %gx: %s)", target, (r >= target ? "met" : "MISSED")
    printf "\n"
  }
  END {
    ratio("BM_snprintf", "BM_NumberToText", 4); ratio("BM_to_chars", "BM_NumberToText", 0)
    ratio("BM_strtold", "BM_TextToNumber", 1.5); ratio("BM_from_chars", "BM_TextToNumber", 0)
    split("Add Subtract Multiply Divide", ops, " ")
    for (i = 1; i <= 4; i++) if (("BM_Extended" ops[i]) in cpu && ("BM_LongDouble" ops[i]) in cpu)
      printf "%-22s %6.2f ns per call, x87 long double %6.2f ns\n", "Extended " ops[i],
             1e9 / items["BM_Extended" ops[i]],
             1e9 / items["BM_LongDouble" ops[i]]
    for (name in items) if (name ~ /^BM_AppendBatchRecord/)
      printf "%-22s %.0f records/s  (target 100000: %s)\n", name, items[name], (items[name] >= 100000 ? "met" : "MISSED")
  }' "$results"

echo "== stelvaro-calc --batch, end to end"
records=${STELVARO_BENCH_RECORDS:-200000}
# Deterministic, realistic records: wrist 14..22 cm, weight 40..150 kg, the
# window's factor choices; a counter stands in for a random source so every run
# reads the same file.
awk -v n="$records" 'BEGIN {
  split("0,8 1,2 1,7", protein, " "); split("16 17 18", calorie, " "); split("-985 -497 +314", goal, " ");
  for (i = 0; i < n; i++) {
    wrist = 14 + i % 9; if (i % 4) wrist = wrist "," (i * 7 % 100);
    weight = 40 + i * 13 % 111; if (i % 3) weight = weight "," (i % 10);
    printf "%s\t%s\t%s\t%s\t%s\n", wrist, weight, protein[1 + i % 3], calorie[1 + int(i / 3) % 3], goal[1 + int(i / 9) % 3];
  }
}' >"$input"

# A run that failed every record would be fast and worthless: check the output
# once (one line per record, no error text) before timing.
"$build/cli/stelvaro-calc" --batch --separator , <"$input" | awk -F '\t' -v n="$records" '
  NF != 13 || $13 != "" { bad++ } END {
    if (NR != n || bad) { printf "batch output wrong: %d lines, %d bad\n", NR, bad; exit 1 } }'

# Best of three wall times of the batch over a file.
best_of_three() {
  TIMEFORMAT=%3R
  local best="" seconds
  for _ in 1 2 3; do
    seconds=$( { time "$build/cli/stelvaro-calc" --batch --separator , <"$1" >/dev/null 2>&1; } 2>&1 )
    if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$seconds; fi
  done
  echo "$best"
}
best=$(best_of_three "$input")
awk -v n="$records" -v s="$best" 'BEGIN {
  r = (s > 0 ? n / s : 0)
  printf "%d records in %.3f s (best of 3): %.0f records/s  (target 300000: %s)\n", n, s, r, (r >= 300000 ? "met" : "MISSED")
}'

# The batch digest's records, a quarter of which fail (texts that are no
# number, values beyond the double range, fields missing): what a failing
# record costs beside a good one.
python3 tools/make_batch_records.py "$records" >"$input"
failed=$("$build/cli/stelvaro-calc" --batch --separator , <"$input" 2>&1 >/dev/null || true)
best=$(best_of_three "$input")
awk -v n="$records" -v s="$best" -v failed="$failed" 'BEGIN {
  sub(/^stelvaro-calc: /, "", failed)
  printf "%d varied records (%s) in %.3f s (best of 3): %.0f records/s\n", n, failed, s, (s > 0 ? n / s : 0)
}'
