#!/usr/bin/env bash
# Runs every shell example of README.md that starts with "$ ", as written,
# with the built stelvaro-calc first on the PATH, in a scratch folder that
# sees the repository's files where README's relative paths expect them.
# Where README shows output under the command, the output must be that, byte
# for byte (the empty error field's trailing tab included): a line "..."
# stands for any lines. An example may write nothing into the folder it runs
# in, which for a reader is the clone.
# Usage: readme_examples_test.sh SOURCE_DIR STELVARO_CALC
set -uo pipefail
source_dir=$(realpath "$1")
calc=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/run"
ln -s "$(realpath "$calc")" "$work/bin/stelvaro-calc"
for entry in "$source_dir"/*; do ln -s "$entry" "$work/run/"; done

# One example per file: the command, then the lines shown under it.
awk -v dir="$work" '
  /^    \$ / { n++; file = sprintf("%s/example%02d", dir, n); print substr($0, 7) > (file ".cmd"); printf "" > (file ".want"); shown = 1; next }
  shown && /^    / { print substr($0, 5) >> (file ".want"); next }
  { shown = 0 }
' "$source_dir/README.md"

# Whether the output matches the shown lines, "..." matching any lines.
matches() {  # matches WANT GOT
  python3 - "$1" "$2" <<'PY'
import re, sys
want = open(sys.argv[1], encoding="utf-8").read().splitlines()
got = open(sys.argv[2], encoding="utf-8", newline="").read()
pattern = "".join("(?:.*\n)*?" if line == "..." else re.escape(line + "\n") for line in want)
sys.exit(0 if re.fullmatch(pattern, got) else 1)
PY
}

passed=0
failed=0
clone_before=$(ls -A "$work/run")
for command in "$work"/example*.cmd; do
  [ -e "$command" ] || break
  example=${command%.cmd}
  if (cd "$work/run" && PATH="$work/bin:$PATH" LC_ALL=C.UTF-8 bash -e "$command") >"$example.got" 2>"$example.err" &&
     { [ ! -s "$example.want" ] || matches "$example.want" "$example.got"; } &&
     [ "$(ls -A "$work/run")" = "$clone_before" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $(cat "$command")"
    echo "  shown:"; sed 's/^/    /' "$example.want"
    echo "  printed:"; sed 's/^/    /' "$example.got" "$example.err"
  fi
done
echo "$passed passed, $failed failed"
[ "$passed" -gt 0 ] && [ "$failed" -eq 0 ]
