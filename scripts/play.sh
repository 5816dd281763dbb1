#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it.
# Without game data given in KORVANTH_DATA, the synthetic data kit is built into
# build/play-data and the game runs there; real archives are never written over.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh"

"$root/scripts/build-release.sh"
build="$root/build/release"

data="${KORVANTH_DATA:-}"
if [ -z "$data" ]; then
  data="$root/build/play-data"
  mkdir -p "$data"
  # The kit's folder is marked as such; archives anyone else put there are left alone.
  marker="$data/.synthetic-kit"
  if [ ! -e "$marker" ] && { [ -e "$data/zarvdat.mpq" ] || [ -e "$data/Data" ]; }; then
    echo "play.sh: $data holds game data not made by mkdata; not writing over it." >&2
    exit 1
  fi
  if [ -x "$build/mkdata" ] && { [ ! -e "$marker" ] || [ "$build/mkdata" -nt "$marker" ]; }; then
    "$build/mkdata" "$data"
    touch "$marker"
  fi
fi
cd "$data"
exec "$build/korvanth" "$@"
