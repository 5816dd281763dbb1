#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and the fuzz targets,
# and runs every test (unit, end-to-end under Xvfb, fuzz) with ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh"

jobs=$(nproc)
build="$root/build/test"
fuzz="$root/build/fuzz"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORVANTH_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DKORVANTH_BENCH=ON
cmake --build "$build" -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B "$fuzz" -DKORVANTH_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build "$fuzz" -j "$jobs"

export ALSOFT_DRIVERS=null MESA_SHADER_CACHE_DISABLE=true LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
xvfb-run -a -s '-noreset -screen 0 1024x768x24 -nolisten tcp' \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=$?
ctest --test-dir "$fuzz" --output-on-failure -j "$jobs" || status=$?
exit $status
