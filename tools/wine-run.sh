#!/usr/bin/env bash
# Runs a Windows program under Wine and ends with its exit status; its
# standard streams are this script's, passed through untouched.
#
# With WINEPREFIX naming a prefix that is already set up (tools/wine-prefix.sh),
# the program runs there. Otherwise it runs in a fresh prefix of its own in a
# temporary folder, which is booted first and, once the program ended, stopped
# (wineserver -k) and removed.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/wine-prefix.sh
source "$here/wine-prefix.sh"

if [ -n "${WINEPREFIX:-}" ] && [ -f "$WINEPREFIX/system.reg" ]; then
  exec wine "$@"
fi

wine_prefix_start persistent
trap wine_prefix_stop EXIT
set +e
wine "$@"
status=$?
set -e
exit "$status"
