#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build, checks the code through clang for
# its warnings, builds the fuzz targets and the optimised build the play command makes, and runs
# every test: the unit tests in shares side by side, the GL tests and a few end-to-end runs
# against the sanitized program, the fuzz targets, and every end-to-end run against the
# optimised program players run. A stage
# whose filter finds no test fails. Each stage's time is printed at the end, and which end-to-end
# runs passed only at their second try, which failed at both, which failed once and then skipped
# themselves and which skipped themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh"
source "$root/scripts/lib/test-env.sh"
source "$root/scripts/lib/e2e-runs.sh"

jobs=$(nproc)
stages=()
stage_start=$SECONDS
# Records the time since the last stage ended under the name given.
stage_done() {
  stages+=("$(printf '%-34s %4d s' "$1" $((SECONDS - stage_start)))")
  stage_start=$SECONDS
}

# The scripts' own checks first, a second's work: how the end-to-end runs are counted, how the
# unit tests are dealt out and the command that repeats a share, the README's line lengths.
"$root/tests/scripts/scripts_test.sh"
stage_done "scripts' checks"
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
# wanted. Each file is checked on its own, not in unity batches, so that a file that does not
# include what it uses fails, and so does a constant or function left unused in it: clang warns
# of those only in the file it is given. Each file is only parsed and checked (-fsyntax-only), templates instantiated, with the
# build's warnings (-Wall -Wextra), which clang gives while it checks the code; the few warnings
# its back end gives while it makes code (a stack frame over a set size, a call to a function
# declared with a warning attribute) are not looked for, and nothing is linked. Each object file
# is an empty stand-in, as are the libraries and programs linked from them; any warning fails
# the build. With nothing compiled there is no precompiled header to make either.
syntax_only=(
  -DCMAKE_CXX_COMPILE_OBJECT="<CMAKE_CXX_COMPILER> <DEFINES> <INCLUDES> <FLAGS> -fsyntax-only <SOURCE> && touch <OBJECT>"
  -DCMAKE_C_COMPILE_OBJECT="<CMAKE_C_COMPILER> <DEFINES> <INCLUDES> <FLAGS> -fsyntax-only <SOURCE> && touch <OBJECT>"
  -DCMAKE_CXX_ARCHIVE_CREATE="touch <TARGET>" -DCMAKE_CXX_ARCHIVE_APPEND="touch <TARGET>"
  -DCMAKE_CXX_ARCHIVE_FINISH="touch <TARGET>" -DCMAKE_CXX_LINK_EXECUTABLE="touch <TARGET>"
  -DCMAKE_CXX_CREATE_SHARED_MODULE="touch <TARGET>" -DCMAKE_CXX_CREATE_SHARED_LIBRARY="touch <TARGET>"
)
CC=clang CXX=clang++ cmake -S . -B "$root/build/clang" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DKORVANTH_BENCH=ON -DKORVANTH_PCH=OFF "${syntax_only[@]}" \
  -DCMAKE_UNITY_BUILD=OFF -DKORVANTH_WERROR=ON
cmake --build "$root/build/clang" -j "$jobs"
stage_done "clang check for its warnings"

CC=clang CXX=clang++ cmake -S . -B "$fuzz" -DKORVANTH_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DKORVANTH_WERROR=ON
cmake --build "$fuzz" -j "$jobs"
stage_done "fuzz build"

# Players run the optimised program, which the compiler may treat otherwise than the
# sanitized one: the end-to-end tests run against it too.
KORVANTH_JOBS="$jobs" "$root/scripts/build-release.sh"
stage_done "optimised build"

# The settings every test runs with (scripts/lib/test-env.sh), as the printed command that
# repeats a unit share names them too.
export "${test_env[@]}"

# Tests that open a GL window run without the leak check at exit: with SDL, the X
# libraries and Mesa still running their threads, the leak checker's stop-the-world
# tracer can crash now and then after the test has passed. They keep every other
# sanitizer check; the same code's allocations are leak-checked by the tests without
# a window.
gl_tests='GlTest$'

