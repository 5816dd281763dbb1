#!/usr/bin/env bash
# Builds the optimised program players run (and the data kit's tool) into build/release: the
# play command starts it and the test command runs the end-to-end tests against it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build="$root/build/release"
# Sixteen files of a target compile as one: the headers they share are read once for them.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVANTH_TESTS=OFF -DKORVANTH_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16
cmake --build "$build" -j "${KORVANTH_JOBS:-$(nproc)}" --target korvanth \
  $( [ -d tools/mkdata ] && echo mkdata )
