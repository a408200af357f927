#!/usr/bin/env bash
# Builds the fuzz preset and runs every reader's harness for SECONDS (default 60) each, at most
# FUZZ_PARALLEL (default 6) at once, with FUZZ_FLAGS added to libFuzzer's own:
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
# New inputs go to build/fuzz/corpus/<harness>, inputs that break a reader to
# build/fuzz/findings/<harness>/, each harness's log to build/fuzz/logs/<harness>.log. Copy a
# finding to fuzz/crashes/<harness>/ so that every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
parallel=${FUZZ_PARALLEL:-6}
read -r -a flags <<<"${FUZZ_FLAGS:-}"

# clang 14 and its libFuzzer runtime.
missing=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
scripts/deps.sh
scripts/build.sh fuzz

harnesses=("$@")
if [[ ${#harnesses[@]} -eq 0 ]]; then
  for seeds in fuzz/corpus/*/; do harnesses+=("$(basename "$seeds")"); done
fi

out=build/fuzz
mkdir -p "$out/logs"
# Scratch files of the harnesses live in memory where the machine offers it.
[[ -d /dev/shm ]] && export TMPDIR=/dev/shm
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run() {
  local name=$1
  mkdir -p "$out/corpus/$name" "$out/findings/$name"
  "$out/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name/" ${flags[@]+"${flags[@]}"} "$out/corpus/$name" "fuzz/corpus/$name" \
    >"$out/logs/$name.log" 2>&1
}

status=0
pids=()
names=()
for name in "${harnesses[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $parallel ]]; do wait -n || true; done
  run "$name" &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then result="no finding"; else result="FINDING"; status=1; fi
  execs=$(grep -h "stat::number_of_executed_units" "$out/logs/$name.log" | awk '{print $2}' || true)
  # Fork mode prints no final stats; its last progress line counts the runs.
  [[ -z "$execs" ]] && execs=$(grep -oE '^#[0-9]+: cov' "$out/logs/$name.log" | tail -1 | tr -dc '0-9' || true)
  echo "$name: $result, ${execs:-?} runs (log: $out/logs/$name.log)"
done
exit $status
