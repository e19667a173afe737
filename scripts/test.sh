#!/usr/bin/env bash
# Runs every check: the format check, the release build with all tests, the
# sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer) with all tests,
# a bounded fuzzing run of every fuzz target, and the Windows builds with their
# static checks and Wine tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --windows
scripts/format-check.sh

jobs=$(nproc)
build() {
  echo "== $1 build"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

for preset in release sanitize; do
  build "$preset"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

# libFuzzer (Clang): each target from its committed corpus for a bounded time; the
# longer runs of docs/reliability.md are the same script with more seconds.
echo "== fuzzing"
scripts/fuzz.sh 20

# Windows: both cross builds with their static checks, then the Wine tests, which
# compare the runs with those of the release build above.
for arch in x86 x64; do
  build "windows-$arch"
  scripts/windows/check-module.sh "$arch" "build/windows-$arch/bin/Qm.tsx"
  scripts/windows/check-host-library.sh "$arch" "build/windows-$arch/bin/tsxapi.dll" \
    build/release/host/api/qm_standin_exports
done
if command -v wine >/dev/null; then
  scripts/windows/wine-tests.sh build/release x64 x86
  # The native windows, driven and photographed (build/screenshots/).
  scripts/windows/native-windows-tests.sh build/release x64 x86
else
  echo "SKIP: Wine is not installed, so the Windows builds were only checked statically"
fi
