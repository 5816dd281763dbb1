#!/usr/bin/env bash
# Runs the unit tests but the GL ones in shares, side by side, each share in one process in an
# order shuffled by the seed: unit-shares.sh <test build> <shares> <seed>. A failing share's
# output is printed, and the script fails when any share failed.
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
  if ! wait "${pids[$share]}"; then
    cat "${logs[$share]}"
    echo "unit tests, share $share of $shares, failed (seed $seed)"
    failed=1
  fi
  rm -f "${logs[$share]}"
done
exit $failed
