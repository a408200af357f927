#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Does nothing when all of them are present.
#   scripts/deps.sh               the desktop build, the game and the tests
#   scripts/deps.sh cross-arm64   also the 64-bit ARM cross build (scripts/cross-arm64.sh): the
#                                 cross compiler, qemu's user-mode emulator and the arm64
#                                 libraries (about 800 MB)
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  default-jdk-headless
  fonts-wqy-microhei
  librsvg2-bin sox xvfb xauth time
  graphviz imagemagick
)
cross_arm64=(
  g++-aarch64-linux-gnu qemu-user
  libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64
  libbox2d-dev:arm64 libssl-dev:arm64
  # SDL2_mixer's MIDI library asks for one of two JACK libraries; only this one installs beside
  # the build machine's.
  libjack-jackd2-dev:arm64
)

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
case "${1:-}" in
  "") ;;
  cross-arm64)
    packages+=("${cross_arm64[@]}")
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
      $sudo dpkg --add-architecture arm64
    fi
    ;;
  *) echo "usage: scripts/deps.sh [cross-arm64]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
