#!/usr/bin/env bash
# Cross-builds the game for 64-bit ARM Linux, a phone's processor (unsigned char, stricter
# alignment, other atomics), with Debian's cross compiler and arm64 libraries: the desktop game
# as a headless runner, and the phone-only build (its libraries and native entry). Then, under
# qemu's user-mode emulation, starts the phone's entry as a phone would and plays shipped
# solution scripts with the runner. Slow: not in CI.
#   scripts/cross-arm64.sh [SCRIPT...]   default: every assets/Solutions/*.json
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh cross-arm64

jobs=${JOBS:-$(nproc)}
extra=()
[[ "${CI:-}" == "true" ]] && extra+=(-DTRICKBOX_WERROR=ON)
for build in game phone; do
  dir=build/arm64-$build
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=Release -DTRICKBOX_BUILD=$build "${extra[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
done

runner=build/arm64-game/bin/trickbox
for binary in "$runner" build/arm64-phone/lib/libmain.so; do
  machine=$(aarch64-linux-gnu-readelf -h "$binary" | sed -n 's/^ *Machine: *//p')
  echo "$binary: $machine"
  [[ "$machine" == "AArch64" ]] || { echo "$binary is not an AArch64 binary" >&2; exit 1; }
done

scripts/phone-entry-check.sh build/arm64-phone aarch64-linux-gnu-gcc qemu-aarch64

scripts=("$@")
[[ ${#scripts[@]} -gt 0 ]] || scripts=(assets/Solutions/*.json)
passed=0
failed=0
play() {  # play SCRIPT DATA_DIR
  SDL_AUDIODRIVER=dummy qemu-aarch64 "$runner" --headless --assets assets --data-dir "$2" \
    --play-script "$1" >"$2/out.txt" 2>&1
}
for script in "${scripts[@]}"; do
  data=$(mktemp -d)
  start=$(date +%s%N)
  # A script that keeps the consent of an earlier launch is a second launch: it plays on the
  # data directory that its group's accepting script (Consent.accept.json) left.
  earlier=""
  if grep -q '"consent": *"kept"' "$script"; then
    earlier=$(dirname "$script")/$(basename "$script" | cut -d. -f1).accept.json
  fi
  if { [[ -z "$earlier" ]] || play "$earlier" "$data"; } && play "$script" "$data"; then
    passed=$((passed + 1))
    ms=$((($(date +%s%N) - start) / 1000000))
    printf 'passed  %-40s %3d.%01d s\n' "$script" $((ms / 1000)) $((ms % 1000 / 100))
  else
    failed=$((failed + 1))
    printf 'FAILED  %s\n' "$script"
    tail -5 "$data/out.txt" | sed 's/^/    /'
  fi
  rm -rf "$data"
done
echo "arm64: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
