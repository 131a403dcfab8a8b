#!/usr/bin/env bash
# The same commit gives the same bytes: every artefact a user downloads (the
# Debian packages for amd64 and arm64, the Windows programs, archive and
# installer, every file of the web site) built twice from the last commit,
# with the project's own scripts and presets, in two fresh clones in folders
# of different names and lengths, minutes apart (so every checked-out file has
# another time), under another time zone and umask; then compared by sha256,
# and any difference shown by diffoscope.
# The compilers, the arm64 tree and libjpeg-turbo for Windows are inputs like
# the machine's packages: both builds share them.
# Usage: reproducible_test.sh [KEEP_DIR]   (KEEP_DIR: keep the builds there)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
commit=$(git -C "$root" rev-parse HEAD)
if [ -n "${1:-}" ]; then
  work=$(realpath -m "$1")
  mkdir -p "$work"
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/stelvaro-reproducible.XXXXXX")
  trap 'rm -rf "$work"' EXIT
fi
export STELVARO_WINDOWS_DEPS=${STELVARO_WINDOWS_DEPS:-$root/build-windows-deps}
# Only the programs: the tests are no part of what is shipped.
export STELVARO_TESTS=OFF

# Clones the commit into TREE, builds everything there and gathers the
# artefacts in TREE.out.
build_everything() {
  local tree=$1 out=$1.out
  git clone -q --no-checkout "$root" "$tree"
  git -C "$tree" checkout -q --detach "$commit"
  (
    cd "$tree"
    cmake --preset package >/dev/null
    cmake --build --preset package
    # (with Debian's umask, as a user's: the package's archive members take
    # their modes from it)
    (umask 022 && cpack --preset package)
    ./tools/build-arm64.sh build-arm64
    ./tools/build-windows.sh build-windows
    ./tools/build-web.sh build-web/site build-web
  ) >"$tree.log" 2>&1 || {
    tail -n 40 "$tree.log" >&2
    echo "the build in $tree failed (its log: $tree.log)"
    return 1
  }
  mkdir -p "$out/windows"
  cp "$tree"/build-package/stelvaro_*.deb "$tree"/build-arm64/stelvaro_*_arm64.deb "$out/"
  cp "$tree"/build-windows/stelvaro-*-windows-x64.zip "$tree"/build-windows/stelvaro-*-windows-x64-setup.exe \
    "$tree"/build-windows/stage/*.exe "$out/windows/"
  cp -r "$tree/build-web/site" "$out/site"
}

first=$work/first
second=$work/a-second-build-in-a-longer-folder
echo "building $commit in $first"
build_everything "$first"
echo "building it again in $second"
(
  umask 0002
  export TZ=Pacific/Kiritimati
  build_everything "$second"
)

sums() { (cd "$1" && find . -type f | LC_ALL=C sort | xargs sha256sum); }
sums "$first.out" >"$work/first.sha256"
sums "$second.out" >"$work/second.sha256"
if cmp -s "$work/first.sha256" "$work/second.sha256"; then
  echo "the same bytes from both builds:"
  cat "$work/first.sha256"
  exit 0
fi
echo "the two builds differ:"
diff "$work/first.sha256" "$work/second.sha256" || true
while read -r file; do
  echo "== diffoscope $file"
  diffoscope --no-progress --text - "$first.out/$file" "$second.out/$file" 2>&1 | head -n 200 || true
done < <(join -j 2 <(sort -k2 "$work/first.sha256") <(sort -k2 "$work/second.sha256") | awk '$2 != $3 { print $1 }')
exit 1
