#!/usr/bin/env bash
# Makes the Debian arm64 tree the cross build compiles against and the tests
# run in under qemu, without running arm64 code and without touching the
# machine's own package database. The packages come from the machine's own
# apt source entry, so the tree matches the machine's release (and its Qt).
# Reuses a tree that is already complete; prints the tree's path.
# Usage: make-arm64-sysroot.sh [DIR]
#   DIR defaults to $STELVARO_ARM64_SYSROOT, else ~/.cache/stelvaro/sysroot-arm64.
set -euo pipefail

# shellcheck source=tools/helpers.sh
source "$(dirname "$0")/helpers.sh"
sysroot=$(realpath -m "${1:-$(stelvaro_arm64_sysroot)}")

# What the whole program links and what its window needs at run time: the
# X11 platform plugin comes with libqt6gui6, the fonts with the two font packages.
packages=(
  libc6-dev libstdc++-12-dev
  qt6-base-dev qt6-base-dev-tools libjpeg62-turbo-dev
  fonts-dejavu-core fonts-dejavu-extra
)

# The machine's own apt source entries for its release, wherever apt's
# configuration keeps them.
suite=$(stelvaro_debian_release)
sources=$(stelvaro_apt_sources)
if [ -z "$sources" ]; then
  echo "make-arm64-sysroot: no apt source entry for $suite in the machine's apt configuration (apt-config dump Dir::Etc)" >&2
  exit 1
fi

# The tree records what it was made of; a tree made of the same is reused.
stamp_text="suite $suite; packages ${packages[*]}; recorded in its package database"
stamp=.stelvaro-sysroot
if [ -f "$sysroot/$stamp" ] && [ "$(cat "$sysroot/$stamp")" = "$stamp_text" ]; then
  echo "$sysroot"
  exit 0
fi

for tool in mmdebstrap fc-cache; do
  command -v "$tool" >/dev/null || { echo "make-arm64-sysroot: $tool is missing (tools/install-deps.sh installs it)" >&2; exit 1; }
done
if [ "$(id -u)" -ne 0 ]; then
  # --mode=root keeps every file's owner and needs no user namespaces.
  echo "make-arm64-sysroot: needs root (mmdebstrap --mode=root); run it with sudo" >&2
  exit 1
fi

mkdir -p "$(dirname "$sysroot")"
# One maker at a time; the tree appears under its name only when complete.
exec 9>"$sysroot.lock"
flock 9
if [ -f "$sysroot/$stamp" ] && [ "$(cat "$sysroot/$stamp")" = "$stamp_text" ]; then
  echo "$sysroot"
  exit 0
fi
work=$(mktemp -d "$sysroot.new.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work" # apt downloads as its own unprivileged user

echo "$sources" >"$work.sources.list"
trap 'rm -rf "$work" "$work.sources.list"' EXIT
echo "make-arm64-sysroot: unpacking arm64 packages of $suite into $sysroot, from:" >&2
echo "$sources" >&2
include=$(
  IFS=,
  echo "${packages[*]}"
)
# extract: the packages and their dependencies unpacked, no maintainer script
# run (that would take arm64 code); merged-usr: /bin, /lib... lead into /usr.
mmdebstrap --mode=root --variant=extract --arch=arm64 --include="$include" \
  --hook-dir=/usr/share/mmdebstrap/hooks/merged-usr --skip=cleanup/apt/cache \
  "$suite" "$work" "$work.sources.list" >&2

# Unpacked, the packages are not recorded as installed; dpkg-shlibdeps needs
# to know which package holds each library and read its shlibs and symbols
# files. Record each one in the tree's package database, as dpkg would.
admin=$work/var/lib/dpkg
control=$work/tmp/control
field() { sed -n "s/^$1: //p" "$control/control"; }
for deb in "$work"/var/cache/apt/archives/*.deb; do
  rm -rf "$control"
  dpkg-deb -e "$deb" "$control"
  package=$(field Package)
  # dpkg names the files of a Multi-Arch: same package after its architecture too.
  name=$package
  [ "$(field Multi-Arch)" != same ] || name=$package:$(field Architecture)
  {
    echo "Package: $package"
    echo "Status: install ok installed"
    grep -v '^Package:' "$control/control"
    echo
  } >>"$admin/status"
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' -e 's|^$|/.|' >"$admin/info/$name.list"
  for file in shlibs symbols; do
    [ ! -f "$control/$file" ] || cp "$control/$file" "$admin/info/$name.$file"
  done
done
rm -rf "$control" "$work"/var/cache/apt/archives/*.deb

# Absolute links would point into the build machine's own tree once the
# compiler or qemu looks through them; make each lead inside the tree.
while IFS= read -r -d '' link; do
  target=$(readlink "$link")
  case $target in
    /*) ln -sfn "$(realpath -m -s --relative-to="$(dirname "$link")" "$work$target")" "$link" ;;
  esac
done < <(find "$work" -type l -print0)

# Device nodes have no use here, and the emulated fontconfig gets a cache of
# its own instead of writing into the machine's.
rm -rf "$work/dev"
fc-cache --sysroot "$work" -f >&2

echo "$stamp_text" >"$work/$stamp"
rm -rf "$sysroot"
mv "$work" "$sysroot"
rm -f "$work.sources.list"
trap - EXIT
echo "$sysroot"
