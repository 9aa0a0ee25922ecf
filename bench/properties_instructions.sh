#!/usr/bin/env bash
# The instructions of one opening of the sample's document properties, every page visited
# (properties_bench's opening), under callgrind: for the sample driver and for PPDs that
# make 50, 200 and 1,000 driver items. Each line gives the instructions inside the calls the
# host makes into the plug-in's side (the plug-in, the support library and the stand-ins of
# the system in the platform library), the plug-in's own share of them, and fontconfig's.
# A last line counts the whole process of the sample's case, fontconfig included.
#
# Usage: bench/properties_instructions.sh [BUILD_DIR]   (default build/native)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native}
program=$build/bin/properties_instructions
[ -x "$program" ] || { echo "properties-instructions: build $program first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "properties-instructions: valgrind is missing (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {  # ITEMS COLLECT-AT-START
  local profile=$work/profile.$1.$2
  valgrind --tool=callgrind --callgrind-out-file="$profile" --collect-atstart="$2" \
    --compress-strings=no --compress-pos=no "$program" ${1:+"$1"} >"$work/out" 2>"$work/log" ||
    { cat "$work/log" >&2; exit 1; }
  python3 bench/callgrind_shares.py "$profile" "$program"
}
share() { awk -v calls="$1" -v own="$2" 'BEGIN { printf "%.1f %%", calls ? 100 * own / calls : 0 }'; }

row='%-8s %6s %6s %12s %12s %10s %10s\n'
printf "$row" case items pages "in calls" "plug-in own" "own share" fontconfig
for items in "" 50 200 1000; do
  read -r _ _ _ calls _ own _ fontconfig < <(count "$items" no)
  read -r _ made _ pages < "$work/out"
  printf "$row" "${items:-sample}" "$made" "$pages" "$calls" "$own" "$(share "$calls" "$own")" "$fontconfig"
done
read -r _ opening _ _ _ _ _ fontconfig < <(count "" yes)
echo "whole process of the sample's case: $opening instructions, fontconfig $fontconfig"
