#!/usr/bin/env bash
# Runs the unit tests but the GL ones in shares, side by side, each share in one process:
#   unit-shares.sh <test build> <shares> <seed> [<share>]
# The whole list of tests is shuffled by the seed and then dealt out to the shares, so that any
# two tests, of one suite or of two, can meet in one process; each share's process runs its own
# list (a filter in a flag file) in an order gtest shuffles by the same seed. Each share's count of
# passed tests is printed, a failing share's output in whole; the script fails when any share
# failed or ran no test, or when the shares do not hold every test once. With <share>, only that
# share runs, its output shown as it goes: the way to repeat a share that failed. The command
# printed for a failing share runs it with the settings and the virtual display the test command
# gives the stage (scripts/lib/test-env.sh).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/test-env.sh"
build=$(realpath -m -- "$1") shares=$2 seed=$3 only=${4:-}
binary="$build/tests/korvanth_tests"
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT

# gtest lists a suite at the margin ("Suite." or "Prefix/Suite.  # TypeParam = ...") and its
# tests indented below it ("  Name" or "  Name/0  # GetParam() = ..."): one full name a line.
full_names() {
  awk '/^[^ ]/ { suite = $1; next } /^  [^ ]/ { print suite $1 }' "$1"
}
if ! "$binary" --gtest_list_tests --gtest_filter='-*GlTest.*' >"$lists/listing"; then
  echo "unit tests: the test program does not list its tests"
  exit 1
fi
full_names "$lists/listing" >"$lists/all"

# Each name gets a key from the seed's own generator (the minimal standard one, whose products
# stay below 2^53 so that every awk computes them alike), and the list is sorted by the keys:
# the same seed deals the same shares on every machine.
awk -v seed="$seed" 'BEGIN { x = seed % 2147483647; if (x <= 0) x += 2147483646 }
  { x = (x * 48271) % 2147483647; printf "%010d %s\n", x, $0 }' "$lists/all" \
  | sort -k1,1n -k2,2 | awk -v shares="$shares" -v dir="$lists" \
    '{ print $2 > (dir "/share" ((NR - 1) % shares)) }'

# The flag file that runs one share's tests: gtest reads the filter from it, as a list of tens of
# thousands of characters may be longer than the system lets one argument be.
flags_of() {
  local share=$1
  printf -- '--gtest_filter=%s\n' "$(paste -sd: "$lists/share$share")" >"$lists/flags$share"
  echo "$lists/flags$share"
}
run_share() {
  local share=$1 flags
  flags=$(flags_of "$share")
  ( cd "$build/tests" && timeout 1800 ./korvanth_tests --gtest_flagfile="$flags" \
      --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 )
}

total=$(wc -l <"$lists/all")

# The shares together hold every test once, as the test program reads their filters: the tests
# each share's flag file lists, all shares together, are the whole list, none twice. A test in
# no share would never run, one in two would run twice, and a share whose filter came out empty
# would run every test. The shares are listed side by side, as they run.
held_once() {
  local share listed=() unlisted=0
  for ((share = 0; share < shares; share++)); do
    "$binary" --gtest_flagfile="$(flags_of "$share")" --gtest_list_tests >"$lists/held$share" &
    listed+=($!)
  done
  for ((share = 0; share < shares; share++)); do
    wait "${listed[$share]}" && continue
    echo "unit tests: the test program does not list the tests of share $share"
    unlisted=1
  done
  [ "$unlisted" -eq 0 ] || return 1
  for ((share = 0; share < shares; share++)); do full_names "$lists/held$share"; done \
    | LC_ALL=C sort >"$lists/held"
  LC_ALL=C sort "$lists/all" >"$lists/wanted"
  cmp -s "$lists/wanted" "$lists/held" && return
  echo "unit tests: the $shares shares do not hold every test once (seed $seed):"
  LC_ALL=C comm -23 "$lists/wanted" "$lists/held" | sed 's/^/  in no share: /'
  LC_ALL=C comm -13 "$lists/wanted" "$lists/held" | LC_ALL=C sort -u \
    | sed 's/^/  held twice or not a test: /'
  return 1
}

if [ -n "$only" ]; then
  echo "unit tests, share $only of $shares ($(wc -l <"$lists/share$only") of $total tests, seed $seed)"
  run_share "$only"
  exit
fi

held_once || exit 1
logs=()
pids=()
for ((share = 0; share < shares; share++)); do
  logs+=("$lists/log$share")
  run_share "$share" >"${logs[$share]}" 2>&1 &
  pids+=($!)
done
failed=0
for ((share = 0; share < shares; share++)); do
  rc=0
  wait "${pids[$share]}" || rc=$?
  # gtest's last line of a share whose tests all passed: "[  PASSED  ] N tests."
  passed=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\.$/\1/p' "${logs[$share]}" | tail -1)
  if [ "$rc" -ne 0 ] || [ "${passed:-0}" -eq 0 ]; then
    cat "${logs[$share]}"
    echo "unit tests, share $share of $shares, failed or ran no test (seed $seed); to repeat it:"
    echo "  $(test_env_command "$here/unit-shares.sh" "$build" "$shares" "$seed" "$share")"
    failed=1
  else
    echo "unit tests, share $share of $shares: $passed passed"
  fi
done
exit $failed
