#!/usr/bin/env bash
# Configures and builds one preset: scripts/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1; shift
extra=()
[[ "${CI:-}" == "true" ]] && extra+=(-DTRICKBOX_WERROR=ON)
if [[ ! -f build/$preset/build.ninja ]] || [[ ${#extra[@]} -gt 0 ]]; then
  cmake --preset "$preset" "${extra[@]}" >/dev/null
fi
jobs=${JOBS:-$(nproc)}
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"
