#!/usr/bin/env bash
# The overlay store's save and load of 0, 8 and 32 overlays on the POSIX stand-in (Google
# Benchmark) beside the same calls through Wine's own
# private-profile functions (the Windows build's timing program under 64-bit Wine), with
# how many times faster the stand-in is.
#
# Usage: bench/overlay_store_side_by_side.sh   (after building the native and mingw-x64
# presets; the Wine prefix is build/mingw-x64/wine-prefix, made on first use)
set -euo pipefail
cd "$(dirname "$0")/.."
native=build/native/bin/overlay_store_bench
windows=build/mingw-x64/bin/overlay_store_timing.exe
for program in "$native" "$windows"; do
  [ -x "$program" ] || { echo "side-by-side: build $program first" >&2; exit 1; }
done

posix=$("$native" --benchmark_filter='^(Save|Load)Catalog/' --benchmark_format=csv 2>/dev/null |
  awk -F, '/^"(Save|Load)Catalog\// { gsub(/"/, "", $1); ms = $3; if ($5 == "us") ms /= 1000; if ($5 == "ns") ms /= 1e6; print $1, ms }')
wine=$(tests/wine/wine-run.sh --prefix "$PWD/build/mingw-x64/wine-prefix" "$windows" | tr -d '\r')

printf '%-16s %14s %14s %9s\n' case "POSIX ms" "Wine ms" "faster"
while read -r name ms; do
  wine_ms=$(awk -v n="$name" '$1 == n { print $2 }' <<<"$wine")
  if [ -z "$wine_ms" ]; then
    printf '%-16s %14.3f %14s %9s\n' "$name" "$ms" "-" "-"
  else
    printf '%-16s %14.3f %14.3f %8.1fx\n' "$name" "$ms" "$wine_ms" "$(awk -v a="$wine_ms" -v b="$ms" 'BEGIN { print a / b }')"
  fi
done <<<"$posix"
