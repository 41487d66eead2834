#!/usr/bin/env bash
# Installs every Debian package the project builds with. Does nothing when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev libssl-dev libpcre2-dev
  nlohmann-json3-dev libpugixml-dev libtsl-ordered-map-dev
  libfmt-dev libutfcpp-dev
  libcurl4-openssl-dev libpng-dev
  libbullet-dev
  libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev fonts-wqy-microhei fonts-dejavu-core
  libturbojpeg0-dev
  lld
)
# The fuzz targets (scripts/fuzz.sh) need clang and libFuzzer's runtime: only FUZZ=1 installs them.
if [ "${FUZZ:-0}" = "1" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
