#!/usr/bin/env bash
# Starts a phone build's libmain.so the way SDL's Android activity does (a loader calls its
# SDL_main), with the asset root the package's: the working directory is assets/. The device
# sends the app to the background, brings it back and closes it; the game must have loaded its
# main scene, handled both and ended with exit code 0.
#   scripts/phone-entry-check.sh BUILD_DIR [CC [EMULATOR]]   e.g. build/phone, or
#   scripts/phone-entry-check.sh build/arm64-phone aarch64-linux-gnu-gcc qemu-aarch64
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
cc=${2:-cc}
emulator=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cc" -O1 -D_REENTRANT -I/usr/include/SDL2 scripts/phone-entry-check.c -o "$work/loader" -lSDL2 -ldl
status=0
(cd assets && XDG_DATA_HOME="$work" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout 120 $emulator "$work/loader" "$build/lib/libmain.so") >"$work/log" 2>&1 || status=$?
fail() {
  echo "phone entry: $1" >&2
  sed 's/^/    /' "$work/log" >&2
  exit 1
}
# A main scene that does not load ends the run with 1 before the first frame.
[[ $status -eq 0 ]] || fail "exit code $status"
# Off a phone there is no Java VM: the native SDK bridge, not the desktop stand-in, says so.
grep -q "no Java VM" "$work/log" || fail "the native SDK bridge did not start"
grep -q "the app went to the background" "$work/log" || fail "the background was not seen"
grep -q "the app came back to the foreground" "$work/log" || fail "the return was not seen"
[[ -f "$work/Quenby/Trickbox/settings.json" ]] || fail "no settings written to the pref path"
echo "phone entry: $build/lib/libmain.so started, went to the background, came back and quit"
