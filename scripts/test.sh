#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build, a clang build for its warnings,
# the fuzz targets and the optimised build the play command makes, and runs every test with
# ctest: the unit tests and a few end-to-end runs against the sanitized program, the fuzz
# targets, and every end-to-end run against the optimised program players run. Each stage's
# time is printed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh"

jobs=$(nproc)
stages=()
stage_start=$SECONDS
# Records the time since the last stage ended under the name given.
stage_done() {
  stages+=("$(printf '%-34s %4d s' "$1" $((SECONDS - stage_start)))")
  stage_start=$SECONDS
}
build="$root/build/test"
fuzz="$root/build/fuzz"

# Line tables are all the sanitizers' reports need, and compile a third faster than full
# debug information. Sixteen files of a target compile as one, so the headers they share are
# read once for them. A warning in our own code fails this build and the two clang builds
# below (KORVANTH_WERROR).
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORVANTH_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DKORVANTH_BENCH=ON -DKORVANTH_PCH=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DKORVANTH_WERROR=ON
cmake --build "$build" -j "$jobs"
stage_done "sanitized test build"

# The same code through clang, which warns of other things than g++: only its warnings are
# wanted, so it compiles without sanitizers or optimiser, and any warning fails the build.
CC=clang CXX=clang++ cmake -S . -B "$root/build/clang" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DKORVANTH_BENCH=ON -DKORVANTH_PCH=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DKORVANTH_WERROR=ON
cmake --build "$root/build/clang" -j "$jobs"
stage_done "clang build for its warnings"

CC=clang CXX=clang++ cmake -S . -B "$fuzz" -DKORVANTH_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DKORVANTH_WERROR=ON
cmake --build "$fuzz" -j "$jobs"
stage_done "fuzz build"

# Players run the optimised program, which the compiler may treat otherwise than the
# sanitized one: the end-to-end tests run against it too.
KORVANTH_JOBS="$jobs" "$root/scripts/build-release.sh"
stage_done "optimised build"

export ALSOFT_DRIVERS=null MESA_SHADER_CACHE_DISABLE=true LIBGL_ALWAYS_SOFTWARE=1
# With no session bus named, the D-Bus library SDL uses forks a launcher to find one; a fork
# from a process whose other threads hold the sanitizer allocator's lock can hang the child
# for ever. A bus address that cannot connect fails at once and forks nothing.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/korvanth-test-bus"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Tests that open a GL window run without the leak check at exit: with SDL, the X
# libraries and Mesa still running their threads, the leak checker's stop-the-world
# tracer can crash now and then after the test has passed. They keep every other
# sanitizer check; the same code's allocations are leak-checked by the tests without
# a window.
gl_tests='GlTest$'
xvfb=(xvfb-run -a -s '-noreset -screen 0 1024x768x24 -nolisten tcp')

# The end-to-end runs are timed by the game's own pace rather than by the machine, so each
# takes as long against the sanitized program as against the optimised one. All of them run
# against the optimised program; against the sanitized one only those through the start-up,
# damaged data, a fight to a monster's death and a trade with its save, where memory faults
# of the whole program would show. Each run starts an X server of its own, so they go side by
# side as the other tests do; they wait for what the game logs or shows, never for a time.
e2e_sanitized='^(Startup(Test|Files/)|DataKitStartupTest|DamagedDataRunTest\.DamagedFiles|MonstersRunTest|MerchantsRunTest\.AWarriorSells)'
# Each run draws with software GL and its own X server: side by side they take half the cores,
# at least two, so that no run waits on another for the machine. A run that fails is run once
# more: the levels are laid from the clock's seed, and a few of them (a fight on a level the
# walk finds crowded) can still end a run by chance; a fault of the game fails both times.
e2e_jobs=$(( jobs / 2 > 2 ? jobs / 2 : 2 ))

status=0
"${xvfb[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE e2e -E "$gl_tests" \
  || status=$?
stage_done "unit tests"
LSAN_OPTIONS="$LSAN_OPTIONS:detect_leaks=0" "${xvfb[@]}" \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" -R "$gl_tests" || status=$?
stage_done "GL tests"
ctest --test-dir "$build" --output-on-failure -j "$e2e_jobs" -L e2e -R "$e2e_sanitized" \
  --repeat until-pass:2 || status=$?
stage_done "end-to-end, sanitized program"
ctest --test-dir "$fuzz" --output-on-failure -j "$jobs" || status=$?
stage_done "fuzz targets"
KORVANTH_E2E_PROGRAM="$root/build/release/korvanth" \
  ctest --test-dir "$build" --output-on-failure -j "$e2e_jobs" -L e2e --repeat until-pass:2 \
  || status=$?
stage_done "end-to-end, optimised program"

echo "Stage times on $jobs cores:"
printf '  %s\n' "${stages[@]}"
printf '  %-34s %4d s\n' "in all" "$SECONDS"
exit $status
