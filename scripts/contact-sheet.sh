#!/usr/bin/env bash
# Makes one PNG showing every catalogue level at its start and at the end of its win script.
#   scripts/contact-sheet.sh [OUT.png] [--bin DIR] [--size WxH]
# Each picture is a headless screenshot of the game (default 720x1280, shown at a third).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/contact-sheet.png
bin=$root/build/release/bin
size=720x1280
while [[ $# -gt 0 ]]; do
  case $1 in
    --bin) bin=$(cd "$2" && pwd); shift ;;
    --size) size=$2; shift ;;
    -*) echo "usage: scripts/contact-sheet.sh [OUT.png] [--bin DIR] [--size WxH]" >&2; exit 2 ;;
    *) out=$(realpath -m "$1") ;;
  esac
  shift
done

command -v montage >/dev/null || { echo "contact-sheet.sh: montage is missing (scripts/deps.sh installs imagemagick)" >&2; exit 1; }
[[ -x $bin/trickbox ]] || { echo "contact-sheet.sh: $bin/trickbox is missing; build the release preset" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

names=$(grep -o '"Name": *"[^"]*"' "$root/assets/Jsons/Level.json" | sed 's/.*"\([^"]*\)"$/\1/')
[[ -n $names ]] || { echo "contact-sheet.sh: no level in assets/Jsons/Level.json" >&2; exit 1; }

tiles=()
for name in $names; do
  start=$work/$name.start.png
  win=$work/$name.win.png
  "$bin/trickbox" --headless --size "$size" --test-level "$name" --frames 90 \
    --data-dir "$work/data-$name-start" --screenshot "$start" >"$work/$name.start.log" 2>&1 ||
    { cat "$work/$name.start.log" >&2; echo "contact-sheet.sh: $name does not start" >&2; exit 1; }
  "$bin/trickbox" --headless --size "$size" --play-script "$root/assets/Solutions/$name.win.json" \
    --data-dir "$work/data-$name-win" --screenshot "$win" >"$work/$name.win.log" 2>&1 ||
    { tail -5 "$work/$name.win.log" >&2; echo "contact-sheet.sh: the win script of $name fails" >&2; exit 1; }
  tiles+=(-label "$name start" "$start" -label "$name won" "$win")
done

mkdir -p "$(dirname "$out")"
montage "${tiles[@]}" -tile 6x -geometry "$(( ${size%x*} / 3 ))x+6+6" -pointsize 18 -background '#3B2A4F' \
  -fill white "$out"
echo "$out"
