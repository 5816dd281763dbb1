#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only when some are missing.
set -euo pipefail

PACKAGES=(
  libsdl1.2-compat-dev libsdl-image1.2-dev libglew-dev libopenal-dev
  zlib1g-dev libbz2-dev libstorm-dev
  libgl1-mesa-dri libgl-dev libglu1-mesa-dev libx11-dev pkg-config
  xvfb xauth xdotool x11-apps imagemagick ffmpeg ccache clang libclang-rt-dev lld
  libgtest-dev libgmock-dev libbenchmark-dev cmake g++ make
  libfreetype-dev fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
# The SDL 1.2 compat library and SDL_image go in one command, or apt pulls in classic SDL 1.2.
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${PACKAGES[@]}"
