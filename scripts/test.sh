#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build, the fuzz targets and the
# optimised build the play command makes, and runs every test (unit, end-to-end under Xvfb,
# fuzz) with ctest, and the end-to-end tests once more against the optimised program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh"

jobs=$(nproc)
build="$root/build/test"
fuzz="$root/build/fuzz"

# Line tables are all the sanitizers' reports need, and compile a third faster than full
# debug information.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORVANTH_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DKORVANTH_BENCH=ON -DKORVANTH_PCH=ON
cmake --build "$build" -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B "$fuzz" -DKORVANTH_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build "$fuzz" -j "$jobs"

# Players run the optimised program, which the compiler may treat otherwise than the
# sanitized one: the end-to-end tests run against it too.
KORVANTH_JOBS="$jobs" "$root/scripts/build-release.sh"

export ALSOFT_DRIVERS=null MESA_SHADER_CACHE_DISABLE=true LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Tests that open a GL window run without the leak check at exit: with SDL, the X
# libraries and Mesa still running their threads, the leak checker's stop-the-world
# tracer can crash now and then after the test has passed. They keep every other
# sanitizer check; the same code's allocations are leak-checked by the tests without
# a window.
gl_tests='GlTest\.'
xvfb=(xvfb-run -a -s '-noreset -screen 0 1024x768x24 -nolisten tcp')

status=0
"${xvfb[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs" -E "$gl_tests" || status=$?
LSAN_OPTIONS="$LSAN_OPTIONS:detect_leaks=0" "${xvfb[@]}" \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" -R "$gl_tests" || status=$?
ctest --test-dir "$fuzz" --output-on-failure -j "$jobs" || status=$?
KORVANTH_E2E_PROGRAM="$root/build/release/korvanth" "${xvfb[@]}" \
  ctest --test-dir "$build" --output-on-failure -L e2e || status=$?
exit $status
