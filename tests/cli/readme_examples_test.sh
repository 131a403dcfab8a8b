#!/usr/bin/env bash
# Runs every shell example of README.md that starts with "$ ", as written,
# with the built stelvaro-calc first on the PATH, in a scratch folder that
# sees the repository's files where README's relative paths expect them.
# Where README shows output under the command, the output must be that: a
# line "..." stands for any lines, and blanks at a line's end are not
# compared (a README cannot show the empty error field's trailing tab).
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
want = [line.rstrip() for line in open(sys.argv[1], encoding="utf-8").read().splitlines()]
got = [line.rstrip() for line in open(sys.argv[2], encoding="utf-8").read().splitlines()]
pattern = "".join("(?:.*\n)*?" if line == "..." else re.escape(line + "\n") for line in want)
sys.exit(0 if re.fullmatch(pattern, "".join(line + "\n" for line in got)) else 1)
PY
}

passed=0
failed=0
for command in "$work"/example*.cmd; do
  [ -e "$command" ] || break
  example=${command%.cmd}
  if (cd "$work/run" && PATH="$work/bin:$PATH" LC_ALL=C.UTF-8 bash -e "$command") >"$example.got" 2>"$example.err" &&
     { [ ! -s "$example.want" ] || matches "$example.want" "$example.got"; }; then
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
