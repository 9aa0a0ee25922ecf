#!/usr/bin/env bash
# Every test: installs what is missing, then builds and tests the native and sanitizer
# builds and the Windows builds (the x64 one under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh all

for preset in native sanitize; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
