#!/usr/bin/env bash
# Times the first frame of the window build: `landrix --frames 1` (start-up, one frame drawn and
# presented, clean exit) against a minimal SDL2 program showing one frame in a window of the same
# size, run in turn in the same session, and prints the medians and their ratio.
# Usage: bench/first_frame.sh [BUILD_DIR] [RUNS]   (default build, 21 runs; no display needed)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-21}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

elapsed_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

game=()
minimal=()
for _ in $(seq "$runs"); do
  game+=("$(elapsed_ms "$build/landrix" --frames 1 --data-dir "$data")")
  minimal+=("$(elapsed_ms "$build/bench/minimal_sdl_window" 540 960)")
done
g=$(printf '%s\n' "${game[@]}" | median)
m=$(printf '%s\n' "${minimal[@]}" | median)
echo "landrix --frames 1:        median $((g / 1000)).$(printf '%03d' $((g % 1000))) ms over $runs runs"
echo "minimal SDL2 window frame: median $((m / 1000)).$(printf '%03d' $((m % 1000))) ms over $runs runs"
awk -v g="$g" -v m="$m" 'BEGIN { printf "ratio: %.2f\n", g / m }'
