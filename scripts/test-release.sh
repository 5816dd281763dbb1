#!/usr/bin/env bash
# Builds the whole test suite with the optimisation the play command's program gets (a Release
# build: -O3, and -fno-tree-slp-vectorize under g++ 12, no sanitizers) into build/release-test
# and runs every test in it (unit, GL, end-to-end under Xvfb). It takes long and is not part of
# the test command; run it before a release. Extra arguments go to ctest (e.g. -R Pattern).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

jobs=${KORVANTH_JOBS:-$(nproc)}
build="$root/build/release-test"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVANTH_SANITIZE=OFF -DKORVANTH_TESTS=ON \
  -DKORVANTH_BENCH=OFF
cmake --build "$build" -j "$jobs"

export ALSOFT_DRIVERS=null MESA_SHADER_CACHE_DISABLE=true LIBGL_ALWAYS_SOFTWARE=1
xvfb=(xvfb-run -a -s '-noreset -screen 0 1024x768x24 -nolisten tcp')

# The end-to-end tests run one at a time (they share the display), the rest side by side.
"${xvfb[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 900 "$@"
