#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) when something is missing, then configures
# and builds. Settings through the environment:
#   BUILD_DIR            where to build (default: build)
#   MARCHLANDS_CMAKE_FLAGS  extra CMake flags (e.g. -DMARCHLANDS_WERROR=ON)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libpng-dev libvorbis-dev
          zlib1g-dev libpixman-1-dev libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir="${BUILD_DIR:-build}"
jobs="$(nproc 2>/dev/null || echo 2)"
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" ${MARCHLANDS_CMAKE_FLAGS:-}
cmake --build "$build_dir" -j "$jobs"
