#!/usr/bin/env bash
# Every test: installs what is missing, then builds and tests the native and sanitizer
# builds, the fuzz targets (short runs over their corpus) and the Windows builds (the x64
# one under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh all

for preset in native sanitize fuzz; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

# The x86 DLL is built and its exports checked; the machine has no 32-bit Wine to run it.
# The x64 DLL and host also run under Wine, in a prefix the first test makes.
for preset in mingw-x86 mingw-x64; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
