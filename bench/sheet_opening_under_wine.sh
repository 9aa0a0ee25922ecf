#!/usr/bin/env bash
# Opening the sample driver's document properties in the system's property sheet under
# 64-bit Wine, with the plug-in's pages beside the same templates with procedures that do
# nothing, in one run on a virtual X display; ends with the plug-in's share of an opening.
#
# Usage: bench/sheet_opening_under_wine.sh   (after building the native and mingw-x64
# presets; the Wine prefix is build/mingw-x64/wine-prefix-x11, made on first use)
set -euo pipefail
cd "$(dirname "$0")/.."
native=build/native/bin/zlhost
windows=build/mingw-x64/bin/sheet_opening_timing.exe
for program in "$native" "$windows"; do
  [ -x "$program" ] || { echo "sheet-opening: build $program first" >&2; exit 1; }
done

# The Windows host reads the sample's PPD through the model the Linux host writes of it.
models=$(mktemp -d)
trap 'rm -rf "$models"' EXIT
"$native" ppd-model samples/zl-sample/ZLSAMPLE.PPD --into "$models" >/dev/null
export ZL_PPD_MODELS="Z:${models//\//\\}" ZL_WINE_DISPLAY=xvfb
tests/wine/wine-run.sh --prefix "$PWD/build/mingw-x64/wine-prefix" "$windows" | tr -d '\r'
