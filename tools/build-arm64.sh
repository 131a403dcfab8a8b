#!/usr/bin/env bash
# Builds the whole program for arm64 (the window, stelvaro-calc and their
# tests) into DIR, cross-compiled against an arm64 Debian tree made first when
# missing, and packs the arm64 Debian package there (CMake preset arm64).
# Usage: tools/build-arm64.sh DIR
#   STELVARO_TESTS=OFF leaves the tests out; STELVARO_WERROR=ON makes every
#   warning an error.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi
dir=$(realpath -m "$1")
cd "$(dirname "$0")/.."
# shellcheck source=tools/helpers.sh
source tools/helpers.sh

sysroot=$(stelvaro_arm64_sysroot)
# Making the tree takes root; reusing it does not.
if [ -f "$sysroot/.stelvaro-sysroot" ]; then
  sysroot=$(./tools/make-arm64-sysroot.sh "$sysroot")
else
  sysroot=$(stelvaro_as_root ./tools/make-arm64-sysroot.sh "$sysroot")
fi

cmake --preset arm64 -B "$dir" -DSTELVARO_ARM64_SYSROOT="$sysroot" -DSTELVARO_TESTS="${STELVARO_TESTS:-ON}" \
  -DSTELVARO_WERROR="${STELVARO_WERROR:-OFF}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
# The package's archive members get their modes from the umask: Debian's.
(cd "$dir" && umask 022 && cpack -G DEB >/dev/null)

echo "arm64 build in $dir:"
echo "  the window:    $dir/qt/Stelvaro"
echo "  stelvaro-calc: $dir/cli/stelvaro-calc"
echo "  the package:   $(ls "$dir"/stelvaro_*_arm64.deb)"
echo "  its tests:     ctest --test-dir $dir   (they run under qemu-aarch64 in $sysroot)"
