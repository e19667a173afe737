#!/usr/bin/env bash
# The Windows part of the test command: both cross builds (presets windows-x86 and
# windows-x64), the static checks of each Qm.tsx, and the Wine tests, which compare
# the runs with those of the Linux release build (built before this script runs).
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs=$(nproc)
for arch in x86 x64; do
  echo "== windows-$arch build"
  cmake --preset "windows-$arch" >/dev/null
  cmake --build --preset "windows-$arch" -j "$jobs"
  echo "== windows-$arch static checks"
  scripts/windows/check-module.sh "$arch" "build/windows-$arch/bin/Qm.tsx"
done

if command -v wine >/dev/null; then
  scripts/windows/wine-tests.sh build/release x64 x86
else
  echo "SKIP: Wine is not installed, so the Windows builds were only checked statically"
fi
