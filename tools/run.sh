#!/usr/bin/env bash
# Installs what building and running needs, builds the window and
# stelvaro-calc (no tests, no benchmarks; CMake preset run), and starts the
# window.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh run
# A build folder the tests already use keeps its configuration: only the two
# programs are built in it.
if [ ! -f build/CMakeCache.txt ]; then
  cmake --preset run >/dev/null
fi
cmake --build build -j "$(nproc)" --target stelvaro stelvaro-calc
exec ./build/qt/Stelvaro "$@"
