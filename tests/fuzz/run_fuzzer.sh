#!/usr/bin/env bash
# Runs a fuzz target for a fixed number of runs, with a fixed seed, over its committed
# corpus. New inputs it finds go to a scratch folder, so the committed corpus stays as it is.
# Usage: run_fuzzer.sh TARGET RUNS CORPUS [LIBFUZZER_FLAG…]
set -euo pipefail
target=$1 runs=$2 corpus=$3
shift 3
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
# ZL_FUZZ_SEEDS: more folders of seed inputs (separated by ":"), read but never written.
seeds=()
IFS=: read -r -a listed <<< "${ZL_FUZZ_SEEDS:-}"
for folder in "${listed[@]}"; do
  [[ -d $folder ]] && seeds+=("$folder")
done
"$target" -runs="$runs" -seed=1 -print_final_stats=1 "$@" "$found" "$corpus" "${seeds[@]}"
