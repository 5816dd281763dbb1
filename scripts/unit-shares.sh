#!/usr/bin/env bash
# Runs the unit tests but the GL ones in shares, side by side, each share in one process in an
# order shuffled by the seed: unit-shares.sh <test build> <shares> <seed>. Each share's count
# of passed tests is printed, a failing share's output in whole; the script fails when any share
# failed or ran no test.
set -uo pipefail
build=$1 shares=$2 seed=$3
logs=()
pids=()
for ((share = 0; share < shares; share++)); do
  logs+=("$(mktemp)")
  ( cd "$build/tests" && GTEST_TOTAL_SHARDS=$shares GTEST_SHARD_INDEX=$share timeout 1800 \
      ./korvanth_tests --gtest_shuffle --gtest_random_seed="$seed" \
      --gtest_filter='-*GlTest.*' --gtest_brief=1 ) >"${logs[$share]}" 2>&1 &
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
    echo "unit tests, share $share of $shares, failed or ran no test (seed $seed)"
    failed=1
  else
    echo "unit tests, share $share of $shares: $passed passed"
  fi
  rm -f "${logs[$share]}"
done
exit $failed
