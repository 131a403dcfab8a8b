#!/usr/bin/env bash
# Builds the start-up benchmark in Release (in build-startup, apart from the
# everyday build) and runs it: the calculator and a bare Qt window, each
# launched afresh on a private Xvfb, timed to their first painted frame.
# Arguments go to the driver, e.g. --runs 40 --warmup 4.
set -euo pipefail
cd "$(dirname "$0")/../.."

command -v Xvfb >/dev/null || { echo "run.sh: Xvfb is needed (apt-get install xvfb)" >&2; exit 1; }

build=build-startup
cmake --preset startup-bench >/dev/null
cmake --build "$build" -j "$(nproc)" --target startup_bench

exec "$build/bench/startup/startup_bench" "$@"
