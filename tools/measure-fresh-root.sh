#!/usr/bin/env bash
# What a newcomer meets: README's two commands on a fresh Debian root made by
# mmdebstrap (its default variant, its source in
# /etc/apt/sources.list.d/0000debian.sources), in a chroot with
# /dev, /proc and /sys bound in, from a clone of this checkout's last commit.
# Measures ./tools/run.sh to the window's appearance (on an Xvfb of this
# machine, its socket bound in) and ./tools/test.sh to its end, with the
# packages and disk each added; then a run with one stage made to fail,
# which must still run the next stage and end with status 1.
# The mirror is the first of this machine's apt sources for its release.
# Needs root, mmdebstrap, Xvfb and xdotool (install-deps.sh test).
# Usage: measure-fresh-root.sh DIR   (DIR: where the root is made; removed at
#        the end unless STELVARO_KEEP_ROOT=1)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/helpers.sh
source "$here/helpers.sh"
root=$(realpath -m "${1:?usage: measure-fresh-root.sh DIR}")
checkout=$(cd "$here/.." && pwd)
release=$(stelvaro_debian_release)
mirror=$(stelvaro_apt_sources | awk '{ for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }')
[ "$(id -u)" -eq 0 ] || { echo "measure-fresh-root: needs root" >&2; exit 1; }
[ ! -e "$root" ] || { echo "measure-fresh-root: $root exists" >&2; exit 1; }

mounted=()
xvfb=""
window=""
cleanup() {
  [ -z "$window" ] || kill "$window" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  local point
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    point=${mounted[i]}
    umount -R "$point" 2>/dev/null || umount -R -l "$point" || true
  done
  # Nothing of the machine's may still be mounted inside before removal.
  if grep -q " $root/" /proc/mounts; then
    echo "measure-fresh-root: still mounted in $root; left in place" >&2
  elif [ "${STELVARO_KEEP_ROOT:-0}" != 1 ]; then
    rm -rf "$root"
  fi
}
trap cleanup EXIT

bind() {
  mkdir -p "$root$2"
  mount --rbind "$1" "$root$2"
  mount --make-rslave "$root$2"
  mounted+=("$root$2")
}
# What apt said it fetched and would take on disk, as in a log.
apt_sizes() { grep -h -o -E 'Need to get [0-9.,]+ [kMG]B|After this operation, [0-9.,]+ [kMG]B' "$1" | paste -sd ';' -; }
installed() { dpkg-query --admindir="$root/var/lib/dpkg" -W -f '${Status}\n' | grep -c ' installed$'; }
# The root's size without the clone and its build folders.
root_mib() { du -sxm --exclude="$root/root/stelvaro" "$root" | cut -f1; }
in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

echo "== a fresh $release root in $root, from $mirror"
mmdebstrap "$release" "$root" "$mirror" >"$root.mmdebstrap.log" 2>&1 || { tail -n 20 "$root.mmdebstrap.log" >&2; exit 1; }
# Newer mmdebstraps write the source as deb822 in a file of their own name;
# this one writes sources.list: the same entry, the newer way.
if [ -s "$root/etc/apt/sources.list" ]; then
  printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n' "$mirror" "$release" \
    >"$root/etc/apt/sources.list.d/0000debian.sources"
  rm "$root/etc/apt/sources.list"
fi
echo "its apt sources: $(cd "$root" && find etc/apt -name '*.list' -o -name '*.sources' | tr '\n' ' ')"
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q "$checkout" "$root/root/stelvaro"
echo "the clone: $(git -C "$root/root/stelvaro" log -1 --format='%h %s')"
for point in /dev /proc /sys; do bind "$point" "$point"; done
packages_before=$(installed)
size_before=$(root_mib)
echo "fresh: $packages_before packages, $size_before MiB; $(nproc) cores"

# An X server of this machine, its socket shown in the root.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "measure-fresh-root: no free display" >&2; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
until [ -S "/tmp/.X11-unix/X$display" ]; do kill -0 "$xvfb" && sleep 0.1; done
bind /tmp/.X11-unix /tmp/.X11-unix

echo "== ./tools/run.sh"
started=$(date +%s.%N)
in_root DISPLAY=":$display" bash -c 'cd /root/stelvaro && exec ./tools/run.sh' >"$root.run.log" 2>&1 &
window=$!
until DISPLAY=":$display" xdotool search --onlyvisible --name 'Stelvaro' >/dev/null 2>&1; do
  kill -0 "$window" 2>/dev/null || { tail -n 30 "$root.run.log" >&2; echo "run.sh ended without a window" >&2; exit 1; }
  sleep 0.2
done
shown=$(date +%s.%N)
kill "$window"
wait "$window" 2>/dev/null || true
window=""
packages_run=$(installed)
size_run=$(root_mib)
printf 'run.sh: the window after %.0f s; %d packages added (%d MiB)\n' "$(awk "BEGIN { print $shown - $started }")" \
  $((packages_run - packages_before)) $((size_run - size_before))
echo "  apt: $(apt_sizes "$root.run.log")"

echo "== ./tools/test.sh"
started=$SECONDS
code=0
in_root bash -c 'cd /root/stelvaro && ./tools/test.sh' >"$root.test.log" 2>&1 || code=$?
seconds=$((SECONDS - started))
packages_test=$(installed)
size_test=$(root_mib)
sed -n '/^stage  *result/,$p' "$root.test.log"
printf 'test.sh: status %d after %d min %d s; %d packages added in all (%d MiB), the build folders %s\n' "$code" \
  $((seconds / 60)) $((seconds % 60)) $((packages_test - packages_before)) $((size_test - size_before)) \
  "$(du -sh "$root/root/stelvaro" | cut -f1)"
echo "  apt: $(apt_sizes "$root.test.log")"

echo "== STELVARO_FAIL_STAGE=no-window ./tools/test.sh no-window sanitize"
failed_code=0
in_root STELVARO_FAIL_STAGE=no-window bash -c 'cd /root/stelvaro && ./tools/test.sh no-window sanitize' \
  >"$root.fail.log" 2>&1 || failed_code=$?
sed -n '/^stage  *result/,$p' "$root.fail.log"
echo "status $failed_code (expected 1)"
[ "$code" -eq 0 ] && [ "$failed_code" -eq 1 ]
