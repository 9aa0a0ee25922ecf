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

# The x64 DLL and host run under Wine, in a prefix the first test makes; the x86 ones run
# under 32-bit Wine where the machine runs 32-bit programs, else they are only built and
# checked without running (exports, imports, record layouts at compile time), which the
# line below says.
for preset in mingw-x86 mingw-x64; do
  echo "== $preset"
  [ "$preset" = mingw-x86 ] && { tests/wine/runs_32bit.sh || true; }
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
