#!/usr/bin/env bash
# Installs, from Debian's registry, what Stelvaro needs; quiet and quick when
# everything is already there.
#   install-deps.sh run      building and running the window and stelvaro-calc
#   install-deps.sh package  the same, and building the Debian package
#   install-deps.sh web      building the browser version and testing it
#   install-deps.sh [test]   everything: the tests, sanitizers, fuzzers, the
#                            arm64 and Windows cross builds (MinGW-w64, Wine,
#                            nasm, NSIS), benchmarks, the package and the
#                            check that two builds give the same bytes (git,
#                            diffoscope)
set -euo pipefail
# shellcheck source=tools/helpers.sh
source "$(dirname "$0")/helpers.sh"

run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libjpeg62-turbo-dev
  fonts-dejavu-core fonts-dejavu-extra
)
# cpack's DEB generator: dpkg-shlibdeps for the dependencies, file to find the
# binaries; dpkg-buildflags gives the build Debian's hardening flags.
package_packages=(
  "${run_packages[@]}"
  dpkg-dev file
)
# The browser version (tools/build-web.sh): emscripten and binaryen, brotli
# for the compressed copies, Closure Compiler from npm (web/package.json);
# its tests drive Chromium through Debian's
# chromedriver and selenium, serve the site with nginx and its brotli module,
# and check it with axe-core and Lighthouse from npm (tests/web/package.json).
web_packages=(
  cmake ninja-build python3
  emscripten binaryen brotli chromium chromium-driver python3-selenium
  nginx libnginx-mod-http-brotli-static
)
test_packages=(
  "${package_packages[@]}"
  "${web_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  libmpfr-dev
  clang libclang-rt-14-dev clang-format
  g++-aarch64-linux-gnu qemu-user mmdebstrap fontconfig python3
  locales
  xvfb xdotool x11-utils x11-xserver-utils x11-apps imagemagick xauth openbox wmctrl
  fonts-liberation
  dbus dbus-bin dbus-daemon dbus-x11 at-spi2-core python3-pyatspi python3-gi
  desktop-file-utils appstream man-db lintian bash-completion binutils bsdextrautils
  weston qt6-wayland
  g++-mingw-w64-x86-64-posix wine wine64 nasm nsis zip
  git diffoscope-minimal
)

npm_tools=no
case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${package_packages[@]}") ;;
  web) packages=("${web_packages[@]}") npm_tools=yes ;;
  test) packages=("${test_packages[@]}") npm_tools=yes ;;
  *)
    echo "usage: $0 [run|package|web|test]" >&2
    exit 2
    ;;
esac

# Node.js and npm from Debian unless the machine has its own.
if [ "$npm_tools" = yes ] && ! command -v npm >/dev/null; then packages+=(nodejs npm); fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # Waits for another installation on the machine to finish instead of failing.
  stelvaro_as_root apt-get -o DPkg::Lock::Timeout=900 update -q
  stelvaro_as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    --no-install-recommends "${missing[@]}"
fi

# The page's build tool (web/) and checkers (tests/web/), as their lock files
# pin them.
if [ "$npm_tools" = yes ]; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  stelvaro_npm_ci "$root/web"
  stelvaro_npm_ci "$root/tests/web"
fi
