#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need. Quiet and quick
# when everything is there already.
set -euo pipefail

packages=(g++ cmake make binutils clang-format libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libtinyobjloader-dev libtinygltf-dev libstb-dev)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

# Node.js runs the Khronos glTF validator in the tests of the glTF export.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The Khronos glTF validator, from the npm registry, into tools/gltf-validator/.
validator_dir="$(dirname "$0")/../tools/gltf-validator"
if [ ! -f "$validator_dir/node_modules/gltf-validator/package.json" ]; then
  echo "Installing the glTF validator (npm)"
  npm ci --prefix "$validator_dir" --no-audit --no-fund --silent
fi
