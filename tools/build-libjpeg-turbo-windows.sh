#!/usr/bin/env bash
# Builds libjpeg-turbo for 64-bit Windows (static, with its SIMD code through
# nasm) from Debian's source package, once: the result is kept in PREFIX and
# the script does nothing when it is there.
#
# apt-get source needs a deb-src entry. It is made from the machine's own apt
# source entries (the same mirrors, suites and keys, with "deb-src" for "deb")
# in a private apt folder, so the machine's apt configuration is left as it is.
# Usage: build-libjpeg-turbo-windows.sh PREFIX
set -euo pipefail
prefix=${1:?usage: build-libjpeg-turbo-windows.sh PREFIX}
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/helpers.sh
source "$root/tools/helpers.sh"

if [ -f "$prefix/lib/libjpeg.a" ] && [ -f "$prefix/include/jpeglib.h" ]; then
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/stelvaro-libjpeg.XXXXXX")
trap 'rm -rf "$work"' EXIT
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

# The deb-src entries: the machine's own entries for its release, wherever
# apt's configuration keeps them, with "deb-src" for "deb".
stelvaro_apt_sources | sed -e 's/^deb /deb-src /' >"$apt_dir/sources.list.d/debian-src.list"
if [ ! -s "$apt_dir/sources.list.d/debian-src.list" ]; then
  echo "build-libjpeg-turbo-windows: no apt source entry to derive a deb-src entry from" >&2
  exit 1
fi
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "DPkg::Lock::Timeout=900")
echo "libjpeg-turbo for Windows: fetching Debian's source package"
apt-get "${apt_options[@]}" -q update >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  exit 1
}
(cd "$work" && apt-get "${apt_options[@]}" -q source libjpeg-turbo >>"$work/apt.log" 2>&1) || {
  cat "$work/apt.log" >&2
  exit 1
}
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
[ -n "$source_dir" ] || {
  echo "build-libjpeg-turbo-windows: apt-get source gave no libjpeg-turbo folder" >&2
  exit 1
}

echo "libjpeg-turbo for Windows: building $(basename "$source_dir")"
# The libjpeg 6.2 interface, as Debian's libjpeg62-turbo on Linux; no
# TurboJPEG layer and no shared library: the programs link it in.
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log" >&2
  exit 1
}
cmake --build "$work/build" -j "${STELVARO_JOBS:-2}" >"$work/build.log" 2>&1 || {
  tail -n 50 "$work/build.log" >&2
  exit 1
}
# Installed aside and moved into place, so that a broken run leaves no half prefix.
cmake --install "$work/build" --prefix "$work/install" >/dev/null
mkdir -p "$(dirname "$prefix")"
rm -rf "$prefix"
mv "$work/install" "$prefix"
echo "libjpeg-turbo for Windows: installed in $prefix"
