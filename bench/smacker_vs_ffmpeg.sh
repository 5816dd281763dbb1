#!/usr/bin/env bash
# Times the Smacker decoder against ffmpeg's on the same movies, whole process against whole
# process: the kit's movies, 640x480 video, ten seconds of every sound kind and the small
# fixtures of fuzz/smacker_seeds. Each side decodes a file the same number of passes, enough
# for ffmpeg's start-up to be a small part of its time; the runs alternate, and the medians
# and their ratio (ffmpeg's time / ours: above 1 means ours is faster) are printed, for wall
# time and for CPU time (user + system).
#
# Usage: bench/smacker_vs_ffmpeg.sh BUILD_DIR [RUNS] [SECONDS]
#   BUILD_DIR  a release build with KORVANTH_BENCH=ON (holds bench/smacker_bench)
#   RUNS       timed runs of each command per file (default 5)
#   SECONDS    about how long ffmpeg's passes of one file should take (default 1.5)
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS] [SECONDS]}
runs=${2:-5}
target=${3:-1.5}
bench="$build/bench/smacker_bench"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
movies="$(mktemp -d)"
trap 'rm -rf "$movies"' EXIT

"$bench" --write-movies "$movies"
for seed in "$source_dir"/fuzz/smacker_seeds/*.smk; do
    case "$seed" in *damaged*) continue ;; esac  # ffmpeg and ours stop at different places
    cp "$seed" "$movies/"
done

# Wall and CPU seconds of one run of a command, its output dropped.
seconds() {
    local TIMEFORMAT='%3R %3U %3S' times
    times=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    awk '{ printf "%s %.3f\n", $1, $2 + $3 }' <<<"$times"
}

ffmpeg_passes() {  # FILE PASSES
    seconds ffmpeg -nostdin -v error -stream_loop $(($2 - 1)) -i "$1" -f null -
}

ours_passes() {  # FILE PASSES
    seconds "$bench" --decode "$1" "$2"
}

median() {
    sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-28s %7s %10s %10s %7s %10s %10s %7s\n' file passes ffmpeg_s ours_s wall_x \
    ffmpeg_cpu ours_cpu cpu_x
for file in "$movies"/*.smk; do
    # ffmpeg's time for one pass, less its start-up, sets the number of passes (after a run
    # that brings the file and the programs into the cache).
    ffmpeg_passes "$file" 1 >/dev/null
    one=$(ffmpeg_passes "$file" 1 | cut -d' ' -f1)
    more=$(ffmpeg_passes "$file" 101 | cut -d' ' -f1)
    passes=$(awk -v a="$one" -v b="$more" -v t="$target" 'BEGIN {
        p = (b - a) / 100; n = (p > 0) ? int(t / p) : 20000
        print (n < 3) ? 3 : (n > 20000) ? 20000 : n }')
    : >"$movies/ffmpeg" && : >"$movies/ours"
    for ((run = 0; run < runs; ++run)); do
        ffmpeg_passes "$file" "$passes" >>"$movies/ffmpeg"
        ours_passes "$file" "$passes" >>"$movies/ours"
    done
    fw=$(cut -d' ' -f1 "$movies/ffmpeg" | median) && ow=$(cut -d' ' -f1 "$movies/ours" | median)
    fc=$(cut -d' ' -f2 "$movies/ffmpeg" | median) && oc=$(cut -d' ' -f2 "$movies/ours" | median)
    awk -v n="$(basename "$file")" -v p="$passes" -v fw="$fw" -v ow="$ow" -v fc="$fc" -v oc="$oc" \
        'BEGIN { printf "%-28s %7d %10.3f %10.3f %7.2f %10.3f %10.3f %7.2f\n", n, p, fw, ow,
                 (ow > 0) ? fw / ow : 0, fc, oc, (oc > 0) ? fc / oc : 0 }'
done
