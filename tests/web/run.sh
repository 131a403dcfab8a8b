#!/usr/bin/env bash
# Every test of the page, against a built site (tools/build-web.sh SITE_DIR
# BUILD_DIR), and stelvaro-calc built by the same toolchain run under node on
# the batch digest, when BUILD_DIR is given; the layout test reads the
# controls' places from BUILD_DIR.
# Usage: run.sh SITE_DIR [BUILD_DIR]
set -euo pipefail
site=$(cd "${1:?usage: run.sh SITE_DIR [BUILD_DIR]}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# Debian's selenium is installed for Debian's own python.
python=${PYTHON:-/usr/bin/python3}
status=0
export STELVARO_WEB_BUILD=${2:-}
for test in scenario keyboard error_box layout touch text_size accessibility offline; do
  echo "== $test"
  "$python" "$here/${test}_test.py" "$site" || status=1
done
if [ -n "${2:-}" ]; then
  echo "== batch digest under node"
  "$here/../cli/batch_digest_test.sh" "$2/cli/stelvaro-calc.js" node || status=1
fi
exit "$status"
