#!/usr/bin/env bash
# Whole-process start-up figures of the release build: medians over RUNS (default 10) of the
# wall time to the first drawn home frame (a nanosecond clock: time -v counts only centiseconds)
# and of the peak resident memory (from /usr/bin/time -v).
#   scripts/startup-figures.sh [SIZE...]        sizes default to 72x128 1080x1920
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${TRICKBOX:-$root/build/release/bin/trickbox}"
runs=${RUNS:-10}
sizes=("$@")
[[ ${#sizes[@]} -eq 0 ]] && sizes=(72x128 1080x1920)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

for size in "${sizes[@]}"; do
  : >"$work/wall"; : >"$work/rss"
  for ((i = 0; i < runs; ++i)); do
    rm -rf "$work/data"
    start=$(date +%s%N)
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -v -o "$work/time" \
      "$game" --headless --frames 1 --size "$size" --screenshot "$work/home.png" \
      --data-dir "$work/data" --assets "$root/assets" >/dev/null 2>&1
    echo $((($(date +%s%N) - start) / 1000000)) >>"$work/wall"
    awk -F': ' '/Maximum resident set size/ {printf "%.1f\n", $2 / 1024}' "$work/time" >>"$work/rss"
  done
  printf '%-10s start to first home frame %6s ms   peak RSS %6s MiB   (medians of %d runs)\n' \
    "$size" "$(median <"$work/wall")" "$(median <"$work/rss")" "$runs"
done
