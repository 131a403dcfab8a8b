#!/usr/bin/env bash
# Installs, from Debian's registry, what building and testing Stelvaro needs.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  g++-aarch64-linux-gnu qemu-user mmdebstrap fontconfig python3
  locales
  xvfb xdotool x11-utils x11-xserver-utils x11-apps imagemagick xauth openbox wmctrl
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  dbus dbus-bin dbus-daemon dbus-x11 at-spi2-core python3-pyatspi python3-gi
  desktop-file-utils appstream dpkg-dev file man-db lintian bash-completion binutils bsdextrautils
  weston qt6-wayland
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