# The end-to-end runs are timed by the game's own pace rather than by the machine, so each
# takes as long against the sanitized program as against the optimised one. All of them run
# against the optimised program; against the sanitized one only those through the start-up,
# damaged data, a fight to a monster's death and a trade with its save, where memory faults
# of the whole program would show. Each run starts an X server of its own, so they go side by
# side as the other tests do. They wait for what the game logs or shows; a fixed time stands
# only where its point is that nothing happens within it (holdsFor), as the pace of typed keys,
# and between two tries of an act that came to nothing (paceBetweenTries), never before a check.
e2e_sanitized='^(Startup(Test|Files/)|DataKitStartupTest|DamagedDataRunTest\.DamagedFiles|MonstersRunTest|MerchantsRunTest\.AWarriorSells)'
# Each run draws with software GL and its own X server: side by side they take half the cores,
# at least two, so that no run waits on another for the machine.
e2e_jobs=$(( jobs / 2 > 2 ? jobs / 2 : 2 ))
# A run that fails is run once more, only as a guard: every run waits for what the game logs
# or shows and lays its dungeon levels from a seed of its own, so none should need it, and the stage
# says which did: those that passed at the second try apart from those that failed at both. A
# fault of the game fails both times. A run that skips itself (a test that needs what this
# machine lacks, or that finds the way it needs shut) is neither: the stage lists it apart, with
# the reason it gave. A run that fails once and then skips itself is listed apart from both
# (scripts/lib/e2e-runs.sh), and fails the stage: the retry is there to show a failure was the
# machine's and not the game's, and only a second try that passes shows that; one that skipped
# itself did not run to its end, so the failure of the first stands.
retries=()
e2e_stage() {
  local name=$1 log junit
  shift
  log=$(mktemp)
  junit=$(mktemp)
  local rc=0
  ctest "$@" --output-on-failure --no-tests=error -L e2e --repeat until-pass:2 \
    --output-junit "$junit" 2>&1 | tee "$log" || rc=$?
  local report unshown=0
  report=$(e2e_runs_report "$log" "$junit") || unshown=1
  rm -f "$log" "$junit"
  echo "end-to-end runs ($name):"
  sed 's/^/  /' <<< "$report"
  if [ "$unshown" -ne 0 ]; then
    echo "end-to-end runs ($name): a run failed once and then skipped itself, so the stage fails"
    [ "$rc" -ne 0 ] || rc=1
  fi
  local line first=$name
  while IFS= read -r line; do
    retries+=("$(printf '%-34s %s' "$first" "$line")")
    first=
  done <<< "$report"
  return $rc
}

status=0
# The unit tests but the GL ones run in as many processes as there are cores, side by side: the
# whole list is shuffled by the seed printed here and dealt out to the processes, so that any two
# tests may meet in one process, in either order. A test that leaves state behind fails the test
# after it that reads that state, when the seed puts the two in one process with the reader
# after; a seed that does not, lets it pass. The seed comes from the commit: a run of the same
# commit repeats the shares and their order, and they change from commit to commit. The stage
# prints the command that repeats a share that failed (scripts/unit-shares.sh with the share's
# number, under the display and with the settings given here), and fails when the shares do not
# hold every test once. ctest runs each suite in a process of its own (ctest -R <suite> in the
# test build).
commit=$(git -C "$root" rev-parse HEAD 2>/dev/null || echo 0)
seed=$(( (16#${commit:0:7} % 99999) + 1 ))
echo "unit tests in $jobs shares, each in one process, shuffled with seed $seed"
"${xvfb[@]}" "$root/scripts/unit-shares.sh" "$build" "$jobs" "$seed" || status=1
# The tests that are no unit test suite: the include rules.
ctest --test-dir "$build" --output-on-failure --no-tests=error -R '^LayerTable\.' || status=$?
stage_done "unit tests"
LSAN_OPTIONS="$LSAN_OPTIONS:detect_leaks=0" "${xvfb[@]}" \
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -R "$gl_tests" || status=$?
stage_done "GL tests"
e2e_stage "sanitized program" --test-dir "$build" -j "$e2e_jobs" -R "$e2e_sanitized" \
  || status=$?
stage_done "end-to-end, sanitized program"
ctest --test-dir "$fuzz" --output-on-failure --no-tests=error -j "$jobs" || status=$?
stage_done "fuzz targets"
KORVANTH_E2E_PROGRAM="$root/build/release/korvanth" \
  e2e_stage "optimised program" --test-dir "$build" -j "$e2e_jobs" || status=$?
stage_done "end-to-end, optimised program"

echo "Stage times on $jobs cores:"
printf '  %s\n' "${stages[@]}"
printf '  %-34s %4d s\n' "in all" "$SECONDS"
echo "End-to-end runs that passed at the retry, failed twice, failed once and then skipped" \
  "themselves, or skipped themselves:"
printf '  %s\n' "${retries[@]}"
exit $status
