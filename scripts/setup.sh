#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, and the glTF
# validator. Quiet and quick when everything is there already.
#
#   scripts/setup.sh             the Linux build
#   scripts/setup.sh --windows   also the Windows cross builds (MinGW-w64) and Wine
#                                with its 64-bit and 32-bit parts and Xvfb
set -euo pipefail

# Clang with its fuzzer and sanitizer runtimes (libclang-rt-dev) builds the fuzz targets.
packages=(g++ cmake make binutils clang-format libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libtinyobjloader-dev libtinygltf-dev libstb-dev clang libclang-rt-dev)
windows_packages=(g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686
  binutils-mingw-w64-x86-64 wine wine64 xvfb xauth fonts-wine)
# 32-bit Wine: from the i386 architecture, which apt must know first.
wine32=wine32:i386

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing_of() {
  local package
  for package in "$@"; do installed "$package" || echo "$package"; done
}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
apt_get() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 "$@"
}

mapfile -t missing < <(missing_of "${packages[@]}")
# Node.js runs the Khronos glTF validator in the tests of the glTF export.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi
windows_missing=()
if [[ "${1:-}" == --windows ]]; then
  mapfile -t windows_missing < <(missing_of "${windows_packages[@]}" "$wine32")
fi

if ((${#missing[@]} + ${#windows_missing[@]})); then
  if ((${#windows_missing[@]})) && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
  fi
  apt_get update -qq
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt_get install -y -qq "${missing[@]}" >/dev/null
fi
if ((${#windows_missing[@]})); then
  echo "Installing: ${windows_missing[*]}"
  # Without the recommended extras (fonts, media plug-ins): the tests run Wine headless.
  apt_get install -y -qq --no-install-recommends "${windows_packages[@]}" >/dev/null
  if ! apt_get install -y -qq --no-install-recommends "$wine32" >/dev/null; then
    echo "32-bit Wine ($wine32) could not be installed: the x86 Wine tests will be skipped"
  fi
fi

# The Khronos glTF validator, from the npm registry, into tools/gltf-validator/.
validator_dir="$(dirname "$0")/../tools/gltf-validator"
if [ ! -f "$validator_dir/node_modules/gltf-validator/package.json" ]; then
  echo "Installing the glTF validator (npm)"
  npm ci --prefix "$validator_dir" --no-audit --no-fund --silent
fi
