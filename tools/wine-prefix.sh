# A 64-bit Wine prefix for one run of tests, in a temporary folder: sourced by
# the scripts that run Windows programs, or run as
#   eval "$(tools/wine-prefix.sh start)"   ...   tools/wine-prefix.sh stop
# to share one prefix among several programs (CTest, the installer check).

# Quiet and self-contained: no debugging channels on standard error, and no
# offer to download Mono or Gecko, which the programs do not use.
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Makes WINEPREFIX a new prefix and returns once it is ready: booted, and its
# registry written out (which the server does as it ends). With "persistent",
# a server is started again that stays until wine_prefix_stop, so that each
# program starts in a fraction of a second instead of bringing up a server of
# its own; without, `wineserver -w` waits for every program in the prefix to
# end, those that a program left running included.
wine_prefix_start() {
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/stelvaro-wine.XXXXXX")
  export WINEPREFIX
  wine wineboot --init >/dev/null 2>&1
  wineserver -w
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine-prefix: $WINEPREFIX did not boot" >&2
    return 1
  fi
  if [ "${1:-}" = persistent ]; then
    wineserver -p
    # The first program brings up the prefix's services, which stay as long
    # as the server and keep the streams they were given: let them have none,
    # or a test's output would never end for whoever reads it (CTest).
    wine cmd /c exit </dev/null >/dev/null 2>&1
  fi
}

# Stops this prefix's server (and every program still running in it), waits
# until it has gone, and removes the prefix.
wine_prefix_stop() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  case "${1:-}" in
    start)
      wine_prefix_start persistent
      echo "export WINEPREFIX='$WINEPREFIX'"
      ;;
    stop) wine_prefix_stop ;;
    *)
      echo "usage: wine-prefix.sh start|stop" >&2
      exit 2
      ;;
  esac
fi
